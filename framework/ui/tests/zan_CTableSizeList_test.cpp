// Tests of the table size list: offsets and hit tests agree with plain sums through every edit.
#include "framework/ui/table/zan_CTableSizeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {
std::int32_t NaiveIndexAt(const std::vector<double>& iSizes, double iOffset) {
    double edge = 0.0;
    for (std::size_t i = 0; i < iSizes.size(); ++i) {
        edge += iSizes[i];
        if (edge > iOffset)
            return static_cast<std::int32_t>(i);
    }
    return static_cast<std::int32_t>(iSizes.size());
}
} // namespace

TEST(TableSizeList, AgreesWithPlainSumsThroughRandomEdits) {
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> size(0, 40); // whole sizes keep every sum exact; 0 included
    zan_CTableSizeList list;
    std::vector<double> model;
    for (int step = 0; step < 400; ++step) {
        const int n = static_cast<int>(model.size());
        switch (random() % 4) {
        case 0: {
            const int at = n == 0 ? 0 : static_cast<int>(random() % (n + 1));
            const int count = 1 + static_cast<int>(random() % 5);
            const double value = size(random);
            list.Insert(at, count, value);
            model.insert(model.begin() + at, count, value);
            break;
        }
        case 1:
            if (n > 0) {
                const int first = static_cast<int>(random() % n);
                const int count = 1 + static_cast<int>(random() % 3);
                list.Remove(first, count);
                model.erase(model.begin() + first, model.begin() + std::min(n, first + count));
            }
            break;
        case 2:
            if (n > 0) {
                const int index = static_cast<int>(random() % n);
                const double value = size(random);
                list.Set(index, value);
                model[static_cast<std::size_t>(index)] = value;
            }
            break;
        default:
            if (n > 2) {
                const int count = 1 + static_cast<int>(random() % 2);
                const int from = static_cast<int>(random() % (n - count + 1));
                const int to = static_cast<int>(random() % (n - count + 1));
                list.Move(from, to, count);
                if (from != to) {
                    std::vector<double> moved(model.begin() + from, model.begin() + from + count);
                    model.erase(model.begin() + from, model.begin() + from + count);
                    model.insert(model.begin() + to, moved.begin(), moved.end());
                }
            }
            break;
        }
        ASSERT_EQ(list.GetSizes(), model);
        double offset = 0.0;
        for (std::int32_t i = 0; i <= list.GetCount(); ++i) {
            ASSERT_EQ(list.GetOffset(i), offset);
            if (i < list.GetCount())
                offset += model[static_cast<std::size_t>(i)];
        }
        for (double probe = 0.0; probe <= offset + 2.0; probe += 3.5)
            ASSERT_EQ(list.GetIndexAt(probe), NaiveIndexAt(model, probe)) << probe;
    }
}

TEST(TableSizeList, NegativeAndNaNSizesCountAsZero) {
    zan_CTableSizeList list;
    list.Insert(0, 3, 10.0);
    list.Set(1, -5.0);
    list.Set(2, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(list.GetTotal(), 10.0);
    EXPECT_EQ(list.GetIndexAt(10.0), 3);
}

TEST(TableSizeList, EditsNearTheEndKeepTheTreeOfAFreshList) {
    // Inserts and removals near the end, one by one and in batches, interleaved with sets, must
    // leave offsets and hit tests equal to those of a list built at once from the same sizes.
    zan_CTableSizeList list;
    std::vector<double> model;
    for (int step = 0; step < 400; ++step) {
        const int kind = step % 7;
        if (kind == 6 && !model.empty()) {
            const int count = 1 + step % 3;
            // Remove sizes just before the last one, or the last ones.
            const std::int32_t n = list.GetCount();
            const std::int32_t first = std::max(0, n - count - (step % 2));
            list.Remove(first, count);
            model.erase(model.begin() + first, model.begin() + std::min<std::int32_t>(n, first + count));
        } else {
            const int count = kind == 5 ? 70 : 1 + kind;
            const double size = 1.0 + step % 11;
            // Some inserts go before the last size, as a table's rows go before its new-case row.
            const std::int32_t at = (kind == 3 && !model.empty()) ? list.GetCount() - 1 : list.GetCount();
            list.Insert(at, count, size);
            model.insert(model.begin() + at, static_cast<std::size_t>(count), size);
            if (step % 4 == 0) {
                list.Set(list.GetCount() / 2, 3.25);
                model[model.size() / 2] = 3.25;
            }
        }
        zan_CTableSizeList fresh;
        fresh.Assign(model);
        ASSERT_EQ(list.GetSizes(), model);
        for (std::int32_t i = 0; i <= list.GetCount(); i += 1 + list.GetCount() / 50)
            ASSERT_DOUBLE_EQ(list.GetOffset(i), fresh.GetOffset(i)) << step << " " << i;
        ASSERT_DOUBLE_EQ(list.GetTotal(), fresh.GetTotal());
        for (double probe = 0.0; probe <= fresh.GetTotal() + 2.0; probe += 97.5)
            ASSERT_EQ(list.GetIndexAt(probe), fresh.GetIndexAt(probe)) << step << " " << probe;
    }
}

TEST(TableSizeList, SizesAppendedOneByOneGiveTheOffsetsOfAFreshListBitForBit) {
    // Fractional sizes, whose sums round: each appended node must add its span as a rebuild adds it.
    zan_CTableSizeList list;
    std::vector<double> model;
    for (int k = 0; k < 1100; ++k) {
        const double size = 0.1 * (1 + k % 7) + 1.0 / 3.0;
        list.Insert(list.GetCount(), 1, size);
        model.push_back(size);
    }
    zan_CTableSizeList fresh;
    fresh.Assign(model);
    for (std::int32_t i = 0; i <= list.GetCount(); ++i)
        ASSERT_EQ(list.GetOffset(i), fresh.GetOffset(i)) << i;
    ASSERT_EQ(list.GetTotal(), fresh.GetTotal());
}

TEST(TableSizeList, InsertsBeforeRowsOfTheSameSizeKeepTheTreeOfAFreshList) {
    // Rows of one size go in before the last rows, which have that size or another one.
    for (const double tailSize : {16.0, 20.5}) {
        zan_CTableSizeList list;
        std::vector<double> model;
        list.Insert(0, 2, tailSize);
        model.assign(2, tailSize);
        for (int step = 0; step < 200; ++step) {
            const std::int32_t at = std::max(0, list.GetCount() - 2);
            const int count = 1 + step % 3;
            list.Insert(at, count, 16.0);
            model.insert(model.begin() + at, static_cast<std::size_t>(count), 16.0);
        }
        zan_CTableSizeList fresh;
        fresh.Assign(model);
        ASSERT_EQ(list.GetSizes(), model);
        for (std::int32_t i = 0; i <= list.GetCount(); ++i)
            ASSERT_EQ(list.GetOffset(i), fresh.GetOffset(i)) << tailSize << " " << i;
        EXPECT_EQ(list.GetIndexAt(list.GetTotal() - 1.0), list.GetCount() - 1);
    }
}

TEST(TableSizeList, SizesLikeEveryOneHeldGoAnywhereAsAppendedOnes) {
    // A table's new rows at its top, among rows of one height, give the list and offsets a list built
    // afresh has; once one size differs they go where they are asked to.
    struct SStep {
        char mKind; // 'i' insert (at, count, size), 's' set (at, size), 'r' remove (at, count)
        std::int32_t mAt;
        std::int32_t mCount;
        double mSize;
    };
    const SStep steps[] = {
        {'i', 0, 5, 20.0}, {'i', 0, 1, 20.0}, {'i', 3, 70, 20.0}, {'i', 0, 1, 20.0},
        {'s', 0, 0, 7.0},  {'i', 0, 1, 7.0},  {'i', 0, 1, 20.0},  {'s', 1, 0, 20.0},
        {'i', 0, 2, 20.0}, {'r', 1, 78, 0.0}, {'i', 0, 1, 9.0},   {'i', 0, 3, 9.0},
        {'s', 2, 0, 9.5},  {'i', 1, 1, 9.0},  {'r', 0, 99, 0.0},  {'i', 0, 2, 4.0},
    };
    zan_CTableSizeList list;
    std::vector<double> model;
    for (const SStep& step : steps) {
        SCOPED_TRACE(testing::Message() << step.mKind << " " << step.mAt << " " << step.mCount);
        const auto at = model.begin() + step.mAt;
        if (step.mKind == 'i') {
            list.Insert(step.mAt, step.mCount, step.mSize);
            model.insert(at, static_cast<std::size_t>(step.mCount), step.mSize);
        } else if (step.mKind == 's') {
            list.Set(step.mAt, step.mSize);
            *at = step.mSize;
        } else {
            list.Remove(step.mAt, step.mCount);
            model.erase(at, at + std::min<std::ptrdiff_t>(step.mCount, model.end() - at));
        }
        ASSERT_EQ(list.GetSizes(), model);
        zan_CTableSizeList fresh;
        fresh.Assign(model);
        for (std::int32_t i = 0; i <= list.GetCount(); ++i)
            ASSERT_EQ(list.GetOffset(i), fresh.GetOffset(i)) << i;
        for (double probe = 0.0; probe <= list.GetTotal() + 2.0; probe += 6.5)
            ASSERT_EQ(list.GetIndexAt(probe), fresh.GetIndexAt(probe)) << probe;
    }
}

TEST(TableSizeList, EditsOfSizesAppendedSinceTheLastReadKeepTheTreeOfAFreshList) {
    // Rows appended one by one with no read between them, then a set, a removal or an insert among
    // them or among the rows before them; only then is the list read.
    struct SEdit {
        char mKind; // 's' set (at, size), 'r' remove (at, count), 'i' insert (at, count, size)
        std::int32_t mFromEnd;
        std::int32_t mCount;
        double mSize;
    };
    const SEdit edits[] = {
        {'s', 1, 0, 7.25},  // a size appended since the read
        {'s', 40, 0, 3.5},  // a size read before
        {'r', 3, 3, 0.0},   // the last sizes, all appended since the read
        {'r', 30, 30, 0.0}, // sizes read before and appended since
        {'r', 28, 2, 0.0},  // sizes read before, with appended ones after them
        {'i', 1, 1, 9.0},   // before the last size, unlike it
        {'i', 10, 3, 0.3},  // among appended sizes
    };
    for (const SEdit& edit : edits) {
        SCOPED_TRACE(testing::Message() << edit.mKind << " " << edit.mFromEnd);
        zan_CTableSizeList list;
        std::vector<double> model;
        for (int k = 0; k < 50; ++k) {
            const double size = 0.1 * (1 + k % 5) + 1.0 / 3.0;
            list.Insert(list.GetCount(), 1, size);
            model.push_back(size);
            if (k == 24) {
                // The tree is read, then sizes go on.
                zan_CTableSizeList read;
                read.Assign(model);
                ASSERT_EQ(list.GetTotal(), read.GetTotal());
            }
        }
        const std::int32_t at = list.GetCount() - edit.mFromEnd;
        if (edit.mKind == 's') {
            list.Set(at, edit.mSize);
            model[static_cast<std::size_t>(at)] = edit.mSize;
        } else if (edit.mKind == 'r') {
            list.Remove(at, edit.mCount);
            model.erase(model.begin() + at, model.begin() + at + edit.mCount);
        } else {
            list.Insert(at, edit.mCount, edit.mSize);
            model.insert(model.begin() + at, static_cast<std::size_t>(edit.mCount), edit.mSize);
        }
        for (int k = 0; k < 5; ++k) {
            list.Insert(list.GetCount(), 1, 2.0);
            model.push_back(2.0);
        }
        zan_CTableSizeList fresh;
        fresh.Assign(model);
        ASSERT_EQ(list.GetSizes(), model);
        for (std::int32_t i = 0; i <= list.GetCount(); ++i)
            ASSERT_EQ(list.GetOffset(i), fresh.GetOffset(i)) << i;
        for (double probe = 0.0; probe <= fresh.GetTotal() + 1.0; probe += 0.7)
            ASSERT_EQ(list.GetIndexAt(probe), fresh.GetIndexAt(probe)) << probe;
    }
}

TEST(TableSizeList, SizesOfOneHeightReadAsTheTreeOfTheSameSizesBitForBit) {
    // Many sizes of one fractional height appended one by one, then an edit; every offset and hit test must
    // be those of a list built at once from the same sizes, and the one-height list must read as the tree
    // it stands for once a size that differs came and went.
    // Sums of 0.1 round differently in each order, and differ from multiples of it.
    const double height = 0.1;
    struct SCase {
        const char* mName;
        char mKind; // 's' set, 'i' insert, 'a' append then remove it, 'c' clear then insert, 'n' none
        std::int32_t mAt;
        double mSize;
    };
    const SCase cases[] = {
        {"none", 'n', 0, 0.0},
        {"a differing size set in the middle", 's', 517, 7.25},
        {"the same size set", 's', 3, height},
        {"a differing size inserted in the middle", 'i', 700, 2.5},
        {"a differing size inserted at the top", 'i', 0, 0.3},
        {"a NaN size appended", 'i', 1100, std::numeric_limits<double>::quiet_NaN()},
        {"a differing size appended then removed", 'a', 1100, 9.0},
        {"every size removed, then others inserted", 'c', 0, 1.5},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mName);
        zan_CTableSizeList list;
        std::vector<double> model;
        for (int k = 0; k < 1100; ++k) {
            list.Insert(list.GetCount(), 1, height);
            model.push_back(height);
        }
        const auto at = model.begin() + test.mAt;
        const double stored = std::isnan(test.mSize) ? 0.0 : test.mSize;
        if (test.mKind == 's') {
            list.Set(test.mAt, test.mSize);
            *at = stored;
        } else if (test.mKind == 'i') {
            list.Insert(test.mAt, 1, test.mSize);
            model.insert(at, stored);
        } else if (test.mKind == 'a') {
            list.Insert(test.mAt, 1, test.mSize);
            list.Remove(test.mAt, 1);
        } else if (test.mKind == 'c') {
            list.Remove(0, list.GetCount());
            list.Insert(0, 40, test.mSize);
            model.assign(40, test.mSize);
        }
        // Sizes after the edit, as rows keep coming.
        for (int k = 0; k < 3; ++k) {
            list.Insert(list.GetCount(), 1, height);
            model.push_back(height);
        }
        zan_CTableSizeList fresh;
        fresh.Assign(model);
        // The same sizes held by the tree: a differing first one, taken away once the others follow.
        zan_CTableSizeList tree;
        tree.Insert(0, 1, 0.5);
        for (double size : model)
            tree.Insert(tree.GetCount(), 1, size);
        tree.Remove(0, 1);
        ASSERT_EQ(list.GetSizes(), model);
        ASSERT_EQ(tree.GetSizes(), model);
        for (std::int32_t i = 0; i <= list.GetCount(); ++i) {
            ASSERT_EQ(list.GetOffset(i), fresh.GetOffset(i)) << i;
            ASSERT_EQ(list.GetOffset(i), tree.GetOffset(i)) << i;
        }
        for (double probe = 0.0; probe <= fresh.GetTotal() + 1.0; probe += 0.37) {
            ASSERT_EQ(list.GetIndexAt(probe), fresh.GetIndexAt(probe)) << probe;
            ASSERT_EQ(list.GetIndexAt(probe), tree.GetIndexAt(probe)) << probe;
        }
    }
}
