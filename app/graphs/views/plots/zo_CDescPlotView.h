// The view of the descriptive statistics plot laid over a graph's main plot.
#pragma once

#include "zo_CPlotFormulaViews.h"
#include "zo_CPlotView.h"

#include <memory>

class zan_COneLineTextView;
class zo_CCellLinearAxisView;
class zo_CDescPlot;
class zo_CDescPlotMenuH;

/**
 * The view of 'plds': per cell a line for every plotted value and the curve of every plotted function
 * (over two numeric axes), the brown movable value line, each value's residual to it and the square on the
 * residual, and the cells' mean and mean ± standard error lines. Three one-line texts follow the line, the
 * sums and the t-test, each made among the layout's widgets when first shown. Only the movable line claims
 * the mouse (1 pixel to either side): dragging it moves the value live, one "Undo Drag Line" step; everywhere
 * else points belong to the views below.
 */
class zo_CDescPlotView : public zo_CPlotView {
public:
    zo_CDescPlotView();
    ~zo_CDescPlotView() override;

    /// The base's, then the plot's 'Dmot', 'Drst', 'Dsqt', 'Dspv', 'Dstt', 'WNwa', 'WNwr', 'GVva', 'GVvr'
    /// and 'GVnc'.
    void SetPlot(zo_CPlot* iPlot) override;
    void SetPrimaryAxisView(zo_CAxisView* iView) override { mPrimary = iView; }
    void SetSecondaryAxisView(zo_CAxisView* iView) override { mSecondary = iView; }
    [[nodiscard]] zo_CAxisView* GetPrimaryAxisView() const override { return mPrimary; }
    [[nodiscard]] zo_CAxisView* GetSecondaryAxisView() const override { return mSecondary; }
    /// The base's, then the Graph menu's descriptive items, in place of those attached before.
    void SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) override;
    /// The three texts, then a text view per plotted formula.
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    /// The line's text gives element 1, a formula's text 4 (function) or 5 (value) with its index.
    void WidgetSelected(zan_CView* iView) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// The engine changed (the movable value, the data): the texts follow.
    void GraphChanged() override { PrivUpdateTexts(); }
    /// The movable line's digits follow the value axis's pixel scale, which changes with the plot's size.
    void SizeChanged(const zan_SPoint& /*iOldSize*/) override {
        if (mLineText != nullptr && IsPlottable())
            UpdateMovableLineText();
    }

    void Draw(zan_CCanvas& ioCanvas) override;
    /// This view only on the shown movable line, else none.
    [[nodiscard]] zan_CView* ViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    /// The value under the point's primary coordinate, with an empty label.
    void UpdateStatusBar(const zan_SPoint& iPoint) override;

    /// The line at the value grown by 1 pixel on every side (local coordinates).
    [[nodiscard]] zan_SRect GetMovableLineRect(double iValue);
    [[nodiscard]] bool IsOnMovableLine(const zan_SPoint& iPoint, double iValue);
    void UpdateMovableLineText();
    void UpdateSumsText();
    void UpdateTTestText();

    [[nodiscard]] zo_CDescPlot* GetDescPlot() const;
    [[nodiscard]] bool IsPlottable() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetValueAxisView() const;
    [[nodiscard]] zan_COneLineTextView* GetMovableLineText() const { return mLineText; }
    [[nodiscard]] zan_COneLineTextView* GetSumsText() const { return mSumsText; }
    [[nodiscard]] zan_COneLineTextView* GetTTestText() const { return mTTestText; }
    [[nodiscard]] const zo_CPlotFormulaViews& GetFormulaViews() const { return mFormulaViews; }
    [[nodiscard]] zo_CDescPlotMenuH* GetMenuHandler() const { return mMenuHandler; }

private:
    void PrivUpdateTexts();
    /// A plotted function's view shows only while the plot can draw functions.
    void PrivShowFormulaViews();
    /// Sets the text and shows or hides it; a text first shown is made in the layout view, listed among
    /// the widgets being made or else announced with 'WNwa'.
    void PrivShowText(zan_COneLineTextView*& ioView, bool iShown, const zan_CString& iText);
    [[nodiscard]] bool PrivShowsMovableLine() const;

    zo_CAxisView* mPrimary = nullptr;
    zo_CAxisView* mSecondary = nullptr;
    std::unique_ptr<zan_CCursor> mVerticalCursor;
    std::unique_ptr<zan_CCursor> mHorizontalCursor;
    zan_CSuperView* mLayoutView = nullptr;
    std::vector<zan_CView*>* mNewTexts = nullptr; // the widget list AddLayoutViews fills
    zan_COneLineTextView* mLineText = nullptr;    // owned by the layout view
    zan_COneLineTextView* mSumsText = nullptr;    // owned by the layout view
    zan_COneLineTextView* mTTestText = nullptr;   // owned by the layout view
    zo_CPlotFormulaViews mFormulaViews;
    zo_CDescPlotMenuH* mMenuHandler = nullptr;
};
