// Tests of the structural edits on one contiguous array that the storage kinds share.
#include "app/data/cases/zo_UCaseDataVector.h"
#include "app/data/cases/zo_UFreshMemory.h"

#include "framework/core/zan_CRunSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct SSetShape {
    const char* mName;
    std::vector<std::pair<int32_t, int32_t>> mRanges; // first, last
};

// Sets of many stretches of runs over 2,000 entries: cases alone in their runs with gaps of one or more,
// a stretch mixing them with longer runs, members from the first entry and to the last.
std::vector<SSetShape> Shapes() {
    SSetShape even{"every other from 0", {}};
    SSetShape odd{"every other from 1, to the last", {}};
    for (int32_t i = 0; i < 2000; i += 2) {
        even.mRanges.emplace_back(i, i);
        odd.mRanges.emplace_back(i + 1, i + 1);
    }
    SSetShape mixed{"alone with gaps of 1 to 4, runs of three and a long gap among them", {}};
    int32_t at = 3;
    for (int32_t k = 0; at < 1990; ++k) {
        const int32_t last = k % 97 == 50 ? at + 2 : at;
        mixed.mRanges.emplace_back(at, last);
        at = last + 2 + k % 4 + (k == 200 ? 100 : 0);
    }
    SSetShape front{"a run from the first entry, then cases alone", {{0, 2}}};
    for (int32_t i = 5; i < 2000; i += 3)
        front.mRanges.emplace_back(i, i);
    return {even, odd, mixed, front};
}

template <class T> void CheckShapes(const std::vector<T>& iValues) {
    for (const SSetShape& shape : Shapes()) {
        SCOPED_TRACE(shape.mName);
        zan_CRunSet runs;
        for (const auto& [first, last] : shape.mRanges)
            runs.AddRange(first, last);
        int32_t stretches = 0;
        runs.ForEachRunStretch([&](const zan_CRunSet::SRun*, size_t) { ++stretches; });
        ASSERT_GT(stretches, 2);
        std::vector<T> taken;
        std::vector<T> kept;
        for (int32_t i = 0; i < static_cast<int32_t>(iValues.size()); ++i)
            (runs.Contains(i) ? taken : kept).push_back(iValues[static_cast<size_t>(i)]);

        std::vector<T> gathered;
        zo_GatherEntrySet(iValues, runs, gathered);
        EXPECT_EQ(gathered, taken);
        std::vector<T> left = iValues;
        zo_RemoveEntrySet(left, runs);
        EXPECT_EQ(left, kept);
        const T* from = gathered.data();
        zo_InsertEntrySetFrom(left, runs, from);
        EXPECT_EQ(left, iValues);
    }
}

/** Entries made one at a time and in blocks of a thousand, each block's room reserved first: every entry
 * stays in order through the growths, and each new block is as large as the growth rule makes it. */
template <class T, class Make> void CheckGrowth(const Make& iMake, size_t iCount) {
    std::vector<T> values;
    std::vector<T> plain;
    int32_t largeGrowths = 0;
    for (size_t i = 0; i < iCount;) {
        const size_t block = i % 7 == 3 ? 1000 : 1;
        const size_t before = values.size();
        const size_t capacity = values.capacity();
        zo_ReserveFresh(values, block);
        if (values.capacity() != capacity) {
            const size_t needed = before + block;
            const size_t room = needed * sizeof(T) >= (size_t{1} << 20) ? needed / 8 : 0;
            EXPECT_EQ(values.capacity(), std::max(needed + room, 2 * before)) << "at " << before;
            largeGrowths += before * sizeof(T) >= (size_t{1} << 20) ? 1 : 0;
        }
        for (size_t k = 0; k < block; ++k, ++i) {
            values.push_back(iMake(i));
            plain.push_back(iMake(i));
        }
    }
    EXPECT_GE(largeGrowths, 2);
    EXPECT_EQ(values, plain);
}

} // namespace

TEST(CaseDataVector, GrowingPastAMegabyteKeepsEveryEntryAndTheGrowthRule) {
    {
        SCOPED_TRACE("numbers");
        CheckGrowth<double>([](size_t i) { return static_cast<double>(i) * 0.25 - 7.0; }, 600'000);
    }
    {
        SCOPED_TRACE("texts, some too long to be kept in place");
        CheckGrowth<std::string>(
            [](size_t i) {
                return (i % 5 == 0 ? std::string("a text longer than a short one ") : "t") +
                       std::to_string(i);
            },
            150'000);
    }
}

TEST(CaseDataVector, GrowingInSmallPagesKeepsEveryEntryAndTheGrowthRule) {
    // As after the kernel was slow to make huge pages: room is populated without them.
    zo_TakeSmallPagesFor(60'000);
    EXPECT_FALSE(zo_HugePagesAtHand());
    CheckGrowth<double>([](size_t i) { return static_cast<double>(i) * 0.5 + 3.0; }, 600'000);
    std::vector<double> large(5'000'000, 2.5);
    large[4'999'999] = -1.0;
    zo_ReserveFresh(large, 1'000'000);
    EXPECT_EQ(large.size(), 5'000'000U);
    EXPECT_EQ(std::count(large.begin(), large.end(), 2.5), 4'999'999);
    EXPECT_EQ(large.back(), -1.0);
    zo_TakeSmallPagesFor(0);
    EXPECT_TRUE(zo_HugePagesAtHand());
}

TEST(CaseDataVector, GivingBackALargeStretchZeroesItsWholePagesOnly) {
    std::vector<double> small(1000, 1.5);
    zo_ReleaseFresh(small.data(), small.size() * sizeof(double));
    EXPECT_EQ(std::count(small.begin(), small.end(), 1.5), 1000);
    // Entries of the pages it only partly covers, at most a page's worth at each end, are kept.
    std::vector<double> large(5'000'000, 1.5);
    zo_ReleaseFresh(large.data() + 1, (large.size() - 1) * sizeof(double));
    const auto zeros = std::count(large.begin(), large.end(), 0.0);
    EXPECT_EQ(large.front(), 1.5);
    EXPECT_GE(zeros, 5'000'000 - 1024);
    EXPECT_EQ(zeros + std::count(large.begin(), large.end(), 1.5), 5'000'000);
}

TEST(CaseDataVector, SetsOfManyStretchesGatherRemoveAndPutBackAsPlainLoopsDo) {
    std::vector<double> numbers(2000);
    std::vector<std::string> texts(2000);
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = static_cast<double>(i) + 0.5;
        texts[i] = "t" + std::to_string(i);
    }
    {
        SCOPED_TRACE("numbers");
        CheckShapes(numbers);
    }
    {
        SCOPED_TRACE("texts");
        CheckShapes(texts);
    }
}
