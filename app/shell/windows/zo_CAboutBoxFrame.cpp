// zo_CAboutBoxFrame: the view of the about box: the picture, the box icon, the version and the animations.
#include "zo_CAboutBoxFrame.h"

#include "app/shell/zo_CAppInfo.h"
#include "zo_CIconAnimator.h"
#include "zo_CMessageAnimator.h"

#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <cmath>

namespace {

// Paints the about box in layers and runs its two animations, the message strip and the moving
// balls, as idle tasks. The message exists from construction on, but the balls and both animators
// only after StartAnimations, so drawing before that shows no balls. Painting also changes state:
// it moves on to the next message and notes whether the sparkle was drawn. An icon that fails to
// load with a standard exception becomes an empty one, so the box still opens and paints.
zan_CIcon LoadIcon(std::uint32_t iId) {
    try {
        return zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(), iId, 0);
    } catch (const std::exception&) {
        return zan_CIcon();
    }
}

const zan_SPenStyle kThinBlackPen(1, 0, 0, zan_SColor(0, 0, 0));
const zan_SColor kYellow(255, 255, 0);
const zan_SColor kWhite(255, 255, 255);

/// Draws each ball centred on its position.
class CDrawIconFunc : public zo_CIconList::CDoToEachIconFunc {
public:
    // Keeps references only, so it must not outlive the context and the icon; DrawIcons uses it
    // within one call.
    CDrawIconFunc(zan_CGraphicsContext& ioContext, const zan_CIcon& iIcon)
        : mContext(ioContext), mIcon(iIcon) {}
    // The position could be changed through the reference, but painting must leave the balls where
    // they are.
    void operator()(zan_SPoint& ioPosition, zan_SPoint&) override {
        zan_DrawIcon(mContext, mIcon, ioPosition, 0x44, 1, zan_SPoint());
    }

private:
    zan_CGraphicsContext& mContext;
    const zan_CIcon& mIcon;
};

} // namespace

zo_CAboutBoxFrame::zo_CAboutBoxFrame(zan_HWND iWindow, const zan_SRect& iBounds, zan_CPicture iPicture)
    : zan_CFrameView(iWindow, iBounds), mPicture(std::move(iPicture)), mBallIcon(LoadIcon(128)),
      mMessage(std::make_unique<zo_CAboutBoxMessage>()) {}

// The task list was given plain pointers, so both tasks are taken out before the members that own
// them are destroyed. The pointers are null when the animations never started.
zo_CAboutBoxFrame::~zo_CAboutBoxFrame() {
    zan_CIdleTaskList& tasks = zan_GetIdleTaskList();
    if (mMessageAnimator != nullptr) {
        tasks.RemoveTask(mMessageAnimator.get());
    }
    if (mIconAnimator != nullptr) {
        tasks.RemoveTask(mIconAnimator.get());
    }
}

void zo_CAboutBoxFrame::StartAnimations(SAnimationSources iSources) {
    // A second call does nothing, which keeps running tasks from being replaced while the list
    // still points to them.
    if (mMessageAnimator != nullptr) {
        return;
    }
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SRect strip(bounds.left, bounds.bottom - kStripHeight, bounds.right, bounds.bottom);
    // The clock is not moved here because the second animator still needs it; the move happens at
    // its last use below.
    mMessageAnimator =
        std::make_unique<zo_CMessageAnimator>(*this, strip, *mMessage, kStepInterval, iSources.mClock);
    zan_GetIdleTaskList().AddTask(mMessageAnimator.get());

    zan_SRect area = bounds;
    area.Inset(8.0, 8.0);
    // The area ends above the strip, so the balls and the message do not share space.
    area.bottom -= kStripHeight;
    // Made before the icon animator, which is handed a reference to it.
    mIconList = std::make_unique<zo_CIconList>(area, kBoxCentre, kLogoBall, std::move(iSources.mRandom),
                                               std::move(iSources.mSound));
    mIconAnimator =
        std::make_unique<zo_CIconAnimator>(*this, *mIconList, kStepInterval, std::move(iSources.mClock));
    zan_GetIdleTaskList().AddTask(mIconAnimator.get());
}

void zo_CAboutBoxFrame::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    DrawContents(context);
}

// Later layers cover earlier ones, so the picture comes first and the balls last.
void zo_CAboutBoxFrame::DrawContents(zan_CGraphicsContext& ioContext) {
    DrawPicture(ioContext, zan_SPoint());
    DrawBoxAndVersion(ioContext);
    DrawMessage(ioContext);
    DrawIcons(ioContext);
}

// The picture is stretched to the view's size: at (10, 20) in a view of 300 by 200 it fills 10,
// 20, 310, 220.
void zo_CAboutBoxFrame::DrawPicture(zan_CGraphicsContext& ioContext, const zan_SPoint& iAt) {
    zan_SPoint size;
    GetSize(size);
    mPicture.Draw(ioContext, zan_SRect(iAt.h, iAt.v, iAt.h + size.h, iAt.v + size.v));
}

void zo_CAboutBoxFrame::DrawBoxAndVersion(zan_CGraphicsContext& ioContext) {
    const zan_CIcon box = LoadIcon(258);
    zan_DrawIcon(ioContext, box, kBoxCentre, 0x44, 1, zan_SPoint());
    zan_CString version;
    zo_GetAppInfo().GetVersionText(version);
    const zan_SSystemColors& colors = zan_GetSystemColors();
    zan_DrawTextAt(ioContext, version, kVersionAt, zan_GetStandardTextStyles()[0], zan_CTextAlignment(0, 0),
                   1,
                   zan_SFillStyle(colors.GetWindowTextColor(), colors.GetWindowColor(), zan_kFillTransparent),
                   kThinBlackPen);
}

void zo_CAboutBoxFrame::DrawMessage(zan_CGraphicsContext& ioContext) {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_CString text;
    mMessage->GetText(text);
    const zan_STextStyle& style = zan_GetStandardTextStyles()[0];
    // The text starts at the right edge less the offset, so a growing offset moves it to the left.
    zan_DrawTextAt(ioContext, text,
                   zan_SPoint(bounds.right - mMessage->GetOffset(), bounds.bottom - kStripHeight), style,
                   zan_CTextAlignment(0, 0), 1, zan_SFillStyle(kYellow, kWhite, zan_kFillTransparent),
                   kThinBlackPen);
    const double width = zan_MeasureText(ioContext, text, style).h;
    // True once the text has left the strip on the left: with a strip 400 wide and a text 150
    // wide, when the offset passes 550. The check stands in the drawing code because measuring the
    // text needs a graphics context.
    if (mMessage->GetOffset() - width > bounds.right - bounds.left) {
        mMessage->NextMessage();
    }
}

void zo_CAboutBoxFrame::DrawIcons(zan_CGraphicsContext& ioContext) {
    // Cleared first, so that both early returns below leave it false.
    mDrewSparkle = false;
    if (mIconList == nullptr) {
        return;
    }
    CDrawIconFunc draw(ioContext, mBallIcon);
    mIconList->DoToEachIcon(draw);
    // The sparkle shows while a ball is captured and until three steps have passed since.
    if (!mIconList->WasCaptured() && mIconList->GetStepsSinceCapture() >= 3) {
        return;
    }
    mDrewSparkle = true;
    const zan_SFillStyle fill(kYellow, kWhite, zan_kFillOpaque);
    const zan_SPenStyle pen(2, 0, 0, zan_SColor(0, 0, 0));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart and 12 units long. With sine across and cosine down, ray 0
        // points straight down and ray 3 to the right.
        const double angle = i * 6.28318 / 12.0;
        zan_DrawLine(ioContext, kLogoBall,
                     zan_SPoint(kLogoBall.h + 12.0 * std::sin(angle), kLogoBall.v + 12.0 * std::cos(angle)),
                     2, fill, pen);
    }
}
