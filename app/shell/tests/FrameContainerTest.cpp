// Component frames on a page: the frame level, frame containers, placement and the frames record.
#include "ShellTestSupport.h"

#include "app/shell/container/cdc_CStreamableFrames.h"
#include "app/shell/documents/zo_AddMissingFrames.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/documents/zo_CDocumentContent.h"
#include "app/shell/documents/zo_DocumentFile.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_XErrorReport.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/ui/cdc_CWindowPlaceMemo.h"
#include "framework/ui/views/zan_CCollapsedView.h"
#include "framework/ui/zan_CUnrecognizedComponent.h"
#include "framework/ui/zan_CUnrecognizedFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace shelltest;

namespace {

// Counts the frames-changed broadcasts of the container it listens to. The code is compared again
// on receipt, so a notification with another code would leave the count alone.
class CFramesCounter : public zan_MReceiver {
public:
    int mCount = 0;
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        if (ioNotification.GetCode() == cdc_CFrameContainer::kFramesChangedCode)
            ++mCount;
    }
};

/// A document with one page window, the container interface installed over them.
class Page : public testing::Test {
protected:
    // Builds the interface, points it at the fixture's document, page and window, and then gives
    // it away. mInterface keeps a plain pointer, taken before the move, through which tests change
    // the scroll position or swap in another document and page. A test that swaps them has to put
    // the fixture's own back before its locals end.
    void SetUp() override {
        RegisterTestKinds();
        auto face = std::make_unique<CTestInterface>();
        mInterface = face.get();
        mInterface->mDocument = &mDocument;
        mInterface->mPage = &mPage;
        mInterface->mWindow = mWindow;
        cdc_SetContainerInterface(std::move(face));
    }
    // Runs before the fixture's members are destroyed, so the selection is dropped while the
    // interface is still installed, and the interface is gone before the page and document it
    // points at.
    void TearDown() override {
        mPage.DeselectAllFrames();
        cdc_SetContainerInterface(nullptr);
    }

    // The document owns the component, so the reference stays good until the component is removed.
    // Tests rely on keys being given out in order of adding: the first component is 1, the second
    // 2.
    CTestComponent& NewComponent() {
        auto component = std::make_unique<CTestComponent>(&mDocument);
        CTestComponent& ref = *component;
        mDocument.AddComponent(std::move(component));
        return ref;
    }
    /// A new component with its frame on the page at the window rectangle.
    zan_CComponentFrame& NewFramed(const zan_SRect& iRect) {
        CTestComponent& component = NewComponent();
        // CreateFrame returns a raw pointer that the caller must own; it goes into a unique_ptr at
        // once and from there to the page.
        std::unique_ptr<zan_CComponentFrame> frame(component.CreateFrame(mWindow, iRect));
        zan_CComponentFrame& ref = *frame;
        mPage.AddFrame(std::move(frame));
        return ref;
    }
    // Writes the fixture's content, document and page as one file. Frame positions depend on the
    // interface's scroll position at this moment, so a test sets mScroll before calling.
    std::vector<std::uint8_t> WriteDocument() {
        zan_CDequeSink sink;
        cdc_CStreamableFrames frames(mPage);
        zo_WriteDocumentFile(sink, mContent, mDocument, frames);
        return TakeBytes(sink);
    }

    zan_HWND mWindow = TestWindow();
    // The document is declared before the page and so destroyed after it: the frames go while the
    // components they refer to still exist. Tests with a document and page of their own declare
    // them in the same order.
    CTestContainer mDocument;
    CTestPage mPage{mWindow, zan_SRect(0, 0, 1000, 800)};
    CTestInterface* mInterface = nullptr;
    zo_CDocumentContent mContent;
};

// Writes one object's record alone, without the document around it, so that offsets into the bytes
// can be counted from the record's start.
std::vector<std::uint8_t> RecordBytes(const zan_MStreamable& iObject) {
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    iObject.Write(out);
    return TakeBytes(sink);
}

} // namespace

TEST_F(Page, FrameLevelGoldenBytes) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(30, 40, 230, 140));
    // Scrolling after the frame is made leaves its window rectangle at (30, 40) but puts its page
    // position at (30, 140). The record must hold the page position.
    mInterface->mScroll = zan_SPoint(0, 100);
    // The level table comes first, then the levels' data in the same order. The frame level's 78
    // bytes are 32 for the bounds, 4 for the id, 1 + 1 + 2 + 2 for transform flag, shown, binding
    // and options, 16 for the position, 2 flags and 18 for the reference record. With 16 bytes of
    // table before and 2 of tstF after, the record is 96 bytes.
    const std::vector<std::uint8_t> expected = {
        0x00, 0x00, 0x00, 0x02,                                                       // record: two levels
        'C',  'm',  'p',  'F',  0x00, 0x4E,                                           // CmpF, 78 bytes
        't',  's',  't',  'F',  0x00, 0x02,                                           // tstF, 2 bytes
        0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, // bounds origin (0, 0)
        0x40, 0x69, 0,    0,    0,    0,    0,    0,                                  // width 200
        0x40, 0x59, 0,    0,    0,    0,    0,    0,                                  // height 100
        'f',  'r',  'a',  'm',                                                        // view id
        0x00,                                                                         // no transform
        0x01,                                                                         // shown
        0x00, 0x0F,                                                 // binding: a frame view's four edges
        0x01, 0x00,                                                 // the two option bytes of a frame view
        0x40, 0x3E, 0,    0,    0,    0,    0,    0,                // position h 30
        0x40, 0x61, 0x80, 0,    0,    0,    0,    0,                // position v 40 + scroll 100
        0x00, 0x00,                                                 // not collapsed, not in its own window
        0x00, 0x00, 0x00, 0x01, 'C',  'm',  'R',  'f',  0x00, 0x08, // reference record
        0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x01,             //   document 7, component 1
        0x7A, 0x7A,                                                 // tstF's field
    };
    EXPECT_EQ(RecordBytes(frame), expected);

    (void)frame.GetTransform();
    // Asking for the transform has created one, even though nothing was set in it, and the record
    // grows by 32 bytes, from 96 to 128. A reader of the frame that merely looks must therefore
    // ask HasTransform first.
    EXPECT_EQ(RecordBytes(frame).size(), expected.size() + 32);
    // The announced size has to follow the optional transform as well.
    EXPECT_EQ(frame.GetStreamedSize(), static_cast<std::int32_t>(expected.size() + 32));
}

TEST_F(Page, FrameLevelAppliesTheStoredBoundsOriginAndViewId) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(30, 40, 230, 140));
    // Both values differ from those of a new frame, so a reader that skipped them would leave the
    // defaults and fail the checks below.
    frame.SetBoundsOrigin(zan_SPoint(3, 4));
    frame.SetId(zan_FourCC("abcd"));
    const auto bytes = RecordBytes(frame);

    // The frame is made with a window and no component; its geometry, id and reference all have to
    // come from the record.
    CTestFrame read(mWindow);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream in(sink, true);
    read.Read(in);
    zan_SPoint origin;
    read.GetOrigin(origin);
    EXPECT_EQ(origin, zan_SPoint(3, 4));
    EXPECT_EQ(read.GetId(), zan_FourCC("abcd"));
    // Writing the read frame again must give the same bytes, which also covers the fields not
    // compared one by one.
    EXPECT_EQ(RecordBytes(read), bytes);
}

TEST_F(Page, FrameLevelReadsItsReferenceInEveryRecordForm) {
    // This first frame uses up component key 1. The frame under test then refers to key 2, so a
    // reader that fell back on the first component would be caught.
    NewFramed(zan_SRect(0, 0, 50, 50));
    zan_CComponentFrame& frame = NewFramed(zan_SRect(30, 40, 230, 140));
    const std::vector<std::uint8_t> bytes = RecordBytes(frame);
    const std::vector<std::uint8_t> code = {'C', 'm', 'R', 'f'};
    // The offset of the reference's level code. From it the record runs from at - 4 to at + 14:
    // level count, code, two-byte size at + 4, document key at + 6 and component key at + 10.
    const auto at = static_cast<std::size_t>(
        std::search(bytes.begin(), bytes.end(), code.begin(), code.end()) - bytes.begin());
    ASSERT_LT(at, bytes.size());
    // The reference record starts 4 bytes before its level code; CmpF's size is bytes 8 and 9.
    const auto variant = [&](std::size_t iFrom, std::size_t iTo, std::vector<std::uint8_t> iBytes) {
        // Replaces the bytes from iFrom up to but not including iTo, then corrects the size of the
        // enclosing level. Without that correction the reader would fail on the outer level and
        // not reach the form being tried.
        std::vector<std::uint8_t> changed(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(iFrom));
        changed.insert(changed.end(), iBytes.begin(), iBytes.end());
        changed.insert(changed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(iTo), bytes.end());
        // New size is old size plus bytes put in less bytes taken out. For the added level that is
        // 78 + 25 - 18 = 85, for the long form 78 + 22 - 18 = 82, and for the cut 78 + 0 - 4 = 74.
        const int size =
            (bytes[8] << 8 | bytes[9]) + static_cast<int>(iBytes.size()) - static_cast<int>(iTo - iFrom);
        changed[8] = static_cast<std::uint8_t>(size >> 8);
        changed[9] = static_cast<std::uint8_t>(size);
        return changed;
    };
    struct SCase {
        const char* mName;
        std::vector<std::uint8_t> mBytes;
        bool mReads;
    };
    // In the second case both level headers stand before both levels' data, so the eight key bytes
    // come first and the unknown level's single byte last. In the third, FF FF in the short size
    // says that a four-byte size follows, here 8.
    const std::vector<SCase> cases = {
        {"as written", bytes, true},
        {"with a level this version does not know",
         variant(at - 4, at + 14, {0,   0, 0, 2, 'C', 'm', 'R', 'f', 0, 8, 'N', 'e', 'w',
                                   'L', 0, 1, 0, 0,   0,   7,   0,   0, 0, 2,   0x55}),
         true},
        {"with the level's size in its long form",
         variant(at - 4, at + 14,
                 {0, 0, 0, 1, 'C', 'm', 'R', 'f', 0xFF, 0xFF, 0, 0, 0, 8, 0, 0, 0, 7, 0, 0, 0, 2}),
         true},
        {"cut inside the keys", variant(at + 10, at + 14, {}), false},
    };
    for (const SCase& c : cases) {
        CTestFrame read(mWindow);
        zan_CMemorySink sink(c.mBytes.data(), static_cast<std::int32_t>(c.mBytes.size()));
        zan_CReadStream in(sink, true);
        // The cut record lacks the four bytes of the component key although its level still claims
        // eight, so reading has to throw; which exception is left open.
        if (!c.mReads) {
            EXPECT_THROW(read.Read(in), std::exception) << c.mName;
            continue;
        }
        read.Read(in);
        EXPECT_EQ(read.GetComponentReference().GetComponentKey(), 2u) << c.mName;
        EXPECT_EQ(read.GetContainerEntry(), mDocument.GetComponent(2)) << c.mName;
        EXPECT_EQ(read.GetFrameRect(), frame.GetFrameRect()) << c.mName;
        EXPECT_EQ(read.mTag, 0x7A7A) << c.mName << ": the level after the frame's is read";
        // Nothing may be left over: the unknown level's byte and the longer size must have been
        // consumed, or whatever followed in a file would be read from the wrong place.
        EXPECT_EQ(sink.GetReadableCount(), 0) << c.mName;
    }
}

TEST_F(Page, FramesKeepTheirPagePositionAcrossScrollOrigins) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(30, 40, 230, 140));
    // A scale gives the first frame a transform, so the file mixes one frame record with a
    // transform and one without.
    frame.GetTransform().SetScale(2, 3);
    NewFramed(zan_SRect(300, 10, 400, 90));
    // Window position (30, 40) plus scroll (20, 100) makes (50, 140), the page position that goes
    // into the file.
    mInterface->mScroll = zan_SPoint(20, 100);
    const auto bytes = WriteDocument();

    // Read into a fresh document whose window is scrolled elsewhere.
    CTestContainer document;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    mInterface->mDocument = &document;
    mInterface->mPage = &page;
    mInterface->mScroll = zan_SPoint(0, 50);
    zo_CDocumentContent content;
    cdc_CStreamableFrames frames(page);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zo_ReadDocumentFile(sink, content, document, frames);

    ASSERT_EQ(page.GetFrameCount(), 2);
    const zan_CComponentFrame& first = *page.GetFrames()[0];
    EXPECT_EQ(first.GetFrameRect(), zan_SRect(50, 90, 250, 190)); // page (50, 140) less scroll (0, 50)
    EXPECT_TRUE(first.HasTransform());
    EXPECT_EQ(first.GetContainerEntry(), document.GetComponent(1));
    EXPECT_EQ(page.GetFrames()[1]->GetContainerEntry(), document.GetComponent(2));
    // The streamable is made under one scroll position and written under another. The bytes still
    // match, so the position that counts is the one in force when the frames are written: window
    // (50, 90) plus scroll (0, 50) gives the stored (50, 140) again.
    mInterface->mScroll = zan_SPoint(20, 100);
    zan_CDequeSink again;
    cdc_CStreamableFrames sameFrames(page);
    mInterface->mScroll = zan_SPoint(0, 50);
    zo_WriteDocumentFile(again, content, document, sameFrames);
    EXPECT_EQ(TakeBytes(again), bytes);
    // The interface still points at this function's own document and page. It has to be turned
    // back to the fixture's before they are destroyed, since TearDown and the interface outlive
    // them.
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}

// While a memo of window offsets lives, a window's scroll position is asked once for each run of its
// frames; a frame of another window is answered for its own, and once the memo is gone a new scroll
// position counts.
TEST_F(Page, AMemoOfWindowOffsetsAnswersAsTheQuery) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(30, 40, 230, 140));
    CTestComponent& loose = NewComponent();
    // A frame in a second window, owned by the test and on no page; it serves to ask the interface
    // about another window.
    std::unique_ptr<zan_CComponentFrame> elsewhere(
        loose.CreateFrame(TestWindow(0x6000), zan_SRect(1, 2, 51, 62)));
    mInterface->mScroll = zan_SPoint(20, 100);
    const auto offsetOf = [this](const zan_CComponentFrame& iFrame) {
        zan_SPoint point;
        mInterface->AddFrameOffset(iFrame, point);
        return point;
    };
    {
        const cdc_CDefContainerInterface::CWindowOffsetMemo memo;
        // The first question fills the memo: (30, 40) plus scroll (20, 100) is (50, 140).
        EXPECT_EQ(offsetOf(frame), zan_SPoint(50, 140));
        mInterface->mScroll = zan_SPoint(0, 0); // not asked again while the memo lives
        EXPECT_EQ(offsetOf(frame), zan_SPoint(50, 140));
        // The other window is asked at the present scroll of (0, 0), giving its own corner (1, 2).
        // This ends the run of frames from the first window.
        EXPECT_EQ(offsetOf(*elsewhere), zan_SPoint(1, 2));
        // Back in the first window the scroll is asked anew, so the answer is (30, 40) and no
        // longer (50, 140): an answer lasts for one run of frames from the same window.
        EXPECT_EQ(offsetOf(frame), zan_SPoint(30, 40));
    }
    mInterface->mScroll = zan_SPoint(5, 7);
    // With the memo gone the scroll is asked directly: 30 + 5 and 40 + 7.
    EXPECT_EQ(offsetOf(frame), zan_SPoint(35, 47));
}

// While a memo of a window's place lives, frames read into that window take the scroll position and
// document asked at the first of them; a frame of another window is answered for its own, an inner memo
// answers for its window without taking the outer one's answer away, and once the memo is gone a new
// scroll position counts.
TEST_F(Page, AMemoOfAWindowsPlaceAnswersTheFramesReadIntoIt) {
    // Written at scroll (0, 0), so the record's page position equals the window position (30, 40).
    // Each read below subtracts the scroll it is given.
    const auto bytes = RecordBytes(NewFramed(zan_SRect(30, 40, 230, 140)));
    const zan_HWND other = TestWindow(0x6000);
    // Reads the same record into a new frame of the given window; what differs between calls is
    // the window and whatever the memo answers for it.
    const auto read = [&](zan_HWND iWindow) {
        auto frame = std::make_unique<CTestFrame>(iWindow);
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zan_CReadStream in(sink, true);
        frame->Read(in);
        return frame;
    };
    const std::uint32_t document = mDocument.GetDocumentKey();
    mInterface->mScroll = zan_SPoint(20, 100);
    {
        const cdc_CWindowPlaceMemo memo(mWindow);
        // The stored (30, 40) less the scroll (20, 100) gives (10, -60), which the memo must
        // repeat after the scroll has changed.
        EXPECT_EQ(read(mWindow)->GetLocation(), zan_SPoint(10, -60));
        mInterface->mScroll = zan_SPoint(0, 0); // not asked again while the memo lives
        EXPECT_EQ(read(mWindow)->GetLocation(), zan_SPoint(10, -60));
        const auto elsewhere = read(other);
        EXPECT_EQ(elsewhere->GetLocation(), zan_SPoint(30, 40));
        // No document answers for the second window, so the reference comes out with document key
        // 0 while the component key is still read.
        EXPECT_EQ(elsewhere->GetComponentReference(), zan_CComponentReference(0, 1));
        {
            // The inner memo covers the other window alone. A frame read into the outer one's
            // window is meanwhile asked afresh and sees the scroll (0, 0), hence (30, 40) for
            // both.
            const cdc_CWindowPlaceMemo inner(other);
            EXPECT_EQ(read(other)->GetLocation(), zan_SPoint(30, 40));
            EXPECT_EQ(read(mWindow)->GetLocation(), zan_SPoint(30, 40))
                << "the inner memo answers only its own";
        }
        // With the inner memo gone the outer one answers again with the scroll and document it
        // learned at first, so memos nest and must end in reverse order, as scopes make them do.
        const auto back = read(mWindow);
        EXPECT_EQ(back->GetLocation(), zan_SPoint(10, -60));
        EXPECT_EQ(back->GetComponentReference(), zan_CComponentReference(document, 1));
    }
    mInterface->mScroll = zan_SPoint(5, 7);
    // 30 - 5 and 40 - 7, from the new scroll position.
    EXPECT_EQ(read(mWindow)->GetLocation(), zan_SPoint(25, 33));
}

TEST_F(Page, ZOrderCurrentFrameAndSelection) {
    zan_CComponentFrame& a = NewFramed(zan_SRect(0, 0, 100, 100));
    zan_CComponentFrame& b = NewFramed(zan_SRect(50, 50, 150, 150));
    zan_CComponentFrame& c = NewFramed(zan_SRect(300, 0, 400, 100));
    // Frames are kept from the lowest to the topmost. Raising a turns the order a, b, c into b, c,
    // a, which the next three checks walk through.
    mPage.BringToFront(a);
    EXPECT_EQ(mPage.GetFirstFrame(), &b);
    EXPECT_EQ(mPage.GetNextFrame(b), &c);
    EXPECT_EQ(mPage.GetNextFrame(c), &a);
    const int invalidations = mPage.mInvalidations;
    // Raising the frame that is already topmost must not ask for a redraw.
    mPage.BringToFront(a);
    EXPECT_EQ(mPage.mInvalidations, invalidations);

    // The topmost visible frame at a point; hidden frames are passed over.
    EXPECT_EQ(mPage.FindFrameAt(zan_SPoint(75, 75)), &a);
    mPage.ShowFrame(a, false);
    // (75, 75) lies in both a and b. With a hidden the search goes on to b below it.
    EXPECT_EQ(mPage.FindFrameAt(zan_SPoint(75, 75)), &b);
    EXPECT_EQ(mPage.FindFrameAt(zan_SPoint(150, 150)), &b); // edges included
    mPage.ShowFrame(a, true);

    // With no current frame, the new one comes forward, active and selected.
    mPage.SetCurrentFrame(&b);
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(mPage.GetFrames().back().get(), &b);
    // A current and active frame hands its activity on.
    mPage.SetCurrentFrame(&c);
    // Passing activity on also replaces the selection: it holds c alone, not b and c.
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(mPage.GetSelection(), std::vector<zan_CComponentFrame*>{&c});
    // An inactive current frame: the next becomes current and selected, not active, not raised.
    mPage.DeactivateCurrentFrame();
    mPage.SetCurrentFrame(&a);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(mPage.GetFrames().back().get(), &c);
    EXPECT_EQ(mPage.GetSelection(), std::vector<zan_CComponentFrame*>{&a});

    // Hiding the current frame clears it; hiding another leaves it.
    mPage.ShowFrame(c, false);
    // c is no longer current, so hiding it does not disturb a. c stays hidden from here on, which
    // matters for the count of selected frames below.
    EXPECT_EQ(mPage.GetCurrentFrame(), &a);
    mPage.ShowFrame(a, false);
    EXPECT_EQ(mPage.GetCurrentFrame(), nullptr);
    EXPECT_TRUE(mPage.GetSelection().empty());
    mPage.ShowFrame(a, true);

    // Select all skips hidden frames and leaves no current frame; removal always leaves the selection.
    mPage.SetCurrentFrame(&b);
    mPage.SelectAllFrames();
    EXPECT_EQ(mPage.GetCurrentFrame(), nullptr);
    // a and b; c is still hidden.
    EXPECT_EQ(mPage.GetSelection().size(), 2u);
    // The returned pointer keeps b alive, so the reference can still be used to ask about it.
    // Removing it again finds nothing and gives null.
    auto removed = mPage.RemoveFrame(b);
    ASSERT_EQ(removed.get(), &b);
    EXPECT_FALSE(mPage.IsSelected(&b));
    EXPECT_EQ(mPage.GetFirstSelectedFrame(), &a);
    EXPECT_EQ(mPage.RemoveFrame(b), nullptr);
}

// Frames added in a batch join the membership table only when something is looked up: every lookup,
// reordering, removal and the page's end sees them held, and one taken out is held no longer.
TEST_F(Page, FramesAddedInABatchAreHeldAtEveryLookup) {
    // Each frame gets a new component, and the caller owns the frame until it is added, so a test
    // can keep a reference before giving it up.
    const auto make = [&](const zan_SRect& iRect) {
        return std::unique_ptr<zan_CComponentFrame>(NewComponent().CreateFrame(mWindow, iRect));
    };
    zan_CComponentFrame& a = NewFramed(zan_SRect(0, 0, 100, 100));
    mPage.BeginFramesBatch();
    auto bFrame = make(zan_SRect(200, 0, 300, 100));
    zan_CComponentFrame& b = *bFrame;
    mPage.AddFrame(std::move(bFrame));
    // Adding null is ignored: the count stays at 2, for a and b.
    mPage.AddFrame(nullptr);
    EXPECT_EQ(mPage.GetFrameCount(), 2);
    // This lookup happens inside the batch and has to find a frame that was just added.
    EXPECT_TRUE(mPage.HoldsFrame(&b));
    auto cFrame = make(zan_SRect(400, 0, 500, 100));
    zan_CComponentFrame& c = *cFrame;
    mPage.AddFrame(std::move(cFrame));
    auto dFrame = make(zan_SRect(600, 0, 700, 100));
    zan_CComponentFrame& d = *dFrame;
    mPage.AddFrame(std::move(dFrame));
    // Raising a frame while later ones wait to be entered.
    mPage.BringToFront(b);
    EXPECT_EQ(mPage.GetFrames().back().get(), &b);
    auto eFrame = make(zan_SRect(0, 200, 100, 300));
    zan_CComponentFrame& e = *eFrame;
    mPage.AddFrame(std::move(eFrame));
    // Takes d out in the middle of the batch while e has yet to be entered. d must not come back
    // when the waiting frames are entered later.
    const std::unique_ptr<zan_CComponentFrame> removed = mPage.RemoveFrame(d);
    EXPECT_EQ(removed.get(), &d);
    EXPECT_FALSE(mPage.HoldsFrame(&d));
    mPage.EndFramesBatch();
    for (const zan_CComponentFrame* frame : {&a, &b, &c, &e})
        EXPECT_TRUE(mPage.HoldsFrame(frame));
    EXPECT_FALSE(mPage.HoldsFrame(&d));
    EXPECT_EQ(mPage.GetFrameCount(), 4);
    // A frame added after a batch whose frames were never looked up: both kinds are held.
    mPage.BeginFramesBatch();
    auto fFrame = make(zan_SRect(200, 200, 300, 300));
    zan_CComponentFrame& f = *fFrame;
    mPage.AddFrame(std::move(fFrame));
    mPage.EndFramesBatch();
    auto gFrame = make(zan_SRect(400, 200, 500, 300));
    zan_CComponentFrame& g = *gFrame;
    mPage.AddFrame(std::move(gFrame));
    // a, b, c, e, f and g, with d gone.
    EXPECT_EQ(mPage.GetFrameCount(), 6);
    EXPECT_TRUE(mPage.HoldsFrame(&g));
    EXPECT_TRUE(mPage.HoldsFrame(&f));
    EXPECT_EQ(mPage.RemoveFrame(f).get(), &f);
    EXPECT_FALSE(mPage.HoldsFrame(&f));

    // A page that ends with frames never looked up deletes each of them once.
    CTestPage other(mWindow, zan_SRect(0, 0, 1000, 800));
    // Neither of these frames is looked up. The page's destructor runs at the end of the test and
    // must free both; a leak or double deletion would show under a memory checker.
    other.BeginFramesBatch();
    other.AddFrame(make(zan_SRect(0, 0, 100, 100)));
    other.AddFrame(make(zan_SRect(0, 200, 100, 300)));
    other.EndFramesBatch();
    EXPECT_EQ(other.GetFrameCount(), 2);
}

TEST_F(Page, FramesChangedIsBroadcastForAddRemoveRealMovesAndEveryResize) {
    CFramesCounter counter;
    counter.ListenTo(mPage, cdc_CFrameContainer::kFramesChangedCode);
    zan_CComponentFrame& a = NewFramed(zan_SRect(10, 10, 110, 110));
    // Adding the frame counts once. The listener was attached before, so the first frame is
    // included.
    EXPECT_EQ(counter.mCount, 1);
    // A move to the place where the frame already is changes nothing and is not broadcast, unlike
    // a resize to the present size further down.
    mPage.MoveFrameTo(a, zan_SPoint(10, 10));
    EXPECT_EQ(counter.mCount, 1);
    mPage.MoveFrameTo(a, zan_SPoint(20, 10));
    EXPECT_EQ(counter.mCount, 2);
    zan_SPoint size(10, 500);
    // The size is passed in and out: a width of 10 is raised to the least width, 42, and the
    // caller sees what was really set.
    mPage.SetFrameSize(a, size);
    EXPECT_EQ(size, zan_SPoint(42, 500));
    EXPECT_EQ(counter.mCount, 3);
    // Resizing to the same size is broadcast all the same, so a listener can't take a broadcast as
    // proof of change.
    mPage.SetFrameSize(a, size);
    EXPECT_EQ(counter.mCount, 4);
    // Changing the current frame, the order or the selection sends no frames-changed broadcast.
    mPage.SetCurrentFrame(&a);
    mPage.BringToFront(a);
    mPage.DeselectAllFrames();
    EXPECT_EQ(counter.mCount, 4);
    // A frame's own resize request goes through its container.
    zan_SPoint small(1, 1);
    // The request comes back limited to 42 by 56, and the one broadcast shows that the container
    // did the resizing.
    a.RequestResize(small);
    EXPECT_EQ(small, zan_SPoint(42, 56));
    EXPECT_EQ(counter.mCount, 5);
    auto removed = mPage.RemoveFrame(a);
    EXPECT_EQ(counter.mCount, 6);
    // Detaches the counter before it goes out of scope, since the page lives on until the fixture
    // ends.
    counter.StopListeningToAllNotifiers();
}

TEST_F(Page, ScrollingMovesFramesAndTheOrigin) {
    zan_CComponentFrame& a = NewFramed(zan_SRect(20, 20, 300, 200));
    mPage.ScrollBy(zan_SPoint(10, -5));
    // Scrolling by (10, -5) moves the frame the opposite way, 20 - 10 and 20 + 5, and the origin
    // with it to (-10, 5).
    EXPECT_EQ(a.GetLocation(), zan_SPoint(10, 25));
    EXPECT_EQ(mPage.GetPageOrigin(), zan_SPoint(-10, 5));
    // The extent is the frame's far corner after the scroll: 300 - 10 = 290 and 200 + 5 = 205.
    EXPECT_EQ(mPage.GetPageExtent(), zan_SPoint(290, 205));
    auto removed = mPage.RemoveFrame(a);
    EXPECT_EQ(mPage.GetFramesBounds(), zan_SRect(0, 0, 0, 0));
    // Without frames the bounds are empty, and the extent falls back to 1 by 1 instead of zero.
    EXPECT_EQ(mPage.GetPageExtent(), zan_SPoint(1, 1));
}

TEST_F(Page, NewFramePlacement) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // A coordinate that is not a number stands for no wish as to place. NaN in one coordinate is
    // enough, as the call with (NaN, 40) shows: its 40 is ignored too.
    const zan_SPoint none(kNaN, kNaN);
    // The first place tried is (6, 15) from the corner of the page's bounds.
    EXPECT_EQ(mPage.NewFrameRect(none, zan_SPoint(300, 245), false), zan_SRect(6, 15, 306, 260));
    NewFramed(zan_SRect(6, 15, 306, 260));
    // That place is taken now, so the next candidate lies 10 beyond the frame's right edge: 306 +
    // 10 = 316.
    EXPECT_EQ(mPage.NewFrameRect(none, zan_SPoint(300, 245), false), zan_SRect(316, 15, 616, 260));
    EXPECT_EQ(mPage.NewFrameRect(zan_SPoint(kNaN, 40), zan_SPoint(300, 245), false),
              zan_SRect(316, 15, 616, 260));
    // An explicit place is used as given, although it overlaps the frame at (6, 15).
    EXPECT_EQ(mPage.NewFrameRect(zan_SPoint(0, 0), zan_SPoint(300, 245), false), zan_SRect(0, 0, 300, 245));

    // Fitting to a 640 x 480 window keeps the proportions.
    mPage.mClientSize = zan_SPoint(640, 480);
    zan_SRect fitted(0, 0, 300, 245);
    cdc_FitFrameSizeToWindow(mPage.mClientSize, fitted);
    // The width comes down from 300 to 200, two thirds, and the height in the same proportion: 245
    // * 2 / 3 is 163 after dropping the fraction.
    EXPECT_EQ(fitted, zan_SRect(0, 0, 200, 163));
    zan_SRect small(0, 0, 60, 56);
    cdc_FitFrameSizeToWindow(mPage.mClientSize, small);
    // A frame that already fits isn't enlarged to fill the allowance.
    EXPECT_EQ(small, zan_SRect(0, 0, 60, 56));

    // Too narrow for any candidate: the default position, over what lies there.
    mPage.mClientSize = zan_SPoint(306, 800);
    EXPECT_EQ(mPage.NewFrameRect(none, zan_SPoint(300, 245), false), zan_SRect(6, 15, 306, 260));

    // Bounds that start elsewhere move the rectangle.
    CTestPage offset(mWindow, zan_SRect(100, 50, 900, 700));
    // The bounds' corner (100, 50) plus the default (6, 15) gives (106, 65). The size of 10 by 10
    // stays below the least frame size because no fitting was asked for.
    EXPECT_EQ(offset.NewFrameRect(none, zan_SPoint(10, 10), false), zan_SRect(106, 65, 116, 75));
}

// A hidden frame occupies the default place, yet a new frame is put right there; among visible
// frames it would have gone to 316.
TEST_F(Page, HiddenFramesDoNotBlockPlacement) {
    zan_CComponentFrame& a = NewFramed(zan_SRect(6, 15, 306, 260));
    mPage.ShowFrame(a, false);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(mPage.NewFrameRect(zan_SPoint(kNaN, kNaN), zan_SPoint(300, 245), false),
              zan_SRect(6, 15, 306, 260));
}

TEST_F(Page, AFrameFittedToASmallWindowKeepsTheSmallestFrameSize) {
    struct SCase {
        const char* name;
        zan_SPoint client;
        zan_SPoint wanted;
        zan_SPoint expected;
    };
    // In the first case the width falls from 300 to 53, and the same share of 245 would be about
    // 43, below the least height, so the height stops at 56. The minimum limits shrinking but
    // doesn't enlarge: a height of 50 stays 50, and 30 by 20 is left as it is. Negative or zero
    // room must still end at the minimum, not at an inverted rectangle.
    for (const SCase& c : {
             SCase{"narrow: the height stops at the minimum", {200, 400}, {300, 245}, {53, 56}},
             SCase{"small: both stop at the minimum", {105, 120}, {300, 245}, {42, 56}},
             SCase{"small text: the width stops, the height was lower", {105, 120}, {175, 50}, {42, 50}},
             SCase{"under 40 wide: the maxima are negative", {30, 120}, {300, 245}, {42, 56}},
             SCase{"no client area", {0, 0}, {60, 56}, {42, 56}},
             SCase{"smaller than the minimum: unchanged", {30, 30}, {30, 20}, {30, 20}},
         }) {
        SCOPED_TRACE(c.name);
        mPage.mClientSize = c.client;
        // With an explicit place the position is kept, and the last argument asks for fitting, so
        // the cases differ in size alone.
        EXPECT_EQ(mPage.NewFrameRect(zan_SPoint(20, 30), c.wanted, true),
                  zan_SRect(20, 30, 20 + c.expected.h, 30 + c.expected.v));
    }
}

TEST_F(Page, FramesLeftOfThePageMoveToFiveFive) {
    NewFramed(zan_SRect(-20, 40, 80, 140));
    NewFramed(zan_SRect(100, 300, 200, 400));
    const auto bytes = WriteDocument();
    CTestContainer document;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    mInterface->mDocument = &document;
    mInterface->mPage = &page;
    zo_CDocumentContent content;
    cdc_CStreamableFrames frames(page);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zo_ReadDocumentFile(sink, content, document, frames);
    // The frames' bounds start at (-20, 40). Bringing that corner to (5, 5) shifts them by (25,
    // -35), so the top changes too although it was on the page.
    EXPECT_EQ(page.GetFrames()[0]->GetFrameRect(), zan_SRect(5, 5, 105, 105));
    // The second frame takes the same shift, 100 + 25 and 300 - 35, which keeps the frames'
    // arrangement. The page's origin is not used for it.
    EXPECT_EQ(page.GetFrames()[1]->GetFrameRect(), zan_SRect(125, 265, 225, 365));
    EXPECT_EQ(page.GetPageOrigin(), zan_SPoint(0, 0));
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}

namespace {
/// A frame kind nobody registered: writing it would count a frame that has no bytes.
class CUnregisteredFrame : public zan_CComponentFrame {
    // The kind has a class code but is not entered in the archiver's registry, so the archiver
    // can't produce a record for it.
    ZAN_ARCHIVABLE_CLASS(CUnregisteredFrame, zan_CComponentFrame, zan_FourCC("unR?"))
    using zan_CComponentFrame::zan_CComponentFrame;
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
} // namespace

TEST_F(Page, FramesOfKindsTheArchiverCannotWriteAreNotCounted) {
    NewFramed(zan_SRect(0, 0, 100, 100));
    CTestComponent& other = NewComponent();
    // The page now holds two frames, of which one can be written.
    mPage.AddFrame(std::make_unique<CUnregisteredFrame>(other, mWindow, zan_SRect(0, 0, 50, 50)));
    cdc_CStreamableFrames frames(mPage);
    const auto bytes = RecordBytes(frames);
    ASSERT_GE(bytes.size(), 14u);
    // The count follows the 10-byte header of level count, code and size. Had it said 2, a reader
    // would look for a second frame that has no bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 10, bytes.begin() + 14),
              (std::vector<std::uint8_t>{0, 0, 0, 1})); // one frame counted
    // The announced size must leave out the skipped frame as well, or the enclosing size would not
    // match the data.
    EXPECT_EQ(frames.GetStreamedSize(), static_cast<std::int32_t>(bytes.size()));

    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    cdc_CStreamableFrames back(page);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream stream(sink, true);
    back.Read(stream);
    EXPECT_EQ(page.GetFrameCount(), 1);
}

// A page whose frames reach left of or above its corner is written as reading places it again, so that the
// document reopens to what it saved: the frames that are written count, the window's scroll position is
// part of the page position, and the page on screen keeps its frames where they are.
TEST_F(Page, FramesLeftOfOrAboveThePageAreWrittenWhereReadingPutsThem) {
    struct SCase {
        const char* mName;
        zan_SRect mFirst; // window rectangles; the second frame is at (100, 300, 200, 400)
        zan_SPoint mScroll;
        bool mUnwrittenFarLeft;
        zan_SRect mFirstRead;
    };
    // Scroll (50, 0) puts the frame at -20 + 50 = 30 on the page, so it keeps its place; scroll
    // (-30, 0) puts it at 10 - 30 = -20, so it is moved although the window shows it fully. In the
    // last case the frame at -300 must not count: measured from there, the first frame would land
    // at 285 instead of 5.
    const SCase cases[] = {
        {"left", zan_SRect(-20, 40, 80, 140), zan_SPoint(), false, zan_SRect(5, 5, 105, 105)},
        {"above", zan_SRect(30, -7, 130, 93), zan_SPoint(), false, zan_SRect(5, 5, 105, 105)},
        {"both", zan_SRect(-3, -9, 97, 91), zan_SPoint(), false, zan_SRect(5, 5, 105, 105)},
        {"scrolled onto the page", zan_SRect(-20, 40, 80, 140), zan_SPoint(50, 0), false,
         zan_SRect(30, 40, 130, 140)},
        {"scrolled off the page", zan_SRect(10, 40, 110, 140), zan_SPoint(-30, 0), false,
         zan_SRect(5, 5, 105, 105)},
        {"beside an unwritten frame", zan_SRect(-20, 40, 80, 140), zan_SPoint(), true,
         zan_SRect(5, 5, 105, 105)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        CTestContainer written;
        CTestPage shown(mWindow, zan_SRect(0, 0, 1000, 800));
        mInterface->mDocument = &written;
        mInterface->mPage = &shown;
        mInterface->mScroll = c.mScroll;
        auto add = [&](const zan_SRect& iRect) {
            auto component = std::make_unique<CTestComponent>(&written);
            CTestComponent& ref = *component;
            written.AddComponent(std::move(component));
            shown.AddFrame(std::unique_ptr<zan_CComponentFrame>(ref.CreateFrame(mWindow, iRect)));
        };
        add(c.mFirst);
        add(zan_SRect(100, 300, 200, 400));
        CTestComponent gone(&written); // never in the document: its frame is left out of the file
        if (c.mUnwrittenFarLeft)
            shown.AddFrame(std::unique_ptr<zan_CComponentFrame>(
                gone.CreateFrame(mWindow, zan_SRect(-300, 0, -250, 50))));
        zo_CDocumentContent content;
        zan_CDequeSink sink;
        cdc_CStreamableFrames frames(shown);
        zo_WriteDocumentFile(sink, content, written, frames);
        const auto bytes = TakeBytes(sink);
        // The shift applies to the file alone; the frame on screen is where it was before the
        // write.
        EXPECT_EQ(shown.GetFrames()[0]->GetFrameRect(), c.mFirst) << c.mName;

        CTestContainer document;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        mInterface->mDocument = &document;
        mInterface->mPage = &page;
        // Reading at scroll zero makes window and page positions equal, so mFirstRead can be
        // compared directly with the page positions in the file.
        mInterface->mScroll = zan_SPoint();
        zo_CDocumentContent readContent;
        cdc_CStreamableFrames read(page);
        zan_CMemorySink in(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        zo_ReadDocumentFile(in, readContent, document, read);
        // The frame of the component outside the document has not been written, so two frames come
        // back in the last case too.
        ASSERT_EQ(page.GetFrameCount(), 2) << c.mName;
        EXPECT_EQ(page.GetFrames()[0]->GetFrameRect(), c.mFirstRead) << c.mName;
        zan_CDequeSink again;
        cdc_CStreamableFrames readAgain(page);
        zo_WriteDocumentFile(again, readContent, document, readAgain);
        // Writing what was read gives the same bytes. The frames already start at 5 or further in,
        // so a second save doesn't shift them again.
        EXPECT_TRUE(TakeBytes(again) == bytes) << c.mName;
        page.DeselectAllFrames();
        shown.DeselectAllFrames();
    }
    // The scroll position is shared through the interface, so it is reset along with the document
    // and page.
    mInterface->mScroll = zan_SPoint();
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}

TEST_F(Page, UnknownFrameKindsKeepTheirLevelsAndFollowMoves) {
    NewFramed(zan_SRect(10, 20, 110, 120));
    auto bytes = WriteDocument();
    const std::vector<std::uint8_t> code = {'t', 's', 't', 'F'};
    // The search stops at the first occurrence, the class code ahead of the frame's record. The
    // same four letters appear again as the level's code and are left alone.
    auto at = std::search(bytes.begin(), bytes.end(), code.begin(), code.end());
    ASSERT_NE(at, bytes.end());
    std::copy_n("zzF?", 4, at); // the frame's class code; its level id stays tstF

    CTestContainer document;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    mInterface->mDocument = &document;
    mInterface->mPage = &page;
    zo_CDocumentContent content;
    cdc_CStreamableFrames frames(page);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zo_ReadDocumentFile(sink, content, document, frames);
    // With the class code unknown the archiver makes a placeholder, which still has to read the
    // ordinary frame level: place and component come out right.
    auto* placeholder = dynamic_cast<zan_CUnrecognizedFrame*>(page.GetFrames()[0].get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetFrameRect(), zan_SRect(10, 20, 110, 120));
    EXPECT_EQ(placeholder->GetContainerEntry(), document.GetComponent(1));
    // A placeholder ignores the request to collapse, so it keeps its full size.
    placeholder->Collapse();
    EXPECT_FALSE(placeholder->IsCollapsed());

    zan_CDequeSink same;
    zo_WriteDocumentFile(same, content, document, frames);
    // The unknown class code and level are written back byte for byte, so passing through a
    // program that does not know the kind loses nothing.
    EXPECT_EQ(TakeBytes(same), bytes);

    // A moved placeholder writes its new place and the same unknown level.
    page.MoveFrameTo(*placeholder, zan_SPoint(40, 20));
    zan_CDequeSink moved;
    zo_WriteDocumentFile(moved, content, document, frames);
    auto movedBytes = TakeBytes(moved);
    // Just the position differs: the size is the same, and the level code is still found although
    // the class code was overwritten.
    ASSERT_EQ(movedBytes.size(), bytes.size());
    EXPECT_NE(movedBytes, bytes);
    EXPECT_NE(std::search(movedBytes.begin(), movedBytes.end(), code.begin(), code.end()), movedBytes.end());
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}

TEST_F(Page, MissingFramesAreAddedAndUnknownComponentsGetPlaceholderFrames) {
    NewFramed(zan_SRect(6, 15, 106, 115));
    // Component 2 has no frame, and the unrecognized one added next is component 3. These are the
    // two that need frames.
    NewComponent();
    mDocument.AddComponent(zan_CUnrecognizedComponent::Create(zan_CStorageSpec(0, 0, &mDocument)));
    mPage.mClientSize = zan_SPoint(640, 480);
    zo_AddMissingFrames(mDocument, mPage);
    ASSERT_EQ(mPage.GetFrameCount(), 3);
    // The new frame starts 10 beyond the first one's right edge, 106 + 10 = 116, and is 200 by
    // 163, the size fitted to a 640 by 480 window.
    EXPECT_EQ(mPage.GetFrames()[1]->GetFrameRect(), zan_SRect(116, 15, 316, 178));
    EXPECT_EQ(mPage.GetFrames()[1]->GetContainerEntry(), mDocument.GetComponent(2));
    EXPECT_NE(dynamic_cast<zan_CUnrecognizedFrame*>(mPage.GetFrames()[2].get()), nullptr);
    // By now each component has its frame, so a second call adds none.
    zo_AddMissingFrames(mDocument, mPage);
    EXPECT_EQ(mPage.GetFrameCount(), 3);
}

TEST_F(Page, CollapseAndExpand) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(0, 0, 300, 250));
    zan_SRect limits;
    frame.GetSizeLimits(limits);
    EXPECT_EQ(limits.TopLeft(), zan_SPoint(42, 56));
    EXPECT_EQ(limits.right, std::numeric_limits<double>::max());

    frame.Collapse();
    EXPECT_TRUE(frame.IsCollapsed());
    ASSERT_NE(frame.GetCollapsedView(), nullptr);
    // Collapsing keeps the top left corner and shrinks the frame to its least size, 42 by 56.
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(0, 0, 42, 56));
    zan_CCollapsedView* view = frame.GetCollapsedView();
    // Collapsing again is harmless: the same view stays in use and no second one is made.
    frame.Collapse();
    EXPECT_EQ(frame.GetCollapsedView(), view);
    // A rebuild of the content must not open a collapsed frame.
    frame.RebuildContent();
    EXPECT_TRUE(frame.IsCollapsed());

    frame.Expand(zan_SPoint(300, 250));
    EXPECT_FALSE(frame.IsCollapsed());
    // Expanding hides the collapsed view and keeps it, which is why the earlier pointer can still
    // be asked.
    EXPECT_FALSE(view->IsShown());
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(0, 0, 300, 250));

    // A frame in its own window is not collapsed again by a rebuild.
    frame.Collapse();
    frame.SetOwnWindow(true);
    // Expand takes the wanted size from the caller; the frame is taken through collapse and
    // expansion once more while in its own window, so the rebuild starts from an expanded state.
    frame.Expand(zan_SPoint(300, 250));
    frame.Collapse();
    frame.Expand(zan_SPoint(300, 250));
    frame.RebuildContent();
    EXPECT_FALSE(frame.IsCollapsed());
}

TEST_F(Page, BadFrameCountsAreFormatErrors) {
    NewFramed(zan_SRect(0, 0, 100, 100));
    auto bytes = WriteDocument();
    const std::vector<std::uint8_t> code = {'S', 'F', 'm', 's'};
    auto at = std::search(bytes.begin(), bytes.end(), code.begin(), code.end());
    ASSERT_NE(at, bytes.end());
    // The count stands 6 bytes past the start of the code, after four letters and a two-byte size.
    const std::size_t count = static_cast<std::size_t>(at - bytes.begin()) + 6;
    // One count is the largest signed 32-bit number, 2147483647, which must not lead to a huge
    // reservation or loop. The other is 2 where a single frame is stored, so it is wrong by just
    // one.
    for (std::vector<std::uint8_t> word :
         {std::vector<std::uint8_t>{0x7F, 0xFF, 0xFF, 0xFF}, std::vector<std::uint8_t>{0, 0, 0, 2}}) {
        // Each round damages a fresh copy, so the two faults don't add up.
        auto broken = bytes;
        std::copy(word.begin(), word.end(), broken.begin() + static_cast<std::ptrdiff_t>(count));
        CTestContainer document;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        mInterface->mDocument = &document;
        mInterface->mPage = &page;
        zo_CDocumentContent content;
        cdc_CStreamableFrames frames(page);
        zan_CMemorySink sink(broken.data(), static_cast<std::int32_t>(broken.size()));
        // The kind of exception matters here: a wrong count has to be reported as a format error.
        EXPECT_THROW(zo_ReadDocumentFile(sink, content, document, frames), zan_XFormatError);
    }
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}

// A read builds its frames, collapsed ones collapsed again, has the page draw them and tells the page's
// listeners of them once, whether it succeeds or is refused part-way; changes after it are told at once.
// The page is asked to draw once, the place around all the frames read.
TEST_F(Page, AReadBuildsItsFramesAndTellsThePageOnce) {
    NewFramed(zan_SRect(-20, 40, 80, 140));
    // The collapsed frame is the second one written, and the check on frame 1 after the read finds
    // it again.
    NewFramed(zan_SRect(100, 300, 200, 400)).Collapse();
    NewFramed(zan_SRect(300, 300, 400, 400));
    const auto bytes = WriteDocument();
    const std::vector<std::uint8_t> code = {'S', 'F', 'm', 's'};
    const auto at = std::search(bytes.begin(), bytes.end(), code.begin(), code.end());
    ASSERT_NE(at, bytes.end());
    auto refused = bytes; // four frames counted, three stored: the read fails after adding three
    // The count's four bytes lie 6 to 9 past the code's start, so this is its lowest byte; it
    // changes 3 to 4.
    refused[static_cast<std::size_t>(at - bytes.begin()) + 9] = 4;
    struct SCase {
        const char* mName;
        const std::vector<std::uint8_t>& mBytes;
        bool mReads;
    };
    // The cases refer to the two byte vectors without copying them, which works because both
    // outlive the loop.
    for (const SCase& c : {SCase{"whole", bytes, true}, SCase{"refused", refused, false}}) {
        CTestContainer document;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        mInterface->mDocument = &document;
        mInterface->mPage = &page;
        CFramesCounter counter;
        counter.ListenTo(page, cdc_CFrameContainer::kFramesChangedCode);
        zo_CDocumentContent content;
        cdc_CStreamableFrames frames(page);
        zan_CMemorySink sink(c.mBytes.data(), static_cast<std::int32_t>(c.mBytes.size()));
        if (c.mReads) {
            zo_ReadDocumentFile(sink, content, document, frames);
            ASSERT_EQ(page.GetFrameCount(), 3) << c.mName;
            // A dispatcher shows that the frame's content was built during the read and not left
            // for later.
            EXPECT_NE(page.GetFrames()[0]->GetEventDispatcher(), nullptr);
            EXPECT_TRUE(page.GetFrames()[1]->IsCollapsed());
            // Three frames cause one redraw request, so the additions must be gathered and not
            // passed to the window one by one.
            EXPECT_EQ(page.mInvalidations, 1);
            for (const auto& frame : page.GetFrames()) {
                // Joining a frame's rectangle to the invalid one must leave it as it was, which is
                // so when the frame lies inside it. The first frame is checked at its moved place.
                zan_SRect around = page.mInvalidRect;
                around.Union(frame->GetFrameRect());
                EXPECT_EQ(around, page.mInvalidRect);
            }
        } else {
            EXPECT_ANY_THROW(zo_ReadDocumentFile(sink, content, document, frames)) << c.mName;
        }
        // The refused read has already added frames, so listeners hear of the change too, and hear
        // once.
        EXPECT_EQ(counter.mCount, 1) << c.mName;
        // Component 1 exists even after the refused read, because the failure lies in the frames
        // and the components have been read by then.
        CTestComponent& later = *static_cast<CTestComponent*>(document.GetComponent(1));
        page.AddFrame(
            std::unique_ptr<zan_CComponentFrame>(later.CreateFrame(mWindow, zan_SRect(0, 0, 50, 50))));
        // An addition after the read is told at once. Were the batch left open by the exception,
        // this count would stay at 1 for the refused case.
        EXPECT_EQ(counter.mCount, 2) << c.mName;
        counter.StopListeningToAllNotifiers();
    }
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}

#include "app/shell/container/cdc_CSingleFrameContainer.h"

TEST_F(Page, SingleFrameContainerHoldsOneFrameAtTheOrigin) {
    CTestComponent& component = NewComponent();
    cdc_CSingleFrameContainer window(TestWindow(0x6000), zan_SRect(0, 0, 400, 300));
    std::unique_ptr<zan_CComponentFrame> frame(
        component.CreateFrame(TestWindow(0x6000), zan_SRect(50, 60, 150, 160)));
    zan_CComponentFrame& held = *frame;
    window.SetFrame(std::move(frame));
    // The frame was made at (50, 60) and 100 by 100; the container overrides both and gives it the
    // whole of its bounds.
    EXPECT_EQ(held.GetFrameRect(), zan_SRect(0, 0, 400, 300));
    EXPECT_FALSE(window.HoldsManyFrames());
    // A move request is ignored, since the one frame belongs at the window's corner.
    window.MoveFrameTo(held, zan_SPoint(30, 30));
    EXPECT_EQ(held.GetLocation(), zan_SPoint(0, 0));
    zan_SPoint size(10, 10);
    window.SetFrameSize(held, size);
    // A resize is honoured, within the least frame size.
    EXPECT_EQ(size, zan_SPoint(42, 56));
    // The bounds are empty although a frame is held, and take the frame in once it has become
    // current.
    EXPECT_EQ(window.GetFramesBounds(), zan_SRect(0, 0, 0, 0));
    window.SetCurrentFrame(&held);
    EXPECT_TRUE(held.IsActive());
    EXPECT_EQ(window.GetFramesBounds(), zan_SRect(0, 0, 42, 56));
    // The container won't give up its frame: the result is null and the count stays at 1.
    EXPECT_EQ(window.RemoveFrame(held), nullptr);
    EXPECT_EQ(window.GetFrameCount(), 1);
    // New bounds are laid over the frame again, whatever size it was given before: 42 by 56
    // becomes 500 by 200.
    window.SetBounds(zan_SRect(0, 0, 500, 200));
    EXPECT_EQ(held.GetFrameRect(), zan_SRect(0, 0, 500, 200));
}

TEST_F(Page, ContainerInterfaceResolvesThroughDocumentsAndWindows) {
    // Without a document, answers are null; with one, unknown kinds become placeholders.
    EXPECT_EQ(mInterface->GetComponent(99, 1), nullptr);
    // Key 0 refers to no component, even in a document that exists.
    EXPECT_EQ(mInterface->GetComponent(mDocument.GetDocumentKey(), 0), nullptr);
    // An unknown code does not fail: the document gets a placeholder component with the next key,
    // 1, which then resolves through its reference like another component.
    zan_CComponent* made = mInterface->NewComponent(mDocument.GetDocumentKey(), zan_FourCC("nope"));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<zan_CUnrecognizedComponent*>(made), nullptr);
    EXPECT_EQ(made->GetKey(), 1u);
    EXPECT_EQ(cdc_ResolveComponentRef(made->GetReference()), made);

    zan_CComponentFrame* frame = mInterface->MakeFrame(mWindow, *made, zan_SRect(10, 10, 110, 110), false);
    ASSERT_NE(frame, nullptr);
    // MakeFrame has put the frame on the page of that window, so the window holds it and it can be
    // found from its component.
    EXPECT_TRUE(mInterface->WindowHoldsFrame(mWindow, frame));
    EXPECT_EQ(mInterface->FindFrameOfComponent(mWindow, made), frame);

    mInterface->mScroll = zan_SPoint(5, 7);
    zan_SPoint point(1, 2);
    mInterface->AddFrameOffset(*frame, point);
    // The frame's corner and the scroll are both added: 1 + 10 + 5 and 2 + 10 + 7. Subtracting the
    // offset is the exact reverse.
    EXPECT_EQ(point, zan_SPoint(16, 19));
    mInterface->SubtractFrameOffset(*frame, point);
    EXPECT_EQ(point, zan_SPoint(1, 2));

    cdc_RegisterNativeWindow(frame, TestWindow(0x7000));
    // A second frame of the same component, registered for the same native window as the first.
    // The later registration replaces the earlier one.
    zan_CComponentFrame* other = mInterface->MakeFrame(mWindow, *made, zan_SRect(200, 10, 300, 110), false);
    cdc_RegisterNativeWindow(other, TestWindow(0x7000));
    EXPECT_EQ(mInterface->GetNativeWindows().at(TestWindow(0x7000)), other);
    cdc_UnregisterNativeWindow(TestWindow(0x7000));
    EXPECT_TRUE(mInterface->GetNativeWindows().empty());

    // Takes away the component together with its frame, so key 1 no longer resolves.
    mInterface->DeleteComponentOfFrame(frame);
    EXPECT_FALSE(mInterface->WindowHoldsFrame(mWindow, frame));
    EXPECT_EQ(mDocument.GetComponent(1), nullptr);
    // DeleteFrame is the narrower call, for a frame alone. It removes the second frame and leaves
    // the page empty.
    mInterface->DeleteFrame(other);
    EXPECT_EQ(mPage.GetFrameCount(), 0);
}

#include "framework/graphics/zan_CRegion.h"

TEST_F(Page, ClipRegionsLeaveOutWhatLiesAbove) {
    zan_CComponentFrame& lower = NewFramed(zan_SRect(0, 0, 200, 200));
    zan_CComponentFrame& upper = NewFramed(zan_SRect(100, 100, 300, 300));
    zan_CRegion region;
    mPage.GetFrameClipRegion(upper, region);
    EXPECT_EQ(region.GetBounds(), zan_SRect(100, 100, 300, 300));
    // The region is reused and must be replaced, not added to: it held the upper frame's area a
    // moment ago, and (150, 150) lies in that.
    mPage.GetFrameClipRegion(lower, region);
    EXPECT_TRUE(region.Contains(zan_SPoint(50, 50)));
    EXPECT_FALSE(region.Contains(zan_SPoint(150, 150)));
    // This point is 10 above the upper frame's top edge, so it belongs to the lower frame as long
    // as the upper one is not selected.
    EXPECT_TRUE(region.Contains(zan_SPoint(150, 90)));
    // A selected upper frame also takes the reach of its handle ring.
    mPage.SelectFrame(upper);
    mPage.GetFrameClipRegion(lower, region);
    // With the handle ring counted, the point 10 above the upper frame is lost to the lower one,
    // while the point 20 above it still belongs there.
    EXPECT_FALSE(region.Contains(zan_SPoint(150, 90)));
    EXPECT_TRUE(region.Contains(zan_SPoint(150, 80)));
    zan_CRegion all;
    mPage.GetFramesRegion(all);
    // The selected frame's ring widens the whole by 5: its right and bottom edges are at 300, the
    // region's at 305.
    EXPECT_EQ(all.GetBounds(), zan_SRect(0, 0, 305, 305));
}

#include "framework/graphics/zan_CPaintCanvas.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

TEST_F(Page, DrawFramesPaintsEachFrameOnlyWhereItIsUncovered) {
    // Two placeholder frames: the lower one's message may not show through the upper one.
    CTestComponent& a = NewComponent();
    CTestComponent& b = NewComponent();
    // The frames overlap from x = 60 to x = 120. The surface is a little larger than both, so
    // their right and bottom edges fall inside it.
    mPage.AddFrame(std::make_unique<zan_CUnrecognizedFrame>(a, mWindow, zan_SRect(0, 0, 120, 200)));
    mPage.AddFrame(std::make_unique<zan_CUnrecognizedFrame>(b, mWindow, zan_SRect(60, 0, 180, 200)));
    zan_win_CImageSurface surface(200, 220);
    {
        // The canvas and device end with this block, so drawing is finished before the pixels are
        // read.
        zan_win_CDeviceContext device(surface);
        zan_CPaintCanvas canvas(device);
        mPage.DrawFrames(canvas);
    }
    constexpr std::uint32_t kGrey = 0x00A4A0A0;
    EXPECT_EQ(surface.GetPixel(0, 180), kGrey);         // the lower frame's left edge
    EXPECT_EQ(surface.GetPixel(60, 180), kGrey);        // the upper frame's left edge, over the lower one
    // Column 119 is the last of the lower frame, 0 to 120. Painted without clipping, its edge
    // would show grey through the upper frame's white.
    EXPECT_EQ(surface.GetPixel(119, 180), 0x00FFFFFFu); // the lower frame's right edge lies under the upper
    EXPECT_EQ(surface.GetPixel(119, 199), kGrey);       // where both bottom edges run
}

#include <random>
#include <stdexcept>

TEST_F(Page, DamagedDocumentsWithFramesFailCleanly) {
    // The document takes in varied material for the damage to hit: a frame with a transform, one
    // that reaches left of the page, and an unknown component with a placeholder frame.
    NewFramed(zan_SRect(10, 20, 110, 120)).GetTransform().SetScale(2, 2);
    NewFramed(zan_SRect(-30, 40, 70, 140));
    mDocument.AddComponent(zan_CUnrecognizedComponent::Create(zan_CStorageSpec(0, 0, &mDocument)));
    zo_AddMissingFrames(mDocument, mPage);
    const auto good = WriteDocument();

    // Every component stores a frame, and the four trailing words may be missing.
    const std::size_t needed = good.size() - 16;
    // A fixed seed gives the same damage on each run, so the round number in a failure message is
    // enough to find the case again.
    std::mt19937 random(1219);
    int failures = 0;
    int reads = 0;
    for (int round = 0; round < 1500; ++round) {
        auto bytes = good;
        // One round in three cuts the file short, 500 of the 1500; the others flip bits.
        const bool truncated = round % 3 == 0;
        if (truncated) {
            // The remainder is below the full size, so at least one byte is lost, and the result
            // may be empty.
            bytes.resize(random() % bytes.size());
        } else {
            // Three bits are flipped at places chosen independently. They can fall on the same bit
            // and cancel out, so a round with flips isn't bound to fail.
            for (int f = 0; f < 3; ++f)
                bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        }
        // A new document and page for each round, so a refused read leaves nothing behind for the
        // next one.
        CTestContainer document;
        CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
        mInterface->mDocument = &document;
        mInterface->mPage = &page;
        zo_CDocumentContent content;
        cdc_CStreamableFrames frames(page);
        zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        // A failure is one of the reader's own errors: any other exception fails the test. ASan and the
        // memory sink's checks watch everything else.
        bool failed = true;
        try {
            zo_ReadDocumentFile(sink, content, document, frames);
            failed = false;
        } catch (const zan_XFormatError&) {
        } catch (const zan_XPlatformError&) {
        } catch (const zan_XErrorReport&) {
        } catch (const std::underflow_error&) { // a level read past its size
        }
        // Failures are counted for flipped files alone, since shortened ones are expected to fail;
        // successful reads are counted for both.
        failures += failed && !truncated;
        reads += !failed;
        // A file that lost no more than the 16 trailing bytes may still read, so failure is
        // demanded below that length and not for each shortened file.
        if (truncated && bytes.size() < needed) {
            EXPECT_TRUE(failed) << "round " << round << ": " << bytes.size() << " of " << good.size()
                                << " bytes";
        }
        if (!failed) {
            EXPECT_GE(static_cast<std::int32_t>(page.GetFrames().size()), document.GetComponentCount())
                << "round " << round << ": a document that reads has a frame for every component";
        }
    }
    // These two counts keep the loop from proving nothing: flips that were harmless throughout, or
    // fatal throughout, would pass the checks above.
    EXPECT_GT(failures, 0) << "some flipped bits break the structure";
    EXPECT_GT(reads, 0) << "some flipped bits fall where any value reads";
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}

TEST_F(Page, LargeFontsRefreshCollapsedViews) {
    // Counts the calls of the refresh hook in place of the real work, so that the test sees how
    // often a preference change reaches the collapsed view.
    class CCountingView : public zan_CCollapsedView {
    public:
        using zan_CCollapsedView::zan_CCollapsedView;
        void RefreshHook() override { ++mRefreshes; }
        int mRefreshes = 0;
    };
    class CFrame : public CTestFrame {
    public:
        using CTestFrame::CTestFrame;
        // Returns a raw pointer made with the frame as its owner view. The static_cast further
        // down relies on the collapsed view being of this type.
        zan_CCollapsedView* CreateCollapsedView() override {
            return new CCountingView(this, zan_SRect(0, 0, 42, 56), 0);
        }
    };
    CTestComponent& component = NewComponent();
    auto frame = std::make_unique<CFrame>(component, mWindow, zan_SRect(0, 0, 200, 200));
    CFrame& held = *frame;
    mPage.AddFrame(std::move(frame));
    held.Collapse();
    auto* view = static_cast<CCountingView*>(held.GetCollapsedView());
    // The preferences belong to the application and outlive the test, so large fonts are switched
    // off again and sound on again at the end.
    zo_CAppPreferences& prefs = zo_GetAppInfo().GetPreferences();
    // A preference with no bearing on text must not refresh the view.
    prefs.SetSoundOn(false);
    EXPECT_EQ(view->mRefreshes, 0);
    prefs.SetLargeFonts(true);
    EXPECT_EQ(view->mRefreshes, 1);
    prefs.SetLargeFonts(false);
    prefs.SetSoundOn(true);
    // Switching large fonts off refreshes as well, making two; the sound setting again adds none.
    EXPECT_EQ(view->mRefreshes, 2);
}

TEST_F(Page, FrameGeometryThatIsNotANumberIsAFormatError) {
    zan_CComponentFrame& frame = NewFramed(zan_SRect(30, 40, 230, 140));
    auto bytes = RecordBytes(frame);
    // The width's eight bytes (after the 16-byte header and the bounds origin) become a NaN.
    const std::vector<std::uint8_t> nan = {0x7F, 0xF8, 0, 0, 0, 0, 0, 0};
    // The bytes are overwritten in place and the record's length and level sizes stay right, so
    // the value itself is the sole reason to refuse it.
    std::copy(nan.begin(), nan.end(), bytes.begin() + 32);
    CTestFrame back(mWindow);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zan_CReadStream in(sink, true);
    EXPECT_THROW(back.Read(in), zan_XFormatError);
}

// A document read back holds every component and frame with every field it was written with: keys with
// a gap where a component was removed, names short and long, contents, kept positions, and the frames'
// geometry, view fields, flags, transforms, own levels and references, in their order on the page.
TEST_F(Page, ADocumentReadBackHasEveryFieldItWasWrittenWith) {
    // One row describes a component and its frame. Rows are added in order, so row i becomes key i
    // + 1, and the loop that compares uses cases[key - 1].
    struct SCase {
        const char* mName; // the component's, which names the case
        std::int32_t mValue;
        zan_SRect mRect;
        std::uint16_t mTag;
        bool mShown;
        std::uint16_t mBinding;
        bool mInvalidateOnChange;
        bool mInvalidateWhole;
        bool mTransformed;
        bool mCollapsed;
        bool mOwnWindow;
        zan_SPoint mBoundsOrigin;
        std::uint32_t mId;
    };
    // Rows mix the settings so that a field taken from its neighbour would show: the two
    // invalidate flags differ in some, names are empty, short and long, and ids include 0 and the
    // ordinary view id. The last row is both collapsed and in its own window, a pair that is
    // restored differently from collapsed alone.
    const std::vector<SCase> cases = {
        {"plain", 1, zan_SRect(6, 15, 56, 85), 0x7A7A, true, 0x35, true, true, false, false, false, {}, 0},
        {"a name longer than fifteen bytes", -7, zan_SRect(400, 20, 700, 265), 0x0102, true, 0x0F, false,
         false, false, false, false, zan_SPoint(3, 4), zan_FourCC("abcd")},
        {"", 0, zan_SRect(10, 300, 200, 480), 0xFFFF, false, 0x12, true, false, false, false, false, {}, 0},
        {"removed", 99, zan_SRect(20, 500, 90, 600), 1, true, 0x35, true, true, false, false, false, {}, 0},
        {"scaled", 123456, zan_SRect(250, 320, 450, 470), 2, true, 0x35, false, true, true, false, false,
         zan_SPoint(-2, 8), 7},
        {"collapsed", 5, zan_SRect(600, 400, 900, 645), 3, true, 0x35, true, true, false, true, false, {}, 0},
        {"in its own window",
         6,
         zan_SRect(700, 40, 800, 140),
         4,
         true,
         0x35,
         true,
         true,
         false,
         true,
         true,
         {},
         zan_kFrameViewId},
    };
    for (const SCase& c : cases) {
        CTestComponent& component = NewComponent();
        component.mName = c.mName;
        component.Content().mValue = c.mValue;
        auto made = std::unique_ptr<zan_CComponentFrame>(component.CreateFrame(mWindow, c.mRect));
        auto& frame = static_cast<CTestFrame&>(*made);
        // The page takes the frame over before its fields are set; the reference taken above stays
        // valid, since the frame itself doesn't move.
        mPage.AddFrame(std::move(made));
        frame.mTag = c.mTag;
        frame.SetBinding(c.mBinding);
        frame.SetInvalidateOnChange(c.mInvalidateOnChange);
        frame.SetInvalidateWhole(c.mInvalidateWhole);
        frame.SetBoundsOrigin(c.mBoundsOrigin);
        frame.SetId(c.mId);
        if (c.mTransformed) {
            frame.GetTransform().SetScale(2, 0.5);
            frame.GetTransform().SetOffset(-3, 11);
        }
        // The own-window flag is set before the frame is collapsed, so the last row collapses as a
        // frame that already has its own window.
        frame.SetOwnWindow(c.mOwnWindow);
        if (c.mCollapsed)
            frame.Collapse();
        if (!c.mShown)
            mPage.ShowFrame(frame, false);
    }
    // The fourth goes with its frame, leaving its key's entry: keys 1, 2, 3, 5, 6, 7 are stored.
    zan_CComponent& removed = *mDocument.GetComponent(4);
    // The frame goes first and is destroyed at the end of the statement, while its component still
    // exists; the component follows.
    ASSERT_NE(mPage.RemoveFrame(*mPage.GetFrames()[3]), nullptr);
    ASSERT_NE(mDocument.RemoveComponent(removed), nullptr);
    const auto bytes = WriteDocument();
    // Takes over the positions found by the write just made. They are compared with those the
    // reading document keeps, so this has to come after WriteDocument.
    mDocument.KeepWrittenPositions();

    CTestContainer document;
    CTestPage page(mWindow, zan_SRect(0, 0, 1000, 800));
    mInterface->mDocument = &document;
    mInterface->mPage = &page;
    zo_CDocumentContent content;
    cdc_CStreamableFrames frames(page, document);
    zan_CMemorySink sink(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    zo_ReadDocumentFile(sink, content, document, frames);

    // The last key stays 7 with six components present. The gap at 4 must neither be closed up nor
    // filled, or references by key would point at the wrong component.
    EXPECT_EQ(document.GetLastKey(), 7u);
    EXPECT_EQ(document.GetComponentCount(), 6);
    EXPECT_EQ(document.GetComponent(4), nullptr);
    ASSERT_EQ(page.GetFrameCount(), 6);
    // The position among the page's frames, kept apart from the key: it moves on for stored rows
    // alone, so keys 5, 6 and 7 are at places 3, 4 and 5.
    std::size_t place = 0;
    for (std::uint32_t key = 1; key <= 7; ++key) {
        const SCase& c = cases[key - 1];
        if (key == 4)
            continue;
        SCOPED_TRACE(c.mName);
        const auto* written = static_cast<const CTestComponent*>(mDocument.GetComponent(key));
        const auto* read = dynamic_cast<const CTestComponent*>(document.GetComponent(key));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetKey(), key);
        EXPECT_EQ(read->mName, written->mName);
        EXPECT_EQ(read->Content().mValue, c.mValue);
        EXPECT_EQ(read->Content().GetComponentReference(), zan_CComponentReference(7, key));
        // The hook that follows restoring has to run exactly once per component.
        EXPECT_EQ(read->mPostRestores, 1);
        EXPECT_EQ(document.GetKeptPosition(key), mDocument.GetKeptPosition(key));

        const zan_CComponentFrame& was = *mPage.GetFrames()[place];
        const auto* back = dynamic_cast<const CTestFrame*>(page.GetFrames()[place].get());
        ++place;
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->mTag, c.mTag);
        // Compared with the written frame and not with the row's rectangle, because the collapsed
        // frames have shrunk.
        EXPECT_EQ(back->GetFrameRect(), was.GetFrameRect());
        zan_SPoint origin;
        zan_SPoint wasOrigin;
        back->GetOrigin(origin);
        was.GetOrigin(wasOrigin);
        EXPECT_EQ(origin, wasOrigin);
        EXPECT_EQ(back->GetId(), c.mId);
        EXPECT_EQ(back->IsShown(), c.mShown);
        EXPECT_EQ(back->GetBinding(), c.mBinding);
        EXPECT_EQ(back->GetInvalidateOnChange(), c.mInvalidateOnChange);
        EXPECT_EQ(back->GetInvalidateWhole(), c.mInvalidateWhole);
        EXPECT_EQ(back->IsCollapsed(), c.mCollapsed);
        EXPECT_EQ(back->IsInOwnWindow(), c.mOwnWindow);
        // A collapsed frame in its own window keeps the flag but gets no collapsed view when read.
        EXPECT_EQ(back->GetCollapsedView() != nullptr, c.mCollapsed && !c.mOwnWindow);
        // Has to be checked, and to stop the test, before GetTransform is called: that call would
        // itself create a transform and hide a lost one.
        ASSERT_EQ(back->HasTransform(), c.mTransformed);
        if (c.mTransformed) {
            // GetTransform may create the transform and so is not const; the cast is harmless here
            // because one is known to exist.
            auto& transform = const_cast<CTestFrame*>(back)->GetTransform();
            EXPECT_EQ(transform.GetScaleH(), 2.0);
            EXPECT_EQ(transform.GetScaleV(), 0.5);
            EXPECT_EQ(transform.GetOffsetH(), -3.0);
            EXPECT_EQ(transform.GetOffsetV(), 11.0);
        }
        EXPECT_EQ(back->GetComponentReference(), zan_CComponentReference(7, key));
        // The frame leads to the component object of the document being read, not to the one of
        // the same key in the fixture's document.
        EXPECT_EQ(back->GetContainerEntry(), read);
        // Made as the archiver makes a frame, it stands as a frame its component made does: the root of
        // its tree, its own target and target owner, in the page's window.
        EXPECT_EQ(back->GetSuperView(), nullptr);
        EXPECT_EQ(back->GetTarget(), back);
        EXPECT_EQ(back->GetTargetOwner(), static_cast<const zan_MTargetOwner*>(back));
        EXPECT_EQ(was.GetTarget(), &was);
        EXPECT_EQ(back->GetWindowHandle(), was.GetWindowHandle());
        EXPECT_EQ(back->IsActive(), was.IsActive());
        EXPECT_EQ(back->GetNextHandler(), was.GetNextHandler());
        EXPECT_EQ(back->GetPriority(), was.GetPriority());
    }
    mInterface->mDocument = &mDocument;
    mInterface->mPage = &mPage;
}
