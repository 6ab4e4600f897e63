#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "SweepPlan.h"

// Shared-risk groups along a sweep's order of the links: each group is open from the step of its
// first link to that of its last, and meanwhile holds a slot of its own (the first free one), a
// bit of a state that says whether it failed. A sweep decides a group just before its first link,
// takes a link down where any of its groups failed, and frees the slots of the groups whose last
// link it is after it.
//
//   a path of links 0, 1, 2 in that order, groups {0, 2} and {1}
//     -> step 0 opens group 0 in slot 0 (bit 1); step 1 opens group 1 in slot 1 (bit 2) and
//        frees it; step 2 frees bit 1; at most two open at once
//   more than `slots` open at once -> SweepTooLarge "more than 46 shared-risk groups are open
//                                     at once in the sweep's order of the links"
struct GroupSlots {
    // By step: the groups its link opens, each with its slot's bit.
    std::vector<std::vector<std::pair<int, std::uint64_t>>> opening;
    std::vector<std::uint64_t> of;      // by step: the bits of its link's groups
    std::vector<std::uint64_t> ending;  // by step: the bits of the groups whose last link it is
    int openMost = 0;
};

// `groups` by group its links (an empty one never opens), over a plan of `links` links.
GroupSlots PlanGroupSlots(const SweepPlan& plan, std::size_t links,
                          const std::vector<std::vector<int>>& groups, int slots);
