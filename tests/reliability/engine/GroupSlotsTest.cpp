// Shared-risk groups' slots along a sweep's order: the header's path, and a slot freed by one
// group's last link taken by the next group to open.
#include <gtest/gtest.h>

#include "GroupSlots.h"
#include "SweepErrors.h"

namespace {

SweepPlan InOrder(std::vector<int> order) {
    SweepPlan plan;
    plan.order = std::move(order);
    plan.width = 2;
    return plan;
}

using Opened = std::vector<std::pair<int, std::uint64_t>>;

TEST(GroupSlots, ExamplesOfItsHeader) {
    const GroupSlots slots = PlanGroupSlots(InOrder({0, 1, 2}), 3, {{0, 2}, {1}}, 46);
    EXPECT_EQ(slots.opening, (std::vector<Opened>{{{0, 1}}, {{1, 2}}, {}}));
    EXPECT_EQ(slots.of, (std::vector<std::uint64_t>{1, 2, 1}));
    EXPECT_EQ(slots.ending, (std::vector<std::uint64_t>{0, 2, 1}));
    EXPECT_EQ(slots.openMost, 2);
    // In the order 2, 1, 0 group 0 opens at the first step; an empty group never does.
    const GroupSlots backwards = PlanGroupSlots(InOrder({2, 1, 0}), 3, {{0, 2}, {}, {1}}, 46);
    EXPECT_EQ(backwards.opening, (std::vector<Opened>{{{0, 1}}, {{2, 2}}, {}}));
    EXPECT_EQ(backwards.ending, (std::vector<std::uint64_t>{0, 2, 1}));
    try {
        PlanGroupSlots(InOrder({0, 1, 2}), 3, {{0, 2}, {1, 2}}, 1);
        FAIL() << "planned";
    } catch (const SweepTooLarge& error) {
        EXPECT_STREQ(error.what(),
                     "more than 1 shared-risk groups are open at once in the sweep's order of the "
                     "links");
    }
}

// One slot serves groups one after the other.
TEST(GroupSlots, AFreedSlotIsTakenAgain) {
    const GroupSlots slots = PlanGroupSlots(InOrder({0, 1, 2, 3}), 4, {{0, 1}, {2, 3}}, 1);
    EXPECT_EQ(slots.opening, (std::vector<Opened>{{{0, 1}}, {}, {{1, 1}}, {}}));
    EXPECT_EQ(slots.openMost, 1);
}

}  // namespace
