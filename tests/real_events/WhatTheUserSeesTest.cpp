// What the screen shows after gestures that change drawing or the clipboard, through the real window
// system: nothing stale stays behind a resized, deselected, opened or edited view, and a pasted image shows.
#include "CLessonFixture.h"

#include "app/collections/case_table/zo_CCaseTableModel.h"
#include "app/collections/case_table/zo_CCaseTableRowHeaderView.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/collections/zo_CCorralView.h"
#include "app/shell/windows/zo_CTitleBarButtonView.h"
#include "app/collections/zo_CPasteCaseIconHandler.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditView.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/inference/zo_CChiSquareGoodness.h"
#include "app/inference/zo_CChiSquareTableModel.h"
#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatEstimateFrame.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/zo_ShellCodes.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_CSpecPanelView.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/components/zan_mfc_CComponentWindowWnd.h"
#include "framework/ui/mfc/zan_mfc_CEditHelper.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/text/zan_CRichEditView.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "framework/ui/text/zan_CTextFrame.h"
#include "framework/ui/views/zan_COffscreenFrame.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/views/zan_CPictureView.h"
#include "platform/zan_win_CWnd.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <string>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kPaste = 57637;
constexpr std::uint32_t kNewSlider = 38956;
constexpr std::uint32_t kViewInWindow = 38944;
constexpr std::uint32_t kSelectAll = 57642;
constexpr std::uint32_t kEstimateParameters = 38995;
constexpr std::uint32_t kTestHypothesis = 38996;

/// The shown formula editor's window; null when none is shown.
zo_CFormulaEditWindow* FormulaEditor() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(window);
            editor != nullptr && window->isVisible())
            return editor;
    return nullptr;
}

/// The shown window of a component viewed in a window of its own; null when none is shown.
QWidget* ShownComponentWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<zan_mfc_CComponentWindowWnd*>(window) != nullptr && window->isVisible())
            return window;
    return nullptr;
}

class WhatTheUserSees : public CLessonFixture {
protected:
    /// The screen's pixels of a rectangle of the page.
    QImage PagePixels(const zan_SRect& iRect) {
        return OnMain([&] { return mProgram->PagePixels(iRect); });
    }
    /// The number of pixels of `iShown` (a picture of `iArea` of the page) that differ from the empty
    /// page (`iPage`) outside the rectangles `iDrawn`; the picture is saved under `iName` when some do.
    static int StrayPixels(const QImage& iShown, QRgb iPage, const zan_SRect& iArea,
                           const std::vector<zan_SRect>& iDrawn, const std::string& iName) {
        int stray = 0;
        for (int y = 0; y < iShown.height(); ++y) {
            for (int x = 0; x < iShown.width(); ++x) {
                const double h = iArea.left + x;
                const double v = iArea.top + y;
                const bool drawn = std::any_of(iDrawn.begin(), iDrawn.end(), [&](const zan_SRect& iRect) {
                    return h >= iRect.left && h < iRect.right && v >= iRect.top && v < iRect.bottom;
                });
                stray += !drawn && iShown.pixel(x, y) != iPage ? 1 : 0;
            }
        }
        if (stray != 0)
            iShown.save(QString::fromStdString("real_events_" + iName + ".png"));
        return stray;
    }
    /// Moves the pointer to a corner of the page away from every frame and lets drawing finish.
    void PointerAway() {
        mProgram->Input().MoveTo(OnMain([&] { return mProgram->PagePoint(1300, 780); }));
        CProgramUnderTest::Settle(400);
    }
    static zan_SRect Grown(const zan_SRect& iRect, double iBy) {
        return {iRect.left - iBy, iRect.top - iBy, iRect.right + iBy, iRect.bottom + iBy};
    }
    /// Moves the collection's box to the page's middle and opens it by its corner, as a user does, so that
    /// it shows an icon for each case.
    void OpenBoxByItsCorner(zo_CCollectionFrame& ioBox) {
        OnMain([&] { mProgram->Frames().MoveFrameTo(ioBox, zan_SPoint(700, 300)); });
        CProgramUnderTest::Settle(200);
        mProgram->Input().Click(OnMain([&] { return Middle(ioBox); }));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsSelected(&ioBox); }));
        const zan_SRect small = OnMain([&] { return ioBox.GetFrameRect(); });
        const QPoint corner = OnMain([&] { return mProgram->PagePoint(small.right + 2, small.bottom + 2); });
        mProgram->Input().Drag(corner, corner + QPoint(260, 200));
        ASSERT_TRUE(WaitUntil([&] { return !ioBox.IsCollapsed() && ioBox.GetCorral() != nullptr; }));
    }
    /// A new text on the page, with the text typed into it.
    void NewTextWith(const std::string& iText) {
        mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(600, 400); }));
        ASSERT_TRUE(mProgram->Choose(zo_kCmdInsertText));
        ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CTextFrame>() != nullptr; }));
        mProgram->Input().Type(iText);
        CProgramUnderTest::Settle(100);
    }
    /// The rich text control of the page's text (call on the main thread).
    QTextEdit* TextEditor() {
        auto* helper =
            static_cast<zan_mfc_CEditHelper*>(FindFrame<zan_CTextFrame>()->GetEditView()->GetHelper());
        return qobject_cast<QTextEdit*>(helper->GetEditor());
    }
};

} // namespace

TEST_F(WhatTheUserSees, ResizingAPictureLeavesNoTrailOfItsOldOutline) {
    // A picture with a clear border round an opaque middle, as an image program puts it on the clipboard.
    constexpr int kClear = 30;
    QImage image(240, 180, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(kClear, kClear, 240 - 2 * kClear, 180 - 2 * kClear, QColor(30, 30, 200));
    painter.end();
    PutImageOnClipboard(image);
    PointerAway();
    ASSERT_TRUE(mProgram->Choose(kPaste));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zan_CPictureFrame>() != nullptr; }));
    zan_CPictureFrame* picture = OnMain([&] { return FindFrame<zan_CPictureFrame>(); });
    OnMain([&] { mProgram->Frames().MoveFrameTo(*picture, zan_SPoint(300, 260)); });
    CProgramUnderTest::Settle(300);
    if (!OnMain([&] { return mProgram->Frames().IsSelected(picture); }))
        mProgram->Input().Click(OnMain([&] { return Middle(*picture); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsSelected(picture); }));
    PointerAway();
    const zan_SRect start = OnMain([&] { return picture->GetFrameRect(); });
    // The area the frame, its ring and its drags reach; the empty page is its bottom right pixel.
    const zan_SRect area(start.left - 100, start.top - 80, start.right + 180, start.bottom + 130);
    const QRgb page = [&] {
        const QImage shown = PagePixels(area);
        return shown.pixel(shown.width() - 1, shown.height() - 1);
    }();
    // What may differ from the empty page: the selection marks (the handle ring and the outline to 2
    // inside the frame's edges) and the opaque middle of the picture as the frame shows it.
    const auto drawn = [&] {
        return OnMain([&] {
            const zan_SRect frame = picture->GetFrameRect();
            const zan_SRect ring = cdc_COverlapFrameContainer::HandleBounds(*picture);
            const zan_SRect inner = Grown(frame, -2);
            zan_SRect middle = picture->GetPictureView()->GetPictureRect();
            middle.Offset(frame.left + kClear, frame.top + kClear);
            middle.right -= 2 * kClear;
            middle.bottom -= 2 * kClear;
            // A picture centred at a half pixel is drawn on either side of it.
            middle = Grown(middle, 1);
            middle.Intersect(frame);
            return std::vector<zan_SRect>{
                {ring.left, ring.top, ring.right, inner.top},
                {ring.left, inner.bottom, ring.right, ring.bottom},
                {ring.left, inner.top, inner.left, inner.bottom},
                {inner.right, inner.top, ring.right, inner.bottom},
                middle,
            };
        });
    };
    ASSERT_EQ(StrayPixels(PagePixels(area), page, area, drawn(), "picture_pasted"), 0);

    // Each handle dragged in steps: out and in at the corners, in at the edges.
    struct SGrip {
        int code;
        QPoint by;
    };
    const SGrip grips[] = {{8, {150, 100}}, {8, {-260, -190}}, {2, {-60, -50}}, {2, {90, 70}},
                           {4, {80, -40}},  {10, {-40, 60}},   {7, {0, -40}},   {5, {-50, 0}}};
    for (const SGrip& grip : grips) {
        const zan_SRect before = OnMain([&] { return picture->GetFrameRect(); });
        const double h = grip.code == 2 || grip.code == 10 ? before.left - 2
                         : grip.code == 7                  ? before.left + 40
                                                           : before.right + 2;
        const double v = grip.code == 2 || grip.code == 4 ? before.top - 2
                         : grip.code == 5                 ? before.top + 40
                                                          : before.bottom + 2;
        ASSERT_EQ(OnMain([&] { return mProgram->Frames().HitHandle(zan_SPoint(h, v), *picture); }),
                  grip.code);
        const QPoint from = OnMain([&] { return mProgram->PagePoint(h, v); });
        const std::string name = "picture_" + std::to_string(grip.code) + "_" + std::to_string(grip.by.x());
        mProgram->Input().Press(from);
        for (int step = 1; step <= 4; ++step) {
            mProgram->Input().MoveTo(from + grip.by * step / 4);
            CProgramUnderTest::Settle(100);
            EXPECT_EQ(StrayPixels(PagePixels(area), page, area, drawn(), name + "_" + std::to_string(step)),
                      0)
                << name << " while dragged, step " << step;
        }
        mProgram->Input().Release(from + grip.by);
        PointerAway();
        const zan_SRect now = OnMain([&] { return picture->GetFrameRect(); });
        EXPECT_NE(now, before) << name;
        EXPECT_EQ(StrayPixels(PagePixels(area), page, area, drawn(), name), 0)
            << name << ": old drawing left around the frame at " << now.left << "," << now.top << ","
            << now.right << "," << now.bottom;
    }
}

TEST_F(WhatTheUserSees, PasteAsCaseIconTakesAnOrdinaryImageAndTheBoxShowsIt) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CCollectionFrame* box = OnMain([&] { return FindFrame<zo_CCollectionFrame>(); });
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenBoxByItsCorner(*box));
    // Every case selected in the box.
    mProgram->Input().Click(OnMain([&] { return Middle(*box->GetCorral()); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(box); }));
    ASSERT_TRUE(mProgram->Choose(kSelectAll));
    ASSERT_TRUE(WaitUntil([&] { return mCars->GetSelectedCount() == 32; }));
    PointerAway();
    const auto corral = [&] {
        return OnMain([&] { return CProgramUnderTest::ViewPixels(*box->GetCorral()); });
    };
    const QImage before = corral();
    const auto redPixels = [](const QImage& iImage) {
        int red = 0;
        for (int y = 0; y < iImage.height(); ++y)
            for (int x = 0; x < iImage.width(); ++x)
                red += iImage.pixel(x, y) == qRgb(220, 20, 20) ? 1 : 0;
        return red;
    };
    ASSERT_EQ(redPixels(before), 0);

    // An image as the toolkit's programs copy it: an image, not the bytes of a file.
    OnMain([] {
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(QColor(220, 20, 20));
        QGuiApplication::clipboard()->setImage(image);
    });
    CProgramUnderTest::Settle(200);
    ASSERT_TRUE(mProgram->Choose(zo_CPasteCaseIconHandler::kCommandId)) << "Paste As Case Icon is greyed";
    EXPECT_TRUE(WaitUntil([&] { return mCars->GetAppearances().GetCaseIcon(5).GetRep()->mId >= 65537u; }));
    PointerAway();
    const QImage after = corral();
    EXPECT_GT(redPixels(after), 32 * 100) << "the box does not show the pasted icon";
    if (redPixels(after) <= 32 * 100) {
        before.save("real_events_case_icon_before.png");
        after.save("real_events_case_icon_after.png");
    }

    // Saved, the program started again and the document opened: the cases keep the picture.
    const std::string path = testing::TempDir() + "/case_icon_" + std::to_string(::getpid()) + ".vlt";
    ASSERT_NO_FATAL_FAILURE(SaveQuitAndStartAgain(path));
    ASSERT_TRUE(mProgram->Choose(menu_id::kOpen));
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }));
    box = OnMain([&] { return FindFrame<zo_CCollectionFrame>(); });
    mCars = OnMain([&] { return box->GetCollection(); });
    if (OnMain([&] { return box->IsCollapsed() || box->GetCorral() == nullptr; })) {
        ASSERT_NO_FATAL_FAILURE(OpenBoxByItsCorner(*box));
    }
    PointerAway();
    EXPECT_TRUE(WaitUntil([&] { return redPixels(corral()) > 32 * 100; })) << "the opened box lost the icon";
    std::remove(path.c_str());
}

TEST_F(WhatTheUserSees, ABoxOfCasesWithAnOriginAttributeShowsTheirIcons) {
    // An attribute named like the position every case keeps ("origin", as in the cars data) left every case
    // unplaced: the opened box was white.
    ASSERT_TRUE(mProgram->Choose(menu_id::kImportFile));
    ASSERT_TRUE(mProgram->AnswerFileDialog(FixturePath("origins.csv")));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CCollectionFrame>() != nullptr; }));
    zo_CCollectionFrame* box = OnMain([&] { return FindFrame<zo_CCollectionFrame>(); });
    ASSERT_TRUE(WaitUntil([&] { return box->GetCollection()->GetCaseCount() == 6; }));
    ASSERT_NO_FATAL_FAILURE(OpenBoxByItsCorner(*box));
    PointerAway();
    CProgramUnderTest::Settle(300);
    const QImage corral = OnMain([&] { return CProgramUnderTest::ViewPixels(*box->GetCorral()); });
    int drawn = 0;
    for (int y = 0; y < corral.height(); ++y)
        for (int x = 0; x < corral.width(); ++x)
            drawn += corral.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(drawn, 6 * 40) << "the box shows no case";
    EXPECT_EQ(OnMain([&] { return box->GetCollection()->GetAppearances().GetCaseGeometry(5); }),
              zan_SPoint(32, 68));
}

TEST_F(WhatTheUserSees, ASliderViewedInAWindowShowsItsAxisAndThumbAtOnce) {
    ASSERT_TRUE(mProgram->Choose(kNewSlider));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CSliderFrame>() != nullptr; }));
    zo_CSliderFrame* onPage = OnMain([&] { return FindFrame<zo_CSliderFrame>(); });
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(OnMain([&] { return Middle(*onPage); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(onPage); }));
    ASSERT_TRUE(mProgram->Choose(kViewInWindow));
    ASSERT_TRUE(WaitUntil([] { return ShownComponentWindow() != nullptr; }));
    CProgramUnderTest::Settle(400);
    // Its title bar on the screen, where the user takes it to move or close it.
    const auto [outer, desktop] = OnMain([] {
        return std::pair(ShownComponentWindow()->frameGeometry(),
                         QGuiApplication::primaryScreen()->availableGeometry());
    });
    EXPECT_TRUE(desktop.contains(outer.topLeft())) << outer.x() << ", " << outer.y();
    EXPECT_GT(outer.height(), OnMain([] { return ShownComponentWindow()->height(); })) << "a title bar";
    const auto pixels = [] {
        return OnMain([] {
            QWidget* window = ShownComponentWindow();
            const QPoint at = window->mapToGlobal(QPoint(0, 0));
            return QGuiApplication::primaryScreen()
                ->grabWindow(0, at.x(), at.y(), window->width(), window->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        });
    };
    const QImage shown = pixels();
    // The axis: a dark row across most of the window.
    int longest = 0;
    for (int y = 0; y < shown.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
        longest = std::max(longest, dark);
    }
    EXPECT_GT(longest, shown.width() * 3 / 5) << "no axis in the slider's window";
    // Drawn again from scratch, the window shows the same.
    OnMain([&] {
        zan_CComponentFrame* frame = zan_CComponentWindow::Find(onPage->GetContainerEntry())->GetFrame();
        if (auto* offscreen = dynamic_cast<zan_COffscreenFrame*>(frame))
            offscreen->DropBuffer();
        frame->UpdateNow(true);
    });
    CProgramUnderTest::Settle(200);
    const QImage redrawn = pixels();
    EXPECT_EQ(shown, redrawn) << "the slider's window showed a stale drawing";
    if (shown != redrawn) {
        shown.save("real_events_slider_window_shown.png");
        redrawn.save("real_events_slider_window_redrawn.png");
    }
}

TEST_F(WhatTheUserSees, DeselectingACollectionBoxLeavesItAsItWasBeforeItWasSelected) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CCollectionFrame* box = OnMain([&] { return FindFrame<zo_CCollectionFrame>(); });
    ASSERT_NE(box, nullptr);
    OnMain([&] { mProgram->Frames().MoveFrameTo(*box, zan_SPoint(500, 100)); });
    CProgramUnderTest::Settle(200);
    mProgram->Input().Click(OnMain([&] { return Middle(*box); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsSelected(box); }));
    const zan_SRect small = OnMain([&] { return box->GetFrameRect(); });
    const QPoint corner = OnMain([&] { return mProgram->PagePoint(small.right + 2, small.bottom + 2); });
    mProgram->Input().Drag(corner, corner + QPoint(300, 200));
    ASSERT_TRUE(WaitUntil([&] { return !box->IsCollapsed(); }));
    const QPoint away = OnMain([&] { return mProgram->PagePoint(1200, 750); });
    mProgram->Input().Click(away);
    ASSERT_TRUE(WaitUntil([&] { return !mProgram->Frames().IsSelected(box); }));
    PointerAway();
    const zan_SRect area = Grown(OnMain([&] { return cdc_COverlapFrameContainer::HandleBounds(*box); }), 4);
    const QImage before = PagePixels(area);
    for (int round = 0; round < 3; ++round) {
        const QPoint at = OnMain([&] {
            const zan_SRect frame = box->GetFrameRect();
            return round == 0   ? Middle(*box->GetCorral())
                   : round == 1 ? mProgram->PagePoint(frame.left + 2, frame.top - 7)
                                : Middle(*box->GetTitleButton());
        });
        mProgram->Input().Click(at);
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsSelected(box); })) << round;
        PointerAway();
        mProgram->Input().Click(away);
        ASSERT_TRUE(WaitUntil([&] { return !mProgram->Frames().IsSelected(box); })) << round;
        PointerAway();
        const QImage after = PagePixels(area);
        EXPECT_EQ(after, before) << round;
        if (after != before) {
            before.save("real_events_open_box_before.png");
            after.save(
                QString::fromStdString("real_events_open_box_after_" + std::to_string(round) + ".png"));
        }
    }
}

TEST_F(WhatTheUserSees, EachLetterTypedIntoTheFormulaEditorIsDrawnAtOnce) {
    zo_CGraphFrame* graph = nullptr;
    ASSERT_NO_FATAL_FAILURE(EditTheFunctionOfANewFunctionPlot(graph));
    CProgramUnderTest::Settle(300);
    zo_CFormulaEditView* view = OnMain([] { return FormulaEditor()->GetFrameView()->GetFormulaView(); });
    const auto pixels = [&] { return OnMain([&] { return CProgramUnderTest::ViewPixels(*view); }); };
    // Typed at a typist's pace, a word at a time.
    const std::vector<std::string> words = {"sqrt", "(", "abc", "+", "xyz", ")", "*", "mean", "(", "q", ")"};
    std::string typed;
    for (const std::string& word : words) {
        mProgram->Input().Type(word);
        typed += word;
        CProgramUnderTest::Settle(300);
        const QImage shown = pixels();
        // The view drawn again whole: what it shows must not change.
        OnMain([&] { view->UpdateNow(true); });
        CProgramUnderTest::Settle(200);
        const QImage redrawn = pixels();
        EXPECT_EQ(shown, redrawn) << "after typing \"" << typed << "\"";
        if (shown != redrawn) {
            shown.save(
                QString::fromStdString("real_events_formula_shown_" + std::to_string(typed.size()) + ".png"));
            redrawn.save(QString::fromStdString("real_events_formula_redrawn_" +
                                                std::to_string(typed.size()) + ".png"));
        }
    }
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return FormulaEditor() == nullptr; }));
}

TEST_F(WhatTheUserSees, AValuesPopupInAReportOpensAtTheClick) {
    // An estimate of typed summaries: its sample count is a formula whose popup changes it.
    ASSERT_TRUE(mProgram->Choose(kEstimateParameters));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CStatEstimateFrame>() != nullptr; }));
    zo_CStatEstimateFrame* estimate = OnMain([&] { return FindFrame<zo_CStatEstimateFrame>(); });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*estimate, "Estimate Mean"));
    // Just past "Sample count: ", on the count.
    const QPoint count = OnMain([&] {
        zan_win_CWnd* report = zan_win_CWnd::FromHandle(estimate->GetStatView()->GetReportWindow());
        auto* text = report != nullptr ? report->findChild<QTextEdit*>() : nullptr;
        if (text == nullptr)
            return QPoint(-1, -1);
        const QTextCursor found = text->document()->find(QStringLiteral("Sample count: "));
        if (found.isNull())
            return QPoint(-1, -1);
        return text->viewport()->mapToGlobal(text->cursorRect(found).center() + QPoint(6, 0));
    });
    ASSERT_GE(count.x(), 0) << "the report shows the sample count";
    mProgram->Input().Click(count);
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    CProgramUnderTest::Settle(100);
    const QRect shown = OnMain([] { return QApplication::activePopupWidget()->geometry(); });
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_LE(std::abs(shown.left() - count.x()), 30) << "the popup's left edge beside the click";
    EXPECT_LE(std::abs(shown.top() - count.y()), 30) << "the popup's top edge beside the click";
}

TEST_F(WhatTheUserSees, AReportResizedByItsFramesCornerWrapsWithinTheFrame) {
    ASSERT_TRUE(mProgram->Choose(kEstimateParameters));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CStatEstimateFrame>() != nullptr; }));
    zo_CStatEstimateFrame* estimate = OnMain([&] { return FindFrame<zo_CStatEstimateFrame>(); });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*estimate, "Estimate Mean"));
    OnMain([&] { mProgram->Frames().MoveFrameTo(*estimate, zan_SPoint(300, 200)); });
    CProgramUnderTest::Settle(300);
    if (!OnMain([&] { return mProgram->Frames().IsSelected(estimate); })) {
        const zan_SRect frame = OnMain([&] { return estimate->GetFrameRect(); });
        mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(frame.left + 30, frame.top + 2); }));
    }
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsSelected(estimate); }));
    // The report's window, on the screen.
    const auto report = [&] {
        return OnMain([&] {
            zan_win_CWnd* window = zan_win_CWnd::FromHandle(estimate->GetStatView()->GetReportWindow());
            return window != nullptr ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
        });
    };
    // Out, in past where it started, and out again, by the corner handle in a few long steps.
    for (const QPoint by : {QPoint(220, 120), QPoint(-300, -60), QPoint(160, 0)}) {
        const zan_SRect before = OnMain([&] { return estimate->GetFrameRect(); });
        const zan_SPoint grip(before.right + 2, before.bottom + 2);
        ASSERT_EQ(OnMain([&] { return mProgram->Frames().HitHandle(grip, *estimate); }), 8);
        const QPoint from = OnMain([&] { return mProgram->PagePoint(grip.h, grip.v); });
        mProgram->Input().Press(from);
        for (int step = 1; step <= 4; ++step) {
            mProgram->Input().MoveTo(from + by * step / 4);
            CProgramUnderTest::Settle(100);
        }
        mProgram->Input().Release(from + by);
        PointerAway();
        const zan_SRect now = OnMain([&] { return estimate->GetFrameRect(); });
        ASSERT_NE(now, before) << by.x();
        const int right = OnMain([&] { return mProgram->PagePoint(now.right, now.top).x(); });
        const QRect shown = report();
        // Inside the frame's right side, by no more than its margin and a scroll bar.
        EXPECT_LE(shown.right(), right) << "the report runs past the frame's side after " << by.x();
        EXPECT_GE(shown.right(), right - 28) << "the report stops short of the frame's side after " << by.x();
    }
}

TEST_F(WhatTheUserSees, ATextsContextMenuFromTheKeyboardOpensAtTheCaret) {
    // The menu key's menu was placed at its screen point taken once more as a point of the page:
    // below and right of the text by the page's own place on the screen.
    ASSERT_NO_FATAL_FAILURE(NewTextWith("mpg"));
    const QPoint caret = OnMain([&] {
        QTextEdit* editor = TextEditor();
        return editor != nullptr ? editor->viewport()->mapToGlobal(editor->cursorRect().center())
                                 : QPoint(-1000, -1000);
    });
    mProgram->Input().Key(XK_Menu);
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    CProgramUnderTest::Settle(100);
    const QPoint shown = OnMain([] { return QApplication::activePopupWidget()->geometry().topLeft(); });
    const QStringList items = OnMain([] {
        QStringList texts;
        for (const QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
            texts << action->text();
        return texts;
    });
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(items.size(), 5) << items.join(u'|').toStdString();
    for (const QString& item : items)
        EXPECT_FALSE(item.contains(u'&')) << "a context menu shows no mnemonics: " << item.toStdString();
    EXPECT_LE((shown - caret).manhattanLength(), 30)
        << "menu at " << shown.x() << "," << shown.y() << ", caret at " << caret.x() << "," << caret.y();
}

TEST_F(WhatTheUserSees, ATextKeepsTheKeyboardAfterItsContextMenuIsClosed) {
    // After the right click's menu the arrows, Home and End moved nothing, and a paste after Ctrl+A and End
    // took the place of the whole text.
    ASSERT_NO_FATAL_FAILURE(NewTextWith("mpg"));
    const auto text = [&] { return OnMain([&] { return TextEditor()->toPlainText().toStdString(); }); };
    const QPoint inText = OnMain([&] {
        QTextEdit* edit = TextEditor();
        return edit->viewport()->mapToGlobal(edit->cursorRect().center() - QPoint(12, 0));
    });
    mProgram->Input().Click(inText, 3);
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    mProgram->Input().Key(XK_Escape);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
    mProgram->Input().Key(XK_Home);
    mProgram->Input().Type("a");
    mProgram->Input().Key(XK_End);
    mProgram->Input().Type("z");
    EXPECT_TRUE(WaitUntil([&] { return text() == "ampgz"; })) << text();
}

TEST_F(WhatTheUserSees, ThePagesContextMenuOpensAtTheClickAndPlacesWhatItMakesThere) {
    // The page's menu took the click's screen point for a point of the window: it opened below and right
    // of the click by the page's place on the screen, at the screen's edge here.
    const QPoint click = OnMain([&] { return mProgram->PagePoint(500, 300); });
    mProgram->Input().Click(click, 3);
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    CProgramUnderTest::Settle(100);
    const QPoint shown = OnMain([] { return QApplication::activePopupWidget()->geometry().topLeft(); });
    EXPECT_LE((shown - click).manhattanLength(), 4)
        << "menu at " << shown.x() << "," << shown.y() << ", click at " << click.x() << "," << click.y();
    ASSERT_TRUE(mProgram->ChoosePopupItem("Graph"));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    const zan_SRect placed = OnMain([&] { return FindFrame<zo_CGraphFrame>()->GetFrameRect(); });
    EXPECT_NEAR(placed.left, 500.0, 2.0);
    EXPECT_NEAR(placed.top, 300.0, 2.0);
}

TEST_F(WhatTheUserSees, AFilterAddedToASummaryTableShowsItsBarToEditTheFormulaIn) {
    // The table took the room made for the bar and covered it: a double click on the filter reached the
    // table.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTableOfTheNames();
    ASSERT_NE(summary, nullptr);
    const auto rows = [&] { return OnMain([&] { return summary->GetModel()->GetRowCount(); }); };
    // Add Filter starts the typing of the formula in the bar.
    mProgram->Input().Click(OnMain([&] { return Middle(*summary); }));
    ASSERT_TRUE(AddFilterWithCtrlF(*summary));
    mProgram->Input().Type("cyl=4");
    mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(900, 500); }));
    // The eleven cars with four cylinders.
    ASSERT_TRUE(WaitUntil([&] { return rows() == 11; })) << rows();
    // A double click on the formula in the bar opens it in the formula editor.
    const QPoint formula = OnMain([&] {
        const QPoint middle = Middle(*summary->GetFilterBar());
        zan_SPoint size;
        summary->GetFilterBar()->GetSize(size);
        return QPoint(middle.x() - static_cast<int>(size.h / 2) + 20, middle.y());
    });
    mProgram->Input().Click(formula);
    CProgramUnderTest::Settle(300);
    mProgram->Input().DoubleClick(formula);
    ASSERT_TRUE(WaitUntil([] { return FormulaEditor() != nullptr; })) << "no Edit Filter window";
    EXPECT_EQ(OnMain([] { return FormulaEditor()->windowTitle().toStdString(); }), "Edit Filter");
    mProgram->Input().Click(OnMain([] {
        return Middle(
            *FormulaEditor()->GetFrameView()->GetControlView()->GetButton(zo_CFormulaControlView::kOKButton));
    }));
    EXPECT_TRUE(WaitUntil([] { return FormulaEditor() == nullptr; }));
    EXPECT_EQ(rows(), 11);
}

TEST_F(WhatTheUserSees, AGoodnessOfFitTableShowsEveryColumnAsACountWidensItAndEditsAProbabilityAsShown) {
    ASSERT_TRUE(mProgram->Choose(kTestHypothesis));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CStatTestFrame>() != nullptr; }));
    zo_CStatTestFrame* test = OnMain([&] { return FindFrame<zo_CStatTestFrame>(); });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*test, "Goodness of Fit"));
    zo_CChiSquareGoodness* kind = OnMain([&] {
        mProgram->Frames().MoveFrameTo(*test, zan_SPoint(200, 150));
        zan_SPoint size(640, 460);
        test->SetFrameSize(size);
        auto* goodness = dynamic_cast<zo_CChiSquareGoodness*>(test->GetStatContent()->GetModel().GetKind());
        if (goodness != nullptr) {
            goodness->GetCategoryCount()->SetIntegerValue(3);
            goodness->GetLikelihoodChoice()->SetIntegerValue(1);
        }
        return goodness;
    });
    ASSERT_NE(kind, nullptr);
    CProgramUnderTest::Settle(300);
    zo_CSpecPanelView* panel = OnMain([&] { return test->GetStatView()->GetSpecPanel(); });
    ASSERT_NE(panel, nullptr);
    // The screen point of the middle of a body cell, and the right ends on the screen of the body's last
    // column and of the panel that shows it.
    const auto cellPoint = [&](std::int32_t iColumn, std::int32_t iRow) {
        return OnMain([&] {
            zan_CTableView& body = *panel->GetBodyView();
            const zan_SRect cell = body.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(iColumn, iRow));
            return CProgramUnderTest::Global(body, (cell.left + cell.right) / 2,
                                             (cell.top + cell.bottom) / 2);
        });
    };
    const auto rightEnds = [&] {
        return OnMain([&] {
            zan_CTableView& body = *panel->GetBodyView();
            const zan_SRect last = body.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(1, 0));
            zan_SPoint size;
            panel->GetSize(size);
            return std::pair{CProgramUnderTest::Global(body, last.right, 0).x(),
                             CProgramUnderTest::Global(*panel, size.h, 0).x()};
        });
    };
    const auto editAt = [&](QPoint iCell) {
        mProgram->Input().Click(iCell);
        mProgram->Input().Click(iCell);
        return WaitUntil(
            [&] { return OnMain([&] { return panel->GetBodyView()->GetCurrentEditView() != nullptr; }); });
    };

    ASSERT_TRUE(editAt(cellPoint(0, 0)));
    mProgram->Input().Type("123456789\n");
    ASSERT_TRUE(WaitUntil([&] {
        return OnMain([&] {
            return kind->GetChiSquareTable()->GetAnalysis()->GetEnteredCount(zan_CTableCell(0, 0)) ==
                   123456789;
        });
    }));
    mProgram->Input().Key(XK_Escape);
    PointerAway();
    CProgramUnderTest::Settle(300);
    const auto [column, shown] = rightEnds();
    EXPECT_LE(column, shown) << "the Probability column runs under the panel's side";

    // The balancing row's probability is a third: its editor starts with the third the cell shows.
    ASSERT_TRUE(editAt(cellPoint(1, 2)));
    const std::string text = OnMain([&] {
        zan_CString typed;
        panel->GetBodyView()->GetCurrentEditView()->GetText(typed);
        return typed.ToStdString();
    });
    mProgram->Input().Key(XK_Escape);
    EXPECT_EQ(text, "0.333");
}

TEST_F(WhatTheUserSees, SweepingTheRowNumbersLeavesNoRubberBandBehind) {
    // The rows the band covered were repainted as their cases became selected, after the band was drawn
    // over them: the next erase drew it back, and its lines stayed on the row numbers.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    // A graph below and to the left of the table shows the selection too, as on a lesson's page.
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    OnMain([&] {
        const zan_SRect table = mTableFrame->GetFrameRect();
        mProgram->Frames().MoveFrameTo(*graph,
                                       zan_SPoint(std::max(5.0, table.left - 60.0), table.bottom + 10.0));
    });
    CProgramUnderTest::Settle(300);
    DragColumnTo("mpg",
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "mpg - -"; }));
    zo_CCaseTableRowHeaderView* header = OnMain([&] { return mTable->GetRowHeaderView(); });
    const QPoint from = OnMain([&] { return RowHeaderPoint(0); }) - QPoint(8, 2);
    const QPoint to = OnMain([&] { return RowHeaderPoint(3); }) + QPoint(8, 2);
    PointerAway();
    mProgram->Input().Drag(from, to, 20);
    PointerAway();
    const QImage shown = OnMain([&] { return CProgramUnderTest::ViewPixels(*header); });
    OnMain([&] {
        CLoomfieldView* page = mProgram->Child()->GetView();
        page->InvalidateArea(page->rect());
        page->UpdateNow();
    });
    CProgramUnderTest::Settle(300);
    const QImage repainted = OnMain([&] { return CProgramUnderTest::ViewPixels(*header); });
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown == repainted) << "the row numbers show more than a repaint of them does";
    // The band did select the cases of the rows it swept.
    EXPECT_TRUE(OnMain([&] {
        const zo_CCaseDataNode* cases = mTable->GetModel().GetCaseDataNode();
        return cases->IsCaseSelected(0) && cases->IsCaseSelected(3) && !cases->IsCaseSelected(5);
    }));
}

TEST_F(WhatTheUserSees, AFilterStillBeingTypedIsSavedWithTheDocument) {
    // Save wrote the document while the filter's formula was still being typed in its bar: the file held
    // the filter with an empty formula, and the typed one went when the document closed, without a question.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTableOfTheNames();
    ASSERT_NE(summary, nullptr);
    const auto rows = [&] { return OnMain([&] { return summary->GetModel()->GetRowCount(); }); };
    // Saved once, so that the next Ctrl+S asks nothing (a dialog would end the typing first).
    const std::string path = testing::TempDir() + "/filter_typed_" + std::to_string(::getpid()) + ".vlt";
    std::remove(path.c_str());
    mProgram->Input().Key(XK_s, CXTestInjector::kControl);
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] {
        return std::ifstream(path).good() && !OnMain([&] { return mProgram->Document().IsModified(); });
    }));
    CProgramUnderTest::Settle(300);

    mProgram->Input().Click(OnMain([&] { return Middle(*summary->GetTableView()); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(summary); }));
    ASSERT_TRUE(AddFilterWithCtrlF(*summary));
    mProgram->Input().Type("cyl=4");
    CProgramUnderTest::Settle(300);
    // Ctrl+S with the formula still in the bar.
    mProgram->Input().Key(XK_s, CXTestInjector::kControl);
    CProgramUnderTest::Settle(800);
    EXPECT_EQ(rows(), 11) << "the typed filter was not in force when the document was saved";
    EXPECT_FALSE(OnMain([&] { return mProgram->Document().IsModified(); }))
        << "the document holds a change that the file does not";
    std::remove(path.c_str());
}

TEST_F(WhatTheUserSees, AValueTypedInACellIsKeptWhenTheUserClicksElsewhere) {
    // The typed value went when the edit ended by a click on another cell, a header or the page: only
    // Return, Tab, the arrows and the menus kept it.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CAttributeReference mpg;
    ASSERT_TRUE(OnMain([&] { return mCars->FindAttribute(zan_CString("mpg"), mpg, false); }));
    const std::vector<std::pair<std::string, std::function<QPoint()>>> elsewhere = {
        {"another cell", [&] { return OnMain([&] { return CellPoint(ColumnOf("cyl"), 8); }); }},
        {"the page", [&] { return mProgram->PagePoint(900, 500); }},
    };
    std::int32_t row = 2;
    for (const auto& [where, point] : elsewhere) {
        SCOPED_TRACE(where);
        const QPoint cell = OnMain([&] { return CellPoint(ColumnOf("mpg"), row); });
        mProgram->Input().Click(cell);
        mProgram->Input().Click(cell);
        ASSERT_TRUE(WaitUntil([&] { return mTable->GetBodyView()->GetCurrentEditView() != nullptr; }));
        for (int i = 0; i < 6; ++i) {
            mProgram->Input().Key(XK_BackSpace);
            mProgram->Input().Key(XK_Delete);
        }
        mProgram->Input().Type("33");
        CProgramUnderTest::Settle(200);
        mProgram->Input().Click(point());
        EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return mCars->GetCaseDouble(row, mpg); }) == 33.0; }))
            << OnMain([&] { return mCars->GetCaseDouble(row, mpg); });
        ++row;
    }
}

TEST_F(WhatTheUserSees, UndoPastACellsEditAfterTheEditMenuWasOpenedClosesTheCellsEditor) {
    // The Edit menu, opened and closed with Escape, left the keyboard focus on the menu bar: the Undo that
    // went past the edit dropped the edit's typing from the history but left the cell's editor drawn where
    // its column had been, taking no keys.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithWideTable());
    zan_CTableGeometry& widths =
        *OnMain([&] { return mTable->GetColumnHeaderView()->GetTable()->GetGeometry(); });
    const std::int32_t mpg = OnMain([&] { return ColumnOf("mpg"); });
    const double width = OnMain([&] { return widths.GetColumnWidth(mpg); });
    const QPoint edge = OnMain([&] {
        zo_CCaseTableColHeaderView& header = *mTable->GetColumnHeaderView();
        const zan_SRect cell = widths.GetCellRect(zan_CTableCell(mpg, 0));
        return CProgramUnderTest::Global(header, cell.right - 3, (cell.top + cell.bottom) / 2);
    });
    mProgram->Input().Drag(edge, edge + QPoint(64, 0));
    ASSERT_TRUE(WaitUntil([&] { return widths.GetColumnWidth(mpg) > width + 30; }));

    const QPoint cell = OnMain([&] { return CellPoint(ColumnOf("hp"), 0); });
    mProgram->Input().Click(cell);
    mProgram->Input().Click(cell);
    ASSERT_TRUE(WaitUntil([&] { return mTable->GetBodyView()->GetCurrentEditView() != nullptr; }));
    zan_CEditView* editor = OnMain([&] { return mTable->GetBodyView()->GetCurrentEditView(); });
    const auto text = [&] {
        return OnMain([&] {
            zan_CString shown;
            editor->GetText(shown);
            return shown.ToStdString();
        });
    };
    const std::string before = text();
    mProgram->Input().Type("999");
    ASSERT_TRUE(WaitUntil([&] { return text() != before; }));
    ASSERT_TRUE(mProgram->IsEnabled(menu_id::kUndo));

    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return text() == before; })) << text();
    EXPECT_NE(OnMain([&] { return mTable->GetBodyView()->GetCurrentEditView(); }), nullptr)
        << "undoing the typing ends no edit";

    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return widths.GetColumnWidth(mpg) == width; }));
    EXPECT_TRUE(WaitUntil([&] { return mTable->GetBodyView()->GetCurrentEditView() == nullptr; }))
        << "the cell's editor stayed open";
    EXPECT_TRUE(WaitUntil([&] {
        return !static_cast<zan_mfc_CEditHelper*>(editor->GetHelper())->GetEditor()->isVisible();
    })) << "the cell's editor is still drawn";
}

TEST_F(WhatTheUserSees, TheStatusBarLetsGoOfAnotherDocumentsCountsWhenADocumentIsOpenedByItsKey) {
    // Ctrl+O closes no menu: the document it opened (here the one already open in the other window) came up
    // with the counts of the case table that the user had clicked in the other document in the status bar.
    ASSERT_TRUE(mProgram->Choose(menu_id::kImportFile));
    ASSERT_TRUE(mProgram->AnswerFileDialog(FixturePath("origins.csv")));
    ASSERT_TRUE(WaitUntil([&] {
        zo_CCollectionFrame* box = FindFrame<zo_CCollectionFrame>();
        return box != nullptr && box->GetCollection()->GetCaseCount() == 6;
    }));
    const std::string path = testing::TempDir() + "/six_origins_" + std::to_string(::getpid()) + ".vlt";
    std::remove(path.c_str());
    ASSERT_TRUE(mProgram->Choose(menu_id::kSaveAs));
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] { return std::ifstream(path).good(); }));
    QWidget* six = OnMain([&] { return static_cast<QWidget*>(mProgram->Child()); });

    ASSERT_TRUE(mProgram->Choose(zo_kCmdFileNew));
    ASSERT_TRUE(WaitUntil([&] { return static_cast<QWidget*>(mProgram->Child()) != six; }));
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const auto status = [&] {
        return OnMain([&] { return mProgram->Main().statusBar()->currentMessage().toStdString(); });
    };
    mProgram->Input().Click(OnMain([&] { return RowHeaderPoint(2); }));
    ASSERT_TRUE(WaitUntil([&] { return status().rfind("Cases: 32 ", 0) == 0; })) << status();

    mProgram->Input().Key(XK_o, CXTestInjector::kControl);
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] { return static_cast<QWidget*>(mProgram->Child()) == six; }));
    CProgramUnderTest::Settle(400);
    // The idle text, or the counts of the document now active when the pointer lies over its table.
    const std::string shown = status();
    EXPECT_TRUE(shown == "Ready" || shown.rfind("Cases: 6 ", 0) == 0) << shown;
    std::remove(path.c_str());
}
