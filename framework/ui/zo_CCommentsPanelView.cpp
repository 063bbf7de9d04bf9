// zo_CCommentsPanelView: the page of the inspector's "Comments" tab.
#include "zo_CCommentsPanelView.h"

zo_CCommentsPanelView::zo_CCommentsPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                             zo_CAttributeTableModel* iModel, std::uint32_t iId)
    : zan_CSuperView(iSuperView, iBounds, iId), mModel(iModel) {}

zo_CCommentsPanelView::~zo_CCommentsPanelView() = default;
