// The sweep's states: a partition of up to nineteen frontier positions in one 64-bit key, the
// group at each position in as many bits as its numbering can need.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "SweepState.h"

namespace {

Groups GroupsOf(const std::vector<int>& of) {
    Groups groups;
    groups.size = static_cast<int>(of.size());
    for (std::size_t p = 0; p < of.size(); ++p) groups.of[p] = static_cast<std::uint8_t>(of[p]);
    return groups;
}

TEST(SweepState, ExamplesOfItsHeader) {
    Groups groups = GroupsOf({0, 1, 0, 2});
    EXPECT_EQ(groups.Canonical(), Key{0b10001});
    groups.Merge(1, 0);
    EXPECT_EQ(groups.Canonical(), Key{0b1000});
    Groups marked = GroupsOf({0, 1});
    marked.Mark(1);
    EXPECT_EQ(marked.Canonical(), Key{1} | Key{1} << (MarkBits + 1));
    EXPECT_EQ(FieldAt[MaxWidth], 64);
    // Where a sweep's figures of each group go: groups 2 2 0 are renumbered 1, -, 0.
    const Groups left = GroupsOf({2, 2, 0});
    int rename[3];
    left.Renumbering(rename, 3);
    EXPECT_EQ(std::vector<int>(rename, rename + 3), (std::vector<int>{1, -1, 0}));
    EXPECT_EQ(GroupsOf({0, 1, 0, 2}).Count(), 3);
}

// Random partitions of every width up to the widest: a key gives back its partition, numbered in
// order of first appearance, and two labellings of one partition give one key.
TEST(SweepState, EveryWidthRoundTrips) {
    std::mt19937 random(19);
    for (int size = 1; size <= MaxWidth; ++size) {
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<int> of(static_cast<std::size_t>(size));
            // Few groups, many, or every position alone (the one that needs the most bits).
            const int labels = trial == 0 ? size : 1 + static_cast<int>(random() % size);
            for (int p = 0; p < size; ++p)
                of[static_cast<std::size_t>(p)] =
                    trial == 0 ? p : static_cast<int>(random() % labels);
            const Key key = GroupsOf(of).Canonical();
            const Groups back = Groups::Of(key, size);
            std::vector<int> renamed(MaxWidth, -1), canonical;
            int next = 0;
            for (const int label : of) {
                if (renamed[static_cast<std::size_t>(label)] < 0)
                    renamed[static_cast<std::size_t>(label)] = next++;
                canonical.push_back(renamed[static_cast<std::size_t>(label)]);
            }
            for (int p = 0; p < size; ++p)
                ASSERT_EQ(back.of[p], canonical[static_cast<std::size_t>(p)])
                    << "width " << size << ", position " << p;
            // The same partition under other labels.
            std::vector<int> relabelled = of;
            for (int& label : relabelled) label = MaxWidth - 1 - label;
            EXPECT_EQ(GroupsOf(relabelled).Canonical(), key) << "width " << size;
        }
    }
}

}  // namespace

namespace {

// Terminals' marks follow their groups through the renumbering, whether the groups' numbers are
// small or run past fifteen: a partition with marks, and the same under labels counted down from
// the top, give one key, whose marks fall on the groups that held them.
TEST(SweepState, MarksFollowTheirGroups) {
    std::mt19937 random(23);
    for (int size = 1; size <= MaxMarkedWidth; ++size) {
        for (int trial = 0; trial < 100; ++trial) {
            std::vector<int> of(static_cast<std::size_t>(size));
            const int labels = 1 + static_cast<int>(random() % size);
            for (int& label : of) label = static_cast<int>(random() % labels);
            std::vector<int> relabelled = of;
            for (int& label : relabelled) label = MaxWidth - 1 - label;
            Groups groups = GroupsOf(of), other = GroupsOf(relabelled);
            std::vector<char> marked(static_cast<std::size_t>(size), 0);
            for (int p = 0; p < size; ++p)
                if (random() % 3 == 0) {
                    groups.Mark(p), other.Mark(p);
                    for (int q = 0; q < size; ++q) marked[q] |= of[q] == of[p];
                }
            const Key key = groups.Canonical();
            ASSERT_EQ(other.Canonical(), key) << "width " << size;
            const Groups back = Groups::OfMarked(key, size);
            for (int p = 0; p < size; ++p)
                ASSERT_EQ(back.Marked(back.of[p]), marked[static_cast<std::size_t>(p)] != 0)
                    << "width " << size << ", position " << p;
        }
    }
}

}  // namespace
