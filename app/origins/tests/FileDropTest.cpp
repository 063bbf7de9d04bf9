// Files and internet shortcuts dropped on the page and on a collection, through real Qt drop events.
#include "ImportDocumentTestSupport.h"
#include "LocalHttpServer.h"

#include "app/collections/zo_CCollectionFrame.h"
#include "app/origins/zo_CInternetImportOrigin.h"
#include "app/origins/zo_CTextFileImportOrigin.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

using Table = std::vector<std::vector<std::string>>;

class FileDropTest : public origintest::CImportDocumentTest {
protected:
    bool DropFile(const std::string& iPath, QPoint iPoint) {
        QMimeData data;
        data.setData("text/uri-list", QByteArray::fromStdString("file://" + iPath + "\r\n"));
        QDragEnterEvent enter(iPoint, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mView, &enter);
        QDropEvent drop(QPointF(iPoint), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mView, &drop);
        return enter.isAccepted() && drop.isAccepted();
    }
    zo_CCollectionFrame* Frame(std::size_t iIndex) {
        auto& frames = mView.GetFrames().GetFrames();
        return iIndex < frames.size() ? dynamic_cast<zo_CCollectionFrame*>(frames[iIndex].get()) : nullptr;
    }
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
    EXPECT_EQ(NameOf(content->GetCollection()), "weights");
    EXPECT_EQ(origintest::Rows(content->GetCollection()), (Table{{"Ann", "50"}}));
    EXPECT_NE(dynamic_cast<zo_CTextFileImportOrigin*>(&content->GetOrigin()), nullptr);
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
    EXPECT_NE(dynamic_cast<zo_CInternetImportOrigin*>(&content->GetOrigin()), nullptr);

    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(mDocument.GetComponentCount(), 0);

    // A shortcut without a location is imported as a text file.
    EXPECT_TRUE(DropFile(File("empty.url", "[InternetShortcut]\r\nName=x\r\n"), QPoint(100, 80)));
    ASSERT_EQ(mDocument.GetComponentCount(), 1);
    EXPECT_NE(dynamic_cast<zo_CTextFileImportOrigin*>(&Content()->GetOrigin()), nullptr);
    server.Stop();
}

} // namespace
