// The strip of a test's or estimate's view that lists its attribute slots and takes dropped attributes.
#pragma once

#include "zo_MAttributePanelModel.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_STextStyle.h"
#include "framework/ui/views/zan_CSuperView.h"
#include "framework/ui/trackers/zan_MDraggableComponentView.h"
#include "framework/ui/trackers/zan_MDroppableComponentView.h"

#include <cstdint>
#include <memory>
#include <vector>

/**
 * One text line per slot of the model (not owned): "label (kind): attribute". A click highlights the
 * slot under it; a dropped attribute list ('DCar' only) puts its first attribute into the slot under the
 * last drop feedback, through the model's command, when the owning component accepts the collection as
 * its source. A filled slot's attribute can be dragged out ('DCar', 'Ztxt', written by the owning
 * component's content). Every model notification invalidates the panel.
 */
class zo_CAttributePanel : public zan_CSuperView,
                           public zan_MReceiver,
                           public zan_MDroppableComponentView,
                           public zan_MDraggableComponentView {
public:
    static constexpr double kMargin = 4.0;

    zo_CAttributePanel(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                       zo_MAttributePanelModel* iModel);
    ~zo_CAttributePanel() override;

    /** Copies the style and measures the line height ("Xy" on the screen). */
    void SetTextStyle(const zan_STextStyle& iStyle);
    [[nodiscard]] double GetLineHeight() const { return mLineHeight; }
    [[nodiscard]] double GetPreferredHeight() const;
    /** Empty for a negative line. */
    [[nodiscard]] zan_SRect GetLineRect(int32_t iLine) const;
    /** The line under a point in the panel's coordinates; -1 outside the panel or past the last line. */
    [[nodiscard]] int32_t LineIndexAtLocal(zan_SPoint iPoint) const;
    /** The same for a point in window coordinates. */
    [[nodiscard]] int32_t LineIndexAt(const zan_SPoint& iWindowPoint) const;
    void GetLineText(int32_t iLine, zan_CString& oText) const;
    [[nodiscard]] int32_t GetDropLine() const { return mDropLine; }
    [[nodiscard]] bool HighlightedAttributeTest() const { return mModel->TestHighlightedAttribute(); }

    void Draw(zan_CCanvas& ioCanvas) override;
    /** Highlights the slot under the click (-1 for none) and drags a filled slot's attribute out; always
        handled. */
    bool DoMouseDown(zan_CMouseEvent& ioEvent) override;
    /** The drag cursor over a filled slot's line (window point); false elsewhere. */
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override {
        return zan_CSuperView::GetCommandOwner();
    }
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override;
    /** The drop, then sound 257 (also when nothing was made). */
    void ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    void GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) override;
    [[nodiscard]] bool FeedbackChanged(const zan_SPoint& iPoint) override;
    /** Records the line under the point (window coordinates) and frames it, inverting. */
    void DrawFeedback(const zan_SPoint& iPoint) override;
    /** The rectangle of the line under the last feedback point. */
    void GetFeedbackBounds(zan_SRect& oBounds) const override;
    /** Reads the dropped attribute list; null without a line, without an entry or when refused. */
    [[nodiscard]] std::unique_ptr<zan_CCommand> CreateDropCommand(zan_CReadStream& ioStream,
                                                                  const zan_CStorageSpec& iSpec) override;

private:
    [[nodiscard]] bool PrivIsFilled(int32_t iLine) const;

    zo_MAttributePanelModel* mModel;
    std::unique_ptr<zan_STextStyle> mTextStyle;
    double mLineHeight = 0.0;
    int32_t mDropLine = -1;
};
