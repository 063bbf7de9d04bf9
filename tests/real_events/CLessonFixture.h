// CLessonFixture: a test on the running program with the cars data imported through File > Import From
// File and a case table of it on the page.
#pragma once

#include "CProgramUnderTest.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "framework/ui/text/zan_CEditView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class zo_CAttributeListView;
class zo_CFilteredFrame;
class zo_CGraphFrame;
class QImage;
class zo_CMeasuresTableFrame;
class zo_CSliderFrame;
class zo_CStatFrame;

/// Command ids of the menus the tests choose from.
namespace menu_id {
constexpr std::uint32_t kImportFile = 38913;
constexpr std::uint32_t kNewCollection = 38952;
constexpr std::uint32_t kNewCaseTable = 38953;
constexpr std::uint32_t kNewGraph = 38954;
constexpr std::uint32_t kNewSummaryTable = 38955;
constexpr std::uint32_t kDeleteObject = 34305;
constexpr std::uint32_t kUndo = 57643;
constexpr std::uint32_t kRedo = 57644;
constexpr std::uint32_t kSave = 57603;
constexpr std::uint32_t kSaveAs = 57604;
constexpr std::uint32_t kOpen = 57601;
constexpr std::uint32_t kPlotFunction = 41230;
} // namespace menu_id

class CLessonFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Work> static auto OnMain(Work&& iWork) { return CProgramUnderTest::OnMain(iWork); }
    static bool WaitUntil(const std::function<bool()>& iCondition,
                          std::chrono::milliseconds iLimit = std::chrono::milliseconds(8000)) {
        return CProgramUnderTest::WaitUntil(iCondition, iLimit);
    }

    // On the program's thread:
    /// The first frame of the kind on the page; null when there is none, or no document window is active
    /// (while a progress window of an import is up, say).
    template <class Frame> Frame* FindFrame() {
        if (mProgram->Child() == nullptr)
            return nullptr;
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }
    /// The number of frames of the kind on the page of a document window, the active one by default.
    template <class Frame> int CountFrames(zo_mfc_CChildFrame* iDocument = nullptr) {
        int count = 0;
        zo_mfc_CChildFrame* document = iDocument != nullptr ? iDocument : mProgram->Child();
        if (document == nullptr)
            return count;
        for (const auto& frame : document->GetView()->GetFrames().GetFrames())
            count += dynamic_cast<Frame*>(frame.get()) != nullptr ? 1 : 0;
        return count;
    }
    /// The screen point of the middle of a view.
    static QPoint Middle(const zan_CView& iView) { return CProgramUnderTest::Centre(iView); }
    /// The Cases page of the active inspector; null while there is none.
    static zo_CAttributeListView* InspectorCasesPage();
    /// The screen point of the middle of a column's header cell in the case table.
    QPoint HeaderPoint(std::int32_t iColumn);
    /// The names of a graph's attributes on its horizontal axis, vertical axis and legend, "-" for none.
    static std::string Placement(const zo_CGraphFrame& iFrame);
    /// The text a test's or estimate's report shows.
    static std::string Report(zo_CStatFrame& iFrame);
    /// The names of the cars' attributes in their order.
    std::vector<std::string> AttributeNames();
    /// The text of a case's value of the cars' attribute named `iName`.
    std::string CaseText(std::int32_t iCase, const std::string& iName);
    /// The column of the case table whose header reads `iName`; -1 when none does.
    std::int32_t ColumnOf(const std::string& iName);
    /// The screen point of the middle of a cell of the case table.
    QPoint CellPoint(std::int32_t iColumn, std::int32_t iRow);
    /// The screen point of the middle of a row's header cell in the case table.
    QPoint RowHeaderPoint(std::int32_t iRow);
    /// The screen point of the middle of a slot's line in a test's or estimate's attribute panel.
    static QPoint SlotPoint(zo_CStatFrame& iFrame, std::int32_t iSlot);
    /// The screen point of the middle of a slider's thumb.
    static QPoint ThumbPoint(zo_CSliderFrame& iSlider);

    // On the test's thread:
    /// Imports the cars fixture (R's write.csv form) and opens a case table of it.
    void ImportCarsWithTable();
    /// ImportCarsWithTable, the table's frame then 700 by 400 pixels.
    void ImportCarsWithWideTable();
    /// The text an edit view shows.
    static std::string EditViewText(zan_CEditView& iEditor);
    /// Saves the document under the path through Save As, quits the program and starts it again, with no
    /// document open yet; the frame pointers the test kept are gone with the program.
    void SaveQuitAndStartAgain(const std::string& iPath,
                               std::chrono::milliseconds iLimit = std::chrono::milliseconds(8000));
    /// Picks the kind of a new test or estimate from its title bar's pop-up, as a user does.
    void ChooseStatKind(zo_CStatFrame& ioFrame, const std::string& iKind);
    /// Drags the case table's column onto the first slot of a test or estimate and waits for it there.
    void DragColumnToSlot(const std::string& iName, zo_CStatFrame& ioFrame);
    /// Drags the case table's column by its header to a screen point.
    void DragColumnTo(const std::string& iName, QPoint iTo);
    /// Types a value over a cell of the case table, as a user does: two clicks on the cell, its text
    /// cleared, the value typed and Return.
    void RetypeCell(const std::string& iAttribute, std::int32_t iRow, const std::string& iValue);
    /// A new summary table through its menu item, once it is on the page; null when it does not come
    /// within the limit.
    zo_CMeasuresTableFrame* NewSummaryTable(std::chrono::milliseconds iLimit = std::chrono::milliseconds(8000));
    /// A new empty graph through its menu item: the last graph frame once one more is on the page; null
    /// when none comes.
    zo_CGraphFrame* NewGraph();
    /// A new graph made a function plot through its pop-up, then Plot Function: the formula editor open on
    /// the plot's function.
    void EditTheFunctionOfANewFunctionPlot(zo_CGraphFrame*& oGraph);
    /// A new summary table with the cars' names dragged onto its rows, once it shows their 32 rows; null
    /// when it does not.
    zo_CMeasuresTableFrame* NewSummaryTableOfTheNames();
    /// Ctrl+F on the current frame, which adds its filter: true once the frame's filter bar shows, ready
    /// for the formula to be typed.
    bool AddFilterWithCtrlF(const zo_CFilteredFrame& iFrame);
    /// The number of menus titled `iTitle` (ampersands aside) on the menu bar shown.
    int CountMenusOnTheBar(const std::string& iTitle);

    [[nodiscard]] static std::string FixturePath(const std::string& iName);
    /// Puts the image on the clipboard as PNG, as an image program does (on the program's thread).
    static void PutImageOnClipboard(const QImage& iImage);

    std::unique_ptr<CProgramUnderTest> mProgram;
    zo_CCollection* mCars = nullptr;
    zo_CTableFrame* mTableFrame = nullptr;
    zo_CCaseTableView* mTable = nullptr;
};
