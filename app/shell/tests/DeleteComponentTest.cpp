// Deleting a component and its frame as one undo step.
#include "ComponentTestKinds.h"

#include "app/shell/menus/zo_CDeleteComponentHandler.h"

#include <gtest/gtest.h>

using namespace comptest;

namespace {

// The tests drive the handler as the menu would: a helper asks it for the item's text or sends it
// the command, and the results are then read from the page, the document and its history. The
// handler member takes mDocument and mPage from CDocumentFixture, which as a base class is built
// before it and destroyed after it.
class DeleteComponent : public testing::Test, public CDocumentFixture {
protected:
    zo_CDeleteComponentHandler mHandler{&mDocument, mDocument, mPage};

    zan_CString ItemText() {
        zan_CString text;
        EXPECT_TRUE(mHandler.GetItemText(mHandler.IsEnabled(), text));
        return text;
    }
    // Expects DoIt to report the command as handled even when nothing can be deleted, so tests of
    // both outcomes can share it.
    void Delete() {
        zan_CMenuEvent event = MenuEvent(zo_CDeleteComponentHandler::kCommandId);
        EXPECT_TRUE(mHandler.DoIt(event));
    }
    zan_CString UndoText() {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return undo;
    }
};

} // namespace

TEST_F(DeleteComponent, TheItemNamesTheCurrentComponent) {
    EXPECT_FALSE(mHandler.IsEnabled());
    EXPECT_EQ(ItemText(), zan_CString("&Delete Object"));
    CGraph& graph = Add<CGraph>();
    zan_CComponentFrame& frame = Frame(graph, zan_SRect(10, 10, 310, 255));
    mPage.SetCurrentFrame(&frame);
    EXPECT_TRUE(mHandler.IsEnabled());
    EXPECT_EQ(ItemText(), zan_CString("&Delete Graph"));
}

TEST_F(DeleteComponent, ACollectionFeedingATableComesBackInOneUndo) {
    CCollection& collection = Add<CCollection>("People");
    CTable& table = Add<CTable>();
    // The table refers to the collection before the delete, so the undo has a link from another
    // component to restore as well as the collection and its frame.
    table.SetSourceRef(collection.GetReference());
    Frame(table, zan_SRect(400, 10, 700, 255));
    zan_CComponentFrame& frame = Frame(collection, zan_SRect(30, 40, 130, 140));
    const std::uint32_t key = collection.GetKey();
    mPage.SetCurrentFrame(&frame);
    ASSERT_EQ(mPage.GetFirstSelectedFrame(), &frame);

    Delete();
    EXPECT_EQ(mDocument.GetComponent(key), nullptr);
    EXPECT_EQ(mPage.GetFrameCount(), 1);
    EXPECT_TRUE(table.Content().GetSourceRef().IsEmpty());
    EXPECT_EQ(table.GetSourceNode(), nullptr);
    EXPECT_EQ(UndoText(), zan_CString("&Undo Delete Collection"));

    mDocument.mHistory.Undo();
    // An empty undo list after a single Undo shows that component, frame and table link were all
    // recorded as one entry.
    EXPECT_FALSE(mDocument.mHistory.CanUndo()); // one step
    // The collection is looked up again by its key, and nothing after the delete goes through the
    // earlier references to it or its frame. The frame at least is a new object after an undo.
    auto* back = dynamic_cast<CCollection*>(mDocument.GetComponent(key));
    ASSERT_NE(back, nullptr);
    zan_CString name;
    back->GetName(name);
    EXPECT_EQ(name, zan_CString("People"));
    EXPECT_EQ(table.Content().GetSourceRef(), back->GetReference());
    EXPECT_EQ(table.GetSourceNode(), &back->Collection());
    ASSERT_EQ(mPage.GetFrameCount(), 2);
    zan_CComponentFrame* restored = mPage.GetCurrentFrame();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetContainerEntry(), back);
    EXPECT_EQ(restored->GetFrameRect(), zan_SRect(30, 40, 130, 140));

    // Redo deletes again, destroying the frame the undo made.
    mDocument.mHistory.Redo();
    EXPECT_EQ(mDocument.GetComponent(key), nullptr);
    EXPECT_EQ(mPage.GetFrameCount(), 1);
    EXPECT_TRUE(table.Content().GetSourceRef().IsEmpty());
}

TEST_F(DeleteComponent, ACurrentFrameWithoutSelectionDeletesNothing) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentFrame& frame = Frame(graph, zan_SRect(10, 10, 310, 255));
    mPage.SetCurrentFrame(&frame);
    // The frame stays current but is no longer selected, which tells the two states apart: DoIt
    // must act on the selection and leave both the page and the history untouched.
    mPage.DeselectAllFrames();
    Delete();
    EXPECT_EQ(mPage.GetFrameCount(), 1);
    EXPECT_FALSE(mDocument.mHistory.CanUndo());
}

TEST_F(DeleteComponent, TheHistoryDestroysAComponentItStillHolds) {
    CGraph& graph = Add<CGraph>();
    zan_CComponentFrame& frame = Frame(graph, zan_SRect(10, 10, 310, 255));
    mPage.SetCurrentFrame(&frame);
    struct CDeath : zan_MReceiver {
        bool mDied = false;
        void ReceiveNotification(zan_CNotification&) override { mDied = true; }
    } death;
    death.ListenTo(graph, zan_kNotifierDyingCode);
    Delete();
    // Delete only moves the component into the history, which needs it for an undo. The dying
    // notification may therefore come only when DisposeAll drops the entry.
    EXPECT_FALSE(death.mDied);
    mDocument.mHistory.DisposeAll();
    EXPECT_TRUE(death.mDied);
}
