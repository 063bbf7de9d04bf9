// The strip of a test's or estimate's view that lists its attribute slots and takes dropped attributes.
#include "zo_CAttributePanel.h"
#include "zo_SummaryTablesCodes.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/documents/zo_CContent.h"
#include "app/shell/components/zo_SComponentDialogs.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UPromptDialogs.h"

#include <cmath>

namespace {

// Shows a model's slots as text lines and turns mouse clicks, drags and drops into calls on that
// model. The model holds the slots and the highlight; the panel keeps a text style, a measured
// line height and the line under the last drop feedback. Drawing, hit testing and feedback share
// one line geometry, so GetLineRect and LineIndexAtLocal have to change together. During a drop,
// DrawFeedback records the target line and CreateDropCommand later uses that record, not the drop
// point.
constexpr uint32_t kSlotCodes[] = {zo_kStatAttributeChangedCode, zo_kStatSlotsChangedCode,
                                   zo_kStatKindChangedCode};

} // namespace

zo_CAttributePanel::zo_CAttributePanel(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                       std::uint32_t iId, zo_MAttributePanelModel* iModel)
    : zan_CSuperView(iSuperView, iBounds, iId), mModel(iModel) {
    // The model is dereferenced here without a check, so the panel can't be built without one.
    for (uint32_t code : kSlotCodes)
        ListenTo(*mModel, code);
    // Draw dereferences mTextStyle and the line geometry needs mLineHeight, so a style has to be
    // set before the panel is used.
    SetTextStyle(zan_GetDefaultTextStyles().GetPlainStyle());
}

zo_CAttributePanel::~zo_CAttributePanel() {
    StopListeningToAllNotifiers();
}

void zo_CAttributePanel::SetTextStyle(const zan_STextStyle& iStyle) {
    if (mTextStyle)
        *mTextStyle = iStyle;
    else
        mTextStyle = std::make_unique<zan_STextStyle>(iStyle);
    // Line positions and the preferred height are computed from this value when asked for, so a
    // new style moves the lines without further bookkeeping.
    mLineHeight = zan_MeasureTextOnScreen(zan_CString("Xy"), *mTextStyle).v;
}

// Equals the bottom of the last line's rectangle. With a line height of 12 and 3 slots: (12 + 4) *
// 3 + 4 = 52.
double zo_CAttributePanel::GetPreferredHeight() const {
    return (mLineHeight + kMargin) * mModel->GetSlotCount() + kMargin;
}

zan_SRect zo_CAttributePanel::GetLineRect(int32_t iLine) const {
    if (iLine < 0)
        return zan_SRect();
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const double pitch = mLineHeight + kMargin;
    return zan_SRect(0.0, iLine * pitch + kMargin, bounds.right, (iLine + 1) * pitch + kMargin);
}

int32_t zo_CAttributePanel::LineIndexAtLocal(zan_SPoint iPoint) const {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    if (iPoint.h < bounds.left || iPoint.h > bounds.right || iPoint.v < bounds.top ||
        iPoint.v > bounds.bottom)
        return -1;
    // Toward zero: the top margin counts as line 0.
    const double line = std::trunc((iPoint.v - kMargin) / (mLineHeight + kMargin));
    return line < mModel->GetSlotCount() ? static_cast<int32_t>(line) : -1;
}

int32_t zo_CAttributePanel::LineIndexAt(const zan_SPoint& iWindowPoint) const {
    // WindowToLocal converts in place, so it works on a copy of the caller's point.
    zan_SPoint point = iWindowPoint;
    WindowToLocal(point);
    return LineIndexAtLocal(point);
}

void zo_CAttributePanel::GetLineText(int32_t iLine, zan_CString& oText) const {
    zan_CString label;
    zan_CString kind;
    zan_CString name;
    mModel->GetSlotLabel(iLine, label);
    mModel->GetSlotKindText(iLine, kind);
    mModel->GetSlotAttributeName(iLine, name);
    oText = label;
    oText.Append(" (");
    oText.Append(kind);
    oText.Append("): ");
    oText.Append(name);
}

void zo_CAttributePanel::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    const zan_SFillStyle text(zan_GetSystemColors().GetWindowTextColor(), zan_SColor(255, 255, 255), 1);
    // The texts are fetched from the model on each draw; the panel keeps no copy that could go
    // stale.
    for (int32_t i = 0; i < mModel->GetSlotCount(); ++i) {
        zan_CString line;
        GetLineText(i, line);
        const zan_SRect rect = GetLineRect(i);
        zan_DrawTextAt(context, line, zan_SPoint(rect.left + 1.0, rect.top), *mTextStyle,
                       zan_CTextAlignment(0, 0), 1, text, zan_kDefaultPen);
    }
    if (const int32_t highlighted = mModel->GetHighlightedSlot(); highlighted >= 0)
        zan_DrawRect(context, GetLineRect(highlighted), 1,
                     zan_SFillStyle(zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0),
                     zan_kDefaultPen);
}

// Accepts the -1 of the hit tests, so callers can pass their result straight in. A slot counts as
// filled when the reference the model supplies is resolved.
bool zo_CAttributePanel::PrivIsFilled(int32_t iLine) const {
    if (iLine < 0)
        return false;
    zo_CAttributeReference reference;
    mModel->GetSlotAttribute(iLine, reference);
    return reference.IsResolved();
}

bool zo_CAttributePanel::DoMouseDown(zan_CMouseEvent& ioEvent) {
    // The event carries the window point.
    const int32_t line = LineIndexAt(ioEvent.GetLocalPoint());
    // A click beside the lines passes -1 on to the model. The highlight is set before the drag
    // starts, so the dragged slot is already the highlighted one.
    mModel->SetHighlightedSlot(line);
    Invalidate();
    if (PrivIsFilled(line)) {
        zan_GetResourceCursor28671().Set();
        (void)TrackDrag(ioEvent);
        // Reached once TrackDrag has returned, whatever its result, and sets the cursor that
        // AdjustCursor shows over a filled line.
        zan_GetResourceCursor28670().Set();
    }
    return true;
}

bool zo_CAttributePanel::AdjustCursor(const zan_SPoint& iPoint) {
    if (!PrivIsFilled(LineIndexAt(iPoint)))
        return false;
    zan_GetResourceCursor28670().Set();
    return true;
}

void zo_CAttributePanel::GetDragFormats(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(zo_CAttributeFormat::kFormatCode);
    oFormats.push_back(zan_FourCC("Ztxt"));
}

void zo_CAttributePanel::ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    zan_MDroppableComponentView::ActivateDropHandler(ioStream, iSpec);
    zo_GetComponentDialogs().mPlaySound(257);
}

void zo_CAttributePanel::ReceiveNotification(zan_CNotification& /*ioNotification*/) {
    // Every code listened to gets the same answer, as Draw reads slots, names and highlight
    // afresh.
    Invalidate();
}

void zo_CAttributePanel::GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(zo_CAttributeFormat::kFormatCode);
}

bool zo_CAttributePanel::FeedbackChanged(const zan_SPoint& iPoint) {
    // Moving within one line, or from one spot outside the lines to another, reports no change.
    return LineIndexAt(iPoint) != mDropLine;
}

void zo_CAttributePanel::DrawFeedback(const zan_SPoint& iPoint) {
    // Must come before the inherited drawing: GetFeedbackBounds answers from mDropLine and would
    // otherwise give the previous line's rectangle. Off the lines it becomes -1, which also makes
    // CreateDropCommand refuse.
    mDropLine = LineIndexAt(iPoint);
    if (mDropLine >= 0)
        zan_MDroppableComponentView::DrawFeedback(iPoint);
}

void zo_CAttributePanel::GetFeedbackBounds(zan_SRect& oBounds) const {
    oBounds = GetLineRect(mDropLine);
}

std::unique_ptr<zan_CCommand> zo_CAttributePanel::CreateDropCommand(zan_CReadStream& ioStream,
                                                                    const zan_CStorageSpec& /*iSpec*/) {
    if (mDropLine == -1)
        return nullptr;
    zo_CAttributeFormat format;
    format.ReadFrom(ioStream);
    if (format.GetCount() == 0)
        return nullptr;
    zan_CComponentReference collection;
    zo_CAttributeReference attribute;
    // Only the first entry is used, even when several attributes are dropped together.
    format.GetEntry(0, collection, attribute);
    zan_MCommandOwner* owner = GetCommandOwner();
    // The owning component's content decides whether the collection may feed the test.
    if (auto* component = dynamic_cast<zan_CComponent*>(owner))
        if (auto* content = dynamic_cast<zo_CContent*>(component->GetContent())) {
            zan_CString message;
            // The check runs before any command exists, so a refusal changes nothing; the user
            // sees an alert only if the content supplied a message. When the owner is not a
            // component with a zo_CContent, this check does not apply and the model's command is
            // made directly.
            if (!content->CanSetSource(collection, &message)) {
                if (!message.IsEmpty())
                    zan_AlertInfo(message);
                return nullptr;
            }
        }
    return mModel->MakeAttributeCommand(owner, collection, attribute, mDropLine);
}
