// The attribute panel in the running program, with real mouse presses: "Sex" dragged from the case table's
// column header onto the test's slot, then dragged out of the slot onto a summary table's row header.
#include "StatDocumentSupport.h"

#include "app/collections/case_table/zo_CCaseTableColHeaderView.h"
#include "app/collections/case_table/zo_CCaseTableView.h"
#include "app/collections/case_table/zo_CTableContent.h"
#include "app/collections/case_table/zo_CTableFrame.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"
#include "app/shell/CLoomfieldView.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/zo_CTitleBarPopupView.h"
#include "app/shell/zo_mfc_CChildFrame.h"
#include "app/shell/zo_mfc_CLoomfieldApp.h"
#include "app/shell/zo_mfc_CMainFrame.h"
#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/ui/tests/DropLoopTestSupport.h"
#include "framework/ui/zan_CPopupMenuView.h"
#include "framework/ui/zan_CTable.h"
#include "framework/ui/zan_CTableGeometry.h"
#include "platform/zan_CPopupMenu.h"

#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTimer>

using namespace inference_test;

namespace {

class AttributePanelDrag : public testing::Test {
protected:
    void SetUp() override {
        RegisterStatKinds();
        zo_RegisterSummaryTables();
    }
    void Mouse(QEvent::Type iType, QPoint iAt, Qt::MouseButtons iHeld) {
        QMouseEvent event(iType, QPointF(iAt), QPointF(mView->mapToGlobal(iAt)), Qt::LeftButton, iHeld,
                          Qt::NoModifier);
        QApplication::sendEvent(mView, &event);
    }
    /** A press at the window point, its release coming from the event loop. */
    void Click(QPoint iAt) {
        QTimer::singleShot(0, mView, [=, this] { Mouse(QEvent::MouseButtonRelease, iAt, {}); });
        Mouse(QEvent::MouseButtonPress, iAt, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static QPoint ToWindow(const zan_CView& iView, zan_SPoint iAt) {
        iView.LocalToWindow(iAt);
        return QPoint(static_cast<int>(iAt.h), static_cast<int>(iAt.v));
    }
    static QPoint Centre(const zan_CView& iView) {
        zan_SPoint size;
        iView.GetSize(size);
        return ToWindow(iView, zan_SPoint(size.h / 2, size.v / 2));
    }
    static QPoint LineCentre(const zo_CAttributePanel& iPanel, int32_t iLine) {
        const zan_SRect line = iPanel.GetLineRect(iLine);
        return ToWindow(iPanel, zan_SPoint((line.left + line.right) / 2, (line.top + line.bottom) / 2));
    }
    template <class Frame> static Frame* FindFrame(cdc_COverlapFrameContainer& ioFrames) {
        for (const auto& frame : ioFrames.GetFrames())
            if (auto* found = dynamic_cast<Frame*>(frame.get()))
                return found;
        return nullptr;
    }

    QWidget* mView = nullptr;
};

} // namespace

TEST_F(AttributePanelDrag, AnAttributeDraggedOntoTheSlotCanBeDraggedOutOntoASummaryTable) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    mView = child->GetView();
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();

    // "People" with "Sex", in a case table.
    ASSERT_TRUE(child->DoCommand(38952));
    auto* people = FindFrame<zo_CCollectionFrame>(frames);
    ASSERT_NE(people, nullptr);
    zo_CCollection& cases = *people->GetCollection();
    cases.SetName(zan_CString("People"));
    zo_CAttributeReference sex;
    cases.AddAttribute(sex, zan_CString("Sex"), 0);
    cases.AppendCases(4);
    for (int32_t i = 0; i < 4; ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(i % 2 == 0 ? "f" : "m"));
        cases.SetCaseValue(i, sex, value);
    }
    people->SetLocation(zan_SPoint(700, 20));
    frames.SetCurrentFrame(people);
    ASSERT_TRUE(child->DoCommand(38953));
    auto* caseFrame = FindFrame<zo_CTableFrame>(frames);
    ASSERT_NE(caseFrame, nullptr);
    caseFrame->SetLocation(zan_SPoint(10, 20));
    auto* caseTable = dynamic_cast<zo_CCaseTableView*>(caseFrame->GetTableView());
    ASSERT_NE(caseTable, nullptr);

    // A goodness-of-fit test beside it.
    ASSERT_TRUE(child->DoCommand(38996));
    auto* test = FindFrame<zo_CStatTestFrame>(frames);
    ASSERT_NE(test, nullptr);
    if (test->IsCollapsed())
        test->Expand(zan_SPoint(300, 250));
    test->SetLocation(zan_SPoint(300, 20));
    zan_CPopupMenuView* popup = test->GetTitleBar()->GetPopupView();
    int position = -1;
    ASSERT_TRUE(popup->GetMenu().FindItemByText(zan_CString("Goodness of Fit"), position));
    frames.SetCurrentFrame(test);
    ASSERT_TRUE(child->DoCommand(popup->GetMenu().GetItemId(position)));
    zo_CStatModel& model = test->GetStatContent()->GetModel();
    zo_CAttributePanel& panel = *test->GetStatView()->GetAttributePanel();
    QCoreApplication::processEvents();
    mView->repaint();

    // The column header's "Sex" pressed and dragged onto the slot's line.
    zo_CCaseTableColHeaderView& header = *caseTable->GetColumnHeaderView();
    const zan_SRect column = header.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(0, 0));
    const QPoint sexHeader =
        ToWindow(header, zan_SPoint((column.left + column.right) / 2, (column.top + column.bottom) / 2));
    Click(sexHeader);
    {
        droptest::CDropLoop loop(zan_GetInterchangePlatform());
        loop.mTarget = &panel;
        const QPoint slot = LineCentre(panel, 0);
        loop.mDropAt = zan_SPoint(slot.x(), slot.y());
        Click(sexHeader);
        ASSERT_TRUE(loop.mEntered);
    }
    QCoreApplication::processEvents();
    zan_CString name;
    model.GetSlotAttributeName(0, name);
    EXPECT_EQ(name.ToStdString(), "Sex");

    // A summary table of nothing yet; the filled slot's line pressed and dragged onto its row header.
    ASSERT_TRUE(app.GetMainFrame()->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+U"))));
    auto* tableFrame = FindFrame<zo_CMeasuresTableFrame>(frames);
    ASSERT_NE(tableFrame, nullptr);
    tableFrame->SetLocation(zan_SPoint(300, 400));
    QCoreApplication::processEvents();
    mView->repaint();
    zo_CMTView& table = *tableFrame->GetTableView();
    // The first press brings the test's frame forward.
    Click(LineCentre(panel, 0));

    {
        droptest::CDropLoop loop(zan_GetInterchangePlatform());
        loop.mTarget = table.GetRowHeaderView();
        const QPoint rows = Centre(*table.GetRowHeaderView());
        loop.mDropAt = zan_SPoint(rows.x(), rows.y());
        Click(LineCentre(panel, 0));
        ASSERT_EQ(loop.mDrags, 1);
        EXPECT_TRUE(loop.mEntered);
        // The drag carried the slot's attribute as an attribute list of one entry, and its name as text.
        ASSERT_EQ(loop.mItems.count(zan_FourCC("Ztxt")), 1u);
        EXPECT_EQ(loop.mItems[zan_FourCC("Ztxt")].substr(0, 3), "Sex");
        ASSERT_EQ(loop.mItems.count(zan_FourCC("DCar")), 1u);
        const std::string& bytes = loop.mItems[zan_FourCC("DCar")];
        zan_CInterchangeDataSink sink(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                      static_cast<int32_t>(bytes.size()));
        zan_CReadStream stream(sink, false);
        zo_CAttributeFormat format;
        format.ReadFrom(stream);
        ASSERT_EQ(format.GetCount(), 1);
        zan_CComponentReference source;
        zo_CAttributeReference attribute;
        format.GetEntry(0, source, attribute);
        EXPECT_EQ(source, people->GetComponentReference());
    }
    QCoreApplication::processEvents();
    zo_CMTModel& summary = *tableFrame->GetModel();
    ASSERT_TRUE(summary.HasAttributes(1)) << "the rows take the dragged attribute";
    EXPECT_EQ(summary.GetRowCount(), 2);
    EXPECT_EQ(model.GetHighlightedSlot(), 0) << "the press highlighted the slot it dragged";
}
