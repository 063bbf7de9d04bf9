// zo_CCommentsPanelView: the page of the inspector's "Comments" tab.
#pragma once

#include "zan_CSuperView.h"

#include "framework/core/zan_MReceiver.h"

#include <cstdint>

class zan_CEditView;
class zo_CAttributeTableModel;

/// The inspector's comments page: a super view that keeps the inspector's measures model (not owned)
/// and, once the inspector builds it, one edit view. Made empty: it listens to nothing and has no sub view.
class zo_CCommentsPanelView : public zan_CSuperView, public zan_MReceiver {
public:
    zo_CCommentsPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                          zo_CAttributeTableModel* iModel, std::uint32_t iId);
    ~zo_CCommentsPanelView() override;

    [[nodiscard]] zo_CAttributeTableModel* GetModel() const noexcept { return mModel; }
    [[nodiscard]] zan_CEditView* GetEditView() const noexcept { return mEditView; }
    void ReceiveNotification(zan_CNotification&) override {}

protected:
    /// The edit view the inspector made as the page's sub view.
    void SetEditView(zan_CEditView* iEditView) noexcept { mEditView = iEditView; }

private:
    zan_CEditView* mEditView = nullptr;
    zo_CAttributeTableModel* mModel;
};
