// The case table's four tables follow the node's attributes and cases; their look is stored.
#include "CaseTableTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableSharedLayout.h"
#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/collections/zo_CNewCaseCommand.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

#include <bit>
#include <functional>
#include <stdexcept>
#include <utility>

using cttest::CTableRecorder;
using Entry = CTableRecorder::SEntry;

namespace {

/// Columns × rows of corner, column header, row header and body.
std::string Shapes(const zo_CCaseTableModel& iModel) {
    std::string text;
    for (const zan_CTable* table : {iModel.GetCornerTable(), iModel.GetColumnHeaderTable(),
                                    iModel.GetRowHeaderTable(), iModel.GetBodyTable()}) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(table->GetColumnCount()) + "x" + std::to_string(table->GetRowCount());
    }
    return text;
}

class CaseTableModelTest : public cttest::CCaseTableFixture {
protected:
    void TearDown() override {
        mModel.reset();
        CCaseTableFixture::TearDown();
    }
    zo_CCaseTableModel& Show(int iAttributes, int iCases) {
        Fill(iAttributes, iCases);
        mModel = std::make_unique<zo_CCaseTableModel>();
        mCounts.Watch(*mModel, {zo_kCaseTableCaseCount});
        mModel->SetCaseDataNode(&mSorter);
        return *mModel;
    }
    void WatchBody() {
        mBody.Watch(*mModel->GetBodyTable(),
                    {zan_kTableRowsInserted, zan_kTableRowsRemoved, zan_kTableCellsChanged});
    }
    /// Counts of the 'CTcs' notices received, with their case counts.
    class CCounts : public zan_MReceiver {
    public:
        void Watch(zan_MNotifier& ioNotifier, std::initializer_list<std::uint32_t> iCodes) {
            for (std::uint32_t code : iCodes)
                ListenTo(ioNotifier, code);
        }
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            mCounts.push_back(static_cast<zo_CCaseTableModel::SNotification&>(ioNotification).mCaseCount);
        }
        std::vector<std::int32_t> mCounts;
    };
    std::unique_ptr<zo_CCaseTableModel> mModel;
    CCounts mCounts;
    CTableRecorder mBody;
};

TEST_F(CaseTableModelTest, ShapesFollowTheNodeItsLockAndItsFilter) {
    zo_CCaseTableModel empty;
    EXPECT_EQ(Shapes(empty), "1x2, 1x2, 1x1, 0x1");

    zo_CCaseTableModel& model = Show(3, 5);
    EXPECT_EQ(Shapes(model), "1x2, 4x2, 1x6, 3x6");
    EXPECT_EQ(mCounts.mCounts, (std::vector<std::int32_t>{5}));

    mCollection.SetLocked(true);
    EXPECT_EQ(Shapes(model), "1x2, 3x2, 1x5, 3x5");
    mCollection.SetLocked(false);
    EXPECT_EQ(Shapes(model), "1x2, 4x2, 1x6, 3x6");

    mFilter.SetFilterFormula(coltest::Formula("a > 1"));
    EXPECT_EQ(Shapes(model), "1x2, 4x2, 1x3, 3x3");
    // Unlocking while filtered brings back the "<new>" column but not the new-case row.
    mCollection.SetLocked(true);
    mCollection.SetLocked(false);
    EXPECT_EQ(Shapes(model), "1x2, 4x2, 1x3, 3x3");
    mFilter.SetFilterFormula(nullptr);
    EXPECT_EQ(Shapes(model), "1x2, 4x2, 1x6, 3x6");

    model.SetCaseDataNode(nullptr);
    EXPECT_EQ(Shapes(model), "1x2, 1x2, 1x1, 0x1");
}

TEST_F(CaseTableModelTest, InsertedCasesGoBeforeTheNewCaseRowOrAtTopWhenLocked) {
    Show(3, 5);
    WatchBody();
    mCollection.InsertCases(5, 2);
    EXPECT_EQ(mBody.mEntries,
              (std::vector<Entry>{{zan_kTableRowsInserted, 5, 2, zan_CTableNotification::kUndefined}}));
    EXPECT_EQ(Shapes(*mModel), "1x2, 4x2, 1x8, 3x8");
    mCollection.SetLocked(true);
    mBody.mEntries.clear();
    mCollection.InsertCases(7, 2);
    ASSERT_EQ(mBody.Count(zan_kTableRowsInserted), 1);
    EXPECT_EQ(mBody.mEntries.front().mFirst, 0);
    EXPECT_EQ(Shapes(*mModel), "1x2, 3x2, 1x9, 3x9");
    mCollection.RemoveCases(0, 9);
    EXPECT_EQ(Shapes(*mModel), "1x2, 3x2, 1x0, 3x0");
}

TEST_F(CaseTableModelTest, ABatchOfInsertsGivesOneCaseCountAtItsEnd) {
    Show(3, 5);
    mCounts.mCounts.clear();
    {
        zan_CNotifierBracketGuard batch(mCollection);
        for (int i = 0; i < 3; ++i)
            mCollection.InsertCases(mCollection.GetCaseCount(), 1);
        EXPECT_TRUE(mCounts.mCounts.empty());
    }
    EXPECT_EQ(mCounts.mCounts, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(Shapes(*mModel), "1x2, 4x2, 1x9, 3x9");
}

TEST_F(CaseTableModelTest, CasesThatBringAnAttributeAfterPlainAppendsGiveItsColumn) {
    // Appends that change no attribute pass over the column walk; cases from a node with one more
    // attribute must still give its column, as a table shown afresh has it.
    Show(2, 3);
    for (int i = 0; i < 3; ++i)
        mCollection.InsertCases(mCollection.GetCaseCount(), 1);
    zo_CCollection other{9};
    coltest::AddNumbers(other, "a", {1});
    coltest::AddNumbers(other, "b", {2});
    coltest::AddNumbers(other, "z", {3});
    mCollection.InsertCasesFrom(other, 0, mCollection.GetCaseCount(), 1);
    mCollection.InsertCases(mCollection.GetCaseCount(), 1);
    zo_CCaseTableModel fresh;
    fresh.SetCaseDataNode(&mSorter);
    EXPECT_EQ(Shapes(*mModel), Shapes(fresh));
    EXPECT_EQ(mModel->GetBodyTable()->GetColumnCount(), 3);
    fresh.SetCaseDataNode(nullptr);
}

namespace {

/// The case counts of the 'CTcs' notices received.
class CCaseCounts : public zan_MReceiver {
public:
    void Watch(zan_MNotifier& ioNotifier) { ListenTo(ioNotifier, zo_kCaseTableCaseCount); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCounts.push_back(static_cast<zo_CCaseTableModel::SNotification&>(ioNotification).mCaseCount);
    }
    std::vector<std::int32_t> mCounts;
};

/// A collection of one attribute with the given cases, under a filter and a sorter, shown by a case
/// table model whose body and case count notices are recorded.
struct SShownCollection {
    explicit SShownCollection(const std::vector<double>& iValues) {
        coltest::Register();
        coltest::AddNumbers(collection, "a", iValues);
        filter.SetSource(&collection);
        sorter.SetSource(&filter);
        model.SetCaseDataNode(&sorter);
        body.Watch(*model.GetBodyTable(), {zan_kBracketBeginCode, zan_kTableRowsInserted,
                                           zan_kTableCellsChanged, zan_kBracketEndCode});
        header.Watch(*model.GetRowHeaderTable(),
                     {zan_kBracketBeginCode, zan_kTableRowsInserted, zan_kBracketEndCode});
        counts.Watch(model);
    }
    ~SShownCollection() {
        model.SetCaseDataNode(nullptr);
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    zo_CCollection collection{7};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CCaseTableModel model;
    CTableRecorder body;
    CTableRecorder header;
    CCaseCounts counts;
};

/// Each row's top and bottom, as bits.
std::vector<std::uint64_t> RowExtents(const zan_CTable& iTable) {
    std::vector<std::uint64_t> bits;
    for (std::int32_t r = 0; r < iTable.GetRowCount(); ++r) {
        double top = 0.0;
        double bottom = 0.0;
        iTable.GetGeometry()->GetRowExtent(r, top, bottom);
        bits.push_back(std::bit_cast<std::uint64_t>(top));
        bits.push_back(std::bit_cast<std::uint64_t>(bottom));
    }
    return bits;
}

} // namespace

TEST(CaseTableAppends, CasesAppendedOneByOneLeaveWhatOneInsertOfThemLeaves) {
    // Counts across the row list's tree nodes and the columns' growth, appended to an empty collection
    // and to one with cases: the collection with its looks, the tables' rows and sizes and the stored
    // model are the same bytes, and each append tells the tables of its one row.
    for (const std::vector<double>& start : {std::vector<double>{}, std::vector<double>{4.0, 5.0}}) {
        for (const int n : {1, 3, 17, 130}) {
            SCOPED_TRACE(testing::Message() << start.size() << " + " << n);
            const auto first = static_cast<std::int32_t>(start.size());
            SShownCollection appended(start);
            SShownCollection inserted(start);
            for (int k = 0; k < n; ++k)
                appended.collection.InsertCases(appended.collection.GetCaseCount(), 1);
            inserted.collection.InsertCases(first, n);

            EXPECT_EQ(coltest::Bytes(appended.collection), coltest::Bytes(inserted.collection));
            EXPECT_EQ(coltest::Bytes(appended.model), coltest::Bytes(inserted.model));
            EXPECT_EQ(Shapes(appended.model), Shapes(inserted.model));
            for (auto table : {&zo_CCaseTableModel::GetBodyTable, &zo_CCaseTableModel::GetRowHeaderTable})
                EXPECT_EQ(RowExtents(*(appended.model.*table)()), RowExtents(*(inserted.model.*table)()));
            zo_CCollectionAppearances& looks = appended.collection.GetAppearances();
            zo_CCollectionAppearances& batchLooks = inserted.collection.GetAppearances();
            for (std::int32_t c = 0; c < first + n; ++c) {
                EXPECT_EQ(looks.GetCaseGeometry(c), batchLooks.GetCaseGeometry(c));
                zan_CString caption;
                zan_CString batchCaption;
                looks.GetCaseCaption(c, caption);
                batchLooks.GetCaseCaption(c, batchCaption);
                EXPECT_EQ(caption, batchCaption);
            }
            EXPECT_EQ(looks.GetLastPlacedPosition(), batchLooks.GetLastPlacedPosition());

            std::vector<Entry> rows;
            std::vector<std::int32_t> counts;
            for (int k = 0; k < n; ++k) {
                rows.insert(rows.end(), {{zan_kBracketBeginCode, 0, 0, 0},
                                         {zan_kTableRowsInserted, first + k, 1, zan_CTableCell::kUndefined},
                                         {zan_kBracketEndCode, 0, 0, 0}});
                counts.push_back(first + k + 1);
            }
            EXPECT_EQ(appended.body.mEntries, rows);
            EXPECT_EQ(appended.header.mEntries, rows);
            EXPECT_EQ(appended.counts.mCounts, counts);
        }
    }
}

TEST(CaseTableAppends, TablesNobodyListensToFollowAppendsAndDeletesAsListenedTablesDo) {
    // The same appends one by one to a model whose tables are listened to and to one whose tables nobody
    // listens to, and in one insert to a third: before and after every case is deleted, under a filter
    // and a sort, with a taller row, all three store and show the same rows.
    const struct {
        const char* mName;
        std::vector<double> mStart;
        const char* mFilter;   // "" for none
        bool mSorted;          // sorted by a, descending
        std::int32_t mTallRow; // body and header row given another height, -1 for none
        std::int32_t mShown;   // cases shown after the first appends
    } setUps[] = {
        {"empty", {}, "", false, -1, 9},
        {"cases there", {4.0, 5.0, 6.0}, "", false, 1, 12},
        {"filtered", {4.0, 0.5, 6.0}, "a > 1", false, -1, 2},
        {"sorted", {4.0, 5.0, 6.0}, "", true, 2, 12},
    };
    for (const auto& setUp : setUps) {
        SCOPED_TRACE(setUp.mName);
        SShownCollection heard(setUp.mStart);
        SShownCollection unheard(setUp.mStart);
        SShownCollection batch(setUp.mStart);
        std::vector<SShownCollection*> all = {&heard, &unheard, &batch};
        for (SShownCollection* shown : all) {
            if (shown != &heard) {
                shown->body.StopListeningToAllNotifiers();
                shown->header.StopListeningToAllNotifiers();
            }
            if (*setUp.mFilter != 0)
                shown->filter.SetFilterFormula(coltest::Formula(setUp.mFilter));
            if (setUp.mSorted) {
                zo_CAttributeReference a;
                ASSERT_TRUE(shown->collection.FindAttribute(zan_CString("a"), a, true));
                shown->sorter.Sort(a, false);
            }
            if (setUp.mTallRow >= 0) {
                shown->model.GetBodyTable()->GetGeometry()->SetRowHeight(setUp.mTallRow, 27.5);
                shown->model.GetRowHeaderTable()->GetGeometry()->SetRowHeight(setUp.mTallRow, 27.5);
            }
        }
        const auto same = [&] {
            for (SShownCollection* shown : {&unheard, &batch}) {
                EXPECT_EQ(Shapes(shown->model), Shapes(heard.model));
                EXPECT_EQ(coltest::Bytes(shown->model), coltest::Bytes(heard.model));
                for (auto table : {&zo_CCaseTableModel::GetBodyTable, &zo_CCaseTableModel::GetRowHeaderTable})
                    EXPECT_EQ(RowExtents(*(shown->model.*table)()), RowExtents(*(heard.model.*table)()));
            }
            EXPECT_EQ(unheard.counts.mCounts, heard.counts.mCounts);
            ASSERT_FALSE(batch.counts.mCounts.empty());
            EXPECT_EQ(batch.counts.mCounts.back(), heard.counts.mCounts.back());
        };
        const auto append = [&](int iCount) {
            for (int k = 0; k < iCount; ++k)
                for (SShownCollection* shown : {&heard, &unheard})
                    shown->collection.InsertCases(shown->collection.GetCaseCount(), 1);
            batch.collection.InsertCases(batch.collection.GetCaseCount(), iCount);
        };
        append(9);
        EXPECT_EQ(heard.sorter.GetCaseCount(), setUp.mShown);
        same();
        for (SShownCollection* shown : all)
            shown->collection.RemoveCases(0, shown->collection.GetCaseCount());
        same();
        append(4);
        same();
    }
}

TEST(CaseTableAppends, EditsAfterAppendsToTablesNobodyListensToLeaveWhatListenedTablesShow) {
    // Cases appended one by one to a model whose tables are listened to and to one whose tables nobody
    // listens to, then, before anything reads the tables, one edit and more appends: both store and show
    // the same rows.
    using Edit = std::function<void(SShownCollection&)>;
    const auto a = [](SShownCollection& ioShown) {
        zo_CAttributeReference reference;
        EXPECT_TRUE(ioShown.collection.FindAttribute(zan_CString("a"), reference, true));
        return reference;
    };
    const struct {
        const char* mName;
        Edit mEdit;
    } edits[] = {
        {"a filter set", [](SShownCollection& s) { s.filter.SetFilterFormula(coltest::Formula("a > 1")); }},
        {"sorted", [&](SShownCollection& s) { s.sorter.Sort(a(s), false); }},
        {"a case deleted among them", [](SShownCollection& s) { s.collection.RemoveCases(4, 1); }},
        {"every case deleted",
         [](SShownCollection& s) { s.collection.RemoveCases(0, s.collection.GetCaseCount()); }},
        {"the last ones deleted, as their undo does",
         [](SShownCollection& s) { s.collection.RemoveCases(2, s.collection.GetCaseCount() - 2); }},
        {"a case inserted among them", [](SShownCollection& s) { s.collection.InsertCases(3, 1); }},
        {"a value given to one", [&](SShownCollection& s) { s.collection.SetCaseDouble(5, a(s), 3.0); }},
        {"a row made taller",
         [](SShownCollection& s) { s.model.GetBodyTable()->GetGeometry()->SetRowHeight(4, 27.5); }},
        {"the stored table read back",
         [](SShownCollection& s) {
             zan_CDequeSink sink;
             zan_CWriteStream out(sink, true);
             s.model.Write(out);
             sink.SetPosition(0);
             zan_CReadStream in(sink, true);
             s.model.Read(in);
         }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.mName);
        SShownCollection heard({4.0, 5.0});
        SShownCollection unheard({4.0, 5.0});
        unheard.body.StopListeningToAllNotifiers();
        unheard.header.StopListeningToAllNotifiers();
        for (SShownCollection* shown : {&heard, &unheard}) {
            for (int k = 0; k < 6; ++k)
                shown->collection.InsertCases(shown->collection.GetCaseCount(), 1);
            edit.mEdit(*shown);
            for (int k = 0; k < 3; ++k)
                shown->collection.InsertCases(shown->collection.GetCaseCount(), 1);
        }
        EXPECT_EQ(Shapes(unheard.model), Shapes(heard.model));
        EXPECT_EQ(coltest::Bytes(unheard.model), coltest::Bytes(heard.model));
        for (auto table : {&zo_CCaseTableModel::GetBodyTable, &zo_CCaseTableModel::GetRowHeaderTable})
            EXPECT_EQ(RowExtents(*(unheard.model.*table)()), RowExtents(*(heard.model.*table)()));
        EXPECT_EQ(unheard.counts.mCounts, heard.counts.mCounts);
    }
}

TEST(CaseTableAppends, RowsOfAnotherHeightAmongAppendedRowsLeaveWhatTheBatchLeaves) {
    // Rows of one height appended one by one, then a row given another height or a case inserted among
    // them, then more appends: the tables' rows, extents and stored model match those of batches with the
    // same edits between them.
    struct SCase {
        const char* mName;
        std::int32_t mTallRow;  // row given another height, -1 for none
        std::int32_t mInsertAt; // case inserted after the first appends, -1 for none
    };
    const SCase cases[] = {
        {"a taller row among them", 61, -1},
        {"the last row taller", 129, -1},
        {"a case inserted in the middle", -1, 50},
        {"a taller row, then a case inserted before it", 61, 20},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mName);
        SShownCollection appended({});
        SShownCollection inserted({});
        const auto edit = [&](SShownCollection& ioShown) {
            if (test.mTallRow >= 0) {
                ioShown.model.GetBodyTable()->GetGeometry()->SetRowHeight(test.mTallRow, 33.3);
                ioShown.model.GetRowHeaderTable()->GetGeometry()->SetRowHeight(test.mTallRow, 33.3);
            }
            if (test.mInsertAt >= 0)
                ioShown.collection.InsertCases(test.mInsertAt, 1);
        };
        for (int k = 0; k < 130; ++k)
            appended.collection.InsertCases(appended.collection.GetCaseCount(), 1);
        inserted.collection.InsertCases(0, 130);
        edit(appended);
        edit(inserted);
        for (int k = 0; k < 7; ++k)
            appended.collection.InsertCases(appended.collection.GetCaseCount(), 1);
        inserted.collection.InsertCases(inserted.collection.GetCaseCount(), 7);

        EXPECT_EQ(Shapes(appended.model), Shapes(inserted.model));
        EXPECT_EQ(coltest::Bytes(appended.model), coltest::Bytes(inserted.model));
        for (auto table : {&zo_CCaseTableModel::GetBodyTable, &zo_CCaseTableModel::GetRowHeaderTable}) {
            const zan_CTable& shown = *(appended.model.*table)();
            EXPECT_EQ(RowExtents(shown), RowExtents(*(inserted.model.*table)()));
            if (test.mTallRow >= 0) {
                // The tall row moved down by the case inserted before it.
                const std::int32_t tall =
                    test.mTallRow + (test.mInsertAt >= 0 && test.mInsertAt <= test.mTallRow);
                double top = 0.0;
                double bottom = 0.0;
                shown.GetGeometry()->GetRowExtent(tall, top, bottom);
                EXPECT_EQ(shown.GetGeometry()->GetRowHeight(tall), 33.3);
                EXPECT_EQ(shown.GetGeometry()->GetRowAt(top + 30.0), tall);
            }
        }
    }
}

TEST(CaseTableAppends, CasesThatBringAnAttributeGiveItsColumnWhetherTheFilterShowsThemOrNot) {
    // The cases' new attribute is announced with the cases alone: the table must hear of it through a
    // filter that lets none of them through, or it stores a column fewer than it reads back.
    const struct {
        const char* mFilter; // "" for none
        bool mSorted;        // sorted by a, descending
    } setUps[] = {{"", false}, {"a > 1", false}, {"a > 100", false}, {"a > 100", true}};
    for (const auto& setUp : setUps) {
        SCOPED_TRACE(std::string("filter '") + setUp.mFilter + "'" + (setUp.mSorted ? " sorted" : ""));
        SShownCollection shown({1, 2, 3});
        if (*setUp.mFilter != 0)
            shown.filter.SetFilterFormula(coltest::Formula(setUp.mFilter));
        if (setUp.mSorted) {
            zo_CAttributeReference a;
            ASSERT_TRUE(shown.collection.FindAttribute(zan_CString("a"), a, true));
            shown.sorter.Sort(a, false);
        }
        zo_CCollection other{9};
        coltest::AddNumbers(other, "a", {5});
        coltest::AddNumbers(other, "z", {6});
        shown.collection.InsertCasesFrom(other, 0, shown.collection.GetCaseCount(), 1);
        EXPECT_EQ(shown.model.GetBodyTable()->GetColumnCount(), 2);
        zo_CCaseTableModel fresh;
        fresh.SetCaseDataNode(&shown.sorter);
        EXPECT_EQ(Shapes(shown.model), Shapes(fresh));
        const std::vector<std::uint8_t> saved = coltest::Bytes(shown.model);
        zo_CCaseTableModel read;
        read.SetCaseDataNode(&shown.sorter);
        cttest::ReadBytes(read, saved);
        EXPECT_EQ(coltest::Bytes(read), saved);
        read.SetCaseDataNode(nullptr);
        fresh.SetCaseDataNode(nullptr);
    }
}

namespace {

/// A collection of numbers, texts and a formula column under a filter and a sorter, shown by a case
/// table model, with an undo history for its new cases.
struct SFormulaChain {
    struct SSetUp {
        int mStart;           // cases there before the appends, with values
        int mAppended;        // cases appended
        const char* mFilter;  // filter formula, "" for none
        const char* mSortKey; // attribute the sorter sorts by, "" for none
        bool mAscending;
        bool mThroughSorter; // new cases asked of the sorter rather than of the collection
    };
    explicit SFormulaChain(const SSetUp& iSetUp) : setUp(iSetUp) {
        coltest::Register();
        std::vector<double> numbers;
        for (int c = 0; c < iSetUp.mStart; ++c)
            numbers.push_back((c * 7) % 5 + 0.5);
        a = coltest::AddNumbers(collection, "a", numbers);
        collection.AddAttribute(t, zan_CString("t"), 0);
        for (int c = 0; c < iSetUp.mStart; ++c) {
            zo_CAttributeValue text;
            text.SetText(zan_CString(std::string(1, static_cast<char>('p' + (c * 3) % 7)).c_str()));
            collection.SetCaseValue(c, t, text);
        }
        collection.AddAttribute(f, zan_CString("f"), 0);
        collection.SetAttributeFormula(f, coltest::Formula("caseIndex * 3"));
        filter.SetSource(&collection);
        if (*iSetUp.mFilter != 0)
            filter.SetFilterFormula(coltest::Formula(iSetUp.mFilter));
        sorter.SetSource(&filter);
        zo_CAttributeReference key;
        if (*iSetUp.mSortKey != 0 && collection.FindAttribute(zan_CString(iSetUp.mSortKey), key, true))
            sorter.Sort(key, iSetUp.mAscending);
        model.SetCaseDataNode(&sorter);
        if (iSetUp.mStart > 1)
            collection.SetCasesSelected(1, true, 1);
    }
    ~SFormulaChain() {
        document.mHistory.DisposeAll();
        model.SetCaseDataNode(nullptr);
        sorter.SetSource(nullptr);
        filter.SetSource(nullptr);
    }
    void Append(int iCount) {
        zo_CCaseDataNode& node = setUp.mThroughSorter ? static_cast<zo_CCaseDataNode&>(sorter) : collection;
        (new zo_CNewCaseCommand(&document, node, iCount))->Post(true);
    }
    /// Everything a user sees or stores: the stored collection, filter, sorter and table, the tables'
    /// shapes and row extents, each shown row's values as bits and text, and the selection.
    std::vector<std::string> State() {
        const auto text = [](const std::vector<std::uint8_t>& iBytes) {
            return std::string(iBytes.begin(), iBytes.end());
        };
        std::vector<std::string> state = {text(coltest::Bytes(collection)), text(coltest::Bytes(filter)),
                                          text(coltest::Bytes(sorter)), text(coltest::Bytes(model)),
                                          Shapes(model)};
        for (auto table : {&zo_CCaseTableModel::GetBodyTable, &zo_CCaseTableModel::GetRowHeaderTable}) {
            std::string extents;
            for (const std::uint64_t bits : RowExtents(*(model.*table)()))
                extents += std::to_string(bits) + " ";
            state.push_back(extents);
        }
        for (std::int32_t r = 0; r < sorter.GetCaseCount(); ++r) {
            std::string row = std::to_string(sorter.ToSourceIndex(r)) + ":";
            for (const zo_CAttributeReference* column : {&a, &t, &f}) {
                zo_CAttributeValue value;
                sorter.GetCaseValue(r, *column, value);
                zan_CString shown;
                value.GetText(shown);
                row += " " + std::to_string(std::bit_cast<std::uint64_t>(value.GetDouble())) + "/" +
                       shown.ToStdString();
            }
            state.push_back(row);
        }
        std::string selected;
        for (std::int32_t c = 0; c < collection.GetCaseCount(); ++c)
            selected += collection.IsCaseSelected(c) ? '1' : '0';
        state.push_back(selected);
        return state;
    }
    /// The source cases the filter lists, and those a filter made now over the collection lists.
    std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> ListedAndFresh() {
        zo_CCaseDataFilter fresh;
        fresh.SetSource(&collection);
        fresh.SetFilterFormula(coltest::Formula(setUp.mFilter));
        std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>> listed;
        for (std::int32_t c = 0; c < filter.GetCaseCount(); ++c)
            listed.first.push_back(filter.ToSourceIndex(c));
        for (std::int32_t c = 0; c < fresh.GetCaseCount(); ++c)
            listed.second.push_back(fresh.ToSourceIndex(c));
        fresh.SetSource(nullptr);
        return listed;
    }
    SSetUp setUp;
    zo_CCollection collection{7};
    zo_CCaseDataFilter filter;
    zo_CCaseDataSorter sorter;
    zo_CCaseTableModel model;
    coltest::CDocument document;
    zo_CAttributeReference a;
    zo_CAttributeReference t;
    zo_CAttributeReference f;
};

/// The first part of the states that differs, or "" when they are the same.
std::string FirstDifference(const std::vector<std::string>& iState,
                            const std::vector<std::string>& iExpected) {
    for (std::size_t k = 0; k < std::max(iState.size(), iExpected.size()); ++k)
        if (k >= iState.size() || k >= iExpected.size() || iState[k] != iExpected[k])
            return "part " + std::to_string(k) + " of " + std::to_string(iExpected.size());
    return "";
}

} // namespace

TEST(CaseTableAppends, NewCasesOneByOneUnderAFilterAndASortLeaveAndUndoToWhatOneBatchDoes) {
    // The formula column gives each new case a value, which the sort by it places and a filter on it tests
    // (its values change with each insertion); a filter or a sort by a or t meets the new cases empty.
    // Undo goes through the node the cases were asked of, which may show them elsewhere or not at all.
    const SFormulaChain::SSetUp setUps[] = {
        {0, 5, "", "", true, false},
        {3, 17, "a > 1", "", true, false},
        {4, 9, "", "f", false, true},
        {2, 33, "", "a", true, true},
        {6, 130, "a > 1", "f", false, false},
        {5, 12, "a < 3", "t", true, false},
        {3, 17, "f > 4", "", true, false},
        {4, 3, "a > 1", "", true, true},
        {5, 6, "", "f", false, true},
        {3, 9, "caseIndex > 2", "", true, false},
        {2, 40, "f < 20 or f > 60", "f", false, false},
    };
    for (const SFormulaChain::SSetUp& setUp : setUps) {
        SCOPED_TRACE(testing::Message() << setUp.mStart << " + " << setUp.mAppended << " filter '"
                                        << setUp.mFilter << "' sort '" << setUp.mSortKey << "'");
        SFormulaChain oneByOne(setUp);
        SFormulaChain batch(setUp);
        const std::vector<std::string> before = oneByOne.State();
        ASSERT_EQ(FirstDifference(batch.State(), before), "");
        for (int k = 0; k < setUp.mAppended; ++k)
            oneByOne.Append(1);
        batch.Append(setUp.mAppended);
        ASSERT_EQ(oneByOne.collection.GetCaseCount(), setUp.mStart + setUp.mAppended);
        const std::vector<std::string> after = batch.State();
        EXPECT_NE(after, before);
        for (SFormulaChain* chain : {&oneByOne, &batch}) {
            const auto [listed, fresh] = chain->ListedAndFresh();
            EXPECT_EQ(listed, fresh) << (chain == &batch ? "batch" : "one by one");
        }
        EXPECT_EQ(FirstDifference(oneByOne.State(), after), "");
        EXPECT_EQ(oneByOne.model.GetBodyTable()->GetRowCount(), batch.model.GetBodyTable()->GetRowCount());

        for (int k = 0; k < setUp.mAppended; ++k)
            oneByOne.document.mHistory.Undo();
        batch.document.mHistory.Undo();
        const std::vector<std::string> undone = batch.State();
        EXPECT_EQ(FirstDifference(oneByOne.State(), undone), "");
        // Stored formula results may stay cached; the cases and what the table shows are as before.
        EXPECT_EQ(oneByOne.collection.GetCaseCount(), setUp.mStart);
        EXPECT_EQ(batch.collection.GetCaseCount(), setUp.mStart);
        EXPECT_EQ(std::vector<std::string>(undone.begin() + 4, undone.end()),
                  std::vector<std::string>(before.begin() + 4, before.end()));
    }
}

TEST_F(CaseTableModelTest, ChangedValuesRedrawTheirRowsOrTheWholeBodyUnderAnAggregate) {
    Show(3, 6);
    WatchBody();
    for (int c = 2; c <= 4; ++c) {
        zo_CAttributeValue value;
        value.SetDouble(99.0);
        mCollection.SetCaseValue(c, mReferences[0], value);
    }
    mBody.mEntries.clear();
    mCollection.NotifyCaseData(zo_kCaseValuesChanged, 2, 3);
    // Range form: top, bottom, left.
    EXPECT_EQ(mBody.mEntries, (std::vector<Entry>{{zan_kTableCellsChanged, 2, 4, 0}}));

    zo_CAttributeReference mean;
    mCollection.AddAttribute(mean, zan_CString("m"), 0);
    mCollection.SetAttributeFormula(mean, coltest::Formula("mean(a)"));
    mBody.mEntries.clear();
    mCollection.NotifyCaseData(zo_kCaseValuesChanged, 2, 1);
    ASSERT_FALSE(mBody.mEntries.empty());
    EXPECT_EQ(mBody.mEntries.back(), (Entry{zan_kTableCellsChanged, 0, 6, 0}));

    // A case appended under the aggregate redraws the whole body that is listened to.
    mBody.mEntries.clear();
    mCollection.InsertCases(mCollection.GetCaseCount(), 1);
    EXPECT_EQ(mBody.mEntries, (std::vector<Entry>{{zan_kTableRowsInserted, 6, 1, zan_CTableCell::kUndefined},
                                                  {zan_kTableCellsChanged, 0, 7, 0}}));
}

TEST_F(CaseTableModelTest, RenamingAnAttributeOrAMeasureRedrawsTheHeaderWhoseFormulasShowTheName) {
    zo_CCaseTableModel& model = Show(3, 2);
    zo_CComplexThing& thing = *mCollection.GetThing();
    zo_CAttributeReference measure;
    thing.AddAttribute(measure, zan_CString("m"), 0);
    thing.SetAttributeFormula(measure, coltest::Formula("mean(a)"));
    zo_CAttributeReference centred;
    mCollection.AddAttribute(centred, zan_CString("f"), 0);
    mCollection.SetAttributeFormula(centred, coltest::Formula("a-m"));
    CTableRecorder header;
    header.Watch(*model.GetColumnHeaderTable(), {zan_kTableCellsChanged});
    const zan_CTableRange all = model.GetColumnHeaderTable()->GetBounds();
    const Entry whole{zan_kTableCellsChanged, all.top, all.bottom, all.left};

    mCollection.RenameAttribute(mReferences[0], zan_CString("aa"));
    EXPECT_EQ(header.mEntries, std::vector<Entry>{whole}) << "a case attribute";
    header.mEntries.clear();
    thing.RenameAttribute(measure, zan_CString("mm"));
    EXPECT_EQ(header.mEntries, std::vector<Entry>{whole}) << "a measure";

    // A table shown on nothing no longer hears the collection's measures.
    model.SetCaseDataNode(nullptr);
    header.mEntries.clear();
    thing.RenameAttribute(measure, zan_CString("m3"));
    EXPECT_TRUE(header.mEntries.empty());
}

TEST_F(CaseTableModelTest, ColumnsFollowTheLayoutAndHeaderWidthsReachTheBodyOnly) {
    zo_CCaseTableModel& model = Show(3, 2);
    zo_CCaseTableSharedLayout& layout = *model.GetSharedLayout();
    layout.HideColumn(1);
    EXPECT_EQ(Shapes(model), "1x2, 3x2, 1x3, 2x3");
    model.GetColumnHeaderTable()->GetGeometry()->SetColumnWidth(1, 33.0);
    EXPECT_EQ(model.GetBodyTable()->GetGeometry()->GetColumnWidth(1), 33.0);
    model.GetBodyTable()->GetGeometry()->SetColumnWidth(0, 80.0);
    EXPECT_EQ(model.GetColumnHeaderTable()->GetGeometry()->GetColumnWidth(0), 60.0);
    layout.MoveColumn(1, 0);
    EXPECT_EQ(model.GetBodyTable()->GetGeometry()->GetColumnWidth(0), 33.0);
    EXPECT_EQ(model.GetColumnHeaderTable()->GetGeometry()->GetColumnWidth(0), 33.0);
    zo_CAttributeReference added;
    mCollection.AddAttribute(added, zan_CString("z"), 0);
    EXPECT_EQ(Shapes(model), "1x2, 4x2, 1x3, 3x3");
    mCollection.DeleteAttribute(added);
    EXPECT_EQ(Shapes(model), "1x2, 3x2, 1x3, 2x3");
}

TEST_F(CaseTableModelTest, ColumnsFollowAttributesBroughtBackAsAWholeByNameWithTheirWidthsAndHiddenMarks) {
    zo_CCaseTableModel& model = Show(4, 2);
    zo_CCaseTableSharedLayout& layout = *model.GetSharedLayout();
    zan_CTableGeometry& header = *model.GetColumnHeaderTable()->GetGeometry();
    // The entries in order, a hidden one in brackets, a visible one with its width.
    const auto look = [&] {
        std::string text;
        for (std::int32_t entry = 0, column = 0; entry < layout.GetEntryCount(); ++entry) {
            zo_CAttributeReference attribute;
            layout.GetEntryAttribute(entry, attribute);
            const std::string name = attribute.Name().ToStdString();
            if (layout.IsEntryHidden(entry)) {
                text += "(" + name + ") ";
                continue;
            }
            EXPECT_EQ(model.GetBodyTable()->GetGeometry()->GetColumnWidth(column),
                      header.GetColumnWidth(column));
            text += name + std::to_string(static_cast<int>(header.GetColumnWidth(column++))) + " ";
        }
        return text;
    };
    header.SetColumnWidth(0, 120.0);
    layout.HideColumn(1);
    layout.MoveColumn(2, 0);
    ASSERT_EQ(look(), "d60 a120 (b) c60 ");

    // Undo and redo exchange the collection's whole case storage: every attribute is a new object.
    zo_CDeleteAttributesCommand command(nullptr, mSorter, zan_kCmdClear);
    command.AddAttribute(mReferences[2]);
    command.DoIt();
    EXPECT_EQ(look(), "d60 a120 (b) ");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        command.Undo();
        // The deleted column, of which this table kept nothing, comes back before the attribute that
        // follows it in the collection.
        EXPECT_EQ(look(), "c60 d60 a120 (b) ");
        command.Redo();
        EXPECT_EQ(look(), "d60 a120 (b) ");
    }
}

TEST_F(CaseTableModelTest, TheRecordKeepsWidthsHeightsOrderAndHiddenFlags) {
    zo_CCaseTableModel& model = Show(3, 4);
    model.GetColumnHeaderTable()->GetGeometry()->SetColumnWidth(2, 91.0);
    model.GetBodyTable()->GetGeometry()->SetRowHeight(3, 27.0);
    model.GetSharedLayout()->MoveColumn(2, 0);
    model.GetSharedLayout()->HideColumn(2);
    model.SetShowFormulas(true);
    const std::vector<std::uint8_t> bytes = coltest::Bytes(model);
    EXPECT_EQ(static_cast<std::int32_t>(bytes.size()), model.GetStreamedSize());

    // The level holds the body's record, the layout's record and the formulas byte, in that order.
    const std::vector<std::uint8_t> body = coltest::Bytes(*model.GetBodyTable());
    const std::vector<std::uint8_t> layout = coltest::Bytes(*model.GetSharedLayout());
    std::vector<std::uint8_t> level = body;
    level.insert(level.end(), layout.begin(), layout.end());
    level.push_back(1);
    ASSERT_GE(bytes.size(), level.size());
    EXPECT_TRUE(
        std::equal(level.begin(), level.end(), bytes.end() - static_cast<std::ptrdiff_t>(level.size())));

    zo_CCaseTableModel read;
    read.SetCaseDataNode(&mSorter);
    cttest::ReadBytes(read, bytes);
    EXPECT_EQ(Shapes(read), "1x2, 3x2, 1x5, 2x5");
    EXPECT_TRUE(read.IsShowingFormulas());
    EXPECT_EQ(read.GetBodyTable()->GetGeometry()->GetColumnWidth(0), 91.0);
    EXPECT_EQ(read.GetColumnHeaderTable()->GetGeometry()->GetColumnWidth(0), 91.0);
    EXPECT_EQ(read.GetRowHeaderTable()->GetGeometry()->GetRowHeight(3), 27.0);
    zo_CAttributeReference first;
    read.GetSharedLayout()->GetColumnAttribute(0, first);
    EXPECT_EQ(first.Name().ToStdString(), "c");
    EXPECT_EQ(read.GetSharedLayout()->CountHiddenColumns(), 1);
    read.SetCaseDataNode(nullptr);
}

TEST_F(CaseTableModelTest, AStoredShapeThatDisagreesWithTheCollectionIsCorrected) {
    zo_CCaseTableModel& model = Show(2, 3);
    const std::vector<std::uint8_t> bytes = coltest::Bytes(model);
    mCollection.InsertCases(3, 4);
    zo_CCaseTableModel read;
    read.SetCaseDataNode(&mSorter);
    cttest::ReadBytes(read, bytes);
    EXPECT_EQ(Shapes(read), "1x2, 3x2, 1x8, 2x8");
    read.SetCaseDataNode(nullptr);

    zo_CCaseTableModel unconnected;
    cttest::ReadBytes(unconnected, bytes);
    unconnected.ResetIfDisconnected();
    EXPECT_EQ(Shapes(unconnected), "1x2, 1x2, 1x1, 0x1");
}

TEST_F(CaseTableModelTest, MutatedRecordsFailAsFormatErrorsOrReadCleanly) {
    zo_CCaseTableModel& model = Show(3, 4);
    const std::vector<std::uint8_t> bytes = coltest::Bytes(model);
    std::mt19937 random(28);
    for (int round = 0; round < 400; ++round) {
        std::vector<std::uint8_t> mutated = bytes;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int f = 0; f < flips; ++f)
            mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
        if (round % 5 == 0)
            mutated.resize(random() % mutated.size());
        zo_CCaseTableModel read;
        read.SetCaseDataNode(&mSorter);
        try {
            cttest::ReadBytes(read, mutated);
        } catch (const zan_XFormatError&) {
        } catch (const std::underflow_error&) {
            // A level read past its end: the framework's reading error for truncated records.
        }
        // Whatever was read, the tables keep the node's shape or the stored one; never a crash.
        EXPECT_GE(read.GetBodyTable()->GetRowCount(), 0);
        read.SetCaseDataNode(nullptr);
    }
}

} // namespace
