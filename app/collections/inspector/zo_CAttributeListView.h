// zo_CAttributeListView: the page of the inspector's Cases, Measures and Display tabs.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/views/zan_CSuperView.h"

#include <cstdint>

class zan_CIconButtonView;
class zan_CScrollerView;
class zan_CTable;
class zo_CAttributeTableLayout;
class zo_CAttributeTableModel;
class zo_CAttributeTableView;
class zo_CInspectorColHeaderView;

/// Stacks the column header row, a vertically scrolling attribute table and, for the Cases and Display
/// pages, a strip with the previous and next case buttons and "case / count". Follows the model's 'TTtc'
/// and its own size (the last column takes the width left, never below 60). The model is not owned.
class zo_CAttributeListView : public zan_CSuperView, public zan_MReceiver {
public:
    static constexpr std::uint32_t kScrollerId = zan_FourCC("ScVw");
    static constexpr std::uint32_t kPreviousId = zan_FourCC("ATpv");
    static constexpr std::uint32_t kNextId = zan_FourCC("ATnx");
    static constexpr double kStripHeight = 20.0;

    zo_CAttributeListView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CAttributeTableModel* iModel,
                          std::int32_t iListKind, std::uint32_t iId);
    ~zo_CAttributeListView() override;

    [[nodiscard]] zo_CAttributeTableModel* GetModel() const noexcept { return mModel; }
    [[nodiscard]] zo_CAttributeTableView* GetTableView() const noexcept { return mTableView; }
    [[nodiscard]] zo_CInspectorColHeaderView* GetHeaderView() const noexcept { return mHeaderView; }
    [[nodiscard]] zan_CIconButtonView* GetPreviousButton() const noexcept { return mPreviousButton; }
    [[nodiscard]] zan_CIconButtonView* GetNextButton() const noexcept { return mNextButton; }
    [[nodiscard]] bool HasNavigation() const noexcept { return (mListKind & 0x05) != 0; }
    /// The strip's text: the inspected case's number (0 for none), "/", the case count.
    void GetNavigationText(zan_CString& oText) const;
    /// Steps the inspected case as the button of the id does (with Control: to a selected case).
    void StepCase(std::uint32_t iButtonId, bool iControl);

    void CreateSubViews() override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    /// A Delete key goes no further.
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivUpdateNavigation();
    [[nodiscard]] zan_SRect PrivNavigationStrip() const;
    void PrivLayoutSubViews();
    void PrivFitLastColumn();

    zo_CAttributeTableModel* mModel;
    zan_CTable* mTable;
    zo_CAttributeTableLayout* mLayout;
    std::int32_t mListKind;
    zo_CInspectorColHeaderView* mHeaderView = nullptr;
    zan_CScrollerView* mScrollerView = nullptr;
    zo_CAttributeTableView* mTableView = nullptr;
    zan_CIconButtonView* mPreviousButton = nullptr;
    zan_CIconButtonView* mNextButton = nullptr;
};
