// zo_CCommentsPanelView: the page of the inspector's "Comments" tab.
#include "zo_CCommentsPanelView.h"

#include "zo_CAttributeTableLayout.h"
#include "zo_CAttributeTableModel.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_CThing.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawingUtilities.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/text/zan_CSimpleEditView.h"
#include "framework/ui/views/zan_CViewContext.h"

// Shows the inspected object's comment in one text field and writes it back when an edit is
// accepted. CreateSubViews has to run before the field can show or return text; it also registers
// for the field's notification, which leads through ReceiveEditNotification to StoreComment.
// SetCommentText normalizes what it shows, while GetCommentText returns the text as the field
// gives it.
zo_CCommentsPanelView::zo_CCommentsPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                             zo_CAttributeTableModel* iModel, std::uint32_t iId)
    : zan_CSuperView(iSuperView, iBounds, iId), mModel(iModel) {}

zo_CCommentsPanelView::~zo_CCommentsPanelView() {
    // Ends the registration made in CreateSubViews, so that no notifier keeps a receiver that is
    // gone.
    StopListeningToAllNotifiers();
}

void zo_CCommentsPanelView::CreateSubViews() {
    zan_SRect r;
    GetLocalBounds(r);
    // The inset leaves a border 4 wide on each side, which Draw has to fill because the field does
    // not cover it.
    r.Inset(4.0, 4.0);
    mEditView = new zan_CSimpleEditView(this, r, zan_CString(), zan_GetDefaultTextStyles().GetPlainStyle(),
                                        zan_CTextAlignment(), kEditViewId, 0x7C00, 0x1D);
    mEditView->SetBinding(15);
    mEditView->SetMargins(zan_SRect(2.0, 2.0, 2.0, 2.0));
    ListenTo(mEditView, zan_kEditAccepted);
}

void zo_CCommentsPanelView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_SRect field;
    if (mEditView != nullptr)
        mEditView->GetFrame(field);
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    // Only the area between the page's bounds and the field's frame is filled, so the field is not
    // painted over.
    zan_FillRectDifference(context, bounds, field, zan_SFillStyle(face, zan_SColor(255, 255, 255), 0), zan_kDefaultPen);
}

void zo_CCommentsPanelView::NormalizeComment(zan_CString& ioText) {
    const std::string_view text = ioText.View();
    zan_CString result;
    // Only a starting size: a lone LF grows to two bytes, so "a\nb" goes from 3 bytes to 4.
    result.Reserve(ioText.GetLength());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 128 up would be negative and fail the >= 32 test below,
        // losing every UTF-8 sequence.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            // Skips the LF of a CR LF pair, which would otherwise give two line ends. The length
            // test covers a CR as the last byte.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            result.AppendBytes("\r\n", 2);
        } else if (c == '\t' || (c >= 32 && c != 127)) {
            result.Append(static_cast<char>(c));
        }
    }
    // Replaced only now, since the view above reads the bytes of ioText throughout the loop.
    ioText = std::move(result);
}

void zo_CCommentsPanelView::SetCommentText(const zan_CString& iText) {
    zan_CString text = iText;
    NormalizeComment(text);
    if (mEditView != nullptr)
        mEditView->SetText(text);
}

void zo_CCommentsPanelView::GetCommentText(zan_CString& oText) const {
    // Cleared first, so a caller gets empty text rather than its old content when there is no
    // field yet.
    oText.Clear();
    if (mEditView != nullptr)
        mEditView->GetText(oText);
}

void zo_CCommentsPanelView::StoreComment() {
    if (mModel == nullptr || mModel->GetThing() == nullptr)
        return;
    zo_CAttributeReference comment;
    if (!mModel->FindCommentAttribute(comment))
        return;
    zan_CString text;
    GetCommentText(text);
    zo_CAttributeValue value;
    value.SetText(text);
    zo_CAttributeValue old;
    mModel->GetThing()->GetValue(comment, old);
    zan_CString oldText;
    old.GetText(oldText);
    // An edit accepted without a change stops here, so it does not mark the document as changed.
    if (oldText == text)
        return;
    // Stored directly, outside the undo history: an Undo goes on to the user's last command. The owner
    // still learns of the change, so that the document is saved with it.
    mModel->GetThing()->SetValue(comment, value);
    if (zan_MCommandOwner* owner =
            mModel->GetLayout() != nullptr ? mModel->GetLayout()->GetCommandOwner() : nullptr)
        owner->SetChanged();
}

void zo_CCommentsPanelView::ReceiveEditNotification(zan_CNotification& ioNotification) {
    // The sender is compared too, so the same code from another notifier does not store the
    // comment.
    if (ioNotification.GetCode() == zan_kEditAccepted && ioNotification.GetSender() == mEditView)
        StoreComment();
}
