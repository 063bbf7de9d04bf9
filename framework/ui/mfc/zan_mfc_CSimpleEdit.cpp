// zan_mfc_CSimpleEdit: the edit view helper over a plain multi-line text control.
#include "zan_mfc_CSimpleEdit.h"

#include "framework/ui/text/zan_CEditView.h"
#include "platform/zan_win_CFont.h"
#include "platform/zan_win_CWnd.h"
#include "platform/zan_win_UFonts.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

// Adapts a plain Qt text editor to the edit helper's interface: one font for the whole text, line
// heights in pixels, and a scroll bar that counts whole lines. The base class reaches the editor
// through the Priv overrides, while the metric methods take their heights from PrivLineHeights.
// GetScrollPosition and ScrollTo convert between pixels and line numbers in opposite directions,
// and GetLineHeight needs the scroll position to stretch the last line. The font function here is
// a free one that fills in a default size and face, so an incomplete style still gives a usable
// font.
QFont zan_mfc_FontOfStyle(const zan_STextStyle& iStyle) {
    zan_win_SLogFont logFont;
    logFont.height = static_cast<std::int32_t>(std::lround(iStyle.mSize > 0.0 ? iStyle.mSize : 14.0));
    logFont.weight = iStyle.IsBold() ? 700 : 400;
    logFont.italic = iStyle.IsItalic();
    logFont.underline = iStyle.IsUnderline();
    logFont.strikeOut = iStyle.IsStrikeOut();
    logFont.faceName = iStyle.mFontName.IsEmpty() ? std::string("Arial") : iStyle.mFontName.ToStdString();
    return zan_win_UFonts::MakeQFont(logFont);
}

// The style argument is not used, so the text keeps the editor's own font until SetTextStyle is
// called. The base is initialised before mEdit, which is why GetHost() can serve as the editor's
// parent here.
zan_mfc_CSimpleEdit::zan_mfc_CSimpleEdit(const zan_SRect& iFrame, zan_CEditView* iView,
                                         const zan_CString& iText, const zan_STextStyle&,
                                         const zan_CTextAlignment& iAlignment, std::uint16_t iEditFlags)
    : zan_mfc_CEditHelper(iView, iFrame, iAlignment, iEditFlags), mEdit(new QPlainTextEdit(GetHost())) {
    mEdit->setReadOnly((iEditFlags & zan_kEditReadOnly) != 0);
    // As the system's plain edit control: the first line at the top, a pixel in from the left edge.
    mEdit->document()->setDocumentMargin(1);
    PrivInstallEditor(mEdit);
    SetText(iText);
}

zan_mfc_CSimpleEdit::~zan_mfc_CSimpleEdit() = default;

QTextDocument* zan_mfc_CSimpleEdit::PrivDocument() const {
    return mEdit->document();
}

QTextCursor zan_mfc_CSimpleEdit::PrivCursor() const {
    return mEdit->textCursor();
}

void zan_mfc_CSimpleEdit::PrivSetCursor(const QTextCursor& iCursor) {
    mEdit->setTextCursor(iCursor);
}

void zan_mfc_CSimpleEdit::PrivEnsureCursorVisible() {
    mEdit->ensureCursorVisible();
    // In a control shorter than a line the toolkit's range runs one line past the last, and its own scroll
    // can leave the first shown line below the caret's or past the text: the caret's line is shown then.
    const QTextCursor cursor = mEdit->textCursor();
    const QTextBlock block = cursor.block();
    int caretLine = block.firstLineNumber();
    if (const QTextLayout* layout = block.layout(); layout != nullptr) {
        const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
        caretLine += line.isValid() ? line.lineNumber() : 0;
    }
    QScrollBar* bar = mEdit->verticalScrollBar();
    if (bar->value() > caretLine) {
        bar->setValue(caretLine);
    }
}

void zan_mfc_CSimpleEdit::PrivSetCaretWidth(int iWidth) {
    mEdit->setCursorWidth(iWidth);
}

// Replaces the whole font: a style without a size or face falls back to the defaults and does not
// keep the previous ones.
void zan_mfc_CSimpleEdit::SetTextStyle(const zan_STextStyle& iStyle) {
    const QFont font = zan_mfc_FontOfStyle(iStyle);
    mEdit->setFont(font);
    mEdit->document()->setDefaultFont(font);
}

std::int32_t zan_mfc_CSimpleEdit::GetLineHeight(std::int32_t iLine) const {
    std::vector<std::int32_t> heights;
    PrivLineHeights(heights);
    if (iLine < 0 || static_cast<std::size_t>(iLine) >= heights.size()) {
        return 0;
    }
    const auto line = static_cast<std::size_t>(iLine);
    if (line + 1 < heights.size()) {
        return heights[line];
    }
    // The last line fills what is left of the viewport. With three lines of 16, one scrolled off
    // and a viewport of 100, top is -16 + 32 = 16 and the answer is 84. Once the text runs past
    // the bottom, the line's own height wins.
    zan_SPoint scrolled;
    GetScrollPosition(scrolled);
    std::int32_t top = static_cast<std::int32_t>(scrolled.v);
    for (std::size_t above = 0; above < line; ++above) {
        top += heights[above];
    }
    return std::max(heights[line], mEdit->viewport()->height() - top);
}

std::int32_t zan_mfc_CSimpleEdit::GetTextHeight() const {
    std::int32_t sum = 0;
    const std::int32_t count = GetLineCount();
    for (std::int32_t line = 0; line < count; ++line) {
        sum += GetLineHeight(line);
    }
    return sum;
}

zan_SPoint& zan_mfc_CSimpleEdit::GetScrollPosition(zan_SPoint& oPoint) const {
    // The plain editor scrolls by whole lines: its scroll value counts the lines above the first shown.
    std::vector<std::int32_t> heights;
    PrivLineHeights(heights);
    // The scroll value is bounded by the number of heights, since the bar may stand past the last
    // line and would index beyond the vector.
    const std::size_t linesAbove = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, mEdit->verticalScrollBar()->value())), heights.size());
    std::int32_t height = 0;
    for (std::size_t line = 0; line < linesAbove; ++line) {
        height += heights[line];
    }
    // The position is the offset of the text, so it is zero or negative: two lines of 16 above the
    // view give -32.
    oPoint = zan_SPoint(0.0, -static_cast<double>(height));
    return oPoint;
}

void zan_mfc_CSimpleEdit::ScrollTo(const zan_SPoint& iPoint) {
    std::vector<std::int32_t> heights;
    PrivLineHeights(heights);
    // Stays at the line count when the point lies below all the text; the scroll bar then limits
    // the value to its own maximum.
    std::size_t target = heights.size();
    std::int32_t sum = 0;
    for (std::size_t line = 0; line < heights.size(); ++line) {
        sum += heights[line];
        if (-iPoint.v < sum) {
            target = line;
            break;
        }
    }
    mEdit->verticalScrollBar()->setValue(static_cast<int>(target));
}
