#include "PairsSweep.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Frontier.h"
#include "SweepState.h"

namespace {

// A state's figures, by its pieces (canonical numbers, at most `width`): its chance, each
// piece's expected weight, each two pieces' expected product of weights (both ways kept).
class Figures {
  public:
    explicit Figures(int width) : width_(width) {}
    std::size_t Size() const { return static_cast<std::size_t>(1 + width_ + width_ * width_); }
    long double& Chance(long double* at) const { return at[0]; }
    long double& Weight(long double* at, int piece) const { return at[1 + piece]; }
    long double& Product(long double* at, int a, int b) const {
        return at[1 + width_ + a * width_ + b];
    }

  private:
    int width_;
};

}  // namespace

long double PairsSweep(const SweepGraph& links, const SweepPlan& plan,
                       std::span<const long double> linkP, std::span<const double> weight,
                       std::size_t budget, const SweepControls& controls) {
    SweepClock clock(controls);
    Frontier frontier(links, plan);
    const std::size_t steps = plan.order.size();
    // Pieces are numbered below the frontier's size with its entering nodes, at most the plan's
    // width (two more kept for a plan that counts it otherwise).
    const Figures figures(std::min(std::max(plan.width, 2) + 2, MaxWidth + 2));
    const std::size_t size = figures.Size();
    // Refused at once where even the non-crossing partitions of its widest frontier would need
    // three times the budget (as the diagrams are): the sweep would pass it long before its end.
    if (plan.width > MaxWidth ||
        plan.Bytes(size * sizeof(long double)) > 3 * static_cast<double>(budget))
        throw SweepTooLarge(plan.width, plan.Bytes(size * sizeof(long double)), budget);
    std::vector<Key> keys = {0};
    std::vector<long double> values(size, 0), nextValues, here(size);
    figures.Chance(values.data()) = 1;
    long double pairs = 0;
    auto w = [&](int v) { return weight.empty() ? 1.0L : static_cast<long double>(weight[v]); };
    for (std::size_t s = 0; s < steps; ++s) {
        clock.Check(s, steps);
        const Frontier::Step& at = frontier.Enter(s, MaxWidth, budget);
        const long double p = linkP[static_cast<std::size_t>(plan.order[s])];
        std::unordered_map<Key, std::size_t> index;
        std::vector<Key> nextKeys;
        nextValues.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            long double* from = values.data() + i * size;
            const Groups state = Groups::Of(keys[i], at.before);
            const int pieces = state.Count();
            for (const bool works : {false, true}) {
                const long double chance = works ? 1 - p : p;
                Groups groups = state;
                groups.Append(static_cast<int>(at.entering.size()));
                // The figures with the entering nodes' pieces added, then the merge.
                std::copy(from, from + size, here.begin());
                long double* f = here.data();
                for (std::size_t k = 0; k < at.entering.size(); ++k) {
                    const int piece = pieces + static_cast<int>(k);
                    const long double wv = w(at.entering[k]);
                    figures.Weight(f, piece) = wv * figures.Chance(f);
                    for (int x = 0; x < piece; ++x)
                        figures.Product(f, piece, x) = figures.Product(f, x, piece) =
                            wv * figures.Weight(f, x);
                    figures.Product(f, piece, piece) = 0;
                }
                const int all = pieces + static_cast<int>(at.entering.size());
                const int a = groups.of[at.a], b = groups.of[at.b];
                if (works && a != b) {
                    pairs += chance * figures.Product(f, a, b);
                    groups.Merge(b, a);
                    figures.Weight(f, a) += figures.Weight(f, b);
                    for (int x = 0; x < all; ++x)
                        if (x != a && x != b)
                            figures.Product(f, a, x) = figures.Product(f, x, a) =
                                figures.Product(f, a, x) + figures.Product(f, b, x);
                }
                groups.Without(at.leaving);
                const Key key = groups.Canonical();
                // Each piece left under its new number; a closed one's figures go.
                int rename[2 * MaxWidth];
                groups.Renumbering(rename, 2 * MaxWidth);
                auto [slot, fresh] = index.try_emplace(key, nextKeys.size());
                if (fresh) {
                    nextKeys.push_back(key);
                    nextValues.resize(nextValues.size() + size, 0);
                    // Refused as soon as the two levels pass the budget, not after the step: a
                    // state's figures, its key and its slot in the index.
                    const double bytes = static_cast<double>(keys.size() + nextKeys.size()) *
                                         (static_cast<double>(size * sizeof(long double)) + 48);
                    if (bytes > static_cast<double>(budget))
                        throw SweepTooLarge::Passed(plan.width, bytes, budget, s, steps);
                }
                long double* to = nextValues.data() + slot->second * size;
                figures.Chance(to) += chance * figures.Chance(f);
                for (int x = 0; x < all; ++x) {
                    if (rename[x] < 0) continue;
                    figures.Weight(to, rename[x]) += chance * figures.Weight(f, x);
                    for (int y = 0; y < all; ++y)
                        if (y != x && rename[y] >= 0)
                            figures.Product(to, rename[x], rename[y]) +=
                                chance * figures.Product(f, x, y);
                }
            }
        }
        keys.swap(nextKeys);
        values.swap(nextValues);
        frontier.Leave();
    }
    return pairs;
}
