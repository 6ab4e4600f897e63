#include "OrderSearch.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Limits.h"

namespace {

// An order with what its cost needs: each edge's place, each vertex's first and last step, the
// frontier's size at each step, and the sum of their weights (FrontierWeights). A move of one edge
// changes the frontier only between its two places, so only there is it counted again.
class Layout {
  public:
    Layout(const SweepGraph& graph, std::vector<int> order)
        : graph_(graph),
          order_(std::move(order)),
          place_(graph.edges.size()),
          around_(static_cast<std::size_t>(graph.vertices)),
          first_(around_.size(), -1),
          last_(around_.size(), -1),
          weight_(FrontierWeights(around_.size())),
          stamp_(around_.size(), 0) {
        for (std::size_t e = 0; e < graph.edges.size(); ++e)
            for (const int v : {graph.edges[e].a, graph.edges[e].b})
                around_[static_cast<std::size_t>(v)].push_back(static_cast<int>(e));
        for (std::size_t step = 0; step < order_.size(); ++step)
            place_[static_cast<std::size_t>(order_[step])] = static_cast<int>(step);
        Recount();
    }

    // Everything counted afresh: at the start, and now and then against rounding.
    void Recount() {
        std::vector<int> change(order_.size() + 1, 0);
        for (std::size_t v = 0; v < around_.size(); ++v) {
            Span(static_cast<int>(v));
            if (first_[v] >= 0) ++change[first_[v]], --change[last_[v] + 1];
        }
        size_.assign(order_.size(), 0);
        sum_ = 0;
        int size = 0;
        for (std::size_t step = 0; step < order_.size(); ++step) {
            size += change[step];
            size_[step] = size;
            sum_ += weight_[static_cast<std::size_t>(size)];
        }
    }

    double Cost() const { return std::log(sum_); }
    int Width() const { return *std::max_element(size_.begin(), size_.end()); }
    const std::vector<int>& Order() const { return order_; }

    // Moves the edge at `from` to `to`, and gives the cost then; Undo takes it back.
    double Try(std::size_t from, std::size_t to) {
        from_ = from, to_ = to;
        lo_ = std::min(from, to), hi_ = std::max(from, to);
        ++time_;
        touched_.clear();
        for (std::size_t step = lo_; step <= hi_; ++step) {
            const auto& edge = graph_.edges[static_cast<std::size_t>(order_[step])];
            for (const int v : {edge.a, edge.b})
                if (stamp_[static_cast<std::size_t>(v)] != time_) {
                    stamp_[static_cast<std::size_t>(v)] = time_;
                    touched_.push_back({v, first_[v], last_[v]});
                }
        }
        Rotate(from, to);
        change_.assign(hi_ - lo_ + 2, 0);
        for (const Touched& t : touched_) {
            Span(t.v);
            Mark(t.first, t.last, -1);
            Mark(first_[t.v], last_[t.v], +1);
        }
        delta_ = 0;
        sizes_.resize(hi_ - lo_ + 1);
        int shift = 0;
        for (std::size_t step = lo_; step <= hi_; ++step) {
            shift += change_[step - lo_];
            const int size = size_[step] + shift;
            sizes_[step - lo_] = size;
            delta_ += weight_[static_cast<std::size_t>(size)] -
                      weight_[static_cast<std::size_t>(size_[step])];
        }
        return std::log(std::max(sum_ + delta_, 1.0));
    }
    void Keep() {
        std::copy(sizes_.begin(), sizes_.end(), size_.begin() + static_cast<long>(lo_));
        sum_ += delta_;
    }
    void Undo() {
        Rotate(to_, from_);
        for (const Touched& t : touched_) first_[t.v] = t.first, last_[t.v] = t.last;
    }

  private:
    struct Touched {
        int v, first, last;
    };

    // The vertex's first and last step, from its edges' places.
    void Span(int v) {
        int first = -1, last = -1;
        for (const int e : around_[static_cast<std::size_t>(v)]) {
            const int at = place_[static_cast<std::size_t>(e)];
            if (first < 0 || at < first) first = at;
            last = std::max(last, at);
        }
        first_[v] = first, last_[v] = last;
    }
    // Adds `by` over the steps of [first, last] that lie between the move's two places.
    void Mark(int first, int last, int by) {
        const long a = std::max<long>(first, static_cast<long>(lo_));
        const long b = std::min<long>(last, static_cast<long>(hi_));
        if (a > b) return;
        change_[static_cast<std::size_t>(a) - lo_] += by;
        change_[static_cast<std::size_t>(b) - lo_ + 1] -= by;
    }
    void Rotate(std::size_t from, std::size_t to) {
        const auto at = order_.begin();
        if (from < to)
            std::rotate(at + static_cast<long>(from), at + static_cast<long>(from) + 1,
                        at + static_cast<long>(to) + 1);
        else
            std::rotate(at + static_cast<long>(to), at + static_cast<long>(from),
                        at + static_cast<long>(from) + 1);
        for (std::size_t step = lo_; step <= hi_; ++step)
            place_[static_cast<std::size_t>(order_[step])] = static_cast<int>(step);
    }

    const SweepGraph& graph_;
    std::vector<int> order_, place_;
    std::vector<std::vector<int>> around_;
    std::vector<int> first_, last_, size_;
    std::vector<double> weight_;  // by size
    double sum_ = 0;
    // The move tried.
    std::vector<unsigned> stamp_;
    unsigned time_ = 0;
    std::vector<Touched> touched_;
    std::vector<int> change_, sizes_;
    std::size_t from_ = 0, to_ = 0, lo_ = 0, hi_ = 0;
    double delta_ = 0;
};

}  // namespace

std::vector<double> FrontierWeights(std::size_t most) {
    std::vector<double> weights;
    for (std::size_t size = 0; size <= most; ++size)
        weights.push_back(std::exp(1.3 * static_cast<double>(std::min<std::size_t>(size, 500))));
    return weights;
}

double OrderCost(const SweepGraph& graph, const std::vector<int>& order) {
    return order.empty() ? 0 : Layout(graph, order).Cost();
}

SweepPlan ImproveOrder(const SweepGraph& graph, SweepPlan start, std::size_t moves,
                       const std::atomic<bool>* stop,
                       const std::function<void(std::size_t, std::size_t)>& heard) {
    const std::size_t m = start.order.size();
    if (m < 3 || moves == 0) return start;
    std::vector<int> best = start.order;
    Layout layout(graph, best);
    double cost = layout.Cost(), bestCost = cost;
    std::mt19937_64 random(m);
    // Moves of up to a tenth of the order, at least a few places.
    const auto reach = static_cast<long>(std::max<std::size_t>(3, m / 10));
    std::uniform_int_distribution<std::size_t> at(0, m - 1);
    std::uniform_int_distribution<long> by(-reach, reach);
    std::uniform_real_distribution<double> chance(0, 1);
    // Cooling from a rise of a frontier one wider at a step now and then down to none: the
    // longer, the further it searches.
    const double hot = 0.3, cold = 0.005;
    for (std::size_t move = 0; move < moves; ++move) {
        const double temperature =
            hot * std::pow(cold / hot, static_cast<double>(move) / static_cast<double>(moves));
        const std::size_t from = at(random);
        const long to =
            std::clamp<long>(static_cast<long>(from) + by(random), 0, static_cast<long>(m) - 1);
        if (to == static_cast<long>(from)) continue;
        const double next = layout.Try(from, static_cast<std::size_t>(to));
        if (next <= cost || chance(random) < std::exp((cost - next) / temperature)) {
            layout.Keep();
            cost = next;
            // Cheaper, and no wider than the order it started from.
            if (cost < bestCost - 1e-12 && layout.Width() <= start.width)
                bestCost = cost, best = layout.Order();
        } else {
            layout.Undo();
        }
        if (move % 4096 == 4095) {
            if (stop && stop->load(std::memory_order_relaxed)) break;
            if (heard) heard(move, moves);
            layout.Recount(), cost = layout.Cost();
        }
    }
    return PlanInOrder(graph, std::move(best));
}
