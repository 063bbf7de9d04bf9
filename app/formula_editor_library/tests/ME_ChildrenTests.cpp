// ME_ChildrenTests.cpp: a node's children container against a vector of node pointers.
#include "app/formula_editor_library/ME_Children.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Distinct fake pointers: the container never dereferences what it holds.
ME_Node* Fake(std::uintptr_t iValue) {
    // The factor and the offset of 16 keep the values distinct and non-null: Fake(1) is address 32
    // and Fake(2) is address 48. A child that is lost, doubled or moved therefore shows up as a
    // different pointer.
    return reinterpret_cast<ME_Node*>(iValue * 16 + 16);
}

// Reads the container through each of its access paths and compares every one with the vector. The
// size check is an ASSERT because the std::equal calls below read as many expected elements as the
// container has, so a longer container would run past the vector's end. It leaves only this
// helper, so the random test asks HasFailure itself.
void ExpectSame(const ME_Children& iChildren, const std::vector<ME_Node*>& iExpected,
                const std::string& iStep) {
    ASSERT_EQ(iChildren.size(), iExpected.size()) << iStep;
    EXPECT_EQ(iChildren.empty(), iExpected.empty()) << iStep;
    EXPECT_GE(iChildren.capacity(), iChildren.size()) << iStep;
    EXPECT_TRUE(std::equal(iChildren.begin(), iChildren.end(), iExpected.begin())) << iStep;
    EXPECT_TRUE(std::equal(iChildren.rbegin(), iChildren.rend(), iExpected.rbegin())) << iStep;
    EXPECT_EQ(static_cast<std::vector<ME_Node*>>(iChildren), iExpected) << iStep;
    // front, back and the last index need at least one child, so an empty container is not asked
    // for them.
    if (!iExpected.empty()) {
        EXPECT_EQ(iChildren.front(), iExpected.front()) << iStep;
        EXPECT_EQ(iChildren.back(), iExpected.back()) << iStep;
        EXPECT_EQ(iChildren.data()[iExpected.size() - 1], iExpected.back()) << iStep;
    }
}

// Applies the same random operation to the container and to a std::vector and compares them after
// every step. The fixed seed makes a reported step number reproducible.
TEST(Children, EveryOperationAgreesWithAVectorAcrossTheInlineLimit) {
    // Random operations keep the size mostly around the two children kept inline, with excursions far
    // beyond, so that every operation runs inline, on the heap and across the change between them.
    std::mt19937 random(20261228);
    ME_Children children;
    std::vector<ME_Node*> expected;
    std::uintptr_t next = 1;
    for (int step = 0; step < 20000; ++step) {
        // The size before the operation bounds the random positions below, so it must be read
        // afresh at each step.
        const auto size = static_cast<std::uint32_t>(expected.size());
        const std::string name = "step " + std::to_string(step);
        // There are fifteen outcomes: 0 and 1 both push, which makes a push twice as likely as a
        // pop, and 14 falls to the default branch.
        switch (random() % 15) {
        case 0:
        case 1:
            children.push_back(Fake(next));
            expected.push_back(Fake(next++));
            break;
        case 2:
            if (size > 0) {
                children.pop_back();
                expected.pop_back();
            }
            break;
        case 3: {
            // The position may equal size, so inserting at the end is covered, as is inserting
            // into an empty container, where 0 is the only choice.
            const std::uint32_t at = random() % (size + 1);
            const auto given = children.insert(children.begin() + at, Fake(next));
            expected.insert(expected.begin() + at, Fake(next++));
            // begin() is asked again after the insertion because growing may have moved the
            // children; an iterator taken earlier could be stale.
            EXPECT_EQ(given, children.begin() + at) << name;
            break;
        }
        case 4: {
            const std::uint32_t at = random() % (size + 1);
            // Zero to four children are inserted, so an empty range is tried too and must still
            // return the insertion position.
            std::vector<ME_Node*> more(random() % 5);
            for (ME_Node*& child : more)
                child = Fake(next++);
            const auto given = children.insert(children.begin() + at, more.begin(), more.end());
            expected.insert(expected.begin() + at, more.begin(), more.end());
            EXPECT_EQ(given, children.begin() + at) << name;
            break;
        }
        case 5:
            if (size > 0) {
                // Unlike an insertion, an erase needs an existing child, so the position stays
                // below size. Erasing the last child must return end().
                const std::uint32_t at = random() % size;
                const auto given = children.erase(children.begin() + at);
                expected.erase(expected.begin() + at);
                EXPECT_EQ(given, children.begin() + at) << name;
            }
            break;
        case 6: {
            const std::uint32_t first = random() % (size + 1);
            // The range may be empty or reach the end: with size 5 and first 2, last lies between
            // 2 and 5.
            const std::uint32_t last = first + random() % (size - first + 1);
            children.erase(children.begin() + first, children.begin() + last);
            expected.erase(expected.begin() + first, expected.begin() + last);
            break;
        }
        case 7: {
            // The targets 0 to 5 lie on both sides of the two inline children. All added places
            // get the same pointer, so next advances only once.
            const std::uint32_t to = random() % 6;
            children.resize(to, Fake(next));
            expected.resize(to, Fake(next++));
            break;
        }
        case 8: {
            const std::uint32_t count = random() % 4;
            children.assign(count, Fake(next));
            expected.assign(count, Fake(next++));
            break;
        }
        case 9: {
            ME_Children copy(children);
            ExpectSame(copy, expected, name + " copy");
            // A container that was moved from must be empty, not merely valid. The children then
            // return by copy assignment and are compared at the end of the step.
            ME_Children moved(std::move(copy));
            EXPECT_TRUE(copy.empty()) << name;
            children = moved;
            break;
        }
        case 10: {
            ME_Children other{Fake(next), Fake(next + 1), Fake(next + 2)};
            std::vector<ME_Node*> otherExpected{Fake(next), Fake(next + 1), Fake(next + 2)};
            next += 3;
            // Only shrinks the three children to a count from 0 to 3, so the swap meets partners
            // of different sizes and no filler child appears.
            other.resize(random() % 4);
            otherExpected.resize(other.size());
            swap(children, other);
            std::swap(expected, otherExpected);
            ExpectSame(other, otherExpected, name + " swapped");
            break;
        }
        case 11:
            // Changing the capacity must leave the children alone, so the vector is not touched
            // here.
            children.reserve(size + random() % 8);
            children.shrink_to_fit();
            break;
        case 12: {
            ME_Children taken = std::move(children);
            EXPECT_TRUE(children.empty()) << name;
            children = std::move(taken);
            break;
        }
        case 13:
            // Clearing in only one of eight draws leaves longer runs in which the children can
            // build up.
            if (random() % 8 == 0) {
                children.clear();
                expected.clear();
            }
            break;
        default: {
            // An excursion far past the inline limit, then back, through a vector.
            std::vector<ME_Node*> many(expected);
            for (int i = 0; i < 40; ++i)
                many.push_back(Fake(next++));
            children = many;
            expected = many;
            ExpectSame(children, expected, name + " many");
            // Keeps at most two children, which brings the container back to the inline count. At
            // least 40 are present, so the start of the range always exists.
            const std::uint32_t keep = random() % 3;
            children.erase(children.begin() + keep, children.end());
            expected.erase(expected.begin() + keep, expected.end());
            break;
        }
        }
        ExpectSame(children, expected, name);
        // Stops at the first step that differs, since every later comparison would fail as a
        // consequence.
        if (HasFailure())
            return;
    }
}

TEST(Children, SelfAssignmentAndComparisonKeepTheChildren) {
    ME_Children inlineTwo{Fake(1), Fake(2)};
    ME_Children onHeap{Fake(1), Fake(2), Fake(3)};
    // The references make source and target the same object. An assignment that emptied its target
    // before reading the source would lose the children here.
    const ME_Children& alias = inlineTwo;
    inlineTwo = alias;
    ME_Children& heapAlias = onHeap;
    onHeap = std::move(heapAlias);
    ExpectSame(inlineTwo, {Fake(1), Fake(2)}, "inline");
    ExpectSame(onHeap, {Fake(1), Fake(2), Fake(3)}, "heap");
    EXPECT_FALSE(inlineTwo == onHeap);
    // Both now hold the same two pointers, so equality must depend on the children alone and not
    // on how each container came to hold them.
    onHeap.pop_back();
    EXPECT_TRUE(inlineTwo == onHeap);
}

} // namespace
