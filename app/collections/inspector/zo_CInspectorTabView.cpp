// zo_CInspectorTabView: the tabs of the inspector window and their pages.
#include "zo_CInspectorTabView.h"

#include "zo_CAttributeListView.h"
#include "zo_CAttributeTableModel.h"
#include "zo_CCommentsPanelView.h"
#include "zo_CDispAttrTableModel.h"

#include "app/collections/zo_CInspectorModel.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/views/zan_CNotifierView.h"
#include "framework/ui/views/zan_CTabView.h"

#include <algorithm>

// Puts a strip of standard tabs over their pages and adds further pages that depend on the
// collection's origin. CreateTabView and CreatePage supply the standard part, while SetOrigin
// drops and rebuilds the rest through an installed maker function. The chosen tab is written to
// the inspector model and read back from it after a rebuild. Other code asks here which table
// model and which case belong to the current tab.
static_assert(zan_UsesStringItems(1088, 1, 4));

namespace {

constexpr std::uint16_t kFollowsAll = 0x0F;
constexpr std::uint16_t kStripBinding = 0x23;

zo_CInspectorTabView::OriginPanelMaker& PrivOriginPanelMaker() {
    // A static inside the function is constructed on first use, so a maker can be installed even
    // during another unit's static initialization. Until then it is empty, which SetOrigin tests
    // before calling it.
    static zo_CInspectorTabView::OriginPanelMaker sMaker;
    return sMaker;
}

} // namespace

void zo_CInspectorTabView::SetOriginPanelMaker(OriginPanelMaker iMaker) {
    PrivOriginPanelMaker() = std::move(iMaker);
}

zo_CInspectorTabView::zo_CInspectorTabView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                           zan_CComponentFrame* iComponentFrame, zo_CInspectorModel* iInspectorModel,
                                           zo_CAttributeTableModel* iCasesModel,
                                           zo_CAttributeTableModel* iMeasuresModel,
                                           zo_CDispAttrTableModel* iDisplayModel, std::uint32_t iId)
    : zan_CTabbedSuperView(iSuperView, iBounds, iId),
      mComponentFrame(iComponentFrame),
      mInspectorModel(iInspectorModel),
      mCasesModel(iCasesModel),
      mMeasuresModel(iMeasuresModel),
      mDisplayModel(iDisplayModel) {}

zo_CInspectorTabView::~zo_CInspectorTabView() = default;

zan_CTabView* zo_CInspectorTabView::CreateTabView(const zan_SRect& iRect) {
    auto* strip = new zan_CTabView(this, iRect, kTabStripId, kStandardTabs, 1088, 1);
    strip->SetBinding(kStripBinding);
    return strip;
}

zan_CView* zo_CInspectorTabView::CreatePage(std::int32_t iIndex, const zan_SRect& iBounds) {
    zan_CView* page = nullptr;
    switch (iIndex) {
    case kCases:
        page = new zo_CAttributeListView(this, iBounds, mCasesModel, 1, kCasesPageId);
        break;
    case kMeasures:
        // Measures and Display share kTablePageId, so a search by that id cannot tell them apart.
        // Comments has an id of its own, by which the frame finds its panel.
        page = new zo_CAttributeListView(this, iBounds, mMeasuresModel, 2, kTablePageId);
        break;
    case kComments:
        // The comment is stored as an attribute among the measures, hence the measures model.
        page = new zo_CCommentsPanelView(this, iBounds, mMeasuresModel, kCommentsPageId);
        break;
    case kDisplay:
        page = new zo_CAttributeListView(this, iBounds, mDisplayModel, 4, kTablePageId);
        break;
    default:
        return nullptr;
    }
    page->SetBinding(kFollowsAll);
    return page;
}

void zo_CInspectorTabView::ReceiveNotification(zan_CNotification& ioNotification) {
    // The base class handles the notification first; the tab index is read and remembered after
    // that.
    zan_CTabbedSuperView::ReceiveNotification(ioNotification);
    if (ioNotification.GetCode() == zan_kViewChangedCode && mInspectorModel != nullptr && GetTabView() != nullptr)
        mInspectorModel->SetTab(GetTabView()->GetCurrentIndex());
}

void zo_CInspectorTabView::AddPanel(const zan_CString& iName, zan_CView* iPanel) {
    if (iPanel == nullptr || GetTabView() == nullptr)
        return;
    iPanel->SetBinding(kFollowsAll);
    // The panel arrives already constructed, so its creation is finished here, before it joins the
    // pages.
    iPanel->FinishCreate();
    AddPage(iName, iPanel);
}

void zo_CInspectorTabView::SetOrigin(zo_CCollectionOrigin* iOrigin) {
    // mOriginSet lets the first call through even with a null origin, so the remembered tab is
    // still selected; later calls with the same origin do nothing.
    if (mOriginSet && iOrigin == mOrigin)
        return;
    mOriginSet = true;
    mOrigin = iOrigin;
    // The pages of an earlier origin show and edit that origin: they go with it.
    while (static_cast<std::int32_t>(GetPages().size()) > kStandardTabs)
        RemovePage(static_cast<std::int32_t>(GetPages().size()) - 1);
    if (mOrigin != nullptr && PrivOriginPanelMaker())
        PrivOriginPanelMaker()(*this, *mOrigin);
    // The remembered tab may be one of the origin's pages, so it is selected only after they have
    // been added.
    if (mInspectorModel != nullptr)
        SelectTab(mInspectorModel->GetTab());
}

void zo_CInspectorTabView::SelectTab(std::int32_t iIndex) {
    zan_CTabView* strip = GetTabView();
    if (strip == nullptr || strip->GetTabCount() == 0)
        return;
    // With four tabs a request for 6 gives 3 and a negative one gives 0. The early return on zero
    // tabs matters here, as std::clamp must not get an upper bound below the lower one.
    const std::int32_t index = std::clamp(iIndex, 0, strip->GetTabCount() - 1);
    strip->SetCurrentIndex(index);
    SelectPage(index);
    if (mInspectorModel != nullptr)
        mInspectorModel->SetTab(index);
}

std::int32_t zo_CInspectorTabView::GetCurrentTab() const {
    return GetTabView() != nullptr ? GetTabView()->GetCurrentIndex() : 0;
}

zo_CAttributeTableModel* zo_CInspectorTabView::GetCurrentTableModel() const {
    switch (GetCurrentTab()) {
    case kCases:
        return mCasesModel;
    case kMeasures:
        return mMeasuresModel;
    case kDisplay:
        return mDisplayModel;
    default:
        return nullptr;
    }
}

std::int32_t zo_CInspectorTabView::GetInspectedCaseIndex() const {
    switch (GetCurrentTab()) {
    case kCases:
        return mCasesModel != nullptr ? mCasesModel->GetCaseIndex() : -1;
    case kDisplay:
        return mDisplayModel != nullptr ? mDisplayModel->GetCaseIndex() : -1;
    default:
        // Measures has a table model yet answers -1, because it shows the collection's values and
        // not those of a case.
        return -1;
    }
}

bool zo_CInspectorTabView::IsCurrentPanelLocked() const {
    const zo_CAttributeTableModel* model = GetCurrentTableModel();
    // Without a table or a collection there is nothing to edit, so Comments and the origin pages
    // report locked.
    if (model == nullptr || model->GetOwnerCollection() == nullptr)
        return true;
    // A model that does not honour the lock counts as unlocked even while its collection is
    // locked.
    if (!model->HonoursLock())
        return false;
    return model->GetOwnerCollection()->IsLocked();
}
