// Files and internet shortcuts dropped on the page and on a collection, through real Qt drop events.
#include "ImportDocumentTestSupport.h"
#include "LocalHttpServer.h"

#include "app/collections/zo_CCollectionFrame.h"
#include "app/origins/zo_CInternetImportOrigin.h"
#include "app/origins/zo_CTextFileImportOrigin.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

using Table = std::vector<std::vector<std::string>>;

// Drops files either on the view of the fixture's own document, where each becomes a new
// collection, or on the view of a started program, where a collection's frame may lie under the
// drop. The kind of origin the content ends up with tells which way the data came in.
class FileDropTest : public origintest::CImportDocumentTest {
protected:
    bool DropFile(const std::string& iPath, QPoint iPoint) { return DropFileOn(mView, iPath, iPoint); }
    // Takes the view as an argument so that the program's own view can be used as well. As with
    // dropped text, the enter comes before the drop, and both must be accepted for a true result.
    static bool DropFileOn(QWidget& ioView, const std::string& iPath, QPoint iPoint) {
        QMimeData data;
        data.setData("text/uri-list", QByteArray::fromStdString("file://" + iPath + "\r\n"));
        QDragEnterEvent enter(iPoint, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&ioView, &enter);
        QDropEvent drop(QPointF(iPoint), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&ioView, &drop);
        return enter.isAccepted() && drop.isAccepted();
    }
    // An index past the last frame and a frame of another kind both give null.
    zo_CCollectionFrame* Frame(std::size_t iIndex) {
        auto& frames = mView.GetFrames().GetFrames();
        return iIndex < frames.size() ? dynamic_cast<zo_CCollectionFrame*>(frames[iIndex].get()) : nullptr;
    }
    // Looks at the document's first component only, which is enough because these tests keep one
    // collection at a time.
    zo_CCollectionContent* Content() {
        auto* component = dynamic_cast<zo_CCollectionComponent*>(mDocument.FirstComponent());
        return component != nullptr ? component->GetCollectionContent() : nullptr;
    }
};

TEST_F(FileDropTest, ADroppedFileBecomesACollectionNamedAfterItAndOneUndoRemovesIt) {
    ASSERT_TRUE(DropFile(File("weights.csv", "Name,Kg\nAnn,50\n"), QPoint(100, 80)));
    ASSERT_EQ(mDocument.GetComponentCount(), 1);
    zo_CCollectionFrame* frame = Frame(0);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsCollapsed());
    zo_CCollectionContent* content = Content();
    ASSERT_NE(content, nullptr);
    // The name is the file's name without its extension: weights.csv gives "weights".
    EXPECT_EQ(NameOf(content->GetCollection()), "weights");
    EXPECT_EQ(origintest::Rows(content->GetCollection()), (Table{{"Ann", "50"}}));
    EXPECT_NE(dynamic_cast<zo_CTextFileImportOrigin*>(&content->GetOrigin()), nullptr);
    // One undo removes the component along with its cases, and nothing is left to undo. Making the
    // collection and filling it are therefore one step.
    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());

    // A file without data: the drop is taken, but no collection stays and the history is as before.
    EXPECT_TRUE(DropFile(File("none.txt", ""), QPoint(100, 80)));
    EXPECT_EQ(mDocument.GetComponentCount(), 0);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
}

TEST_F(FileDropTest, ADroppedShortcutImportsItsLocationAndAShortcutWithoutOneIsReadAsText) {
    origintest::CLocalHttpServer server;
    // The local server holds the table that the shortcut will point to, so the test needs no
    // outside network.
    server.Answer("/heights.txt", {200, "", "Name\tHeight\r\nAnn\t150\r\n"});
    server.Start();
    const std::string shortcut =
        File("heights.url", "[InternetShortcut]\r\nURL=" + server.Url("/heights.txt") + "\r\n");
    ASSERT_TRUE(DropFile(shortcut, QPoint(100, 80)));
    ASSERT_EQ(mDocument.GetComponentCount(), 1);
    ASSERT_NE(Frame(0), nullptr);
    zo_CCollectionContent* content = Content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(NameOf(content->GetCollection()), "heights");
    EXPECT_EQ(origintest::Rows(content->GetCollection()), (Table{{"Ann", "150"}}));
    // An internet origin proves that the table was fetched from the shortcut's location; the text
    // of the shortcut itself would have left a text file origin.
    EXPECT_NE(dynamic_cast<zo_CInternetImportOrigin*>(&content->GetOrigin()), nullptr);

    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 0);

    // A shortcut without a location is imported as a text file.
    EXPECT_TRUE(DropFile(File("empty.url", "[InternetShortcut]\r\nName=x\r\n"), QPoint(100, 80)));
    ASSERT_EQ(mDocument.GetComponentCount(), 1);
    // The same extension ends in the other origin here, because the file has no URL line to
    // follow.
    EXPECT_NE(dynamic_cast<zo_CTextFileImportOrigin*>(&Content()->GetOrigin()), nullptr);
    server.Stop();
}

TEST_F(FileDropTest, AFileDroppedOnACollectionsFrameInTheProgramImportsIntoThatCollection) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    app.GetMainFrame()->show();
    zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    CLoomfieldView& view = *child->GetView();
    CLoomfieldDoc& document = child->GetDocument();
    // The collection has to be there before the drop, since this test is about filling an existing
    // one.
    ASSERT_TRUE(child->DoCommand(38952)); // Insert > Collection
    ASSERT_EQ(view.GetFrames().GetFrameCount(), 1);
    auto* frame = dynamic_cast<zo_CCollectionFrame*>(view.GetFrames().GetFrames()[0].get());
    ASSERT_NE(frame, nullptr);
    zo_CCollectionContent& content = *frame->GetContent();
    // The origin's address is kept so that the undo can be checked to bring back this very object
    // and not merely one of the same kind.
    zo_CCollectionOrigin* before = &content.GetOrigin();
    // Waiting events and a repaint are run through first, so that the frame's rectangle is asked
    // for once the page has been shown.
    QCoreApplication::processEvents();
    view.repaint();
    zan_SRect bounds;
    frame->GetFrame(bounds);
    // The middle of the frame's rectangle, so the drop surely lands on the collection and not on
    // the free page beside it.
    const QPoint inside(static_cast<int>((bounds.left + bounds.right) / 2),
                        static_cast<int>((bounds.top + bounds.bottom) / 2));
    // Empties the history of the insertion. Only then does the later check, that nothing is left
    // to undo after one Undo, prove that the drop added a single step.
    document.GetUndoHistory()->DisposeAll();

    ASSERT_TRUE(DropFileOn(view, File("heights.txt", "Name\tHeight\nAnn\t150\nBob\t162\n"), inside));
    EXPECT_EQ(document.GetComponentCount(), 1) << "into the collection under the drop, not a new one";
    EXPECT_EQ(origintest::Rows(content.GetCollection()), (Table{{"Ann", "150"}, {"Bob", "162"}}));
    EXPECT_NE(dynamic_cast<zo_CTextFileImportOrigin*>(&content.GetOrigin()), nullptr);
    // The undo goes through the program's menu command and must take back both the cases and the
    // origin.
    ASSERT_TRUE(child->DoCommand(57643)); // Edit > Undo
    EXPECT_EQ(content.GetCollection().GetCaseCount(), 0);
    EXPECT_EQ(&content.GetOrigin(), before);
    EXPECT_FALSE(document.GetUndoHistory()->CanUndo());

    // A file of another kind is refused there with the message, and nothing changes.
    mAlerts.clear();
    (void)DropFileOn(view, File("picture.png", "not a table"), inside);
    // The earlier undo left the collection empty, so a count of 0 shows that the refused file
    // brought nothing in. Whether the drop was accepted is left open; the single alert is what
    // counts.
    EXPECT_EQ(document.GetComponentCount(), 1);
    EXPECT_EQ(content.GetCollection().GetCaseCount(), 0);
    EXPECT_EQ(mAlerts.size(), 1u);
}

} // namespace
