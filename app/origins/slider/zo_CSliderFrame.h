// The frame of a slider on the page: fixed height, never collapsed.
#pragma once

#include "framework/ui/views/zan_COffscreenFrame.h"
#include "framework/ui/text/zan_MMakesControlText.h"

#include <memory>

class zo_CSliderContent;
class zo_CSliderView;
class zo_CSliderCntrlTextHandler;

/**
 * Holds the slider view over its whole bounds. At least 65 wide, exactly as high as the view prefers; its
 * bottom edge does not resize it and it never collapses. On a document page a double click opens the
 * slider's text. Level 'SldF', empty.
 */
class zo_CSliderFrame : public zan_COffscreenFrame, public zan_MMakesControlText {
    ZAN_ARCHIVABLE_CLASS(zo_CSliderFrame, zan_COffscreenFrame, zan_FourCC("SldF"))

    static constexpr double kMinimumWidth = 65.0;

    /** The frame archiver's frame. */
    explicit zo_CSliderFrame(zan_HWND iWindow);
    zo_CSliderFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CSliderFrame() override;

    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    void CreateSubViews() override;
    /** Builds the views, then fixes the height and hooks the text handler and the edit window in. */
    void BuildTree() override;
    void GetSizeLimits(zan_SRect& oLimits) const override;
    /** Takes the view's preferred height, which the axis's labels decide: as reading the frame again makes
     * it. */
    void FitHeight();
    /** False for the bottom edge (7) and the bottom-centre handle (9). */
    [[nodiscard]] bool CanResize(std::int32_t iPart) const override;
    void Collapse() override {}
    void Expand(const zan_SPoint& /*iSize*/) override {}
    void RefreshCollapsed() override;
    /** Takes on the slider's text read back with the page. */
    void PageFramesRead() override;
    void FillControlText(zan_CControlText& ioText) override;

    [[nodiscard]] zo_CSliderView* GetSliderView() const { return mSliderView; }
    [[nodiscard]] zo_CSliderContent* GetSliderContent() const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    void PrivDropView();

    mutable zo_CSliderContent* mContent = nullptr; // the component's, not owned
    zo_CSliderView* mSliderView = nullptr;         // a sub-view
    zo_CSliderCntrlTextHandler* mTextHandler = nullptr; // attached to the view, which owns it
};
