// The block sums of a column over breakdown cells: made in one pass, from a cell's cases alone, or summed
// again block by block after an edit, they give the same bits.
#include "app/analysis/zo_CCellBlockSums.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int32_t kBlock = 1 << zo_CCellBlockSums::kBlockBits;
constexpr int32_t kPart = 1 << zo_CCellBlockSums::kPartBits;
// The cases of a run of blocks whose sum is kept.
constexpr int32_t kRun = kBlock * static_cast<int32_t>(zo_CCellBlockSums::kRunBlocks);
// Few places, whose blocks are summed in parts, and places past the most that are.
constexpr size_t kFewPlaces = 5;
constexpr size_t kManyPlaces = zo_CCellBlockSums::kMostPartedPlaces + 1;

/** Cases in four cells (places 1 to 4) or none (place 0), with values of widely mixed magnitudes. */
struct SColumn {
    explicit SColumn(int32_t iCount) {
        for (int32_t i = 0; i < iCount; ++i) {
            const auto h = static_cast<uint32_t>(i) * 2654435761u;
            places.push_back(static_cast<uint8_t>(i % 13 == 0 ? 0 : 1 + (h >> 9) % 4));
            // Now and then a value so large that the blocks' sums cancel, where adding them plainly would
            // lose the small ones.
            const double large = i % 211 == 0 ? ((i / 211) % 3 == 0 ? 3e16 : -1e16) : 0.0;
            values.push_back(large +
                             static_cast<double>(h % 9973) * std::pow(10.0, static_cast<double>(i % 11) - 5));
        }
    }
    /** The cell's cases, narrow or in four bytes each. */
    [[nodiscard]] zo_CCellCaseList Cases(size_t iCell, bool iWide) const {
        std::vector<int32_t> cases;
        for (size_t i = 0; i < places.size(); ++i)
            if (places[i] == iCell + 1)
                cases.push_back(static_cast<int32_t>(i));
        zo_CCellCaseList list;
        if (iWide) {
            std::copy(cases.begin(), cases.end(), list.ResetCases(static_cast<int32_t>(cases.size())));
        } else {
            for (const int32_t c : cases)
                list.AddCase(c, false);
        }
        return list;
    }
    [[nodiscard]] zo_CCellBlockSums Filled(size_t iPlaces) const {
        zo_CCellBlockSums sums;
        sums.Fill(values.data(), places.data(), places.size(), iPlaces);
        return sums;
    }
    std::vector<uint8_t> places;
    std::vector<double> values;
};

uint64_t Bits(double iValue) {
    return std::bit_cast<uint64_t>(iValue);
}

} // namespace

TEST(CellBlockSums, OnePassCellsAloneAndBlocksSummedAgainAgree) {
    for (const size_t places : {kFewPlaces, kManyPlaces})
        for (const int32_t count : {0, 1, kPart + 3, kBlock - 1, 3 * kBlock + 5, kRun + kBlock + 5}) {
            SCOPED_TRACE(testing::Message() << count << " cases, " << places << " places");
            SColumn column(count);
            zo_CCellBlockSums kept = column.Filled(places);
            // Sums of no column hold none.
            EXPECT_EQ(kept.Holds(column.values.data(), column.places.size(), places), count > 0);
            EXPECT_FALSE(kept.Holds(column.values.data(), column.places.size(), places + 1));
            for (size_t cell = 0; cell < 4; ++cell) {
                SCOPED_TRACE(cell);
                long double exact = 0;
                long double magnitude = 0;
                size_t cases = 0;
                for (size_t i = 0; i < column.places.size(); ++i)
                    if (column.places[i] == cell + 1) {
                        exact += column.values[i];
                        magnitude += std::fabs(column.values[i]);
                        ++cases;
                    }
                const double sum = kept.GetCellSum(cell);
                EXPECT_LE(std::fabs(static_cast<long double>(sum) - exact),
                          static_cast<long double>(cases) * 0x1p-53L * magnitude);
                for (const bool wide : {false, true})
                    EXPECT_EQ(Bits(zo_CCellBlockSums::SumCell(column.Cases(cell, wide), column.values.data(),
                                                              column.places.size(), places)),
                              Bits(sum))
                        << "wide " << wide;
            }
        }
}

TEST(CellBlockSums, AnEditedBlockSummedAgainEqualsAFreshPass) {
    for (const size_t places : {kFewPlaces, kManyPlaces}) {
        SCOPED_TRACE(testing::Message() << places << " places");
        SColumn column(kRun + 2 * kBlock + 5);
        zo_CCellBlockSums kept = column.Filled(places);
        // Values of one cell changed in blocks of two runs, the first and last case of a block and of a part
        // among them; the cell's sum is asked for before the next edit, as a repaint between edits does.
        const size_t cell = column.places[kBlock] == 0 ? 0 : column.places[kBlock] - 1u;
        std::vector<int32_t> edited;
        // From where, and which way, each edited case is looked for.
        const struct {
            int32_t mFrom;
            int32_t mStep;
        } looks[] = {{kBlock, 1},           {2 * kBlock + 1, 1},      {2 * kBlock - 1, 1},
                     {kBlock + kPart, 1},   {kBlock + kPart - 1, -1}, {kRun - 1, -1},
                     {kRun + kBlock + 3, 1}};
        for (const auto& look : looks) {
            int32_t c = look.mFrom;
            while (column.places[static_cast<size_t>(c)] != cell + 1)
                c += look.mStep;
            edited.push_back(c);
        }
        for (size_t k = 0; k < edited.size(); ++k) {
            column.values[static_cast<size_t>(edited[k])] = 1e12 * static_cast<double>(k + 1) + 0.3;
            kept.Refresh(cell, edited[k], column.Cases(cell, false));
            zo_CCellBlockSums fresh = column.Filled(places);
            for (size_t other = 0; other < 4; ++other)
                EXPECT_EQ(Bits(kept.GetCellSum(other)), Bits(fresh.GetCellSum(other)))
                    << k << ", cell " << other;
            EXPECT_EQ(Bits(kept.GetLineSum(0, 2, 2)), Bits(fresh.GetLineSum(0, 2, 2))) << k;
            EXPECT_EQ(Bits(kept.GetLineSum(0, 4, 1)), Bits(fresh.GetLineSum(0, 4, 1))) << k;
        }
        // A missing value (a NaN in the column) or an infinity leaves the cell's sum, and its lines', not
        // finite.
        for (const double odd :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            column.values[static_cast<size_t>(edited[0])] = odd;
            kept.Refresh(cell, edited[0], column.Cases(cell, false));
            EXPECT_FALSE(std::isfinite(kept.GetCellSum(cell)));
            EXPECT_FALSE(std::isfinite(kept.GetLineSum(0, 4, 1)));
            EXPECT_TRUE(std::isfinite(kept.GetCellSum((cell + 1) % 4)));
        }
        kept.Clear();
        EXPECT_FALSE(kept.Holds(column.values.data(), column.places.size(), places));
    }
}

namespace {

/** Places of 2 * kBlock + 100 cases in cells of very different sizes: cell 0 takes every case of the
    second block, cell 1 every third case, cell 2 one case in 97, cell 3 one case in the first block alone,
    cell 4 none; the rest are in no cell. */
template <class TPlace> std::vector<TPlace> MixedPlaces() {
    std::vector<TPlace> places(2 * kBlock + 100, 0);
    for (size_t c = 0; c < places.size(); ++c) {
        if (c / kBlock == 1)
            places[c] = 1;
        else if (c % 3 == 0)
            places[c] = 2;
        else if (c % 97 == 5)
            places[c] = 3;
    }
    places[777] = 4;
    return places;
}

template <class TPlace> void ExpectRefreshedFromPlacesAsFresh(size_t iPlaces) {
    std::vector<TPlace> places = MixedPlaces<TPlace>();
    std::vector<double> values(places.size());
    for (size_t c = 0; c < values.size(); ++c)
        values[c] = static_cast<double>((c * 2654435761u) % 10007) * (c % 7 == 0 ? 1e13 : 1e-3) - 5e3;
    zo_CCellBlockSums kept;
    kept.Fill(values.data(), places.data(), places.size(), iPlaces);
    // The first and last case of a block and of a part, cases inside one and in the short last block; a
    // missing value (a NaN in the column) comes and goes again.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        int32_t mCase;
        double mValue;
    } edits[] = {{0, 1e15 + 0.25},
                 {kBlock - 1, -3.5},
                 {kBlock, 7e-9},
                 {2 * kBlock - 1, 1e300},
                 {5, -2e14},
                 {kPart - 2, 4e15},
                 {kPart + 1, -0.5},
                 {kBlock + kPart - 1, 3e-5},
                 {kBlock + 3 * kPart, 2.5e-7},
                 {777, 0.1},
                 {2 * kBlock + 99, nan},
                 {2 * kBlock + 99, 12.5},
                 {2 * kBlock + 2, -0.0}};
    for (const auto& edit : edits) {
        const auto c = static_cast<size_t>(edit.mCase);
        SCOPED_TRACE(edit.mCase);
        values[c] = edit.mValue;
        if (places[c] != 0)
            kept.RefreshFromPlaces(places[c] - 1u, edit.mCase, places.data());
        zo_CCellBlockSums fresh;
        fresh.Fill(values.data(), places.data(), places.size(), iPlaces);
        for (size_t cell = 0; cell < 5; ++cell)
            EXPECT_EQ(Bits(kept.GetCellSum(cell)), Bits(fresh.GetCellSum(cell))) << "cell " << cell;
    }
    // A cell with no case in the block, and one past the places, are summed to what they were.
    for (const size_t cell : {size_t{3}, size_t{4}, size_t{9}}) {
        const double before = kept.GetCellSum(cell);
        kept.RefreshFromPlaces(cell, kBlock + 10, places.data());
        EXPECT_EQ(Bits(kept.GetCellSum(cell)), Bits(before)) << "cell " << cell;
    }
}

} // namespace

TEST(CellBlockSums, ABlockSummedAgainFromThePlacesOfAllCasesEqualsAFreshPass) {
    for (const size_t places : {size_t{6}, kManyPlaces}) {
        SCOPED_TRACE(testing::Message() << places << " places");
        ExpectRefreshedFromPlacesAsFresh<uint8_t>(places);
        ExpectRefreshedFromPlacesAsFresh<uint16_t>(places);
        ExpectRefreshedFromPlacesAsFresh<uint32_t>(places);
    }
}
