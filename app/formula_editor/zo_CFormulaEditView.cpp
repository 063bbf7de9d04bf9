// zo_CFormulaEditView: the view in which one formula is typed and edited in math notation.
#include "zo_CFormulaEditView.h"

#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/evaluation/zo_CFormulaDCScope.h"
#include "app/formula/evaluation/zo_CFormulaFontScope.h"
#include "app/formula/zo_CFormulaFontSet.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_Layout.h"
#include "app/formula_editor_library/ME_Selection.h"
#include "app/formula_editor_library/ME_Typing.h"
#include "app/formula_editor_library/ME_Undo.h"
#include "app/formula_editor_library/ME_ViewState.h"

#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_USharedTemporaryCanvas.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Virtual-key codes.
constexpr std::uint16_t kVkBack = 8;
constexpr std::uint16_t kVkReturn = 13;
constexpr std::uint16_t kVkEnd = 35;
constexpr std::uint16_t kVkHome = 36;
constexpr std::uint16_t kVkDown = 40;
constexpr std::uint16_t kVkExecute = 43;
constexpr std::uint16_t kVkInsert = 45;
constexpr std::uint16_t kVkDelete = 46;

// Drops the fraction toward zero and limits the result to the 16-bit range, so -3.9 gives -3 and
// 40000.7 gives 32767. NaN is caught first and gives 0, because converting it or an out-of-range
// double to an integer is undefined.
std::int16_t PrivTo16(double iValue) {
    if (!(iValue == iValue))
        return 0;
    return static_cast<std::int16_t>(std::clamp(std::trunc(iValue), -32768.0, 32767.0));
}

// The library's rectangle lists top before left and bottom before right, so the order of the
// values matters.
ME_Rect16 PrivRect16(const zan_SRect& iRect) {
    return ME_Rect16{PrivTo16(iRect.top), PrivTo16(iRect.left), PrivTo16(iRect.bottom), PrivTo16(iRect.right)};
}

/// A window point as the library's display point: 16.16, from the drawing origin as the last paint scrolled
/// it, vertical first.
ME_Point PrivDisplayPoint(const zan_SPoint& iWindowPoint) {
    // With originY 20, scrollV 5 and a window v of 50, the result is (50 - (20 - 5)) * 65536,
    // which is 35 in 16.16 form. Fractions of a pixel are dropped before the shift.
    const ME_LibraryState& state = ME_State();
    const ME_ViewState& view = ME_View();
    return ME_Point{
        (static_cast<std::int32_t>(std::trunc(iWindowPoint.v)) - (state.originY - view.scrollV)) * 65536,
        (static_cast<std::int32_t>(std::trunc(iWindowPoint.h)) - (state.originX - view.scrollH)) * 65536};
}

} // namespace

zo_CFormulaEditView::zo_CFormulaEditView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                         const zo_CFormula& iFormula, bool iShowFocusFrame)
    : zan_CView(iSuperView, iBounds, iId), mShowFocusFrame(iShowFocusFrame) {
    mFormula = iFormula;
    mTracker = std::make_unique<CTracker>(*this);
}

zo_CFormulaEditView::~zo_CFormulaEditView() { mTracker.reset(); }

zo_CFormulaFontSet& zo_CFormulaEditView::GetFontSet() {
    return zan_GetDefaultTextStyles().GetPlainStyle().mSize == zan_GetDefaultTextSize()
               ? zo_CFormulaFontSet::GetNormal()
               : zo_CFormulaFontSet::GetLarge();
}

// Ctrl with Shift arrives as 8 | 4 and leaves as 0x01 | 0x02; for a virtual-key code 0x10 is
// added, giving 0x13. Other framework bits are dropped.
std::uint32_t zo_CFormulaEditView::LibraryModifiers(std::uint32_t iModifiers, bool iVirtualKey) {
    std::uint32_t mask = 0;
    if (iModifiers & kControl)
        mask |= 0x01;
    if (iModifiers & kShift)
        mask |= 0x02;
    if (iModifiers & kAlt)
        mask |= 0x04;
    if (iVirtualKey)
        mask |= ME_kVirtualKey;
    return mask;
}

template <class TWork> void zo_CFormulaEditView::PrivInLibrary(TWork iWork) {
    // A canvas on the view's window when it has pixels, else the shared measuring canvas.
    std::optional<zan_CWindowCanvas> windowCanvas;
    zan_win_CImageSurface* surface = GetWindowHandle() ? zan_GetWindowSurface(GetWindowHandle()) : nullptr;
    if (surface && surface->GetWidth() > 0 && surface->GetHeight() > 0)
        windowCanvas.emplace(*surface);
    zan_CCanvas& canvas = windowCanvas ? static_cast<zan_CCanvas&>(*windowCanvas)
                                       : static_cast<zan_CCanvas&>(zan_GetSharedTemporaryCanvas());
    // These scopes last until iWork returns and are then undone in reverse order, fonts first and
    // the context last. Work that calls the library must therefore finish inside iWork.
    zan_CGraphicsContext context(canvas);
    zo_CFormulaDCScope dc(context);
    zo_CCurrentFormulaScope formula(mFormula);
    zo_CFormulaFontScope fonts(GetFontSet());
    iWork();
}

// The library call is complete and its scopes are gone before the bookkeeping starts. The
// broadcast comes last, so a listener finds the count, the flags and the repainted view already up
// to date.
template <class TWork> void zo_CFormulaEditView::PrivEdit(TWork iWork) {
    PrivInLibrary(iWork);
    // The Edit menu handler compares this count to notice edits made after an Undo. It rises once
    // per operation, even when the library does nothing with the key.
    ++mEditCount;
    mFormula.MarkChanged();
    mChangedSinceAccept = true;
    PrivRepaintNow();
    BroadcastCode(kChanged);
}

void zo_CFormulaEditView::SetFormula(const zo_CFormula& iFormula) {
    if (iFormula.IsEmpty())
        mFormula.Clear();
    else
        mFormula = iFormula;
    // Frame, clip and wrap width are stored in the formula's editor, so they are set again after
    // the expression has been replaced.
    PrivUpdateEditorBounds();
    Invalidate();
}

void zo_CFormulaEditView::GetFormula(zo_CFormula& oFormula) {
    // Runs outside PrivEdit, so completing the name here neither raises the edit count nor
    // notifies listeners.
    PrivInLibrary([] { ME_FinishName(); });
    oFormula.CopyExpressionFrom(mFormula);
}

void zo_CFormulaEditView::TypeKey(std::int32_t iKey, std::uint32_t iModifiers) {
    PrivEdit([&] { (void)ME_HandleKey(iKey, LibraryModifiers(iModifiers, false)); });
}

void zo_CFormulaEditView::DoEditorCommand(std::int32_t iCode) {
    PrivEdit([&] { ME_DoCommand(iCode); });
}

void zo_CFormulaEditView::CompleteFunctionName() {
    PrivEdit([] { ME_FinishName(); });
}

// The whole text is one editing operation: typing "abc" calls the library three times but counts
// one edit and sends kChanged once.
void zo_CFormulaEditView::TypeText(const zan_CString& iText) {
    const std::string text = iText.ToStdString();
    PrivEdit([&] {
        for (const char character : text)
            (void)ME_HandleKey(static_cast<unsigned char>(character), 0);
    });
}

void zo_CFormulaEditView::InsertFunction(const zan_CString& iName) {
    const std::string name = iName.ToStdString();
    PrivEdit([&] {
        // Without an editor or a current position nothing is inserted, yet PrivEdit still counts
        // the operation and notifies.
        if (ME_Editor* editor = ME_GetCurrentEditor(); editor && editor->current)
            (void)ME_ApplyFunction(editor->current, name);
    });
}

bool zo_CFormulaEditView::HasSelection() {
    bool selection = false;
    PrivInLibrary([&] { selection = ME_HasHighlight(); });
    return selection;
}

void zo_CFormulaEditView::SelectAll() {
    PrivInLibrary([] { ME_SelectAll(); });
    PrivRepaintNow();
}

// Unlike PrivEdit, this leaves the edit count and the changed flags alone, but still sends
// kChanged so that listeners hear about caret moves.
void zo_CFormulaEditView::PrivPassKeyOn(std::uint16_t iVirtualKey, std::uint32_t iModifiers) {
    PrivInLibrary([&] { (void)ME_HandleKey(iVirtualKey, LibraryModifiers(iModifiers, true)); });
    PrivRepaintNow();
    BroadcastCode(kChanged);
}

void zo_CFormulaEditView::PrivAccept() {
    // Cleared before the broadcast, so a listener that takes the target away does not cause a
    // second acceptance through TargetLost.
    mChangedSinceAccept = false;
    BroadcastCode(kAccepted);
}

bool zo_CFormulaEditView::DoKeyDown(zan_CKeyEvent& iEvent) {
    const std::uint16_t key = iEvent.GetVirtualKey();
    const std::uint32_t modifiers = iEvent.GetModifiers();
    const bool control = (modifiers & kControl) != 0;
    switch (key) {
    case kVkBack:
        if (!control)
            return false;
        // Without a selection the right command runs first and the key then acts from the new
        // position. With a selection that step is skipped, so the key meets the selection as it
        // stands.
        if (!HasSelection())
            DoEditorCommand(ME_CMD_RIGHT);
        PrivPassKeyOn(key, modifiers);
        return true;
    case kVkReturn:
    case kVkExecute:
        // Return is consumed in each case. A second Return without an edit in between sends no
        // further kAccepted.
        if (control)
            DoEditorCommand(ME_CMD_ADD_SWITCH_CASE);
        else if (mChangedSinceAccept)
            PrivAccept();
        return true;
    case kVkInsert:
        DoEditorCommand(ME_CMD_ADD_SWITCH_CASE);
        return true;
    case kVkDelete:
        if (!HasSelection())
            DoEditorCommand(ME_CMD_RIGHT);
        PrivPassKeyOn(key, modifiers);
        return true;
    default:
        break;
    }
    // Codes 35 to 40 are End, Home and the four arrow keys, so the two constants serve as the ends
    // of a range.
    if (key >= kVkEnd && key <= kVkDown) {
        PrivPassKeyOn(key, modifiers);
        return true;
    }
    // Ctrl with a letter types its control code: the platform delivers no character for it.
    if (control && !(modifiers & kAlt) && key >= 'A' && key <= 'Z') {
        // Maps A to 1, C to 3 and Z to 26. Alt is excluded above because Windows reports AltGr as
        // Ctrl with Alt.
        TypeKey(key - 'A' + 1, modifiers);
        return true;
    }
    return false;
}

// Collects one byte per call in mPendingText until a UTF-8 character is complete. For pi, 0xCF is
// stored and gives -1, then 0x80 completes the pair and gives 0xB9.
std::int32_t zo_CFormulaEditView::PrivLibraryChar(std::uint8_t iByte) {
    if (iByte < 0x80) {
        mPendingText.clear();
        return iByte;
    }
    // A lead byte starts afresh and drops any unfinished sequence, as an ASCII byte does above.
    if (iByte >= 0xC0)
        mPendingText.clear();
    else if (mPendingText.empty())
        return -1; // a continuation byte without its lead
    mPendingText.push_back(static_cast<char>(iByte));
    const auto lead = static_cast<std::uint8_t>(mPendingText.front());
    // The lead byte tells the sequence length: 0xF0 and up means four bytes, 0xE0 and up three,
    // and lower leads two.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (mPendingText.size() < length)
        return -1;
    const std::string character = std::move(mPendingText);
    // A moved-from string has no guaranteed content, and the next call relies on this one being
    // empty.
    mPendingText.clear();
    if (character == "\xCF\x80") // pi
        return 0xB9;
    if (character == "\xE2\x88\x9A") // square root
        return 0xC3;
    if (character == "\xE2\x80\x93") // en dash
        return 0xD0;
    return -1;
}

bool zo_CFormulaEditView::DoChar(zan_CKeyEvent& iEvent) {
    const std::int32_t character = PrivLibraryChar(iEvent.GetChar());
    // Covers both an unfinished sequence and a character the library has no code for. The event
    // still counts as handled, so its bytes go no further.
    if (character < 0)
        return true;
    const std::uint32_t modifiers = iEvent.GetModifiers();
    // Ctrl together with Alt is let through as ordinary typing, since AltGr characters arrive with
    // both bits set.
    if ((modifiers & kControl) && !(modifiers & kAlt)) {
        switch (character) {
        case '<':
            DoEditorCommand(ME_CMD_LESS_EQUAL);
            return true;
        case '>':
            DoEditorCommand(ME_CMD_GREATER_EQUAL);
            return true;
        case '=':
            DoEditorCommand(ME_CMD_NOT_EQUAL);
            return true;
        default:
            break;
        }
    }
    TypeKey(character, modifiers);
    return true;
}

void zo_CFormulaEditView::TargetGained(bool /*iSelectAll*/) {
    // The view may have moved since the bounds were last stored, so they are refreshed before the
    // library places the caret.
    PrivUpdateEditorBounds();
    if (IsVisible())
        PrivInLibrary([&] { ME_UpdateCaret(*this); });
    mIsTarget = true;
}

void zo_CFormulaEditView::TargetLost() {
    const zan_HWND window = GetWindowHandle();
    // The target can be lost while the window is being destroyed. The library call and the repaint
    // are then skipped, but the flags are still reset and the listeners still told.
    const bool live = window != nullptr && zan_IsWindow(window);
    if (live)
        PrivInLibrary([&] { ME_HideCaret(*this); });
    mCaretShown = false;
    mIsTarget = false;
    // A pending change is accepted before kDeselected goes out, so listeners receive the final
    // edit first.
    if (mChangedSinceAccept)
        PrivAccept();
    BroadcastCode(kDeselected);
    if (mShowFocusFrame && live)
        Invalidate();
}

void zo_CFormulaEditView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawRect(context, context.GetDrawableBounds(), 2, zan_kWhiteFill, zan_kDefaultPen);
    const bool focus = mShowFocusFrame && mIsTarget;
    // Without focus the same one-pixel line is drawn in white, which wipes a black frame left by
    // an earlier paint.
    zan_DrawRect(context, bounds, 1, zan_kWhiteFill,
                 zan_SPenStyle(1, 0, 0, focus ? zan_SColor(0, 0, 0) : zan_SColor(255, 255, 255)));
    ME_Editor* editor = mFormula.GetExpression().GetEditor();
    if (!editor)
        return;
    zan_SRect device = bounds;
    context.MapRect(device);
    // Keeps the formula one unit inside the border, so that it does not draw over the focus frame.
    device.Inset(1, 1);
    editor->frame = PrivRect16(device);
    editor->clip = editor->frame;
    {
        zo_CFormulaDCScope dc(context);
        zo_CCurrentFormulaScope formula(mFormula);
        zo_CFormulaFontScope fonts(GetFontSet());
        // Layout has to precede drawing, because an edit may have changed the sizes and positions
        // that drawing uses. The scopes close before the caret is painted through the context.
        ME_Layout();
        ME_Draw(this);
        if (mIsTarget)
            ME_ShowSelection(*this);
    }
    if (mIsTarget && mCaretShown) {
        // The caret is kept in window coordinates while this context draws in view coordinates,
        // hence the inverse mapping.
        zan_SRect caret = GetCaretRect();
        context.InverseMapRect(caret);
        zan_DrawRect(context, caret, 2, zan_SFillStyle(zan_SColor(0, 0, 0), zan_SColor(0, 0, 0), 3),
                     zan_kDefaultPen);
    }
}

void zo_CFormulaEditView::SizeChanged(const zan_SPoint& /*iOldSize*/) { PrivUpdateEditorBounds(); }

void zo_CFormulaEditView::PrivUpdateEditorBounds() {
    ME_Editor* editor = mFormula.GetExpression().GetEditor();
    if (!editor)
        return;
    zan_SRect bounds;
    GetFrameInWindow(bounds);
    editor->frame = PrivRect16(bounds);
    editor->clip = editor->frame;
    const double width = std::trunc(bounds.right - bounds.left);
    // A view from 10.5 to 210.2 wraps at 199. The self-comparison is false just for NaN, which
    // gives a width of 0.
    ME_SetWrapWidth(editor, width == width ? static_cast<std::int32_t>(std::clamp(width, 0.0, 32767.0)) : 0);
}

void zo_CFormulaEditView::PrivRepaintNow() {
    // Without a window the editing operations still work and simply paint nothing.
    if (GetWindowHandle())
        UpdateNow(true);
}

bool zo_CFormulaEditView::DoMouseDown(zan_CMouseEvent& iEvent) {
    zan_SPoint point = iEvent.GetLocalPoint();
    // Tracking runs inside this library call on purpose: TrackTo calls the library directly and
    // needs the device context, fonts and current formula held here.
    PrivInLibrary([&] {
        ME_FinishName();
        const ME_Point at = PrivDisplayPoint(point);
        if (ME_HasHighlight()) {
            std::int32_t top = 0, left = 0, bottom = 0, right = 0;
            ME_SelectionBox(top, left, bottom, right);
            // The edges count as inside. A press within the highlight starts a drag of the
            // selection and must not reach the click handling below, which would replace the
            // highlight.
            if (left <= at.h && at.h <= right && top <= at.v && at.v <= bottom) {
                mDraggingSelection = true;
                (void)mTracker->Track(iEvent);
                mDraggingSelection = false;
                // Leaves just the lambda; the press is still reported as handled.
                return;
            }
        }
        if (iEvent.GetClickCount() == 2) {
            ME_DoubleClick(at);
        } else if (iEvent.GetModifiers() & kShift) {
            ME_DragTo(at, false);
        } else {
            ME_ClickAt(at);
            ME_SetDragAnchor(at);
        }
        // Shows the result of the click before the drag begins.
        PrivRepaintNow();
        (void)mTracker->Track(iEvent);
    });
    return true;
}

// Must run while DoMouseDown is tracking, as it opens no library scope itself. mDraggingSelection,
// set around Track, chooses between moving the selected term and extending the selection.
void zo_CFormulaEditView::TrackTo(const zan_SPoint& iPoint) {
    zan_SPoint window = iPoint;
    LocalToWindow(window);
    const ME_Point at = PrivDisplayPoint(window);
    if (mDraggingSelection)
        (void)ME_DragTerm(at);
    else
        ME_DragTo(at, true);
    PrivRepaintNow();
}

void zo_CFormulaEditView::CTracker::DrawFeedback(zan_CCanvas& /*ioCanvas*/, const zan_SPoint& /*iAnchor*/,
                                                 const zan_SPoint& iPoint, bool /*iErase*/) {
    // Draws nothing on the tracker's canvas; the view repaints itself instead, so there is no old
    // feedback to erase.
    mView.TrackTo(iPoint);
}

// Answers the bottom edge in window coordinates: a view from 40 to 240 gives 240, not 200.
std::int32_t zo_CFormulaEditView::GetClientHeight() const {
    zan_SRect bounds;
    GetFrameInWindow(bounds);
    return static_cast<std::int32_t>(bounds.bottom);
}

// Just records the position; Draw paints it later. GetCaretRect widens a width of 0 to 1, so a
// caret at x 50 covers 50 to 51.
void zo_CFormulaEditView::ShowCaretAt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight) {
    mCaretShown = true;
    mCaretX = iX;
    mCaretY = iY;
    mCaretWidth = iWidth;
    mCaretHeight = iHeight;
}
