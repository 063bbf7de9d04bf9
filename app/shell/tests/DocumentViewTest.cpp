// The document view: scroll totals, keys, the main window's placement and printing the page in tiles.
#include "PageTestSupport.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/components/zan_mfc_CComponentWindowWnd.h"
#include "app/shell/windows/zan_mfc_CPrintInfo.h"
#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CTask.h"
#include "platform/zan_win_CPrintedDocument.h"
#include "platform/zan_win_UGdi.h"
#include "platform/zan_win_UHandles.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/text/zan_CTextComponent.h"
#include "framework/ui/text/zan_CTextContent.h"

#include <QByteArray>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintDevice>
#include <QRegularExpression>

#include <cmath>
#include <vector>

using namespace shelltest;
namespace UM = zan_win_UMessages;

namespace {

/// A view that records the menu commands that reach it.
class CRecordingView : public CLoomfieldView {
public:
    using CLoomfieldView::CLoomfieldView;
    // The id is noted before the base class sees it, so the list also holds commands that the view
    // itself then declines.
    bool DoMenuCommand(std::uint16_t iCommandId) override {
        mCommands.push_back(iCommandId);
        return CLoomfieldView::DoMenuCommand(iCommandId);
    }
    std::vector<std::uint16_t> mCommands;
};

/// A component whose frames record the events they get.
class CRecordedComponent : public CTestComponent {
public:
    using CTestComponent::CTestComponent;
    // Ownership goes to the caller through release(), while mFrames keeps a bare pointer for the
    // test. The content is built here, so the frame is complete when the caller gets it.
    zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override {
        auto frame = std::make_unique<CRecordingFrame>(*this, iWindow, iBounds);
        frame->RebuildContent();
        mFrames.push_back(frame.get());
        return frame.release();
    }
    // Not owned, in order of creation: a test that opens a component window finds the page's frame
    // at 0 and the window's at 1. An entry is valid only as long as its frame lives.
    std::vector<CRecordingFrame*> mFrames;
};

/// A task that agrees to stop.
class CAbortableTask : public zan_CTask {
public:
    // Does no work, so the abort is what the Escape test sees act on the task.
    void Step() override {}
    [[nodiscard]] bool TryAbort() override { return true; }
};

/// A printer's sheet kept as an image: the device is the printable area, a margin in from each edge of the
/// sheet, and as on a printer nothing but the clip keeps drawing out of the margins.
class CPrintedSheet : public QPaintDevice {
public:
    // The image is larger than the device by the margin on both sides: 400 x 300 with a margin of
    // 40 gives 480 x 380. It must be filled, because a new QImage has undefined pixels and
    // CountInk would take dark ones for ink.
    CPrintedSheet(int iWidth, int iHeight, int iMargin, int iDpi)
        : mSheet(iWidth + 2 * iMargin, iHeight + 2 * iMargin, QImage::Format_RGB32), mWidth(iWidth),
          mHeight(iHeight), mMargin(iMargin), mDpi(iDpi) {
        mSheet.fill(Qt::white);
    }
    QPaintEngine* paintEngine() const override { return mSheet.paintEngine(); }
    /// The dark pixels of the sheet inside its printable area, or in its margins.
    [[nodiscard]] int CountInk(bool iInside) const {
        // The printable area in image coordinates, the same shift that redirected() gives to the
        // drawing. Each pixel belongs either to it or to the margins, so the two counts together
        // cover the whole sheet. Only pixels darker than middle grey count, which leaves out the
        // faint edges of smoothed glyphs.
        const QRect printable(mMargin, mMargin, mWidth, mHeight);
        int count = 0;
        for (int y = 0; y < mSheet.height(); ++y)
            for (int x = 0; x < mSheet.width(); ++x)
                if (printable.contains(x, y) == iInside && qGray(mSheet.pixel(x, y)) < 128)
                    ++count;
        return count;
    }

protected:
    // Reports the printable area alone, so that code asking for the page size does not learn of
    // the margins. The sizes in millimetres use 25.4 mm to the inch in whole numbers, rounded
    // down: 400 pixels at 192 dpi give 101600 / 1920 = 52.
    int metric(PaintDeviceMetric iMetric) const override {
        switch (iMetric) {
        case PdmWidth:
            return mWidth;
        case PdmHeight:
            return mHeight;
        case PdmWidthMM:
            return mWidth * 254 / (10 * mDpi);
        case PdmHeightMM:
            return mHeight * 254 / (10 * mDpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return mDpi;
        case PdmDepth:
            return 32;
        default:
            return QPaintDevice::metric(iMetric);
        }
    }
    // Sends the painting to the whole image. QPainter subtracts the offset, so a negative one
    // moves drawing right and down: with a margin of 40, device point (0, 0) lands on image pixel
    // (40, 40). Drawing that passes the device's edge therefore shows up in the margins instead of
    // being lost, which is what CountInk(false) looks for.
    QPaintDevice* redirected(QPoint* oOffset) const override {
        *oOffset = QPoint(-mMargin, -mMargin);
        return &mSheet;
    }

private:
    // Mutable because redirected() is const in QPaintDevice but has to hand out a device that can
    // be painted on.
    mutable QImage mSheet;
    int mWidth;
    int mHeight;
    int mMargin;
    int mDpi;
};

/// A shown view of 500 by 400 on its document, the container interface over them.
class DocumentView : public testing::Test {
protected:
    // The events are processed before OnInitialUpdate, so the view has its shown size when it
    // meets the document. The container interface comes last because it keeps pointers to the
    // view's frames and its window handle.
    void SetUp() override {
        RegisterTestKinds();
        mView = std::make_unique<CRecordingView>();
        mView->resize(500, 400);
        mView->show();
        QCoreApplication::processEvents();
        mView->OnInitialUpdate(mDocument);
        auto face = std::make_unique<CTestInterface>();
        face->mDocument = &mDocument;
        face->mPage = &mView->GetFrames();
        face->mWindow = mView->GetHandle();
        cdc_SetContainerInterface(std::move(face));
    }
    // The view goes first, while the container interface is still set. The interface and the input
    // state are global, so both are reset here; otherwise keys or pointers from one test would
    // reach the next.
    void TearDown() override {
        mView.reset();
        cdc_SetContainerInterface(nullptr);
        zan_win_CInputState::Get().PrivSet(0, 0, {});
    }
    // Puts a new component into the document and a frame of it on the page. The document owns the
    // component and the view's frame list owns the frame; both live on the heap, so the references
    // taken before the moves stay good afterwards.
    zan_CComponentFrame& AddFrame(const zan_SRect& iRect) {
        auto component = std::make_unique<CTestComponent>(&mDocument);
        CTestComponent& added = *component;
        mDocument.AddComponent(std::move(component));
        std::unique_ptr<zan_CComponentFrame> frame(added.CreateFrame(mView->GetHandle(), iRect));
        zan_CComponentFrame& ref = *frame;
        mView->GetFrames().AddFrame(std::move(frame));
        return ref;
    }
    // Reads the view's size at the time of the call. At 500 x 400 an extent of 1200 x 2000 gives
    // 450 + 1200 = 1650 by 360 + 2000 = 2360; after a resize the same extent gives another total.
    zan_SPoint ExpectedTotal(double iExtentWidth, double iExtentHeight) const {
        return {std::floor(0.9 * mView->width()) + iExtentWidth,
                std::floor(0.9 * mView->height()) + iExtentHeight};
    }

    // Declared before the view so that it is destroyed after it, since the view works on this
    // document.
    CLoomfieldDoc mDocument;
    std::unique_ptr<CRecordingView> mView;
};

} // namespace

TEST_F(DocumentView, TheScrollTotalIsTheFramesExtentPlusNineTenthsOfTheClientSize) {
    ASSERT_EQ(mView->width(), 500);
    // An empty page: the smallest extent.
    EXPECT_EQ(mView->GetTotalSize(), ExpectedTotal(1200, 2000));
    EXPECT_EQ(mView->GetPageSize(), zan_SPoint(450, 360));

    // A frame reaching (800, 2500): the width stays at its smallest, the height follows.
    zan_CComponentFrame& frame = AddFrame(zan_SRect(100, 2300, 800, 2500));
    EXPECT_EQ(mView->GetLastExtent(), zan_SPoint(1200, 2500));
    EXPECT_EQ(mView->GetTotalSize(), ExpectedTotal(1200, 2500));

    // A change of frames that leaves the extent as it was changes nothing; nor does a resize, whose page
    // size waits for the next change of the extent.
    const zan_SPoint total = mView->GetTotalSize();
    // The frame is 700 x 200, so its new lower right corner is (750, 2500): the width is still
    // held at 1200 and the height is still 2500.
    mView->GetFrames().MoveFrameTo(frame, zan_SPoint(50, 2300));
    EXPECT_EQ(mView->GetTotalSize(), total);
    mView->resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(mView->GetPageSize(), zan_SPoint(540, 450));
    EXPECT_EQ(mView->GetTotalSize(), total);
    // The bottom edge moves to 2600, so the extent changes and the page size from the resize is
    // taken up at last: 540 + 1200 = 1740 by 450 + 2600 = 3050.
    mView->GetFrames().MoveFrameTo(frame, zan_SPoint(50, 2400));
    EXPECT_EQ(mView->GetTotalSize(), ExpectedTotal(1200, 2600));

    // Scrolling moves the frames in the window but not their extent on the page.
    EXPECT_TRUE(mView->ScrollByAmount(0, 300));
    // The frame's rectangle is in window coordinates: its top goes from 2400 to 2100. The extent
    // adds the scroll position back, so the bottom still counts as 2600.
    EXPECT_EQ(frame.GetFrameRect(), zan_SRect(50, 2100, 750, 2300));
    EXPECT_EQ(mView->GetLastExtent(), zan_SPoint(1200, 2600));
    EXPECT_EQ(mView->GetTotalSize(), ExpectedTotal(1200, 2600));
}

TEST_F(DocumentView, InsertPointsSnapToTheFivePixelGrid) {
    struct Case {
        zan_SPoint in;
        zan_SPoint out;
    };
    // Each coordinate is divided by 5, rounded and multiplied again: 7.5 is 1.5 steps and goes to
    // 2, 12.5 is 2.5 steps and also goes to 2, so both give 10. Only the vertical coordinate has a
    // lower limit; horizontally 0 and even -5 are kept.
    const Case cases[] = {
        {{12, 2}, {10, 5}},      // below 5 vertically: 5
        {{7.5, 12.5}, {10, 10}}, // halves go to the even multiple
        {{2.5, 17.5}, {0, 20}},
        {{-3, 0}, {-5, 5}},
    };
    for (const Case& c : cases) {
        // SnapInsertPoint changes its argument, so it gets a copy and the failure message can
        // still show the input.
        zan_SPoint point = c.in;
        CLoomfieldView::SnapInsertPoint(point);
        EXPECT_EQ(point, c.out) << c.in.h << ", " << c.in.v;
    }
}

TEST_F(DocumentView, AMoveOverTheBarePageShowsTheIdleTextAndTheArrow) {
    /// Records what the views show.
    class CRecordingBar : public zan_CStatusBar {
    public:
        void SetText(zan_HWND, const char* iText) override { mText = iText; }
        // Starts with some text, so that an empty one can only come from the view's own call.
        std::string mText = "busy";
    };
    auto* bar = new CRecordingBar;
    zan_SetStatusBar(bar);
    // Any cursor but the arrow would do: the check below must see a change, not the state from
    // before.
    zan_GetIBeamCursor().Set();
    zan_win_SMessage move;
    move.hwnd = mView->GetHandle();
    move.message = UM::kMouseMove;
    move.lParam = UM::MakePointParam(300, 300);
    std::intptr_t result = 0;
    (void)mView->DeliverMessage(move, result);
    EXPECT_EQ(bar->mText, "");
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetArrowCursor().GetHandle());
    zan_SetStatusBar(nullptr);
}

TEST_F(DocumentView, AMoveOntoAFramesHandleRingClearsTheTextOfTheFrameBefore) {
    /// Records what the views show.
    class CRecordingBar : public zan_CStatusBar {
    public:
        void SetText(zan_HWND, const char* iText) override { mText = iText; }
        std::string mText = "busy";
    };
    /// A frame whose body shows a status text.
    class CTextFrame : public CTestFrame {
    public:
        using CTestFrame::CTestFrame;
        bool ShowStatusText(const zan_SPoint&) override {
            zan_GetStatusBar()->SetText(GetWindowHandle(), "Cases: 32");
            return true;
        }
    };
    auto* bar = new CRecordingBar;
    zan_SetStatusBar(bar);
    auto component = std::make_unique<CTestComponent>(&mDocument);
    CTestComponent& added = *component;
    mDocument.AddComponent(std::move(component));
    auto frame = std::make_unique<CTextFrame>(added, mView->GetHandle(), zan_SRect(100, 100, 300, 300));
    frame->RebuildContent();
    mView->GetFrames().AddFrame(std::move(frame));
    const auto moveTo = [&](int iX, int iY) {
        zan_win_SMessage move;
        move.hwnd = mView->GetHandle();
        move.message = UM::kMouseMove;
        move.lParam = UM::MakePointParam(iX, iY);
        std::intptr_t result = 0;
        (void)mView->DeliverMessage(move, result);
    };
    moveTo(200, 200);
    EXPECT_EQ(bar->mText, "Cases: 32");
    // The strip above the frame's top edge is the container's, where no view of the frame answers.
    moveTo(200, 92);
    // The point is 8 pixels above the top edge at 100, outside the frame's body but still within
    // its handle ring.
    EXPECT_EQ(bar->mText, "");
    // Going back over the body puts the text up again; without this the last check would pass on
    // the text already cleared.
    moveTo(200, 200);
    EXPECT_EQ(bar->mText, "Cases: 32");
    // One pixel left of the frame's edge at 100, so the ring is tried at a side as well as at the
    // top.
    moveTo(99, 200);
    EXPECT_EQ(bar->mText, "");
    zan_SetStatusBar(nullptr);
}

TEST_F(DocumentView, EscapeAbortsTheIdleTasksWithoutTakingTheKey) {
    CAbortableTask task;
    zan_GetIdleTaskList().AddTask(&task);
    // The result 0 goes with the key not being taken, though the tasks have been aborted by then.
    EXPECT_EQ(mView->SendMessage(UM::kKeyDown, UM::kVkEscape, 0), 0);
    EXPECT_EQ(task.GetState(), 2);
    // The task is a local variable, so it has to be off the global list before the test returns.
    EXPECT_TRUE(zan_GetIdleTaskList().IsEmpty());
}

TEST_F(DocumentView, DeleteTheFramesLeaveAloneIsPostedAsTheDeleteCommand) {
    std::intptr_t result = 0;
    zan_win_SMessage message;
    message.hwnd = mView->GetHandle();
    message.message = UM::kKeyDown;
    message.wParam = UM::kVkDelete;
    // False although the key has an effect: the command is posted rather than run at once, and
    // arrives only when the events are processed.
    EXPECT_FALSE(mView->DeliverMessage(message, result));
    QCoreApplication::processEvents();
    EXPECT_EQ(mView->mCommands, std::vector<std::uint16_t>{CLoomfieldView::kDeleteCommand});

    // A current frame that takes the key: nothing is posted.
    zan_CComponentFrame& frame = AddFrame(zan_SRect(10, 10, 100, 100));
    // The frame added first serves to supply a component for this one; the recording frame is the
    // one made current.
    auto recording = std::make_unique<CRecordingFrame>(*frame.GetContainerEntry(), mView->GetHandle(),
                                                       zan_SRect(200, 10, 300, 100));
    CRecordingFrame& taker = *recording;
    mView->GetFrames().AddFrame(std::move(recording));
    mView->GetFrames().SetCurrentFrame(&taker);
    mView->mCommands.clear();
    EXPECT_TRUE(mView->DeliverMessage(message, result));
    // Lets a posted command arrive if there is one, so that the empty list below means something.
    QCoreApplication::processEvents();
    EXPECT_TRUE(mView->mCommands.empty());
    EXPECT_EQ(taker.mRecorder.mKinds, std::vector<int>{zan_kEventKeyDown});
}

TEST(DocumentViewPlacement, CtrlHomeNarrowsTheNormalPositionAndShowsItNormal) {
    struct Case {
        zan_win_SWindowPlacement in;
        zan_win_SWindowPlacement out;
        bool changed;
    };
    // The upper left corner stays and each side is limited on its own: the first case is 800 x
    // 600, so right becomes 30 + 640 = 670 and bottom 40 + 480 = 520. A window that already fits
    // is not enlarged. The last case fits but counts as changed because its show state does.
    const Case cases[] = {
        {{zan_kShowMaximized, {30, 40, 830, 640}}, {zan_kShowNormal, {30, 40, 670, 520}}, true},
        {{zan_kShowNormal, {30, 40, 630, 440}}, {zan_kShowNormal, {30, 40, 630, 440}}, false},
        {{zan_kShowNormal, {0, 0, 700, 300}}, {zan_kShowNormal, {0, 0, 640, 300}}, true},
        {{zan_kShowMinimized, {0, 0, 600, 400}}, {zan_kShowNormal, {0, 0, 600, 400}}, true},
    };
    for (const Case& c : cases) {
        zan_win_SWindowPlacement placement = c.in;
        EXPECT_EQ(CLoomfieldView::FitPlacement(placement, 640, 480), c.changed);
        EXPECT_EQ(placement.showCmd, c.out.showCmd);
        EXPECT_EQ(placement.normalPosition.left, c.out.normalPosition.left);
        EXPECT_EQ(placement.normalPosition.top, c.out.normalPosition.top);
        EXPECT_EQ(placement.normalPosition.right, c.out.normalPosition.right);
        EXPECT_EQ(placement.normalPosition.bottom, c.out.normalPosition.bottom);
    }
}

TEST_F(DocumentView, CtrlHomeRestoresTheMainWindowTo640By480AtItsCorner) {
    QWidget main;
    // Destroyed before its parent, being declared after it, and so taken off the parent's list of
    // children; the parent does not try to delete this local object.
    CLoomfieldView view(&main);
    // Set before maximizing, so this becomes the normal geometry that the placement keeps: 800 x
    // 600 at (30, 40).
    main.setGeometry(30, 40, 800, 600);
    main.show();
    main.showMaximized();
    QCoreApplication::processEvents();
    // The key message carries no modifiers; the view looks up Ctrl in the shared input state.
    zan_win_CInputState::Get().PrivSetModifiers(zan_win_CInputState::kControl);
    std::intptr_t result = 0;
    zan_win_SMessage message;
    message.hwnd = view.GetHandle();
    message.message = UM::kKeyDown;
    message.wParam = UM::kVkHome;
    EXPECT_TRUE(view.DeliverMessage(message, result));
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.isMaximized());
    EXPECT_EQ(main.geometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(main.geometry().size(), QSize(640, 480));
    zan_win_CInputState::Get().PrivSetModifiers(0);
}

TEST(PrintInfo, ThePageGridCoversTheScaledArea) {
    struct Case {
        double width, height, dpi, pageWidth, pageHeight;
        std::int32_t across, down;
    };
    // View pixels are 96 to the inch, so at 600 dpi each becomes 6.25 printer pixels. The quotient
    // is rounded up: 768 x 6.25 is exactly 4800 and fits one page, 769 x 6.25 = 4806.25 needs a
    // second. A count never falls below 1 here, even for an empty area or a page width of 0.
    const Case cases[] = {
        {2000, 1200, 600, 4800, 6600, 3, 2}, // 2000 x 6.25 / 4800 = 2.6, 1200 x 6.25 / 6600 = 1.14
        {768, 10, 600, 4800, 6600, 1, 1},    // exactly one page wide
        {769, 10, 600, 4800, 6600, 2, 1},
        {0, -5, 600, 4800, 6600, 1, 1},   // nothing, or less, to print: one page
        {1000, 1500, 600, 0, 6600, 1, 2}, // a printer without a printable width
        {1000, 1500, 600, 4800, 6600, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " on " << c.pageWidth);
        zan_mfc_CPrintInfo info(c.width, c.height);
        info.SetDeviceMetrics(c.pageWidth, c.pageHeight, c.dpi, c.dpi);
        EXPECT_EQ(info.GetPagesAcross(), c.across);
        EXPECT_EQ(info.GetPagesDown(), c.down);
        EXPECT_EQ(info.GetPageCount(), c.across * c.down);
    }
    zan_mfc_CPrintInfo info(1000, 1500);
    info.SetDeviceMetrics(4800, 6600, 600, 600);
    // Pages count from 1, along a row and then down. This grid has 2 across, so page 2 is the
    // second column of the first row and page 3 starts the second row.
    EXPECT_EQ(info.GetPageRect(2), zan_SRect(4800, 0, 9600, 6600));
    EXPECT_EQ(info.GetPageRect(3), zan_SRect(0, 6600, 4800, 13200));
    // Beyond the count the grid goes on below.
    EXPECT_EQ(info.GetPageRect(5), zan_SRect(0, 13200, 4800, 19800));
}

TEST_F(DocumentView, ThePagePrintsAsAGridOfPrinterPages) {
    // A page extent of 2000 x 1200 on a 600-dpi printer with 4800 x 6600 printable pixels: 3 x 2 pages.
    AddFrame(zan_SRect(100, 100, 300, 300));
    AddFrame(zan_SRect(1800, 1000, 2000, 1200));
    zan_win_CPrintedDocument printed(600, 8.0, 11.0);
    // 8 x 11 inches at 600 dpi. The numbers below all rest on this size, so the test stops here if
    // it differs.
    ASSERT_EQ(printed.GetDevice().GetDeviceCaps(zan_win_UGdi::kHorzRes), 4800);
    ASSERT_EQ(printed.GetDevice().GetDeviceCaps(zan_win_UGdi::kVertRes), 6600);

    // The printing calls are made one by one in the order a job needs: the print info is there
    // after OnBeginPrinting, OnPrepareDC uses it for each page, and OnEndPrinting removes it.
    mView->OnPreparePrinting();
    mView->OnBeginPrinting(printed.GetDevice());
    ASSERT_NE(mView->GetPrintInfo(), nullptr);
    EXPECT_EQ(mView->GetPrintInfo()->GetPagesAcross(), 3);
    EXPECT_EQ(mView->GetPrintInfo()->GetPagesDown(), 2);
    EXPECT_EQ(mView->GetPreviewPages(), 2);
    // Page 4 is the first column of the second row; the viewport brings its part of the page to the corner,
    // also when the view is scrolled.
    EXPECT_TRUE(mView->ScrollByAmount(0, 100));
    EXPECT_EQ(mView->OnPrepareDC(printed.GetDevice(), 4), zan_SRect(0, 6600, 4800, 13200));
    EXPECT_EQ(printed.GetDevice().GetViewportOrg().x, 0);
    // Scrolling by 100 has moved the frames up by 100 view pixels, or 625 printer pixels, and the
    // origin adds this back. Without it the page would print shifted by the scroll position.
    EXPECT_EQ(printed.GetDevice().GetViewportOrg().y, 625 - 6600);
    mView->OnEndPrinting();
    EXPECT_EQ(mView->GetPrintInfo(), nullptr);

    mView->PrintDocument(printed);
    const std::vector<std::uint8_t> bytes = printed.Finish();
    const QByteArray pdf(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // Counts the page objects of the PDF. The [^s] keeps out the /Pages node of the page tree, and
    // Latin-1 turns each byte into one character, so binary data does no harm to the search. Six
    // is the 3 x 2 grid.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 6);
}

TEST_F(DocumentView, APrintJobPrintsItsRangeOfPagesAndItsCopies) {
    // The 3 x 2 grid of the test above; each page break tells the page just printed by the viewport.
    AddFrame(zan_SRect(100, 100, 300, 300));
    AddFrame(zan_SRect(1800, 1000, 2000, 1200));
    struct Case {
        CLoomfieldView::SPrintRange range;
        int pages;
        // The pages that were followed by a page break. The last one printed has none, so the list
        // is one shorter than the number of pages.
        std::vector<std::int32_t> ended;
    };
    // A range is first, last, copies and collate. Pages 2 to 3 in two copies print as 2, 3, 2, 3
    // when collated and as 2, 2, 3, 3 when not; without the final page that leaves {2, 3, 2} and
    // {2, 2, 3}.
    const Case cases[] = {
        {{}, 6, {1, 2, 3, 4, 5}},
        {{2, 3}, 2, {2}},
        {{2, 2}, 1, {}},
        {{5, 0}, 2, {5}},    // to the last page
        {{4, 9}, 3, {4, 5}}, // held to the page count
        {{2, 3, 2, true}, 4, {2, 3, 2}},
        {{2, 3, 2, false}, 4, {2, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.first << " to " << c.range.last << ", " << c.range.copies
                                        << (c.range.collate ? " collated" : ""));
        zan_win_CPrintedDocument printed(600, 8.0, 11.0);
        std::vector<std::int32_t> ended;
        // The callback is called between two pages, while the device still has the viewport of the
        // page just printed.
        mView->PrintPages(
            printed.GetDevice(),
            [&] {
                const auto origin = printed.GetDevice().GetViewportOrg();
                // The origin is zero or negative, minus one page size for each column and row.
                // Page 5 has (-4800, -6600): 1 + 1 + 3 = 5. This needs an unscrolled view, since a
                // scroll offset would break the whole-number division by 6600.
                ended.push_back(1 - origin.x / 4800 - 3 * (origin.y / 6600));
                return printed.NewPage();
            },
            c.range);
        EXPECT_EQ(ended, c.ended);
        const std::vector<std::uint8_t> bytes = printed.Finish();
        const QByteArray pdf(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
        EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
                  c.pages);
    }
}

TEST_F(DocumentView, TextAcrossASheetsEdgePrintsOnEachSheetOnlyInsideItsPrintableArea) {
    // Sheets of 200 x 150 view pixels at 192 dpi, 3 across and 3 down. The first frame's text runs from the
    // first sheet into the second; the second frame's text covers the fifth sheet and runs past all its
    // edges.
    const auto addText = [&](const std::string& iText, const zan_SRect& iRect) {
        // The text is set only after the document has taken the component; the reference stays
        // good because only the owning pointer moves.
        auto made = zan_CTextComponent::Create(
            zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat, &mDocument));
        auto& text = static_cast<zan_CTextComponent&>(*made);
        mDocument.AddComponent(std::move(made));
        text.GetTextContent()->SetText(zan_CString(iText));
        mView->GetFrames().AddFrame(
            std::unique_ptr<zan_CComponentFrame>(text.CreateFrame(mView->GetHandle(), iRect)));
    };
    addText("abcdefghijklmnop 0123456789", zan_SRect(150, 20, 300, 80));
    std::string lines;
    for (int line = 0; line < 20; ++line)
        lines += std::string(40, 'W') + "\r\n";
    // At 192 dpi a view pixel is two device pixels, so the fifth sheet shows x 200 to 400 and y
    // 150 to 300 of the page. This frame goes 10 view pixels beyond it on every side. It also
    // stretches the grid to three by three: 410 / 200 and 310 / 150 are both just over 2.
    addText(lines, zan_SRect(190, 140, 410, 310));

    for (const std::int32_t page : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "sheet " << page);
        CPrintedSheet sheet(400, 300, 40, 192);
        {
            // The inner scope ends the device context before the pixels are counted.
            zan_win_CDeviceContext device(sheet, zan_win_UGdi::kRasterPrinter, true);
            CLoomfieldView::SPrintRange range;
            // First and last are the same page, so no break comes up and the callback can simply
            // return false.
            range.first = page;
            range.last = page;
            mView->PrintPages(
                device, [] { return false; }, range);
        }
        // Without this, a sheet left blank would pass the margin check.
        EXPECT_GT(sheet.CountInk(true), 0) << "the text prints";
        // The second frame's overhang of 10 view pixels is 20 device pixels, well inside the
        // 40-pixel margin, so text that was not clipped would be counted here.
        EXPECT_EQ(sheet.CountInk(false), 0) << "ink in the margins";
    }
}

TEST_F(DocumentView, PlacingAComponentFollowsTheMouseWithAnOutlineAndMakesItOnTheRelease) {
    std::uint32_t tool = CLoomfieldView::kPointerTool;
    std::vector<std::pair<std::uint32_t, zan_SPoint>> made;
    CLoomfieldView::SInsertTools tools;
    // The callbacks play the tool palette. They refer to local variables of this test, so they may
    // be called only while its body runs.
    tools.currentTool = [&] { return tool; };
    tools.selectTool = [&](std::uint32_t iTool) { tool = iTool; };
    // Class code 0 says that the tool makes no component; the view takes any other code as
    // something to place.
    tools.toolClassCode = [&] {
        return tool == CLoomfieldView::kPointerTool ? 0u : CTestComponent::kClassID;
    };
    tools.toolSize = [] { return zan_SPoint(100, 50); };
    tools.makeComponent = [&](std::uint32_t iCode, const zan_SPoint& iPoint) {
        made.emplace_back(iCode, iPoint);
    };
    mView->SetInsertTools(tools);
    auto recording = std::make_unique<CRecordingFrame>(mView->GetHandle());
    CRecordingFrame& frame = *recording;
    frame.SetLocation(zan_SPoint(200, 200));
    mView->GetFrames().AddFrame(std::move(recording));

    const auto deliver = [&](std::uint32_t iMessage, int iX, int iY) {
        zan_win_SMessage message;
        message.hwnd = mView->GetHandle();
        message.message = iMessage;
        message.lParam = UM::MakePointParam(iX, iY);
        std::intptr_t result = 0;
        return mView->DeliverMessage(message, result);
    };
    // A deep copy, taken with the recording frame already on the page, so later drawing cannot
    // change it. Comparing against it shows that erasing the outline restores every pixel.
    const QImage before = mView->GetSurface().GetImage().copy();
    tool = zan_FourCC("tfgr");
    mView->ToolChanged();
    EXPECT_TRUE(mView->IsPlacing());
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetResourceCursor28671().GetHandle());

    // The outline's corner snaps to the grid; Escape erases it and ends the placement.
    deliver(UM::kMouseMove, 12, 2);
    // (12, 2) snaps to (10, 5), and the tool's size of 100 x 50 gives the other corner.
    EXPECT_EQ(mView->GetInsertFeedbackRect(), zan_SRect(10, 5, 110, 55));
    EXPECT_TRUE(mView->IsFeedbackTimerRunning());
    EXPECT_NE(mView->GetSurface().GetImage(), before);
    mView->SendMessage(UM::kKeyDown, UM::kVkEscape, 0);
    EXPECT_FALSE(mView->IsPlacing());
    // A rectangle that is not finite stands for no outline on the screen.
    EXPECT_FALSE(mView->GetInsertFeedbackRect().IsFinite());
    EXPECT_EQ(mView->GetSurface().GetImage(), before);
    EXPECT_EQ(zan_win_UHandles::GetCurrentCursorHandle(), zan_GetArrowCursor().GetHandle());

    // Leaving the view erases the outline within the feedback period; the timer stops.
    tool = zan_FourCC("tfgr");
    // ToolChanged is not called this time: the mouse move itself has to notice the new tool and
    // start placing.
    deliver(UM::kMouseMove, 40, 40);
    zan_win_SIntPoint outside{-50, -50};
    zan_ClientToScreenPoint(mView->GetHandle(), outside);
    // The real pointer is moved, because the feedback timer checks where it is. It needs screen
    // coordinates, hence the conversion above.
    QCursor::setPos(outside.x, outside.y);
    QElapsedTimer clock;
    clock.start();
    // Runs the event loop so that the timer can fire, for 2 seconds at the most; if the timer is
    // still running then, the next check fails instead of the test hanging.
    while (mView->IsFeedbackTimerRunning() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(mView->IsFeedbackTimerRunning());
    EXPECT_FALSE(mView->GetInsertFeedbackRect().IsFinite());
    // Only the outline has gone. The tool is still chosen, so the click that follows completes
    // this placement.
    EXPECT_EQ(mView->GetSurface().GetImage(), before);

    // While placing, the frames see no mouse input; the release makes the component at the snapped point
    // and brings back the pointer tool.
    EXPECT_FALSE(deliver(UM::kLButtonDown, 212, 202));
    EXPECT_FALSE(deliver(UM::kLButtonUp, 212, 202));
    EXPECT_TRUE(frame.mRecorder.mKinds.empty());
    // Stops the test before made[0] is read if nothing was made.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first, CTestComponent::kClassID);
    // 212 / 5 = 42.4 and 202 / 5 = 40.4 round down to 42 and 40 steps.
    EXPECT_EQ(made[0].second, zan_SPoint(210, 200));
    EXPECT_FALSE(mView->IsPlacing());

    // Opening a menu ends a placement too.
    tool = zan_FourCC("tfgr");
    deliver(UM::kInitMenuPopup, 0, 0);
    EXPECT_FALSE(mView->IsPlacing());
}

TEST_F(DocumentView, EventsForTheCurrentFrameGoToTheActiveComponentWindow) {
    auto owned = std::make_unique<CRecordedComponent>(&mDocument);
    CRecordedComponent& component = *owned;
    mDocument.AddComponent(std::move(owned));
    std::unique_ptr<zan_CComponentFrame> made(
        component.CreateFrame(mView->GetHandle(), zan_SRect(10, 10, 210, 110)));
    zan_CComponentFrame& onPage = *made;
    mView->GetFrames().AddFrame(std::move(made));
    mView->GetFrames().SetCurrentFrame(&onPage);
    zan_CComponentWindow* window = zan_CComponentWindow::Open(mView->GetHandle(), onPage);
    ASSERT_NE(window, nullptr);
    // Opening the window has made a second frame of the same component through CreateFrame. The
    // two indexes below depend on this count.
    ASSERT_EQ(component.mFrames.size(), 2u);
    CRecordingDispatcher& pageEvents = component.mFrames[0]->mRecorder;
    CRecordingDispatcher& windowEvents = component.mFrames[1]->mRecorder;

    zan_win_SMessage key;
    key.hwnd = mView->GetHandle();
    key.message = UM::kKeyDown;
    key.wParam = 'A';
    zan_win_SMessage command;
    command.hwnd = mView->GetHandle();
    command.message = UM::kCommand;
    command.wParam = UM::MakeCommandParam(34305, 0);

    window->GetPlatformWindow().activateWindow();
    // The activation takes effect through the event queue; before this the window need not be
    // active yet.
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->IsActive());
    EXPECT_EQ(mView->GetActiveFloatingWindow(), window->GetHandle());
    // Becoming active can send events to the frames, so both records start empty for the
    // comparison.
    pageEvents.mKinds.clear();
    windowEvents.mKinds.clear();
    EXPECT_TRUE(mView->DispatchEvent(zan_kEventKeyDown, key));
    EXPECT_TRUE(mView->DispatchEvent(zan_kEventMenuCommand, command));
    EXPECT_EQ(windowEvents.mKinds, (std::vector<int>{zan_kEventKeyDown, zan_kEventMenuCommand}));
    EXPECT_TRUE(pageEvents.mKinds.empty());
    // The window's answer is the view's answer.
    windowEvents.mAnswer = false;
    EXPECT_FALSE(mView->DispatchEvent(zan_kEventKeyDown, key));
    EXPECT_TRUE(pageEvents.mKinds.empty());

    // Once the document window is active again, the page's current frame has them.
    mView->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->IsActive());
    EXPECT_EQ(mView->GetActiveFloatingWindow(), nullptr);
    windowEvents.mKinds.clear();
    pageEvents.mKinds.clear();
    EXPECT_TRUE(mView->DispatchEvent(zan_kEventKeyDown, key));
    EXPECT_EQ(pageEvents.mKinds, std::vector<int>{zan_kEventKeyDown});
    EXPECT_TRUE(windowEvents.mKinds.empty());
    // Closed here, while the view and the component that the window shows still exist.
    window->Close();
}
