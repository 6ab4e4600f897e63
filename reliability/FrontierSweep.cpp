#include "FrontierSweep.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <queue>

namespace {

// A state: the group of each frontier position, 4 bits a position, groups numbered in order of
// first appearance so that equal partitions have equal keys. Sixteen positions are enough: a
// frontier wider than that has up to Catalan(17) = 1.3 * 10^8 states, past any budget.
using Key = std::uint64_t;
constexpr int Bits = 4;
constexpr int MaxWidth = 64 / Bits;

struct Groups {
    std::uint8_t of[MaxWidth];
    int size = 0;

    static Groups Of(Key key, int size) {
        Groups groups;
        groups.size = size;
        for (int position = 0; position < size; ++position)
            groups.of[position] = static_cast<std::uint8_t>(key >> (Bits * position) & 15);
        return groups;
    }
    // The key, with the groups renumbered in order of first appearance.
    Key Canonical() const {
        std::int8_t rename[MaxWidth];
        std::fill(rename, rename + MaxWidth, -1);
        std::int8_t next = 0;
        Key key = 0;
        for (int position = 0; position < size; ++position) {
            std::int8_t& to = rename[of[position]];
            if (to < 0) to = next++;
            key |= Key(static_cast<std::uint8_t>(to)) << (Bits * position);
        }
        return key;
    }
    void Merge(int from, int into) {
        for (int position = 0; position < size; ++position)
            if (of[position] == from) of[position] = static_cast<std::uint8_t>(into);
    }
    // Positions taken out, highest first: the ones above each move down.
    void Without(const std::vector<int>& positions) {
        for (const int at : positions) {
            std::copy(of + at + 1, of + size, of + at);
            --size;
        }
    }
    void Append(int count) {
        int fresh = 0;
        for (int position = 0; position < size; ++position)
            fresh = std::max(fresh, of[position] + 1);
        for (int k = 0; k < count; ++k) of[size++] = static_cast<std::uint8_t>(fresh + k);
    }
};

// States and their values, `width` numbers of type T a state, found by key with open addressing.
template <class T>
class StateTable {
  public:
    explicit StateTable(std::size_t width) : width_(width), slots_(1024, 0) {}

    // The values of the key's state, zeroed when it is new.
    T* Values(Key key) {
        if (2 * (keys_.size() + 1) > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == 0) {
                keys_.push_back(key);
                values_.resize(values_.size() + width_, T{});
                slots_[slot] = static_cast<std::uint32_t>(keys_.size());
                return values_.data() + values_.size() - width_;
            }
            if (keys_[slots_[slot] - 1] == key) return values_.data() + (slots_[slot] - 1) * width_;
        }
    }
    std::size_t Size() const { return keys_.size(); }
    // Empty again, keeping its memory for the next step.
    void Clear() {
        std::fill(slots_.begin(), slots_.end(), 0u);
        keys_.clear();
        values_.clear();
    }
    Key KeyAt(std::size_t index) const { return keys_[index]; }
    const T* ValuesAt(std::size_t index) const { return values_.data() + index * width_; }
    double Bytes() const {
        return static_cast<double>(keys_.capacity()) * sizeof(Key) +
               static_cast<double>(slots_.size()) * sizeof(std::uint32_t) +
               static_cast<double>(values_.capacity()) * sizeof(T);
    }

  private:
    static std::size_t Hash(Key key) {
        key ^= key >> 31;
        return static_cast<std::size_t>(key * 0xBF58476D1CE4E5B9ull >> 17);
    }
    void Grow() {
        slots_.assign(slots_.size() * 2, 0);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t index = 0; index < keys_.size(); ++index) {
            std::size_t slot = Hash(keys_[index]) & mask;
            while (slots_[slot] != 0) slot = (slot + 1) & mask;
            slots_[slot] = static_cast<std::uint32_t>(index + 1);
        }
    }

    std::size_t width_;
    std::vector<Key> keys_;
    std::vector<std::uint32_t> slots_;
    std::vector<T> values_;
};

// What happens to a state at one edge: nothing of the edge fails; exactly one of its width fails
// between two groups, which join; or a cycle closes: any failure when its ends are in one group
// already (Closes), two or more of its width when they are apart (ClosesTwice).
enum class Fate { Stays, Joins, Closes, ClosesTwice };

// Runs the sweep; transit.Start(values) sets the first state's values, and transit(edge, from,
// to, fate) moves a state's values into its successor's (`to` is null when a cycle closes),
// `width` numbers of T a state. Gives the last table: one state, the empty frontier.
template <class T, class Transit>
std::unique_ptr<StateTable<T>> Sweep(const SweepGraph& graph, const SweepPlan& plan,
                                     std::size_t width, std::size_t budget, Transit& transit,
                                     const std::atomic<bool>* stop = nullptr) {
    std::vector<int> last(static_cast<std::size_t>(graph.vertices), -1);
    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
        last[edge.a] = last[edge.b] = static_cast<int>(step);
    }
    std::vector<int> frontier, position(static_cast<std::size_t>(graph.vertices), -1);
    auto table = std::make_unique<StateTable<T>>(width),
         next = std::make_unique<StateTable<T>>(width);
    transit.Start(table->Values(Key{0}));

    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        if (stop && stop->load(std::memory_order_relaxed)) throw SweepStopped();
        const auto& edge = graph.edges[static_cast<std::size_t>(plan.order[step])];
        // New vertices join the frontier at its end, each a group of its own.
        std::vector<int> entering;
        for (const int v : {edge.a, edge.b})
            if (position[v] < 0 && std::find(entering.begin(), entering.end(), v) == entering.end())
                entering.push_back(v);
        const int before = static_cast<int>(frontier.size());
        for (const int v : entering)
            position[v] = static_cast<int>(frontier.size()), frontier.push_back(v);
        const int size = static_cast<int>(frontier.size());
        if (size > MaxWidth) throw SweepTooLarge(size, 0, budget);
        // Vertices whose last edge this is leave it, highest position first.
        std::vector<int> leaving;
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step) &&
                std::find(leaving.begin(), leaving.end(), position[v]) == leaving.end())
                leaving.push_back(position[v]);
        std::sort(leaving.rbegin(), leaving.rend());
        next->Clear();
        const int pa = position[edge.a], pb = position[edge.b];
        for (std::size_t index = 0; index < table->Size(); ++index) {
            Groups groups = Groups::Of(table->KeyAt(index), before);
            groups.Append(static_cast<int>(entering.size()));
            const T* values = table->ValuesAt(index);
            const int ga = groups.of[pa], gb = groups.of[pb];
            if (leaving.empty()) {
                // New groups come last and numbered after the others: still canonical.
                Key key = table->KeyAt(index);
                for (int position = before; position < groups.size; ++position)
                    key |= Key{groups.of[position]} << (Bits * position);
                transit(edge, values, next->Values(key), Fate::Stays);
            } else {
                Groups stays = groups;
                stays.Without(leaving);
                transit(edge, values, next->Values(stays.Canonical()), Fate::Stays);
            }
            if (ga == gb) {
                transit(edge, values, nullptr, Fate::Closes);
            } else {
                groups.Merge(gb, ga);
                groups.Without(leaving);
                transit(edge, values, next->Values(groups.Canonical()), Fate::Joins);
                if (edge.width > 1) transit(edge, values, nullptr, Fate::ClosesTwice);
            }
        }
        for (auto at = leaving.begin(); at != leaving.end(); ++at) {
            frontier.erase(frontier.begin() + *at);
        }
        for (int p = 0; p < static_cast<int>(frontier.size()); ++p) position[frontier[p]] = p;
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step)) position[v] = -2;  // gone for good
        if (table->Bytes() + next->Bytes() > static_cast<double>(budget))
            throw SweepTooLarge(plan.width, table->Bytes() + next->Bytes(), budget);
        std::swap(table, next);
    }
    return table;
}

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::uint64_t>(static_cast<Wide>(a) * b % m);
}

std::uint64_t PowMod(std::uint64_t base, std::uint64_t exponent, std::uint64_t m) {
    std::uint64_t result = 1 % m;
    for (base %= m; exponent; exponent >>= 1, base = MulMod(base, base, m))
        if (exponent & 1) result = MulMod(result, base, m);
    return result;
}

bool IsPrime(std::uint64_t n) {
    if (n < 2) return false;
    for (const std::uint64_t small :
         {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull})
        if (n % small == 0) return n == small;
    std::uint64_t d = n - 1;
    int s = 0;
    while (d % 2 == 0) d /= 2, ++s;
    for (const std::uint64_t a :
         {2ull, 3ull, 5ull, 7ull, 11ull, 13ull, 17ull, 19ull, 23ull, 29ull, 31ull, 37ull}) {
        std::uint64_t x = PowMod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int r = 1; r < s && composite; ++r) {
            x = MulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite) return false;
    }
    return true;
}

// Primes below 2^62 whose product passes 2^bits.
std::vector<std::uint64_t> Primes(std::int64_t bits) {
    std::vector<std::uint64_t> primes;
    for (std::uint64_t n = (std::uint64_t{1} << 62) - 1;
         static_cast<std::int64_t>(61 * primes.size()) <= bits; n -= 2)
        if (IsPrime(n)) primes.push_back(n);
    return primes;
}

SweepTooLarge PolynomialTooLarge(int width, std::int64_t links) {
    return SweepTooLarge(width, "the polynomial would have " + std::to_string(links + 1) +
                                    " counts; it is given for at most " +
                                    std::to_string(MaxPolynomialLinks) + " links");
}

}  // namespace

double SweepPlan::States() const {
    double catalan = 1;  // Catalan(w) = C(2w, w) / (w + 1)
    for (int k = 0; k < width; ++k) catalan = catalan * 2 * (2 * k + 1) / (k + 2);
    return catalan;
}

double SweepPlan::Bytes(std::size_t values) const {
    // Two tables at a time, each key with its slot (the table at most half full) and values.
    return 2 * States() * (sizeof(Key) + 2 * sizeof(std::uint32_t) + static_cast<double>(values));
}

namespace {

// "512 MiB", or "3 KiB" for what is smaller than one.
std::string Size(double bytes) {
    if (bytes >= 1024.0 * 1024.0)
        return std::to_string(static_cast<long long>(bytes / (1024.0 * 1024.0))) + " MiB";
    return std::to_string(static_cast<long long>(std::ceil(bytes / 1024.0))) + " KiB";
}

}  // namespace

SweepTooLarge::SweepTooLarge(int width, double bytes, std::size_t budget)
    : std::runtime_error(
          "the exact sweep's frontier is " + std::to_string(width) + " wide: it would need " +
          (bytes > 0 ? "about " + Size(bytes) : std::string("more states than it can number")) +
          ", above the budget of " + Size(static_cast<double>(budget))),
      width_(width),
      overBudget_(true) {}

namespace {

using Around = std::vector<std::vector<int>>;

// The other end of edge e from v.
int Across(const SweepGraph& graph, int e, int v) {
    return graph.edges[e].a == v ? graph.edges[e].b : graph.edges[e].a;
}

// Positions by breadth-first layers, the hub (if any) first. Each search starts from a vertex of
// least degree, or, with `far`, from the vertex a search from there reaches last (a
// pseudo-peripheral one): a long strip is then swept from one end, a column at a time.
std::vector<int> Layers(const SweepGraph& graph, const Around& around, int hub, bool far) {
    const auto n = around.size();
    std::vector<int> position(n, -1);
    int placed = 0;
    if (hub >= 0) position[hub] = placed++;
    std::vector<int> reached(n, 0);
    int search = 0;
    while (placed < static_cast<int>(n)) {
        int start = -1;
        for (std::size_t v = 0; v < n; ++v)
            if (position[v] < 0 && (start < 0 || around[v].size() < around[start].size()))
                start = static_cast<int>(v);
        if (far) {
            ++search;
            std::queue<int> queue;
            queue.push(start);
            reached[start] = search;
            while (!queue.empty()) {
                start = queue.front();
                queue.pop();
                for (const int e : around[start]) {
                    const int w = Across(graph, e, start);
                    if (position[w] < 0 && reached[w] != search) reached[w] = search, queue.push(w);
                }
            }
        }
        std::queue<int> queue;
        queue.push(start);
        position[start] = placed++;
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop();
            for (const int e : around[v]) {
                const int w = Across(graph, e, v);
                if (position[w] < 0) position[w] = placed++, queue.push(w);
            }
        }
    }
    return position;
}

// The edges in order of their later end, then their earlier one, and the widest frontier.
SweepPlan PlanFrom(const SweepGraph& graph, const std::vector<int>& position) {
    const auto n = position.size();
    SweepPlan plan;
    plan.order.resize(graph.edges.size());
    std::iota(plan.order.begin(), plan.order.end(), 0);
    auto rank = [&](int e) {
        const int a = position[graph.edges[e].a], b = position[graph.edges[e].b];
        return std::pair(std::max(a, b), std::min(a, b));
    };
    std::stable_sort(plan.order.begin(), plan.order.end(),
                     [&](int x, int y) { return rank(x) < rank(y); });
    std::vector<int> last(n, -1), seen(n, 0);
    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        const auto& edge = graph.edges[plan.order[step]];
        last[edge.a] = last[edge.b] = static_cast<int>(step);
    }
    int size = 0;
    for (std::size_t step = 0; step < plan.order.size(); ++step) {
        const auto& edge = graph.edges[plan.order[step]];
        for (const int v : {edge.a, edge.b})
            if (!seen[v]) seen[v] = 1, ++size;
        plan.width = std::max(plan.width, size);
        for (const int v : {edge.a, edge.b})
            if (last[v] == static_cast<int>(step) && seen[v] == 1) seen[v] = 2, --size;
    }
    return plan;
}

}  // namespace

SweepPlan PlanSweep(const SweepGraph& graph) {
    const auto n = static_cast<std::size_t>(graph.vertices);
    Around around(n);
    for (std::size_t e = 0; e < graph.edges.size(); ++e) {
        around[graph.edges[e].a].push_back(static_cast<int>(e));
        around[graph.edges[e].b].push_back(static_cast<int>(e));
    }
    // Breadth-first layers: on a planar dual the frontier is about one layer wide. The vertex of
    // most edges (the outer face of a network drawn in the plane, which borders every face on the
    // rim) comes first and is left out of the layers: reached early, it would bring the whole rim
    // into the frontier at once. Of the two starts, the narrower order is kept.
    int hub = -1;
    for (std::size_t v = 0; v < n; ++v)
        if (hub < 0 || around[v].size() > around[hub].size()) hub = static_cast<int>(v);
    if (hub >= 0 && around[hub].size() <= 4) hub = -1;
    SweepPlan best = PlanFrom(graph, Layers(graph, around, hub, false));
    SweepPlan far = PlanFrom(graph, Layers(graph, around, hub, true));
    return far.width < best.width ? far : best;
}

std::vector<long double> SweepUnreliability(const SweepGraph& graph, const SweepPlan& plan,
                                            std::span<const long double> ps, std::size_t budget,
                                            const std::atomic<bool>* stop) {
    const std::size_t count = ps.size();
    if (plan.width > MaxWidth ||
        plan.Bytes(count * sizeof(long double)) > static_cast<double>(budget))
        throw SweepTooLarge(plan.width, plan.Bytes(count * sizeof(long double)), budget);
    std::vector<long double> u(count, 0);
    // Per edge and p: none of its width fails, exactly one does, two or more do; each computed
    // without cancellation.
    struct Odds {
        std::vector<long double> none, one, more;
    };
    auto odds = [&](std::int32_t width) {
        Odds o;
        for (const long double p : ps) {
            const long double none = std::pow(1 - p, width);
            const long double one = width * p * std::pow(1 - p, width - 1);
            // Two or more of the width: the sum over t >= 2 of C(w, t) p^t (1 - p)^(w - t), term by
            // term from the one before, which keeps its digits where it is small. Where many are
            // expected to fail (w p above 50: a table may hold any count) none and one are tiny and
            // the rest is 1 - none - one without loss; at p = 1 all of them fail.
            long double more = p == 1 && width >= 2 ? 1 : 0;
            if (p < 1 && width * p > 50) {
                more = 1 - none - one;
            } else if (p < 1) {
                long double term = one;
                for (std::int32_t t = 2; t <= width; ++t) {
                    term = term * (width - t + 1) / t * (p / (1 - p));
                    more += term;
                    if (t > 200 && term < more * 1e-25L) break;  // past the mode, vanishing
                }
            }
            o.none.push_back(none), o.one.push_back(one), o.more.push_back(more);
        }
        return o;
    };
    struct Transit {
        std::span<const long double> ps;
        std::vector<long double>& u;
        decltype(odds)& make;
        const SweepGraph::Edge* current = nullptr;
        Odds now;
        void Start(long double* values) { std::fill(values, values + ps.size(), 1.0L); }
        void operator()(const SweepGraph::Edge& edge, const long double* from, long double* to,
                        Fate fate) {
            // The odds depend on the width alone: most edges share them.
            if (!current || current->width != edge.width) current = &edge, now = make(edge.width);
            for (std::size_t k = 0; k < ps.size(); ++k) {
                switch (fate) {
                    case Fate::Stays: to[k] += from[k] * now.none[k]; break;
                    case Fate::Joins: to[k] += from[k] * now.one[k]; break;
                    case Fate::Closes: u[k] += from[k] * (now.one[k] + now.more[k]); break;
                    case Fate::ClosesTwice: u[k] += from[k] * now.more[k]; break;
                }
            }
        }
    } transit{ps, u, odds, nullptr, {}};
    Sweep<long double>(graph, plan, count, budget, transit, stop);
    // Loops close a cycle on their own: U = 1 - (1 - p)^L (1 - U') = (1 - (1 - p)^L) + (1 - p)^L
    // U'.
    for (std::size_t k = 0; k < count; ++k) {
        const long double p = ps[k];
        const long double loopsHold =
            p == 1 ? (graph.loops ? 0 : 1) : std::exp(graph.loops * std::log1p(-p));
        const long double loopsFail =
            p == 1 ? (graph.loops ? 1 : 0) : -std::expm1(graph.loops * std::log1p(-p));
        u[k] = loopsFail + loopsHold * u[k];
    }
    return u;
}

std::vector<std::string> SweepPolynomial(const SweepGraph& graph, const SweepPlan& plan,
                                         std::size_t budget) {
    const std::int64_t links = graph.Links();
    if (links > MaxPolynomialLinks) throw PolynomialTooLarge(plan.width, links);
    const std::vector<std::uint64_t> primes = Primes(links + 1);
    // F_j, the sets of j failed dual edges that are a forest, j < vertices: per prime.
    const std::size_t span = static_cast<std::size_t>(std::max(graph.vertices, 1));
    const std::size_t width = primes.size() * span;
    if (plan.width > MaxWidth ||
        plan.Bytes(width * sizeof(std::uint64_t)) > static_cast<double>(budget))
        throw SweepTooLarge(plan.width, plan.Bytes(width * sizeof(std::uint64_t)), budget);
    struct Transit {
        const std::vector<std::uint64_t>& primes;
        std::size_t span;
        void Start(std::uint64_t* values) {
            for (std::size_t i = 0; i < primes.size(); ++i) values[i * span] = 1;
        }
        void operator()(const SweepGraph::Edge& edge, const std::uint64_t* from, std::uint64_t* to,
                        Fate fate) {
            if (fate == Fate::Closes || fate == Fate::ClosesTwice) return;  // C(m, k) - F_k later
            for (std::size_t i = 0; i < primes.size(); ++i) {
                const std::uint64_t prime = primes[i];
                const std::uint64_t* f = from + i * span;
                std::uint64_t* t = to + i * span;
                if (fate == Fate::Stays) {
                    for (std::size_t j = 0; j < span; ++j) t[j] = (t[j] + f[j]) % prime;
                } else {  // one of the width fails: width ways, one more edge of the forest
                    const std::uint64_t ways = static_cast<std::uint64_t>(edge.width) % prime;
                    for (std::size_t j = 0; j + 1 < span; ++j)
                        t[j + 1] = (t[j + 1] + MulMod(f[j], ways, prime)) % prime;
                }
            }
        }
    } transit{primes, span};
    const auto last = Sweep<std::uint64_t>(graph, plan, width, budget, transit);
    const std::uint64_t* forests = last->Size() > 0 ? last->ValuesAt(0) : nullptr;

    mpz_class modulus = 1;
    for (const std::uint64_t prime : primes) modulus *= mpz_class(std::to_string(prime));
    std::vector<std::string> counts;
    mpz_class binomial = 1;  // C(m, k)
    for (std::int64_t k = 0; k <= links; ++k) {
        mpz_class forest = 0;
        if (forests && static_cast<std::size_t>(k) < span) {
            // Chinese remainders: the one number below the product with these residues.
            for (std::size_t i = 0; i < primes.size(); ++i) {
                const mpz_class prime(std::to_string(primes[i]));
                const mpz_class rest = modulus / prime;
                mpz_class inverse;
                mpz_invert(inverse.get_mpz_t(), mpz_class(rest % prime).get_mpz_t(),
                           prime.get_mpz_t());
                forest +=
                    mpz_class(std::to_string(forests[i * span + static_cast<std::size_t>(k)])) *
                    rest * inverse;
            }
            forest %= modulus;
        }
        counts.push_back(mpz_class(binomial - forest).get_str());
        binomial = binomial * (links - k) / (k + 1);
    }
    return counts;
}

std::vector<std::string> EverySet(std::int64_t links) {
    if (links > MaxPolynomialLinks) throw PolynomialTooLarge(0, links);
    std::vector<std::string> counts;
    mpz_class binomial = 1;
    for (std::int64_t k = 0; k <= links; ++k) {
        counts.push_back(binomial.get_str());
        binomial = binomial * (links - k) / (k + 1);
    }
    return counts;
}
