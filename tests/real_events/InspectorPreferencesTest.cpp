// The inspector and the preferences through the real window system: with an inspector open, Large Fonts
// ticked in Edit > Preferences lays the inspector's tab strip out again in the larger text.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "framework/ui/views/zan_CTabView.h"

#include <QApplication>
#include <QCheckBox>

namespace {

constexpr std::uint32_t kInspect = 38983;
constexpr std::uint32_t kPreferences = 38922;

class InspectorPreferences : public CLessonFixture {
protected:
    void TearDown() override {
        // The preferences live with the process, not with the program under test.
        OnMain([] { zo_GetAppInfo().GetPreferences().SetLargeFonts(false); });
        CLessonFixture::TearDown();
    }
    /// The width of the first tab of the inspector; -1 while there is none.
    static double FirstTabWidth(zo_CInspectorWindow* inspector) {
        if (inspector == nullptr || inspector->GetInspectorFrame() == nullptr ||
            inspector->GetInspectorFrame()->GetTabView() == nullptr)
            return -1.0;
        zan_CTabView* strip = inspector->GetInspectorFrame()->GetTabView()->GetTabView();
        if (strip == nullptr)
            return -1.0;
        const zan_SRect tab = strip->GetTabRect(0);
        return tab.right - tab.left;
    }
};

} // namespace

TEST_F(InspectorPreferences, LargeFontsWidenTheTabsOfAnOpenInspector) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    zo_CInspectorWindow* inspector = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        inspector = zo_CInspectorWindow::FindActiveInspector();
        return FirstTabWidth(inspector) > 0.0;
    }));
    CProgramUnderTest::Settle(300);
    const double normal = OnMain([&] { return FirstTabWidth(inspector); });

    ASSERT_TRUE(mProgram->Choose(kPreferences));
    ASSERT_TRUE(CProgramUnderTest::WaitForModal());
    const QPoint check = OnMain([] {
        QWidget* dialog = QApplication::activeModalWidget();
        for (QCheckBox* box : dialog != nullptr ? dialog->findChildren<QCheckBox*>() : QList<QCheckBox*>())
            if (box->text() == QStringLiteral("Use Large Fonts"))
                return box->mapToGlobal(QPoint(8, box->height() / 2));
        return QPoint(-1, -1);
    });
    ASSERT_GE(check.x(), 0) << "the dialog has its Use Large Fonts check";
    input.Click(check);
    CProgramUnderTest::Settle(100);
    ASSERT_TRUE(mProgram->AcceptModal());

    ASSERT_TRUE(WaitUntil([] { return zo_GetAppInfo().GetPreferences().UsesLargeFonts(); }));
    EXPECT_TRUE(WaitUntil([&] { return FirstTabWidth(inspector) > normal; }))
        << "normal " << normal << ", now " << OnMain([&] { return FirstTabWidth(inspector); });
}
