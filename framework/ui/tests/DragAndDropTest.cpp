// Tests of dragging and dropping: the drop handler, droppable and draggable views, undo grouping, the
// drop descriptor tests, the file list and the toolkit clipboard client.
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/tests/UndoTestSupport.h"

#include "framework/core/zan_CDragDescriptor.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/ui/mfc/zan_mfc_CInterchangeClient.h"
#include "framework/ui/mfc/zan_mfc_CInterchangePlatform.h"
#include "framework/ui/trackers/zan_CDropFileList.h"
#include "framework/ui/trackers/zan_CDropHandler.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "framework/ui/views/zan_CPictureFormatData.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_MDraggableView.h"
#include "framework/ui/trackers/zan_MDroppableView.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CWnd.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using interchangetest::FakeClient;
using undotest::Document;
using undotest::Log;
using undotest::LoggingCommand;

// Runs drags and drops without a real pointer: fake clients hand items to the drop handler, views
// and commands log what is done to them, and the tests compare those logs and the undo history.
// Page supplies a frame with two drop targets, and LoopPlatform replaces the system's drag loop,
// so that a source's TrackDrag and a target's Drop run inside one call. Further tests exchange
// MIME data with the toolkit, and one compares painted pixels. Command logs are declared before
// the document, and the document before the page, so that what is destroyed first can still reach
// what it uses.
constexpr std::uint32_t kNameFormat = zan_FourCC("TNam");

/// A droppable view that accepts `TNam` and logs every step; each dropped item posts a command named
/// by the item's bytes, and the item "throw" throws.
class DropView : public zan_CView, public zan_MDroppableView {
public:
    // The log, the document and the command log are borrowed and must outlive the view. Document
    // and command log go together: without a document no drop makes a command.
    DropView(zan_CSuperView* iSuper, const zan_SRect& iFrame, std::string iName,
             std::vector<std::string>& ioLog, Document* iDocument = nullptr, Log* iCommandLog = nullptr)
        : zan_CView(iSuper, iFrame, 0), mName(std::move(iName)), mLog(&ioLog), mDocument(iDocument),
          mCommandLog(iCommandLog) {}
    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override { oFormats = {kNameFormat}; }
    std::uint32_t DragEnter(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override {
        // Logged before the base class runs, so the feedback calls the base makes appear after the
        // step that caused them. DragWithin and DragLeave keep the same order.
        mLog->push_back(mName + " enter");
        return zan_MDroppableView::DragEnter(ioClient, iPoint);
    }
    std::uint32_t DragWithin(zan_CDragClient& ioClient, const zan_SPoint& iPoint) override {
        mLog->push_back(mName + " within");
        return zan_MDroppableView::DragWithin(ioClient, iPoint);
    }
    void DragLeave(zan_CDragClient& ioClient) override {
        mLog->push_back(mName + " leave");
        zan_MDroppableView::DragLeave(ioClient);
    }
    // Always true, so each move within the view hides the feedback and shows it at the new point,
    // which makes the pairs visible in the log.
    bool FeedbackChanged(const zan_SPoint&) override { return true; }
    void ShowFeedback(zan_CDragClient&, const zan_SPoint& iPoint) override {
        // The horizontal position alone tells the points of these tests apart.
        mLog->push_back(mName + " show " + std::to_string(static_cast<int>(iPoint.h)));
    }
    void HideFeedback(zan_CDragClient&, const zan_SPoint& iPoint) override {
        mLog->push_back(mName + " hide " + std::to_string(static_cast<int>(iPoint.h)));
    }
    std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                    const zan_CStorageSpec&) override {
        // The item's whole readable content is the name, with no terminator or length before it.
        std::string name(static_cast<std::size_t>(ioStream.GetSink().GetReadableCount()), '\0');
        ioStream.ReadBytes(name.data(), static_cast<std::int32_t>(name.size()));
        if (name == "throw")
            throw std::runtime_error("bad drop");
        // A null command is a valid answer: the item is taken but nothing is posted.
        if (name == "none" || mDocument == nullptr)
            return nullptr;
        auto command = std::make_unique<LoggingCommand>(mDocument, *mCommandLog, name);
        // The lambda runs while the command is being done, that is, inside the handler's Drop. The
        // view must have been made with new, and nothing may use it afterwards.
        if (mGoesWithItsDrop)
            command->mOnDo = [this] { delete this; };
        return command;
    }
    zan_MCommandOwner* GetCommandOwner() const override { return mDocument; }
    std::string mName;
    std::vector<std::string>* mLog;
    Document* mDocument;
    Log* mCommandLog;
    bool mGoesWithItsDrop = false; // the command of a dropped item deletes the view
};

/// A frame 0..300 x 0..100 with droppable views A (0..100) and B (100..200) and a plain view at 200..300.
struct Page {
    explicit Page(Document* iDocument = nullptr, Log* iCommandLog = nullptr)
        : frame(nullptr, zan_SRect(0, 0, 300, 100)) {
        // The frame is given as the superview and Page deletes none of these views itself, so a
        // view can delete itself during a test.
        a = new DropView(&frame, zan_SRect(0, 0, 100, 100), "A", log, iDocument, iCommandLog);
        b = new DropView(&frame, zan_SRect(100, 0, 200, 100), "B", log, iDocument, iCommandLog);
        (void)new zan_CView(&frame, zan_SRect(200, 0, 300, 100), 0);
    }
    // Declared before the frame: members are destroyed in reverse order, so the views can still
    // reach the log while the frame goes.
    std::vector<std::string> log;
    zan_CFrameView frame;
    // Dangles once a drop has deleted the view through mGoesWithItsDrop.
    DropView* a;
    DropView* b;
};

} // namespace

// One drag passes over A, then B, then the plain view, and the single log at the end proves the
// order of all the steps.
TEST(DropHandler, LeavesTheOldTargetBeforeEnteringTheNewAndPairsFeedback) {
    Page page;
    zan_CDropHandler handler(page.frame);
    FakeClient client;
    client.Add(kNameFormat, "x");
    EXPECT_EQ(handler.DragEnter(client, {10, 10}), zan_kDropEffectCopy);
    EXPECT_EQ(handler.DragWithin(client, {20, 10}), zan_kDropEffectCopy);
    // The point crosses from A, which ends at 100, into B in one move, so this call must both
    // leave and enter.
    EXPECT_EQ(handler.DragWithin(client, {150, 10}), zan_kDropEffectCopy);
    EXPECT_EQ(handler.GetCurrentTarget(), page.b);
    EXPECT_EQ(handler.DragWithin(client, {250, 10}), 0u); // the plain view accepts nothing
    EXPECT_EQ(handler.GetCurrentTarget(), nullptr);
    // A second move over the plain view has no target to leave and must add nothing to the log.
    EXPECT_EQ(handler.DragWithin(client, {260, 10}), 0u);
    // Feedback is hidden at the point where it was last shown, not at the pointer: A shows at 20
    // and hides at 20 although the pointer is already at 150.
    EXPECT_EQ(page.log, (std::vector<std::string>{"A enter", "A show 10", "A within", "A hide 10",
                                                  "A show 20", "A leave", "A hide 20", "B enter",
                                                  "B show 150", "B leave", "B hide 150"}))
        << "B is entered after A is left: the handler leaves first";
}

// Three drags over A, which would accept the format: one with no items, one with the wrong format
// and one with a single wrong item among two.
TEST(DropHandler, FormatsNobodyAcceptsAndEmptyDragsFindNoTarget) {
    Page page;
    zan_CDropHandler handler(page.frame);
    FakeClient empty;
    EXPECT_EQ(handler.DragEnter(empty, {10, 10}), 0u);
    FakeClient other;
    other.Add(zan_kTextFormat, "x");
    EXPECT_EQ(handler.DragEnter(other, {10, 10}), 0u);
    FakeClient mixed; // every item must offer an accepted format
    mixed.Add(kNameFormat, "x");
    mixed.Add(zan_kTextFormat, "y");
    EXPECT_EQ(handler.DragEnter(mixed, {10, 10}), 0u);
    // The views were not even entered, so the formats are checked before a target hears of the
    // drag.
    EXPECT_TRUE(page.log.empty());
}

TEST(DropHandler, ADropThatThrowsAnswersNothingAndHidesTheFeedback) {
    Page page;
    zan_CDropHandler handler(page.frame);
    FakeClient client;
    client.Add(kNameFormat, "throw");
    client.SetDropEffect(zan_kDropEffectCopy);
    (void)handler.DragEnter(client, {10, 10});
    (void)handler.DragWithin(client, {30, 10});
    // The exception from CreateDropCommand does not leave Drop; the caller sees it as no effect.
    EXPECT_EQ(handler.Drop(client, {40, 10}), 0u);
    EXPECT_EQ(handler.GetCurrentTarget(), nullptr);
    // A drop takes the feedback down without a leave step. It is hidden at 30, where it was last
    // shown, not at the drop point 40.
    const std::vector<std::string> expected{"A enter",   "A show 10", "A within",
                                            "A hide 10", "A show 30", "A hide 30"};
    EXPECT_EQ(page.log, expected);
}

// The three drops share one history, so the command log grows through the test and each expected
// text contains the one before.
TEST(DropHandler, AMultiItemDropIsOneUndoStepAndADropOfNothingLeavesNoGroup) {
    Log commands; // outlives the document, whose history logs into it
    Document document;
    Page page(&document, &commands);
    zan_CDropHandler handler(page.frame);
    FakeClient two;
    two.Add(kNameFormat, "P");
    two.Add(kNameFormat, "Q");
    two.SetDropEffect(zan_kDropEffectCopy);
    (void)handler.DragEnter(two, {10, 10});
    EXPECT_EQ(handler.Drop(two, {10, 10}), zan_kDropEffectCopy);
    // In the log + marks a command done, - one undone, x one deleted and ^ one redone.
    EXPECT_EQ(commands.Text(), "+P +Q");
    ASSERT_TRUE(document.mHistory->CanUndo());
    document.mHistory->Undo();
    // One Undo takes back both items, the last one first, so the handler grouped them into a
    // single step.
    EXPECT_EQ(commands.Text(), "+P +Q -Q -P");
    EXPECT_FALSE(document.mHistory->CanUndo());

    FakeClient nothing;
    nothing.Add(kNameFormat, "none");
    // Two items, so the handler has a reason to group, yet neither posts a command. An empty group
    // left behind would show as an undo step that does nothing.
    nothing.Add(kNameFormat, "none");
    (void)handler.DragEnter(nothing, {10, 10});
    (void)handler.Drop(nothing, {10, 10});
    EXPECT_FALSE(document.mHistory->CanUndo());
    EXPECT_EQ(document.mHistory->CountOpenGroupActions(), 0);

    // A failing item ends the drop; what the items before it did stays as one step.
    FakeClient failing;
    failing.Add(kNameFormat, "R");
    failing.Add(kNameFormat, "throw");
    (void)handler.DragEnter(failing, {10, 10});
    EXPECT_EQ(handler.Drop(failing, {10, 10}), 0u);
    // The undone Q and P are deleted because new work cuts the redo tail. R was done before the
    // second item threw, which itself leaves no entry.
    EXPECT_EQ(commands.Text(), "+P +Q -Q -P xQ xP +R");
    EXPECT_EQ(document.mHistory->CountOpenGroupActions(), 0);
    // Undoing R alone shows that the group was closed in spite of the exception and that R stayed
    // a normal step.
    document.mHistory->Undo();
    EXPECT_EQ(commands.Text(), "+P +Q -Q -P xQ xP +R -R");
}

// The first item's command deletes view A while the handler is still inside Drop, so the handler
// must notice the loss before it hides feedback, offers the next item or closes the undo group.
TEST(DropHandler, ATargetDeletedByTheCommandOfItsOwnDropIsNotTouchedAgain) {
    struct Case {
        std::vector<std::string> items;
        std::string label;
    };
    // With one item the handler still has to finish the drop after the deletion; with two it must
    // also skip Q. Both cases expect the same log.
    const std::vector<Case> cases{{{"P"}, "one item"}, {{"P", "Q"}, "two items: Q has no target left"}};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.label);
        Log commands;
        Document document;
        Page page(&document, &commands);
        zan_CDropHandler handler(page.frame);
        page.a->mGoesWithItsDrop = true;
        FakeClient client;
        for (const std::string& item : one.items)
            client.Add(kNameFormat, item);
        client.SetDropEffect(zan_kDropEffectCopy);
        (void)handler.DragEnter(client, {10, 10});
        (void)handler.DragWithin(client, {30, 10});
        EXPECT_EQ(handler.Drop(client, {30, 10}), zan_kDropEffectCopy);
        EXPECT_EQ(handler.GetCurrentTarget(), nullptr);
        // page.a dangles by now, so the frame is asked instead: at A's old place it finds nothing
        // but itself.
        EXPECT_EQ(page.frame.ViewAt(zan_SPoint(10, 10), true), &page.frame) << "A is gone";
        // Q must not appear in the second case, and the drop still answers copy because P was
        // done.
        EXPECT_EQ(commands.Text(), "+P");
        EXPECT_EQ(document.mHistory->CountOpenGroupActions(), 0) << "the drop's group is closed";
        ASSERT_TRUE(document.mHistory->CanUndo());
        document.mHistory->Undo();
        // The undo works without the view, since the command belongs to the history and the
        // document.
        EXPECT_EQ(commands.Text(), "+P -P");
        EXPECT_FALSE(document.mHistory->CanUndo()) << "the drop is one undo step";
    }
}

TEST(DroppableView, DescriptorTestsBelieveOnlyDragsFromThisProgram) {
    Page page;
    zan_CDragDescriptor sent(0);
    // The descriptor is filled by A and packed into an item, which makes the client look like a
    // drag that started in A.
    page.a->FillDropDescriptor(sent);
    const zan_CDragDescriptor::Bytes bytes = sent.Pack();
    FakeClient client;
    client.Add(zan_kDragDescriptorFormat, std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(page.a->IsDragFromSameView(client));
    // B shares A's frame but not its identity, so the frame test holds and the view test below
    // fails.
    EXPECT_TRUE(page.b->IsDragFromSameFrame(client));
    EXPECT_FALSE(page.b->IsDragFromSameView(client));
    EXPECT_FALSE(page.a->IsDragOfSameObject(client)); // no object key outside component frames
    // The bytes stay the same and only the origin changes, so the refusal can come from nothing
    // else.
    client.mFromThisProgram = false;
    EXPECT_FALSE(page.a->IsDragFromSameView(client)) << "equal identities from another program never match";
    FakeClient shortDescriptor;
    // The client still counts as this program's own, so a descriptor cut to 39 bytes must be
    // refused for its length.
    shortDescriptor.Add(zan_kDragDescriptorFormat, std::string(bytes.begin(), bytes.begin() + 39));
    EXPECT_FALSE(page.a->IsDragFromSameView(shortDescriptor));
}

namespace {

/// A platform whose drag loop hands the offered items to a receiving handler and answers an effect.
class LoopPlatform : public zan_MInterchangePlatform {
public:
    // The platform installs itself for the whole program and its destructor clears the entry
    // rather than restoring an earlier one, so only one may live at a time.
    LoopPlatform() { zan_SetInterchangePlatform(this); }
    ~LoopPlatform() override { zan_SetInterchangePlatform(nullptr); }
    std::unique_ptr<zan_CInterchangeClient> NewClipboardClient() override { return nullptr; }
    void PutOnClipboard(std::vector<zan_SInterchangeItem>) override {}
    bool DetectDrag(const zan_CMouseEvent&) override { return mDetect; }
    std::uint32_t DoDragDrop(zan_CInterchangeSource& ioSource, const zan_CMouseEvent&, const zan_CDragImage*,
                             std::uint32_t iAllowed) override {
        mAllowed = iAllowed;
        // Cleared before the throw, so after a failed loop the list is empty instead of showing
        // the previous drag.
        mOffered.clear();
        if (mThrows)
            throw std::runtime_error("drag loop failed");
        FakeClient client;
        for (const zan_SInterchangeItem& item : ioSource.GetItems()) {
            mOffered.push_back(item.formatCode);
            // All formats go to item 0: the source offers one item in several formats, not several
            // items.
            client.Set(0, item.formatCode, std::string(item.medium.bytes.begin(), item.medium.bytes.end()));
        }
        // The target sees the same effect that the loop answers to the source.
        client.SetDropEffect(mEffect);
        // The point lies in view A of a Page, so a handler for that page drops there. Whatever
        // Drop answers, the loop still returns mEffect.
        if (mTarget != nullptr) {
            (void)mTarget->DragEnter(client, {10, 10});
            (void)mTarget->Drop(client, {10, 10});
        }
        return mEffect;
    }
    // False plays a press that never becomes a drag.
    bool mDetect = true;
    bool mThrows = false;
    std::uint32_t mEffect = zan_kDropEffectCopy;
    std::uint32_t mAllowed = 0;
    std::vector<std::uint32_t> mOffered;
    // Null means the drag is released over no target.
    zan_CDropHandler* mTarget = nullptr;
};

/// A draggable view offering `TNam` (its name) and an empty `Zbit`; a move posts "move".
class DragView : public zan_CView, public zan_MDraggableView {
public:
    // The view takes the place of the page's plain view, clear of the drop targets A and B.
    DragView(zan_CSuperView* iSuper, Document& ioDocument, Log& ioLog)
        : zan_CView(iSuper, zan_SRect(200, 0, 300, 100), 0), mDocument(&ioDocument), mLog(&ioLog) {}
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override {
        oFormats = {kNameFormat, zan_kBitmapFormat};
    }
    void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) override {
        // Nothing is written for the bitmap format, so the source ends up with an empty item for
        // it.
        if (iSpec.GetFormatCode() == kNameFormat)
            ioStream.WriteBytes(mName.data(), static_cast<std::int32_t>(mName.size()));
    }
    zan_MCommandOwner* GetCommandOwner() const override { return mDocument; }
    // Posted by the source after a drag that ended as a move, in addition to the command of the
    // target.
    std::unique_ptr<zan_CCommand> CreateMoveCommand(zan_CInterchangeSource&, std::uint32_t) override {
        return std::make_unique<LoggingCommand>(mDocument, *mLog, "move");
    }
    // The name is also the dragged data, so it decides what DropView does: "none" makes the target
    // post nothing.
    std::string mName = "N";
    Document* mDocument;
    Log* mLog;
};

zan_CMouseEvent PressAt(double iH, double iV) {
    zan_win_SMessage message;
    message.message = 0x0201; // left button down
    message.wParam = 0x0001;
    // A mouse message packs the vertical position into the high 16 bits and the horizontal one
    // into the low 16: (250, 12) gives 12 * 65536 + 250 = 786682. The positions must not be
    // negative, as a negative horizontal one would spill into the high half.
    message.lParam = static_cast<std::intptr_t>((static_cast<int>(iV) << 16) | static_cast<int>(iH));
    return zan_CMouseEvent(1, message, nullptr, 1);
}

} // namespace

// Source, target and history meet here: TrackDrag runs the loop, the loop drops on A, and the
// source then adds its own command, all of which must form one undo step.
TEST(Draggable, ADragOffersItsDataOnceAndAMoveUndoesWithTheDropInOneStep) {
    Log commands; // outlives the document, whose history logs into it
    Document document;
    Page page(&document, &commands);
    auto* source = new DragView(&page.frame, document, commands);
    source->mName = "D";
    zan_CDropHandler handler(page.frame);
    LoopPlatform platform;
    platform.mTarget = &handler;
    platform.mEffect = zan_kDropEffectMove;

    EXPECT_EQ(source->TrackDrag(PressAt(250, 10)), zan_kDropEffectMove);
    // The empty bitmap is not offered.
    EXPECT_EQ(platform.mOffered, (std::vector<std::uint32_t>{kNameFormat, zan_kDragDescriptorFormat}));
    // The view allows only a copy while the loop answers a move; the source acts on the answer.
    EXPECT_EQ(platform.mAllowed, zan_kDropEffectCopy);
    // The target's command comes first, as the drop happens inside the loop and the move is posted
    // after it returns.
    EXPECT_EQ(commands.Text(), "+D +move");
    document.mHistory->Undo();
    // One Undo takes back the move and then the drop, so the source's group encloses the one of
    // the handler.
    EXPECT_EQ(commands.Text(), "+D +move -move -D");
    EXPECT_FALSE(document.mHistory->CanUndo());

    // A cancelled drag posts nothing and leaves no group; no gesture, no drag.
    platform.mTarget = nullptr;
    // With no target and no effect the loop still runs, but neither side has anything to post.
    platform.mEffect = zan_kDropEffectNone;
    EXPECT_EQ(source->TrackDrag(PressAt(250, 10)), 0u);
    EXPECT_EQ(document.mHistory->CountOpenGroupActions(), 0);
    platform.mDetect = false;
    // Cleared by hand because the loop would clear and fill the list itself; staying empty proves
    // that the loop was not entered.
    platform.mOffered.clear();
    EXPECT_EQ(source->TrackDrag(PressAt(250, 10)), 0u);
    EXPECT_TRUE(platform.mOffered.empty());
    EXPECT_FALSE(document.mHistory->CanUndo());
    // A failing drag loop leaves no undo group open.
    platform.mDetect = true;
    platform.mThrows = true;
    // Unlike an exception in a drop, this one reaches the caller, and the group opened for the
    // drag must be closed on the way out.
    EXPECT_THROW((void)source->TrackDrag(PressAt(250, 10)), std::runtime_error);
    EXPECT_EQ(document.mHistory->CountOpenGroupActions(), 0);
}

// Opening an undo group for a drag must not by itself discard commands that wait for redo; only a
// command actually posted may do so.
TEST(Draggable, ADragThatChangesNothingKeepsWhatCanBeRedone) {
    struct Case {
        const char* label;
        bool onTarget; // released over the droppable view, whose drop of "none" posts nothing
        std::uint32_t effect;
    };
    const Case cases[] = {
        {"released over no target", false, zan_kDropEffectNone},
        {"dropped as nothing", true, zan_kDropEffectCopy},
        {"dropped as nothing, a move", true, zan_kDropEffectMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Log commands; // outlives the document, whose history logs into it
        Document document;
        Page page(&document, &commands);
        auto* source = new DragView(&page.frame, document, commands);
        // The target receives this as the item's content and makes no command, so any change in
        // the history comes from the source.
        source->mName = "none";
        zan_CDropHandler handler(page.frame);
        LoopPlatform platform;
        platform.mTarget = c.onTarget ? &handler : nullptr;
        platform.mEffect = c.effect;
        ASSERT_TRUE(undotest::PostCommand(document, commands, "A"));
        // Leaves A undone but redoable, which is the state the drag may destroy.
        document.mHistory->Undo();

        (void)source->TrackDrag(PressAt(250, 10));
        if (c.effect == zan_kDropEffectMove) {
            // The move command is the one change: it cuts the redo tail as any command does.
            EXPECT_FALSE(document.mHistory->CanRedo());
            document.mHistory->Undo();
            // A was deleted when the move was posted, so it cannot come back.
            EXPECT_NE(commands.Text().find("xA"), std::string::npos);
            // The last five characters are the last entry, the move that was just undone.
            EXPECT_EQ(commands.Text().substr(commands.Text().size() - 5), "-move");
            continue;
        }
        // No x entry: A still exists in the history, and the redo below brings it back.
        EXPECT_EQ(commands.Text(), "+A -A");
        zan_CString undoText;
        zan_CString redoText;
        document.mHistory->GetMenuTexts(undoText, redoText);
        EXPECT_STREQ(redoText.CStr(), "&Redo A");
        document.mHistory->Redo();
        EXPECT_EQ(commands.Text(), "+A -A ^A");
    }
}

TEST(Draggable, TheDescriptorNamesTheWindowFrameAndViewByTokens) {
    Log commands; // outlives the document, whose history logs into it
    Document document;
    Page page(&document, &commands);
    auto* source = new DragView(&page.frame, document, commands);
    zan_CDragDescriptor descriptor(0);
    // The descriptor is filled directly, without a drag loop, so no platform is needed.
    source->FillDragDescriptor(PressAt(250, 12), descriptor);
    EXPECT_EQ(descriptor.mFrame, page.frame.GetDragToken());
    EXPECT_EQ(descriptor.mView, source->GetDragToken());
    EXPECT_NE(descriptor.mView, page.a->GetDragToken());
    // The bit comes from the button flag that PressAt puts into the message.
    EXPECT_EQ(descriptor.mModifiers & zan_kModLeftButton, zan_kModLeftButton);
    // The start point stays in window coordinates: the view begins at 200, so its own horizontal
    // position would be 50.
    EXPECT_EQ(descriptor.mStartH, 250);
    EXPECT_EQ(descriptor.mStartV, 12);
}

TEST(DropFileList, ReadsLocalFileUrisOnly) {
    // Of the eight lines three count. The comment, the other host, the http address, the encoded
    // zero byte and the cut-off escape are skipped; %20 becomes a space, localhost counts as
    // local, and a single slash after the scheme is enough. The last line needs no line end.
    const std::string list = "# a comment\r\nfile:///home/u/a%20b.txt\r\nfile://localhost/tmp/c.dat\r\n"
                             "file://otherhost/x.txt\r\nhttp://example.org/y.txt\r\nfile:///bad%00.txt\r\n"
                             "file:///trunc%2\r\nfile:/tmp/d.htm";
    auto item = zan_MakeHandleFormatDataFromBytes(zan_kFileFormat, list.data(),
                                                  static_cast<std::uint32_t>(list.size()));
    zan_CDropFileList files(*item);
    ASSERT_EQ(files.GetCount(), 3u);
    zan_CFileSpec file;
    files.GetFileSpec(0, file);
    EXPECT_EQ(file.GetPathText().ToStdString(), "/home/u/a b.txt");
    files.GetFileSpec(1, file);
    EXPECT_EQ(file.GetPathText().ToStdString(), "/tmp/c.dat");
    files.GetFileSpec(2, file);
    EXPECT_EQ(file.GetPathText().ToStdString(), "/tmp/d.htm");
    // An index past the end empties the spec, which still held the third path.
    files.GetFileSpec(3, file);
    EXPECT_TRUE(file.GetPathText().IsEmpty());
}

TEST(ToolkitClipboard, CopiesAndPastesThroughTheClipboard) {
    zan_mfc_CInterchangePlatform platform;
    // The program keeps the address of this local object, so the entry must be cleared before the
    // test returns.
    zan_SetInterchangePlatform(&platform);
    zan_CInterchangeSource source;
    // Five bytes with a zero in the middle, to show what becomes of text after a terminator.
    auto text = zan_MakeHandleFormatDataFromBytes(zan_kTextFormat, "ab\0cd", 5);
    auto own = zan_MakeHandleFormatDataFromBytes(kNameFormat, "\x01\x02", 2);
    source.AddItem(*text);
    source.AddItem(*own);
    source.PutOnClipboard();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("application/x-veltra-TNam"));
    EXPECT_TRUE(data->hasText()) << "other programs get plain text";

    auto client = zan_NewClipboardClient();
    // Two items were added, yet they are one pasted item in two formats.
    EXPECT_EQ(client->GetItemCount(), 1);
    EXPECT_TRUE(client->IsFromThisProgram());
    zan_CInterchangeFormatData* pasted = client->GetFormatData(zan_kTextFormat, 0);
    ASSERT_NE(pasted, nullptr);
    // The text ends at its first zero byte, so "cd" does not travel.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pasted->GetData()), pasted->GetSize()), "ab");
    // A second request answers the same object, so the client keeps what it hands out and the
    // caller must not delete it.
    EXPECT_EQ(client->GetFormatData(zan_kTextFormat, 0), pasted);
    EXPECT_EQ(client->GetItemSize(kNameFormat, 0), 2u);
    EXPECT_EQ(client->GetFormatData(zan_kFileFormat, 0), nullptr);

    // Text another program put there is `Ztxt`.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("gr\xc3\xbc\xc3\x9f"));
    zan_mfc_CInterchangeClient plain;
    EXPECT_TRUE(plain.HasFormat(zan_kTextFormat, 0));
    // The text is two ASCII letters and two characters of two UTF-8 bytes each: 2 + 2 + 2 = 6,
    // with no terminator counted.
    EXPECT_EQ(plain.GetItemSize(zan_kTextFormat, 0), 6u);
    QGuiApplication::clipboard()->clear();
    zan_mfc_CInterchangeClient cleared;
    EXPECT_TRUE(cleared.IsEmpty());
    zan_SetInterchangePlatform(nullptr);
}

TEST(ToolkitClipboard, AMalformedPictureFromOutsideIsAFormatError) {
    QMimeData data;
    // Four bytes and the seven of "garbage" make 11. The explicit length is needed because the
    // data contains zero bytes.
    data.setData("image/emf", QByteArray("\x01\x00\x00\x00garbage", 11));
    zan_mfc_CInterchangeClient client(&data, false);
    // The format is announced from the MIME type alone; the content is parsed, and refused, only
    // when it is asked for.
    EXPECT_TRUE(client.HasFormat(zan_kPictureFormat, 0));
    EXPECT_THROW((void)client.GetFormatData(zan_kPictureFormat, 0), zan_XFormatError);
}

namespace {

/// A droppable view that draws the framework's own feedback.
class FeedbackView : public zan_CView, public zan_MDroppableView {
public:
    FeedbackView(zan_CSuperView* iSuper, const zan_SRect& iFrame) : zan_CView(iSuper, iFrame, 0) {}
    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override { oFormats = {kNameFormat}; }
    /// A white face, as views paint theirs.
    void Draw(zan_CCanvas& ioCanvas) override {
        // The whole face is painted over, so an earlier feedback frame survives a repaint only if
        // it is drawn again.
        zan_CViewContext context(ioCanvas, *this);
        zan_SRect bounds;
        GetLocalBounds(bounds);
        const zan_SColor white(255, 255, 255);
        zan_DrawRect(context, bounds, 2, zan_SFillStyle(white, white, zan_kFillOpaque),
                     zan_SPenStyle(1, 0, 0, white));
    }
};

} // namespace

// Uses a real window surface: the feedback must appear through the normal paint of the frame and
// disappear the same way.
TEST(DroppableView, TheFeedbackFrameShowsOnTheViewsEdgeWhilePaintedAndGoesOnceHidden) {
    zan_win_CWnd window;
    window.resize(200, 100);
    window.show();
    zan_CFrameView frame(window.GetHandle(), zan_SRect(0, 0, 200, 100));
    auto* view = new FeedbackView(&frame, zan_SRect(20, 10, 120, 90));
    zan_win_CImageSurface* surface = zan_GetWindowSurface(window.GetHandle());
    ASSERT_NE(surface, nullptr);
    surface->EndDrawing();
    // The view covers 20 to 120 by 10 to 90. The four points are its top left corner, a place 4 in
    // from its left edge, its middle, and one outside it. Drawing is ended before the pixels are
    // read.
    const auto pixels = [&] {
        surface->EndDrawing();
        return std::vector<std::uint32_t>{surface->GetPixel(22, 12), surface->GetPixel(24, 50),
                                          surface->GetPixel(70, 50), surface->GetPixel(10, 5)};
    };
    // Taken before the frame has painted at all, so the comparisons also need the untouched
    // surface to have the white of the view's face.
    const std::vector<std::uint32_t> before = pixels();
    FakeClient client;
    client.Add(kNameFormat, "x");
    // The canvas lives only inside the lambda, so it is finished with the surface before pixels
    // are read.
    const auto paint = [&] {
        zan_CBitmapCanvas canvas(nullptr, *surface);
        frame.DrawIfVisible(canvas);
    };
    (void)view->DragEnter(client, {30, 20});
    paint();
    const std::vector<std::uint32_t> shown = pixels();
    EXPECT_NE(shown[0], before[0]); // the frame's edge, inside the view
    EXPECT_NE(shown[1], before[1]);
    EXPECT_EQ(shown[2], before[2]); // the middle of the view
    EXPECT_EQ(shown[3], before[3]); // outside the view
    // A repaint while shown keeps the frame; once hidden, the next paint leaves nothing behind.
    paint();
    EXPECT_EQ(pixels(), shown);
    // Called on the view directly, as no handler tracks this drag; the white repaint after it must
    // remove the frame.
    view->DragLeave(client);
    paint();
    EXPECT_EQ(pixels(), before);
}

TEST(ToolkitClipboard, APictureTravelsAsItsMetafileAndAsAnImageForOtherPrograms) {
    zan_win_CImageSurface bitmap(4, 3);
    const zan_CPicture picture = zan_CPicture::FromBitmap(bitmap);
    zan_CPictureFormatData item(zan_kPictureFormat, picture);
    // The item carries the picture as an object and not as a block of bytes, so the MIME
    // conversion has to take them from the picture.
    EXPECT_FALSE(item.HasBytes());
    zan_CInterchangeSource source;
    source.AddItem(item);
    EXPECT_EQ(item.GetPicture(), nullptr); // the medium went to the source
    // The caller owns the MIME data, and it must outlive the client below, which is given its bare
    // address.
    const std::unique_ptr<QMimeData> data(zan_mfc_CInterchangePlatform::MakeMimeData(source.GetItems()));
    EXPECT_TRUE(data->hasFormat("image/emf"));
    // The image form has the bitmap's own size, 4 by 3.
    const QImage image = QImage::fromData(data->data("image/png"), "PNG");
    EXPECT_EQ(image.size(), QSize(4, 3));

    zan_mfc_CInterchangeClient client(data.get(), true);
    zan_CInterchangeFormatData* received = client.GetFormatData(zan_kPictureFormat, 0);
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(received->IsPictureData());
    std::unique_ptr<zan_CPicture> taken;
    // The cast relies on the IsPictureData check above. Releasing passes the picture from the
    // client's item to the test.
    static_cast<zan_CPictureFormatData*>(received)->ReleasePicture(taken);
    ASSERT_NE(taken, nullptr);
    // The bytes must match exactly: the picture comes back from its metafile form and not from the
    // PNG image, which would be another encoding.
    EXPECT_EQ(taken->GetBytes(), picture.GetBytes());

    zan_SInterchangeMedium other;
    // A medium of this kind yields no format data, and the answer is null rather than an
    // exception.
    other.kind = 4;
    EXPECT_EQ(zan_MakeFormatDataFromMedium(zan_kPictureFormat, std::move(other)), nullptr);
}

TEST(ToolkitClipboard, AnImageInAnyFormTheToolkitReadsIsABitmapOfPngBytes) {
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(QColor(200, 10, 10));
    QByteArray jpeg;
    {
        // The buffer is closed at the end of this block, before the bytes are used.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
    }
    QMimeData asImage;
    asImage.setImageData(image);
    QMimeData asJpeg;
    asJpeg.setData("image/jpeg", jpeg);
    // One source holds a decoded image and the other encoded JPEG bytes; both must arrive in the
    // same form.
    for (const QMimeData* data : {&asImage, &asJpeg}) {
        SCOPED_TRACE(data->formats().join(",").toStdString());
        zan_mfc_CInterchangeClient client(data, false);
        ASSERT_TRUE(client.HasFormat(zan_kBitmapFormat, 0));
        zan_CInterchangeFormatData* received = client.GetFormatData(zan_kBitmapFormat, 0);
        ASSERT_NE(received, nullptr);
        // The format is named so that JPEG bytes passed on unchanged would fail to load and give
        // an empty size.
        const QImage read =
            QImage::fromData(received->GetData(), static_cast<int>(received->GetSize()), "PNG");
        EXPECT_EQ(read.size(), QSize(5, 4));
    }
    // Text alone must not be announced as a bitmap.
    QMimeData text;
    text.setText("no image");
    EXPECT_FALSE(zan_mfc_CInterchangeClient(&text, false).HasFormat(zan_kBitmapFormat, 0));
}
