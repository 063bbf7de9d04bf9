// zo_CSimulationPanelView: the controls every simulation model's inspector tab shares.
#pragma once

#include "app/origins/zo_COriginPanelView.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

class zan_CCheckBoxView;
class zan_CEditFieldView;
class zan_CRadioClusterView;
class zan_CTextButtonView;
class zo_CFormulaBarView;
class zo_CSimulationModel;
class zo_CUntilFormulaHandler;

/// The count field, the mode cluster (a fixed count, or until the formula), the until formula bar, the
/// "Animation on", source-change and "Empty this collection first" boxes and the run button. Every
/// change goes into the model at once; the model's count comes back through 'NCch'. The run button is
/// clickable only while the collection is not locked ('Tlkc'). A kind's panel places the controls and
/// sets the texts that differ.
class zo_CSimulationPanelView : public zo_COriginPanelView, public zan_MReceiver {
public:
    static constexpr std::uint32_t kEmptyFirstId = zan_FourCC("sied");
    static constexpr std::uint32_t kCountId = zan_FourCC("sinc");
    static constexpr std::uint32_t kModeId = zan_FourCC("sism");
    static constexpr std::uint32_t kUntilId = zan_FourCC("sisc");
    static constexpr std::uint32_t kAnimationId = zan_FourCC("siao");
    static constexpr std::uint32_t kSourceChangeId = zan_FourCC("sitc");
    static constexpr std::uint32_t kRunId = zan_FourCC("sido");

    zo_CSimulationPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                            zo_CSimulationModel& ioModel);
    ~zo_CSimulationPanelView() override;

    /// Makes the controls at empty rectangles, in the order of the fields.
    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    /// A click anywhere ends the count field's editing first.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// Edit Formula (39032) is on while the panel is on the chain: from any control it edits the until
    /// formula, as on the until bar. A panel that does not place the bar (the scrambler's) leaves it.
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// The sending control's value goes into the model, marking the document changed when it differs from
    /// the model's; the run button runs it. False for other ids.
    virtual bool ControlChanged(zan_CNotification& ioNotification);

    [[nodiscard]] zo_CSimulationModel& GetSimulationModel() const noexcept { return mModel; }
    [[nodiscard]] zan_CCheckBoxView* GetEmptyFirstBox() const noexcept { return mEmptyFirstBox; }
    [[nodiscard]] zan_CEditFieldView* GetCountField() const noexcept { return mCountField; }
    [[nodiscard]] zan_CRadioClusterView* GetModeCluster() const noexcept { return mModeCluster; }
    [[nodiscard]] zo_CFormulaBarView* GetUntilBar() const noexcept { return mUntilBar; }
    [[nodiscard]] zan_CCheckBoxView* GetAnimationBox() const noexcept { return mAnimationBox; }
    [[nodiscard]] zan_CCheckBoxView* GetSourceChangeBox() const noexcept { return mSourceChangeBox; }
    [[nodiscard]] zan_CTextButtonView* GetRunButton() const noexcept { return mRunButton; }

protected:
    /// The id of the control that sent the notification (0 when none).
    [[nodiscard]] static std::uint32_t SenderId(const zan_CNotification& iNotification);
    void UpdateRunButton();
    /// Moves the view to the rectangle's top-left corner and gives it the rectangle's size.
    static void Place(zan_CView* ioView, const zan_SRect& iRect);

private:
    /// Whether the until bar is placed in the panel.
    [[nodiscard]] bool PrivShowsUntilBar() const;

    zo_CSimulationModel& mModel;
    zan_CCheckBoxView* mEmptyFirstBox = nullptr;      // a subview
    zan_CEditFieldView* mCountField = nullptr;        // a subview
    zan_CRadioClusterView* mModeCluster = nullptr;    // a subview
    zo_CFormulaBarView* mUntilBar = nullptr;          // a subview
    zo_CUntilFormulaHandler* mUntilHandler = nullptr; // attached to the until bar, which owns it
    zan_CCheckBoxView* mAnimationBox = nullptr;       // a subview
    zan_CCheckBoxView* mSourceChangeBox = nullptr;    // a subview
    zan_CTextButtonView* mRunButton = nullptr;        // a subview
};
