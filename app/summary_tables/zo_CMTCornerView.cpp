// The corner cell of a summary table: its drop target for attributes and collections.
#include "zo_CMTCornerView.h"

#include "zo_CCollectionForTblCmd.h"
#include "zo_CInternalizeAttForTblCmd.h"
#include "zo_CMTModel.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/graphics/zan_CPolygon.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

zo_CMTCornerView::zo_CMTCornerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                   zo_CMTModel& ioModel)
    : zan_CView(iSuperView, iBounds, iId), mModel(ioModel) {}

zo_CMTCornerView::~zo_CMTCornerView() = default;

std::int32_t zo_CMTCornerView::ZoneAt(const zan_SPoint& iWindowPoint) const {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_SPoint point = iWindowPoint;
    WindowToLocal(point);
    // Unordered comparisons (the point (0, 0)) fall in zone 1.
    return point.v / point.h > bounds.bottom / bounds.right ? 2 : 1;
}

void zo_CMTCornerView::MakeArrow(std::int32_t iKind, zan_CPolygon& oArrow) const {
    // Points right with its tip at (0, 0) and is one unit long, so scaling makes it 14 long and
    // about 11.4 across.
    oArrow = zan_CPolygon({{-1.0, 0.172}, {-0.407, 0.172}, {-0.407, 0.407}, {0.0, 0.0},
                           {-0.407, -0.407}, {-0.407, -0.172}, {-1.0, -0.172}});
    oArrow.Scale(14.0, 14.0);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    if (iKind == 1) {
        oArrow.Offset(bounds.right - 3.0, (bounds.top + bounds.bottom) / 2.0);
        return;
    }
    oArrow.Rotate90();
    zan_SRect turned;
    oArrow.GetBounds(turned);
    // Subtracting turned.left cancels whatever horizontal position the rotation produced, so the
    // left edge ends at half the width plus 3: about 8.7 for a width of 11.4. The vertical shift
    // has no such correction and counts on the tip still being at 0.
    oArrow.Offset(turned.Width() * 0.5 + 3.0 - turned.left, bounds.bottom - 3.0);
}

void zo_CMTCornerView::PrivDrawArrow(zan_CGraphicsContext& ioContext, std::int32_t iKind, std::int32_t iWidth,
                                     bool iErase) {
    const zan_SSystemColors& colors = zan_GetSystemColors();
    const zan_SFillStyle fill(colors.GetButtonFaceColor(), zan_SColor(255, 255, 255), 0);
    zan_CPolygon arrow;
    MakeArrow(iKind, arrow);
    // Going back from the thick outline to the thin one needs the wipe, or the rim of the thick
    // one would stay visible. The negative inset grows the wiped area by 2 on each side, because a
    // pen reaches past the polygon's own bounds.
    if (iErase) {
        zan_SRect around;
        arrow.GetBounds(around);
        around.Inset(-2.0, -2.0);
        zan_DrawRect(ioContext, around, 2, zan_SFillStyle(colors.GetWindowColor(), zan_SColor(255, 255, 255), 0),
                     zan_kDefaultPen);
    }
    zan_DrawPolygon(ioContext, arrow, 3, fill, zan_SPenStyle(iWidth, 0, 0, zan_SColor(0, 0, 0)));
}

void zo_CMTCornerView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawRect(context, zan_SRect(bounds.left, bounds.top - 1, bounds.right, bounds.bottom), 1,
                 zan_kBlackOnWhiteFill, zan_kDefaultPen);
    // Both arrows are thin here whatever mDropZone holds; the thick outline comes from
    // ShowFeedback alone.
    PrivDrawArrow(context, 1, 1, false);
    PrivDrawArrow(context, 2, 1, false);
}

// Paints straight to the window's surface, outside Draw, so drag feedback appears at once. Without
// a surface, or with one of no size, it does nothing.
void zo_CMTCornerView::PrivDrawArrowNow(std::int32_t iKind, std::int32_t iWidth, bool iErase) {
    zan_win_CImageSurface* surface = zan_GetWindowSurface(GetWindowHandle());
    if (surface == nullptr || surface->GetWidth() <= 0 || surface->GetHeight() <= 0)
        return;
    zan_CWindowCanvas canvas(*surface);
    zan_CViewContext context(canvas, *this);
    PrivDrawArrow(context, iKind, iWidth, iErase);
}

bool zo_CMTCornerView::DoMouseDown(zan_CMouseEvent& /*iEvent*/) {
    mModel.ClearHeaderSelection();
    return true;
}

void zo_CMTCornerView::GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(kAttributeFormat);
    const zo_CCaseDataNode* source = mModel.GetSourceNode();
    if (source == nullptr || !source->HasRootSource())
        oFormats.push_back(kSourceFormat);
}

bool zo_CMTCornerView::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) {
    if (!zan_MDroppableComponentView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    const bool sameDocument = IsDragOfSameObject(ioClient);
    // Tests the formats the item carries, not the chosen oCode, so an attribute from another
    // document is refused even if the base class settled on a different format. Refusals made here
    // also reset oCode to 0.
    if (ioClient.HasFormat(kAttributeFormat, iIndex) && !sameDocument) {
        oCode = 0;
        return false;
    }
    if (oCode == kSourceFormat) {
        const zo_CCaseDataNode* source = mModel.GetSourceNode();
        // Repeats the root source test of GetAcceptedFormats and adds where the drag began, which
        // that method cannot know.
        if (!sameDocument || IsDragFromSameFrame(ioClient) || (source != nullptr && source->HasRootSource())) {
            oCode = 0;
            return false;
        }
    }
    return true;
}

bool zo_CMTCornerView::FeedbackChanged(const zan_SPoint& iPoint) {
    return ZoneAt(iPoint) != mDropZone;
}

void zo_CMTCornerView::ShowFeedback(zan_CDragClient& /*ioClient*/, const zan_SPoint& iPoint) {
    // The stored zone outlives the feedback: FeedbackChanged compares against it and
    // CreateDropCommand takes the axis from it.
    mDropZone = ZoneAt(iPoint);
    PrivDrawArrowNow(mDropZone, 2, false);
}

void zo_CMTCornerView::HideFeedback(zan_CDragClient& /*ioClient*/, const zan_SPoint& iPoint) {
    // The zone is worked out from the point passed in, so this must be the point whose arrow was
    // thickened, or the other arrow gets redrawn.
    mDropZone = ZoneAt(iPoint);
    PrivDrawArrowNow(mDropZone, 1, true);
}

std::unique_ptr<zan_CCommand> zo_CMTCornerView::CreateDropCommand(zan_CReadStream& ioStream,
                                                                  const zan_CStorageSpec& iSpec) {
    switch (iSpec.GetFormatCode()) {
    case kAttributeFormat:
        // Zone 1 becomes axis 0 (columns); any other value, including the initial 0, becomes axis
        // 1.
        return std::make_unique<zo_CInternalizeAttForTblCmd>(GetCommandOwner(), ioStream, mDropZone == 1 ? 0 : 1,
                                                             zo_CInternalizeAttForTblCmd::kAppend);
    case kSourceFormat:
        return std::make_unique<zo_CCollectionForTblCmd>(GetCommandOwner(), ioStream);
    default:
        return nullptr;
    }
}

void zo_CMTCornerView::ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    zan_MDroppableComponentView::ActivateDropHandler(ioStream, iSpec);
    if (const auto& play = zo_GetComponentDialogs().mPlaySound)
        play(257);
}
