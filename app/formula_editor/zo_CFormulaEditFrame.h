// zo_CFormulaEditFrame: the root view of the formula editor window: edit view, insert panel, message line.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CFrameView.h"

#include <cstdint>

class zan_CStaticTextView;
class zo_CFormula;
class zo_CFormulaControlView;
class zo_CFormulaEditMenuHandler;
class zo_CFormulaEditView;

/// Stacks the formula edit view, the insert panel and a message line, separated by two split bars whose
/// positions the program keeps until it ends. Return and Execute typed in the edit view, and every key
/// the edit view leaves, go to the panel; the panel's OK, Cancel and Apply are passed on unchanged.
class zo_CFormulaEditFrame : public zan_CFrameView, public zan_MNotifier, public zan_MReceiver {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("fram");
    enum class ESplit { kNone, kFormula, kPanel };
    static constexpr double kMinFormulaSplit = 29;
    static constexpr double kMinPanelSplit = 184;
    static constexpr double kSplitDistance = 152;
    static constexpr double kHitDistance = 2;

    /// Split memory of the program run (frame coordinates).
    static inline double sFormulaSplit = 63;
    static inline double sPanelSplit = 63 + kSplitDistance;
    static inline double sSavedFormulaSplit = 0;
    static inline double sSavedPanelSplit = 0;
    static inline zan_SPoint sSavedFrameSize{0, 0};

    zo_CFormulaEditFrame(zan_HWND iWindow, const zan_SRect& iBounds, zo_CFormula* iFormula);
    ~zo_CFormulaEditFrame() override;

    /// A copy of the edited expression into the formula.
    void GetFormula(zo_CFormula& oFormula) const;
    void FocusFormulaView();

    [[nodiscard]] zo_CFormulaEditView* GetFormulaView() const noexcept { return mFormulaView; }
    [[nodiscard]] zo_CFormulaControlView* GetControlView() const noexcept { return mControlView; }
    [[nodiscard]] zan_CStaticTextView* GetMessageLine() const noexcept { return mMessageLine; }
    [[nodiscard]] zo_CFormulaEditMenuHandler* GetEditMenuHandler() const noexcept { return mEditMenuHandler; }

    /// Which split bar a point (frame coordinates) is on; the formula split is tried first.
    [[nodiscard]] static ESplit HitSplitBar(const zan_SPoint& iPoint);
    /// The split cursor over a split bar.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// Keeps both splits inside the frame and 152 apart; the split that moved is constrained last.
    void ConstrainSplits(ESplit iMoved);
    void SaveSplits();
    /// Moves a split as a drag would end there, then constrains, saves and lays out.
    void MoveSplit(ESplit iSplit, double iPosition);
    void LayoutSubViews();

    zan_CEventDispatcher* GetEventDispatcher() override { return &mDispatcher; }
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    bool DoKeyUp(zan_CKeyEvent& iEvent) override;
    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivConstrainFormulaSplit();
    void PrivConstrainPanelSplit();
    [[nodiscard]] double PrivBottom() const;

    zan_CEventDispatcher mDispatcher;
    zo_CFormula* mFormula;
    zan_CStaticTextView* mMessageLine = nullptr;
    zo_CFormulaEditView* mFormulaView = nullptr;
    zo_CFormulaControlView* mControlView = nullptr;
    zo_CFormulaEditMenuHandler* mEditMenuHandler = nullptr;
};
