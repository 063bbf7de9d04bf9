// The case list of a breakdown cell: cases in two bytes while they ascend, in four once one comes out of
// order, the same answers either way.
#include "app/analysis/zo_CCellCaseList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int32_t kBlock = 1 << zo_CCellCaseList::kBlockBits;

/** The cases and flags of the list, read entry by entry and all at once; they must agree. */
void ExpectHolds(const zo_CCellCaseList& iList, const std::vector<int32_t>& iCases,
                 const std::vector<bool>& iSelected) {
    ASSERT_EQ(iList.GetCaseCount(), static_cast<int32_t>(iCases.size()));
    std::vector<int32_t> all{-7};
    iList.AppendCasesTo(all);
    ASSERT_EQ(all.size(), iCases.size() + 1);
    EXPECT_EQ(all.front(), -7);
    int32_t selected = 0;
    for (size_t k = 0; k < iCases.size(); ++k) {
        ASSERT_EQ(iList.GetCase(static_cast<int32_t>(k)), iCases[k]) << "entry " << k;
        ASSERT_EQ(all[k + 1], iCases[k]) << "entry " << k;
        ASSERT_EQ(iList.IsCaseSelected(static_cast<int32_t>(k)), iSelected[k]) << "entry " << k;
        selected += iSelected[k] ? 1 : 0;
    }
    EXPECT_EQ(iList.GetSelectedCount(), selected);
    std::vector<int32_t> entries;
    std::vector<int32_t> visited;
    iList.ForEachCase([&](int32_t iEntry, int32_t iCase) {
        entries.push_back(iEntry);
        visited.push_back(iCase);
    });
    EXPECT_EQ(visited, iCases);
    for (size_t k = 0; k < entries.size(); ++k)
        ASSERT_EQ(entries[k], static_cast<int32_t>(k));
    // Each case with the one a few entries on, across the ends of blocks too.
    for (const int32_t ahead : {0, 1, 3, 64}) {
        std::vector<int32_t> visited;
        std::vector<int32_t> later;
        iList.ForEachCaseAhead(ahead, [&](int32_t iCase, int32_t iLater) {
            visited.push_back(iCase);
            later.push_back(iLater);
        });
        ASSERT_EQ(visited, iCases) << "ahead " << ahead;
        for (size_t k = 0; k < iCases.size(); ++k)
            ASSERT_EQ(later[k], k + static_cast<size_t>(ahead) < iCases.size()
                                    ? iCases[k + static_cast<size_t>(ahead)]
                                    : -1)
                << "ahead " << ahead << ", entry " << k;
    }
    if (const int32_t* wide = iList.GetWideCases()) {
        EXPECT_TRUE(std::equal(iCases.begin(), iCases.end(), wide));
    }
    // Range by range within blocks while the cases ascend, past the last case too: the range's cases
    // alone, each with the range's case a few entries on.
    if (!std::is_sorted(iCases.begin(), iCases.end()))
        return;
    const int32_t blocks = iCases.empty() ? 1 : iCases.back() / kBlock + 2;
    for (int32_t b = 0; b < blocks; ++b)
        for (const auto& [from, to] : {std::pair{0, kBlock}, std::pair{0, 6}, std::pair{5, kBlock / 2},
                                       std::pair{kBlock / 2, kBlock}, std::pair{9, 9}})
            for (const int32_t ahead : {0, 2, 64}) {
                const int32_t first = b * kBlock + from;
                const int32_t end = b * kBlock + to;
                std::vector<int32_t> expected;
                for (const int32_t c : iCases)
                    if (c >= first && c < end)
                        expected.push_back(c);
                std::vector<int32_t> visited;
                std::vector<int32_t> later;
                iList.ForEachCaseInRangeAhead(first, end, ahead, [&](int32_t iCase, int32_t iLater) {
                    visited.push_back(iCase);
                    later.push_back(iLater);
                });
                ASSERT_EQ(visited, expected) << first << ".." << end << ", ahead " << ahead;
                for (size_t k = 0; k < expected.size(); ++k)
                    ASSERT_EQ(later[k], k + static_cast<size_t>(ahead) < expected.size()
                                            ? expected[k + static_cast<size_t>(ahead)]
                                            : -1)
                        << first << ".." << end << ", ahead " << ahead << ", entry " << k;
            }
}

TEST(CellCaseList, FiledCasesAcrossBlocksAndEmptyBlocks) {
    // Cases in blocks 0, 2 and 3 of five; block 1 and 4 hold none.
    const std::vector<int32_t> cases{0, 5, kBlock - 1, 2 * kBlock, 2 * kBlock + 9, 4 * kBlock - 1};
    zo_CCellCaseList list;
    const zo_CCellCaseList::SNarrowFiling filing =
        list.ResetNarrowCases(static_cast<int32_t>(cases.size()), 5);
    const int32_t ends[5] = {3, 3, 5, 6, 6};
    for (size_t k = 0; k < cases.size(); ++k)
        filing.mLow[k] = static_cast<uint16_t>(cases[k]);
    std::copy(std::begin(ends), std::end(ends), filing.mStarts + 1);
    ExpectHolds(list, cases, std::vector<bool>(cases.size(), false));
    EXPECT_EQ(list.GetWideCases(), nullptr);

    // Appending past the filed blocks, and into a filed empty block past the last case.
    std::vector<int32_t> expected = cases;
    std::vector<bool> selected(cases.size(), false);
    for (const int32_t c : {4 * kBlock + 3, 7 * kBlock}) {
        list.AddCase(c, c == 7 * kBlock);
        expected.push_back(c);
        selected.push_back(c == 7 * kBlock);
    }
    ExpectHolds(list, expected, selected);
    EXPECT_EQ(list.GetWideCases(), nullptr);

    // The same cases in four bytes each.
    zo_CCellCaseList wide;
    std::copy(cases.begin(), cases.end(), wide.ResetCases(static_cast<int32_t>(cases.size())));
    ASSERT_NE(wide.GetWideCases(), nullptr);
    ExpectHolds(wide, cases, std::vector<bool>(cases.size(), false));
}

TEST(CellCaseList, InsertsRemovesAndOutOfOrderCasesAgreeWithAPlainList) {
    // Random edits of cases spread over a few blocks, against a sorted vector; a case added out of order
    // turns the list to four bytes a case, which then keeps the order cases were added in.
    std::mt19937 random(5);
    for (int32_t round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        zo_CCellCaseList list;
        std::vector<int32_t> cases;
        std::vector<bool> selected;
        for (int32_t c = 0; c < 3 * kBlock; c += 1 + static_cast<int32_t>(random() % 9000)) {
            const bool on = random() % 4 == 0;
            list.AddCase(c, on);
            cases.push_back(c);
            selected.push_back(on);
        }
        ExpectHolds(list, cases, selected);
        for (int32_t step = 0; step < 200; ++step) {
            const int32_t c = static_cast<int32_t>(random() % (5 * kBlock));
            const auto at = std::find(cases.begin(), cases.end(), c);
            if (random() % 2 == 0) {
                EXPECT_EQ(list.RemoveCase(c), at != cases.end());
                if (at != cases.end()) {
                    selected.erase(selected.begin() + (at - cases.begin()));
                    cases.erase(at);
                }
            } else if (at == cases.end()) {
                const bool on = random() % 3 == 0;
                list.InsertCaseInOrder(c, on);
                const auto place = std::upper_bound(cases.begin(), cases.end(), c);
                selected.insert(selected.begin() + (place - cases.begin()), on);
                cases.insert(place, c);
            }
            if (step % 50 == 49) {
                const auto k = static_cast<int32_t>(random() % cases.size());
                list.SetCaseSelected(k, !selected[static_cast<size_t>(k)]);
                selected[static_cast<size_t>(k)] = !selected[static_cast<size_t>(k)];
            }
        }
        ExpectHolds(list, cases, selected);
        EXPECT_EQ(list.GetWideCases(), nullptr);
        // Out of order: the earliest case once more, at the end.
        list.AddCase(cases.front(), false);
        cases.push_back(cases.front());
        selected.push_back(false);
        ASSERT_NE(list.GetWideCases(), nullptr);
        ExpectHolds(list, cases, selected);
        // A case met twice goes from its first entry.
        EXPECT_TRUE(list.RemoveCase(cases.back()));
        cases.erase(cases.begin());
        selected.erase(selected.begin());
        ExpectHolds(list, cases, selected);
        // Cleared, the list takes ascending cases in two bytes again.
        list.Clear();
        list.AddCase(kBlock + 1, false);
        ExpectHolds(list, {kBlock + 1}, {false});
        EXPECT_EQ(list.GetWideCases(), nullptr);
    }
}

} // namespace
