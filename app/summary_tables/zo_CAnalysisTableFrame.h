// The frame base of table-shaped analysis components: filter bar, text title bar and the table's views.
#pragma once

#include "app/shell/components/zo_CFilteredFrame.h"

class zo_CAnalysisTableComponent;
class zo_CAnalysisTableContent;
class zo_CTextTitleBarView;

/**
 * Stacks the filter bar over the table's node, a text title bar with the component's kind name and the
 * table's views (made by the concrete frame), shows icon 527 when collapsed, and draws nothing while its
 * content is inside a batch of changes. Hears the content's 'NSen'; the title bar's icon follows the table
 * to the collection it reads whenever the table's node takes another source or loses it. Level 'AnTF',
 * empty.
 */
class zo_CAnalysisTableFrame : public zo_CFilteredFrame {
    ZAN_STREAMABLE_CLASS(zo_CAnalysisTableFrame, zo_CFilteredFrame, zan_FourCC("AnTF"))

    static constexpr uint32_t kTitleViewId = zan_FourCC("atit");

    explicit zo_CAnalysisTableFrame(zan_HWND iWindow);
    zo_CAnalysisTableFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zo_CAnalysisTableFrame() override;

    /** The table component and its content, once the frame is in a container; null before. */
    [[nodiscard]] zo_CAnalysisTableComponent* GetTableComponent() const;
    [[nodiscard]] zo_CAnalysisTableContent* GetTableContent() const;
    [[nodiscard]] zo_CTextTitleBarView* GetTitleView() const { return mTitleView; }
    /** The table's node. */
    [[nodiscard]] zo_CCaseDataFilter* GetFilter() const override;
    [[nodiscard]] std::int32_t GetCollapsedIconId() const override { return 527; }
    /** The filter bar, the title bar, then the table's views. */
    void CreateSubViews() override;
    /** Nothing while the content is inside a bracket. */
    void DrawSubViews(zan_CCanvas& ioCanvas) override;
    /** The concrete frame builds the table's views here; nothing in the base. */
    virtual void MakeTableViews() {}
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    void PrivAttach() const;
    void PrivFollowSource();

    zo_CTextTitleBarView* mTitleView = nullptr; // a subview
    mutable zo_CAnalysisTableComponent* mComponent = nullptr;
    mutable zo_CAnalysisTableContent* mContent = nullptr;
};
