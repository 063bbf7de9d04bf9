// The running program with a summary table: the application's windows driven by real mouse and key
// events on the offscreen platform, with the table's cells read back.
#pragma once

#include "app/collections/tests/CollectionsTestSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_CSumTableScrollerView.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/ui/tests/DropLoopTestSupport.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/ui/trackers/zan_CDragImage.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/trackers/zan_MDroppable.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CInputState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace summarywindow {

// Drives the application's view with synthetic mouse and key events, and reads the summary table's
// model back as text for comparison. A test must store a live view in mView before it clicks.
// CellPoint and Centre then turn views and cells into points of that window, which Click and
// DragAttribute send as events. Click, Type and Key each drain the event queue before returning,
// so a check that follows sees the work those events posted. The sound hook fills mSounds while
// the test runs, and TearDown takes the hook out.
inline constexpr std::uint32_t kUndo = 57643;
inline constexpr std::uint32_t kRedo = 57644;
// Entry i of this array and entry i of kHeights describe the same case, so both must keep 12
// entries in step. The "f" heights sum to 982 over 6 cases, a mean of about 163.67; the "m"
// heights sum to 1065 over 6, a mean of 177.5.
inline const char* const kSexes[] = {"f", "m", "m", "f", "f", "m", "f", "m", "m", "f", "f", "m"};
inline const double kHeights[] = {160, 175, 181, 158, 165, 178, 170, 169, 190, 162, 167, 172};

class SummaryTableWindow : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        zo_RegisterSummaryTables();
        // The hook captures this fixture, so it must not outlive it; the reset in TearDown ends
        // it.
        zo_GetComponentDialogs().mPlaySound = [this](std::uint16_t iId) { mSounds.push_back(iId); };
    }
    void TearDown() override {
        zo_ResetComponentDialogs();
        // The input state is shared by the whole process, so it is cleared here to keep one test's
        // state out of the next.
        zan_win_CInputState::Get().PrivSet(0, 0, {});
    }
    // The point is in mView's own coordinates. iHeld is the button state after the event: a press
    // includes its own button, a release of the last button passes none. sendEvent returns only
    // when the handler has finished.
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), iButton, iHeld,
                          Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    // The release is queued before the press is sent. If the press handler tracks the mouse in an
    // event loop of its own, sendEvent does not return until that loop sees a release, so sending
    // the release afterwards would hang.
    void Click(QPoint iAt) {
        QTimer::singleShot(0, mView,
                           [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, Qt::LeftButton, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton, Qt::LeftButton);
        // When the press handler ran no loop of its own, the queued release is delivered here.
        QCoreApplication::processEvents();
    }
    // Sends key presses that carry text but key code 0, so only handlers that read the text react.
    // The target is picked once, and each char becomes one character, so the text should be ASCII.
    void Type(const std::string& iText) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mView;
        for (char c : iText) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(target, &press);
        }
        QCoreApplication::processEvents();
    }
    void Key(int iKey) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : mView;
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
    }
    // Takes the middle of the cell in the view's coordinates, for example 70 for edges 40 and 100,
    // then converts it in place to window coordinates. It does not scroll, so the cell has to be
    // in sight already.
    static QPoint CellPoint(const zan_CTableView& iView, const zan_CTableCell& iCell) {
        zan_SRect cell = iView.GetTable()->GetGeometry()->GetCellRect(iCell);
        zan_SPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        iView.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    static QPoint Centre(const zan_CView& iView) {
        zan_SPoint size;
        iView.GetSize(size);
        zan_SPoint at(size.h / 2, size.v / 2);
        iView.LocalToWindow(at);
        return QPoint(static_cast<int>(at.h), static_cast<int>(at.v));
    }
    /// Drags the case table's attribute in the column onto the target at the window point.
    void DragAttribute(zo_CCaseTableView& ioCases, std::int32_t iColumn, zan_MDroppable& ioTarget,
                       QPoint iAt) {
        zo_CCaseTableColHeaderView& header = *ioCases.GetColumnHeaderView();
        // The same header cell is clicked twice, and the drop loop is put in place only between
        // the clicks, so the drag is expected from the second press. mEntered shows whether that
        // happened.
        Click(CellPoint(header, zan_CTableCell(iColumn, 0)));
        droptest::CDropLoop loop(zan_GetInterchangePlatform());
        loop.mTarget = &ioTarget;
        loop.mDropAt = zan_SPoint(iAt.x(), iAt.y());
        Click(CellPoint(header, zan_CTableCell(iColumn, 0)));
        EXPECT_TRUE(loop.mEntered);
    }
    /// Category name → the body cell's lines, one row per category of the row attribute.
    static std::map<std::string, std::vector<std::string>> Cells(zo_CMTModel& ioModel) {
        std::map<std::string, std::vector<std::string>> cells;
        zo_CMTSharedLayout& layout = ioModel.GetSharedLayout();
        for (std::int32_t row = 0; row < ioModel.GetBodyTable().GetRowCount(); ++row) {
            zan_CString name;
            // The name comes from column 1 of the row header and the lines from column 0 of the
            // body, so further body columns are not read.
            ioModel.GetRowHeaderLayout().GetCellText(zan_CTableCell(1, row), name);
            // Rows that share a name add their lines to one entry, and a row without lines still
            // gets an empty one. The map sorts by name, so table order is lost.
            std::vector<std::string>& lines = cells[name.ToStdString()];
            for (std::int32_t line = 0; line < layout.GetLineCount(zan_CTableCell(0, row)); ++line) {
                zan_CString text;
                layout.GetBodyLineText(zan_CTableCell(0, row), line, text);
                lines.push_back(text.ToStdString());
            }
        }
        return cells;
    }
    // Answers the first match in frame order, or null when the view has no summary table.
    static zo_CMeasuresTableFrame* FindSummaryFrame(CLoomfieldView& ioView) {
        for (const auto& each : ioView.GetFrames().GetFrames())
            if (auto* frame = dynamic_cast<zo_CMeasuresTableFrame*>(each.get()))
                return frame;
        return nullptr;
    }

    std::vector<std::uint16_t> mSounds;
    QWidget* mView = nullptr;
};

} // namespace summarywindow
