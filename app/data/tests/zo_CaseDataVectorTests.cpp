// Tests of the structural edits on one contiguous array that the storage kinds share.
#include "app/data/cases/zo_UCaseDataVector.h"

#include "framework/core/zan_CRunSet.h"

#include <gtest/gtest.h>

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

} // namespace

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
