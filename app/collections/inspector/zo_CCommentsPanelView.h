// zo_CCommentsPanelView: the page of the inspector's "Comments" tab.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CSuperView.h"

#include <cstdint>

class zan_CSimpleEditView;
class zo_CAttributeTableModel;

/// One multi-line text field over the page holding the inspected object's "Comment" attribute, found
/// through the measures model (not owned). An accepted edit stores the text as one undoable value
/// change, so the document knows it changed.
class zo_CCommentsPanelView : public zan_CSuperView, public zan_MReceiver {
public:
    static constexpr std::uint32_t kEditViewId = zan_FourCC("cpve");

    zo_CCommentsPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CAttributeTableModel* iModel,
                          std::uint32_t iId);
    ~zo_CCommentsPanelView() override;

    /// Shows the text with CR LF line ends; other control characters are dropped, other bytes kept.
    void SetCommentText(const zan_CString& iText);
    /// The text the field shows.
    void GetCommentText(zan_CString& oText) const;
    /// Stores the field's text into the "Comment" attribute; nothing without one.
    void StoreComment();

    [[nodiscard]] zo_CAttributeTableModel* GetModel() const noexcept { return mModel; }
    [[nodiscard]] zan_CSimpleEditView* GetEditView() const noexcept { return mEditView; }

    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override { ReceiveEditNotification(ioNotification); }
    virtual void ReceiveEditNotification(zan_CNotification& ioNotification);

    /// CR, LF and CR LF become CR LF; control characters other than tab are dropped; every other byte,
    /// UTF-8 sequences included, stays.
    static void NormalizeComment(zan_CString& ioText);

private:
    zan_CSimpleEditView* mEditView = nullptr;
    zo_CAttributeTableModel* mModel;
};
