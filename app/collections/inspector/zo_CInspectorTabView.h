// zo_CInspectorTabView: the tabs of the inspector window and their pages.
#pragma once

#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CTabbedSuperView.h"

#include <cstdint>
#include <functional>

class zan_CComponentFrame;
class zo_CAttributeTableModel;
class zo_CCollectionOrigin;
class zo_CDispAttrTableModel;
class zo_CInspectorModel;

/// "Cases", "Measures", "Comments" and "Display" (list 1088 items 1 to 4), then the pages the collection's
/// origin adds through the installed origin-panel maker. The chosen tab is kept in the inspector model, so
/// that it comes back when the inspector opens again. Models and origin are not owned.
class zo_CInspectorTabView : public zan_CTabbedSuperView {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("itab");
    static constexpr std::uint32_t kTabStripId = zan_FourCC("tabv");
    static constexpr std::uint32_t kCasesPageId = zan_FourCC("citt");
    static constexpr std::uint32_t kTablePageId = zan_FourCC("cict");
    static constexpr std::uint32_t kCommentsPageId = zan_FourCC("cicc");
    enum ETab : std::int32_t { kCases = 0, kMeasures = 1, kComments = 2, kDisplay = 3, kStandardTabs = 4 };

    /// Adds the origin's pages to the tab view (AddPanel); installed at start-up by the origins.
    using OriginPanelMaker = std::function<void(zo_CInspectorTabView&, zo_CCollectionOrigin&)>;
    static void SetOriginPanelMaker(OriginPanelMaker iMaker);

    zo_CInspectorTabView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zan_CComponentFrame* iComponentFrame,
                         zo_CInspectorModel* iInspectorModel, zo_CAttributeTableModel* iCasesModel,
                         zo_CAttributeTableModel* iMeasuresModel, zo_CDispAttrTableModel* iDisplayModel,
                         std::uint32_t iId);
    ~zo_CInspectorTabView() override;

    [[nodiscard]] zan_CTabView* CreateTabView(const zan_SRect& iRect) override;
    [[nodiscard]] zan_CView* CreatePage(std::int32_t iIndex, const zan_SRect& iBounds) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// Replaces the pages of the origin set before by the origin's, then brings back the remembered tab.
    void SetOrigin(zo_CCollectionOrigin* iOrigin);
    /// A page after the others with its tab name; the tab view owns it (its tree is completed here).
    void AddPanel(const zan_CString& iName, zan_CView* iPanel);
    /// Shows the tab (a negative index the first, one beyond the tabs the last) and stores it.
    void SelectTab(std::int32_t iIndex);
    [[nodiscard]] std::int32_t GetCurrentTab() const;

    /// The Cases, Measures or Display model of the current tab; null for Comments and origin pages.
    [[nodiscard]] zo_CAttributeTableModel* GetCurrentTableModel() const;
    /// The inspected case's row on Cases and Display, else -1.
    [[nodiscard]] std::int32_t GetInspectedCaseIndex() const;
    /// True without a current table or its collection, false for Measures, else the collection's lock.
    [[nodiscard]] bool IsCurrentPanelLocked() const;
    [[nodiscard]] zan_CComponentFrame* GetComponentFrame() const noexcept { return mComponentFrame; }
    [[nodiscard]] zo_CCollectionOrigin* GetOrigin() const noexcept { return mOrigin; }

private:
    zan_CComponentFrame* mComponentFrame;
    zo_CInspectorModel* mInspectorModel;
    zo_CAttributeTableModel* mCasesModel;
    zo_CAttributeTableModel* mMeasuresModel;
    zo_CDispAttrTableModel* mDisplayModel;
    zo_CCollectionOrigin* mOrigin = nullptr;
    bool mOriginSet = false;
};
