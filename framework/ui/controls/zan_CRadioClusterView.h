// zan_CRadioClusterView: a column of framework-drawn radio buttons, one chosen.
#pragma once

#include "zan_CButtonView.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_STextStyle.h"

#include <cstdint>
#include <vector>

/// One row per label, each a 12 × 12 round button and its label; a click that chooses another item
/// broadcasts 'VwCh' (the button view's notification).
class zan_CRadioClusterView : public zan_CButtonView {
public:
    zan_CRadioClusterView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId);
    ~zan_CRadioClusterView() override = default;

    /// Items iFirst … iFirst + iCount − 1 of the string list; no redraw.
    void SetLabels(std::int32_t iList, std::int32_t iFirst, std::int32_t iCount);
    void SetLabels(std::vector<zan_CString> iLabels) { mLabels = std::move(iLabels); }
    [[nodiscard]] std::int32_t GetItemCount() const { return static_cast<std::int32_t>(mLabels.size()); }
    void SetItemHeight(double iHeight) {
        mItemHeight = iHeight;
        mHasItemHeight = true;
    }
    /// The set height, else the screen height of "Xy" in the label style, measured once.
    [[nodiscard]] double GetItemHeight();
    void SetChosenIndex(std::int32_t iIndex) { mChosenIndex = iIndex; }
    [[nodiscard]] std::int32_t GetChosenIndex() const { return mChosenIndex; }
    [[nodiscard]] std::int32_t GetPressedIndex() const { return mPressedIndex; }
    /// Redraws the buttons of the old and the new pressed item at once.
    void SetPressedIndex(std::int32_t iIndex);

    [[nodiscard]] zan_SRect GetButtonRect(std::int32_t iIndex);
    [[nodiscard]] zan_SRect GetLabelRect(std::int32_t iIndex);
    /// Button, gap and label: the rectangle clicks hit.
    [[nodiscard]] zan_SRect GetItemRect(std::int32_t iIndex);
    /// The first item whose rectangle holds the point (edges included), else −1.
    [[nodiscard]] std::int32_t ItemAt(const zan_SPoint& iPoint);

    [[nodiscard]] std::unique_ptr<zan_CButtonTracker> MakeTracker() override;
    /// A single click tracks; when it chose another item, 'VwCh' with the view's id and the modifiers.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;

private:
    [[nodiscard]] double PrivLabelWidth(std::int32_t iIndex) const;

    zan_STextStyle mTextStyle;
    zan_SFillStyle mTextFill;
    std::vector<zan_CString> mLabels;
    std::int32_t mChosenIndex = 0;
    std::int32_t mPressedIndex = -1;
    double mItemHeight = 0.0;
    bool mHasItemHeight = false;
    double mMeasuredHeight = 0.0;
    bool mHasMeasuredHeight = false;
};
