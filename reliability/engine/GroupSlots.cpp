/*
 * Finds the step of each group's first and last link, then walks the steps in order, giving a
 * group a slot bit as it opens and taking the bit back as it closes. The mask of taken bits
 * carries over from step to step, so a bit freed at one step can serve a group opening at a later
 * one.
 */
#include "GroupSlots.h"

#include <algorithm>
#include <bit>
#include <string>

#include "SweepErrors.h"

GroupSlots PlanGroupSlots(const SweepPlan& plan, std::size_t links,
                          const std::vector<std::vector<int>>& groups, int slots) {
    const std::size_t steps = plan.order.size();
    std::vector<std::size_t> stepOf(links, 0);
    for (std::size_t step = 0; step < steps; ++step)
        stepOf[static_cast<std::size_t>(plan.order[step])] = step;
    std::vector<std::vector<int>> opening(steps), ofLink(links);
    std::vector<std::size_t> last(groups.size(), 0);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty()) continue;
        std::size_t first = steps;
        for (const int e : groups[g]) {
            first = std::min(first, stepOf[static_cast<std::size_t>(e)]);
            last[g] = std::max(last[g], stepOf[static_cast<std::size_t>(e)]);
            // A link listed twice in a group records it twice here, which changes nothing: the
            // bits are only or-ed in and masked out below.
            ofLink[static_cast<std::size_t>(e)].push_back(static_cast<int>(g));
        }
        opening[first].push_back(static_cast<int>(g));
    }
    GroupSlots planned;
    planned.opening.resize(steps);
    planned.of.assign(steps, 0), planned.ending.assign(steps, 0);
    std::vector<std::uint64_t> bit(groups.size(), 0);
    // Shifting a 64-bit word by 64 is undefined, hence the separate case; 3 slots give binary 111.
    const std::uint64_t all = slots >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << slots) - 1;
    std::uint64_t taken = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        for (const int g : opening[step]) {
            if (taken == all)
                throw SweepTooLarge(plan.width, "more than " + std::to_string(slots) +
                                                    " shared-risk groups are open at once in the "
                                                    "sweep's order of the links");
            // The count of trailing ones is the lowest free slot: taken 1011 gives 2, so bit 0100.
            // The check above keeps it below `slots`.
            bit[static_cast<std::size_t>(g)] = std::uint64_t{1} << std::countr_one(taken);
            taken |= bit[static_cast<std::size_t>(g)];
            planned.openMost = std::max(planned.openMost, std::popcount(taken));
            planned.opening[step].emplace_back(g, bit[static_cast<std::size_t>(g)]);
        }
        for (const int g : ofLink[static_cast<std::size_t>(plan.order[step])]) {
            planned.of[step] |= bit[static_cast<std::size_t>(g)];
            // Freed only after this step's openings, so a group of one link still has a bit of its
            // own during its step.
            if (last[static_cast<std::size_t>(g)] == step) {
                planned.ending[step] |= bit[static_cast<std::size_t>(g)];
                taken &= ~bit[static_cast<std::size_t>(g)];
            }
        }
    }
    return planned;
}
