// zan_mfc_CRichEdit: the edit view helper over a rich text control.
#include "zan_mfc_CRichEdit.h"

#include "zan_mfc_CSimpleEdit.h"

#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_UGeometry.h"
#include "framework/ui/text/zan_CEditView.h"
#include "platform/zan_win_CWnd.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

zan_mfc_CRichEdit::zan_mfc_CRichEdit(const zan_SRect& iFrame, zan_CEditView* iView, const zan_CString& iText,
                                     const zan_STextStyle&, const zan_CTextAlignment& iAlignment,
                                     std::uint16_t iEditFlags)
    : zan_mfc_CEditHelper(iView, iFrame, iAlignment, iEditFlags), mEdit(new QTextEdit(GetHost())),
      mStyle(zan_GetStandardTextStyles()[0]) {
    mEdit->setReadOnly((iEditFlags & zan_kEditReadOnly) != 0);
    if ((iEditFlags & zan_kEditReadOnly) != 0) {
        // As the system's read-only rich edit: a caret that the keys move and that selects.
        mEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    mEdit->setAcceptRichText(false);
    mEdit->setLineWrapMode((iEditFlags & zan_kEditAutoScroll) != 0 &&
                                   (iEditFlags & zan_kEditAcceptsReturn) == 0
                               ? QTextEdit::NoWrap
                               : QTextEdit::WidgetWidth);
    PrivInstallEditor(mEdit);
    SetText(iText);
    mLastStart = mEdit->textCursor().selectionStart();
    mLastEnd = mEdit->textCursor().selectionEnd();
    // The initial text reports no selection change: the report starts here.
    QObject::connect(mEdit, &QTextEdit::cursorPositionChanged, this, [this] { PrivSelectionMoved(); });
    QObject::connect(mEdit, &QTextEdit::selectionChanged, this, [this] { PrivSelectionMoved(); });
}

zan_mfc_CRichEdit::~zan_mfc_CRichEdit() {
    QObject::disconnect(mEdit, nullptr, this, nullptr);
}

void zan_mfc_CRichEdit::SetFrame(const zan_SRect& iRect) {
    zan_mfc_CEditHelper::SetFrame(iRect);
    // A frame set from inside the control's own layout of its text (a change of the text's height while
    // the control is being shown) resizes the control, but the toolkit keeps the lines at the old width.
    if (mEdit->lineWrapMode() != QTextEdit::WidgetWidth || !mEdit->isVisible()) {
        return;
    }
    const int width = mEdit->viewport()->width();
    if (mEdit->document()->textWidth() != width) {
        mEdit->document()->setTextWidth(width);
    }
}

void zan_mfc_CRichEdit::PrivSelectionMoved() {
    // Compared in the editor's own units: converting to byte positions costs a walk over the text.
    const QTextCursor cursor = mEdit->textCursor();
    const std::int32_t start = cursor.selectionStart();
    const std::int32_t end = cursor.selectionEnd();
    if (start == mLastStart && end == mLastEnd) {
        return;
    }
    mLastStart = start;
    mLastEnd = end;
    BroadcastCode(zan_kEditSelectionChanged);
}

QTextDocument* zan_mfc_CRichEdit::PrivDocument() const {
    return mEdit->document();
}

QTextCursor zan_mfc_CRichEdit::PrivCursor() const {
    return mEdit->textCursor();
}

void zan_mfc_CRichEdit::PrivSetCursor(const QTextCursor& iCursor) {
    mEdit->setTextCursor(iCursor);
}

void zan_mfc_CRichEdit::PrivEnsureCursorVisible() {
    mEdit->ensureCursorVisible();
}

void zan_mfc_CRichEdit::PrivSetCaretWidth(int iWidth) {
    mEdit->setCursorWidth(iWidth);
}

void zan_mfc_CRichEdit::SetTextStyle(const zan_STextStyle& iStyle) {
    // Only what the style sets changes: a face, a size above 0 and style bits that are not negative.
    if (!iStyle.mFontName.IsEmpty()) {
        mStyle.mFontName = iStyle.mFontName;
    }
    if (iStyle.mSize > 0.0) {
        mStyle.mSize = iStyle.mSize;
    }
    if (iStyle.mStyleBits >= 0) {
        mStyle.mStyleBits = iStyle.mStyleBits;
    }
    const QFont font = zan_mfc_FontOfStyle(mStyle);
    mEdit->document()->setDefaultFont(font);
    QTextCharFormat format;
    format.setFont(font);
    QTextCursor all(mEdit->document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    // Merged, not set: with a selection, setting would replace its runs' colours too.
    mEdit->mergeCurrentCharFormat(format);
}

void zan_mfc_CRichEdit::GetTextStyle(zan_STextStyle& oStyle) const {
    oStyle = mStyle;
}

void zan_mfc_CRichEdit::SetSelectionStyle(const std::int32_t& iFaceBits, const zan_SColor& iColor) {
    QTextCharFormat format;
    const bool bits = iFaceBits > 0;
    format.setFontWeight(bits && (iFaceBits & zan_kTextBold) != 0 ? QFont::Bold : QFont::Normal);
    format.setFontItalic(bits && (iFaceBits & zan_kTextItalic) != 0);
    format.setFontStrikeOut(bits && (iFaceBits & zan_kTextStrikeOut) != 0);
    format.setFontUnderline(bits && (iFaceBits & zan_kTextUnderline) != 0);
    format.setForeground(QColor(iColor.GetRed(), iColor.GetGreen(), iColor.GetBlue()));
    QTextCursor cursor = mEdit->textCursor();
    cursor.mergeCharFormat(format);
}

void zan_mfc_CRichEdit::SetSelectionFont(const zan_STextStyle& iStyle) {
    const QFont font = zan_mfc_FontOfStyle(iStyle);
    QTextCharFormat format;
    format.setFontFamilies(font.families());
    if (font.pixelSize() > 0)
        format.setProperty(QTextFormat::FontPixelSize, font.pixelSize());
    else
        format.setFontPointSize(font.pointSizeF());
    QTextCursor cursor = mEdit->textCursor();
    cursor.mergeCharFormat(format);
}

void zan_mfc_CRichEdit::PrivRichLineHeights(std::vector<std::int32_t>& oHeights) const {
    PrivLineHeights(oHeights);
    if (oHeights.size() == 1) {
        oHeights[0] = 14;
    } else if (oHeights.size() > 1) {
        oHeights.back() = oHeights[oHeights.size() - 2];
    }
}

std::int32_t zan_mfc_CRichEdit::GetLineHeight(std::int32_t iLine) const {
    std::vector<std::int32_t> heights;
    PrivRichLineHeights(heights);
    return iLine >= 0 && static_cast<std::size_t>(iLine) < heights.size()
               ? heights[static_cast<std::size_t>(iLine)]
               : 0;
}

std::int32_t zan_mfc_CRichEdit::GetTextHeight() const {
    std::vector<std::int32_t> heights;
    PrivRichLineHeights(heights);
    std::int32_t sum = 0;
    for (const std::int32_t height : heights) {
        sum += height;
    }
    return sum;
}

zan_SPoint& zan_mfc_CRichEdit::GetScrollPosition(zan_SPoint& oPoint) const {
    oPoint = zan_SPoint(0.0, -static_cast<double>(mEdit->verticalScrollBar()->value()));
    return oPoint;
}

void zan_mfc_CRichEdit::ScrollTo(const zan_SPoint& iPoint) {
    std::vector<std::int32_t> heights;
    PrivRichLineHeights(heights);
    std::int32_t top = 0;
    for (const std::int32_t height : heights) {
        if (-iPoint.v < top + height) {
            break;
        }
        top += height;
    }
    if (mEdit->verticalScrollBar()->value() != top) {
        mEdit->verticalScrollBar()->setValue(top);
    }
}

std::int32_t zan_mfc_CRichEdit::CharFromPos(const zan_SPoint& iPoint) const {
    const QTextCursor cursor =
        mEdit->cursorForPosition(QPoint(zan_ToDeviceInt(iPoint.h), zan_ToDeviceInt(iPoint.v)));
    return FromQtPosition(PrivPlainText(), cursor.position());
}

std::int32_t zan_mfc_CRichEdit::Draw(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                     std::int32_t iFirst, std::int32_t iLast) {
    const QString plain = PrivPlainText();
    const std::int32_t length = FromQtPosition(plain, static_cast<std::int32_t>(plain.size()));
    const std::int32_t first = std::clamp(iFirst, 0, length);
    const std::int32_t last = iLast < 0 ? length : std::clamp(iLast, first, length);
    zan_SRect box = iRect;
    ioContext.MapRect(box);
    zan_win_CDeviceContext* device = ioContext.GetCanvas().GetHDC();
    QPainter* painter = device != nullptr ? device->GetPreparedPainter() : nullptr;
    if (painter == nullptr || box.right <= box.left || box.bottom <= box.top) {
        return first;
    }
    // A copy of the range with its character formats, laid out for the device at the box's width.
    const std::unique_ptr<QTextDocument> copy(mEdit->document()->clone());
    QTextCursor cut(copy.get());
    cut.setPosition(ToQtPosition(plain, last));
    cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cut.setPosition(0);
    cut.setPosition(ToQtPosition(plain, first), QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    copy->setDocumentMargin(0);
    copy->documentLayout()->setPaintDevice(painter->device());
    copy->setTextWidth(box.right - box.left);

    // Whole lines only: the first line that reaches below the box is where the next page starts.
    const double height = box.bottom - box.top;
    double shown = copy->documentLayout()->documentSize().height();
    int stop = -1;
    for (QTextBlock block = copy->begin(); block.isValid() && stop < 0; block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double top = copy->documentLayout()->blockBoundingRect(block).top();
        for (int index = 0; layout != nullptr && index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            if (top + line.y() + line.height() > height) {
                stop = block.position() + line.textStart();
                shown = top + line.y();
                break;
            }
        }
    }
    // The lines are cut to the box within the canvas's clip, as the document's own drawContents does
    // except that it replaces the clip: a printed sheet would show the text past its edges.
    const QRectF lines(0.0, 0.0, box.right - box.left, std::min(shown, height));
    QAbstractTextDocumentLayout::PaintContext paint;
    painter->save();
    painter->translate(box.left, box.top);
    if (lines.isValid()) {
        painter->setClipRect(lines, Qt::IntersectClip);
        paint.clip = lines;
    }
    copy->documentLayout()->draw(painter, paint);
    painter->restore();
    if (stop < 0) {
        return last;
    }
    return first + FromQtPosition(copy->toPlainText(), stop);
}
