// Case editing in the running program: Edit > Copy and Paste of cases between two collections through the
// offscreen clipboard, Data > New Cases..., Display > Paste As Case Icon and Undo, by the menus' commands.
#include "CollectionsTestSupport.h"

#include "app/collections/zo_CNewCasesHandler.h"
#include "app/collections/zo_CPasteCaseIconHandler.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include <string>

namespace {

constexpr std::uint32_t kInsertCollection = 38952;
constexpr std::uint32_t kCopy = 57634;
constexpr std::uint32_t kPaste = 57637;
constexpr std::uint32_t kUndo = 57643;

class CaseEditingWindow : public testing::Test {
protected:
    void SetUp() override { coltest::Register(); }
    // The test's prompt hook refers to a local string of the test body, so it must not outlive the
    // test.
    void TearDown() override { zo_ResetComponentDialogs(); }

    // Returns the item's name as the handlers leave it and tells through oEnabled whether they
    // enabled it. If no menu holds the id, the name is empty and oEnabled is false.
    std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId,
                         bool& oEnabled) {
        zan_CMenuBar& bar = *ioApp.GetMenuBar();
        // Grey first, as opening the menu does, so that only the handlers enable the item.
        bar.EnableItem(iId, false);
        ioChild.UpdateMenus(bar);
        int position = -1;
        // Looked up after the update, and position is read only when a menu was found, so the -1
        // is not used as an index.
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        return text.ToStdString();
    }
    // Adds a collection by the menu command and makes its frame current, so that the commands sent
    // next reach that collection. The result is null if the new frame is of another kind, which is
    // why the callers check it.
    zo_CCollectionFrame* Insert(zo_mfc_CChildFrame& ioChild) {
        cdc_COverlapFrameContainer& frames = ioChild.GetView()->GetFrames();
        const std::int32_t before = frames.GetFrameCount();
        EXPECT_TRUE(ioChild.DoCommand(kInsertCollection));
        EXPECT_EQ(frames.GetFrameCount(), before + 1);
        // The new frame is expected at the end of the list; the count check before this shows that
        // exactly one was added.
        auto* frame = dynamic_cast<zo_CCollectionFrame*>(frames.GetFrames().back().get());
        frames.SetCurrentFrame(frame);
        return frame;
    }
};

} // namespace

TEST_F(CaseEditingWindow, CopyPasteNewCasesAndACaseIconThroughTheMenus) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    std::string prompt = "3";
    // Answers whatever prompt comes with "3", without looking at which list or item asked. The
    // string is captured by reference and must stay alive while the hook can be called.
    zo_GetComponentDialogs().mPromptFromList = [&prompt](zan_HWND, std::int32_t, std::int32_t, zan_CString& ioText,
                                                         std::int32_t) {
        ioText = zan_CString(prompt.c_str());
        return true;
    };

    zo_CCollectionFrame* first = Insert(*child);
    ASSERT_NE(first, nullptr);
    zo_CCollection& source = *first->GetCollection();
    coltest::AddNumbers(source, "height", {150, 160, 170, 180});
    // The arguments are the first case, the new state and the count: cases 1 and 2, with heights
    // 160 and 170, are selected out of four.
    source.SetCasesSelected(1, true, 2);

    // Edit > Copy names the cases and puts them on the program's clipboard.
    bool enabled = false;
    EXPECT_EQ(MenuText(app, *child, kCopy, enabled), "&Copy Cases");
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(child->DoCommand(kCopy));
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    // The clipboard names its formats by text, so the four-character code is turned into that name
    // before it is looked up.
    EXPECT_TRUE(mime->hasFormat(QString::fromStdString(zan_FourCCToClipFormat(zan_FourCC("DCol")))));

    // Into a second collection: Edit > Paste Cases, then Undo.
    zo_CCollectionFrame* second = Insert(*child);
    ASSERT_NE(second, nullptr);
    zo_CCollection& target = *second->GetCollection();
    EXPECT_EQ(MenuText(app, *child, kPaste, enabled), "&Paste Cases");
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(child->DoCommand(kPaste));
    // The second collection had neither cases nor a height attribute. The paste brings both, and
    // the selected cases 1 and 2 of the source become cases 0 and 1 here.
    ASSERT_EQ(target.GetCaseCount(), 2);
    zo_CAttributeReference height;
    ASSERT_TRUE(target.FindAttribute(zan_CString("height"), height, false));
    EXPECT_EQ(target.GetCaseDouble(0, height), 160);
    EXPECT_EQ(target.GetCaseDouble(1, height), 170);
    EXPECT_EQ(MenuText(app, *child, kUndo, enabled), "&Undo Paste Cases");

    // Data > New Cases... with 3 adds three; Undo takes them away.
    EXPECT_EQ(MenuText(app, *child, zo_CNewCasesHandler::kCommandId, enabled), "&New Cases...");
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(child->DoCommand(zo_CNewCasesHandler::kCommandId));
    // Two pasted cases and three new ones make five. The Undo below goes back to two and not to
    // zero, because the paste is a step of its own.
    EXPECT_EQ(target.GetCaseCount(), 5);
    EXPECT_EQ(MenuText(app, *child, kUndo, enabled), "&Undo New Cases");
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(target.GetCaseCount(), 2);

    // A picture on the clipboard becomes the selected cases' icon; Undo gives them back their own.
    const zan_CIcon before = target.GetAppearances().GetCaseIcon(0);
    QImage picture(20, 12, QImage::Format_ARGB32);
    picture.fill(QColor(0, 0, 255));
    // As other programs offer pictures: a PNG image.
    QApplication::clipboard()->setText("no picture");
    EXPECT_EQ(MenuText(app, *child, zo_CPasteCaseIconHandler::kCommandId, enabled), "&Paste As Case Icon");
    EXPECT_FALSE(enabled);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open before the image is saved into it, and the format is named because
    // a buffer has no file suffix to tell it from.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    auto* offered = new QMimeData;
    offered->setData("image/png", png);
    // The clipboard takes ownership of the QMimeData, so the test does not delete it.
    QApplication::clipboard()->setMimeData(offered);
    EXPECT_EQ(MenuText(app, *child, zo_CPasteCaseIconHandler::kCommandId, enabled), "&Paste As Case Icon");
    EXPECT_TRUE(enabled);
    ASSERT_TRUE(child->DoCommand(zo_CPasteCaseIconHandler::kCommandId));
    // The picture is 20 by 12 pixels, yet the icon made from it has the size 32: the paste fits
    // the picture to an icon and does not keep its measures.
    EXPECT_EQ(target.GetAppearances().GetCaseIcon(0).GetPixelSize(), 32);
    EXPECT_GE(target.GetAppearances().GetCaseIcon(0).GetRep()->mId, 65537u);
    EXPECT_EQ(MenuText(app, *child, kUndo, enabled), "&Undo Paste Case Icon");
    ASSERT_TRUE(child->DoCommand(kUndo));
    EXPECT_EQ(target.GetAppearances().GetCaseIcon(0).GetRep()->mId, before.GetRep()->mId);
}
