// The descriptive statistics plot laid over the plots of one numeric attribute.
#pragma once

#include "zo_CCellPlot.h"

#include <memory>

class zo_CDescAnalysisEngine;
class zo_CNominalCellNode;

/**
 * Holds a graph's plotted values and functions, the movable value with its sums of residuals and
 * squares, the two-sample t-test and shading under a plotted function. Never chosen from the
 * attributes; the graph keeps one as the second plot of the kinds that ask for it. Streamed as 'plds'
 * (four flags).
 */
class zo_CDescPlot : public zo_CCellPlot {
public:
    static constexpr std::int32_t kPickedValue = 5;

    explicit zo_CDescPlot(std::uint32_t iDocumentKey);
    ~zo_CDescPlot() override;

    ZAN_ARCHIVABLE_CLASS(zo_CDescPlot, zo_CCellPlot, zan_FourCC("plds"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CDescPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** "Plot Value", "Plot Function", "Movable Line", a separator, "Show Squares". */
    void AddMenuItems(zan_CMenuItemInstaller& ioInstaller) override;
    [[nodiscard]] bool CanShadeSelection() const override { return mSelectedKind == kPickedValue; }
    /** The picked value's entry shaded, and the first function shaded below it; 'PLch'. */
    void ShadeSelection() override;
    void ClearShading() override;
    void SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    /** Ready with data, or without it when a formula or the movable value is shown. */
    [[nodiscard]] bool IsReadyToPlot() const override;
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 1; }
    /** Over the cell node while the plot has cells, so formulas evaluate per category. */
    [[nodiscard]] std::unique_ptr<zo_MNamespace> CreateFormulaNamespace() override;

    [[nodiscard]] bool ShowsMovableValue() const { return mShowsMovableValue; }
    [[nodiscard]] bool ShowsResidualSum() const { return mShowsResidualSum; }
    [[nodiscard]] bool ShowsSquares() const { return mShowsSquares; }
    [[nodiscard]] bool ShowsTTest() const { return mShowsTTest; }
    /** Turned on within 5 % of an end of the numeric axis (or outside it), the value moves to the
     *  middle; 'Dmot' either way. */
    void ToggleMovableValue();
    /** Squares bring the movable value up with them; 'Dsqt'. */
    void ToggleSquares();
    [[nodiscard]] double GetMovableValue() const;
    void SetMovableValue(double iValue);
    void GetSumsAboutMovableValue(double& oSumOfResiduals, double& oSumOfSquares);
    [[nodiscard]] double GetCellMean(std::int32_t iCell);
    [[nodiscard]] double GetCellStandardError(std::int32_t iCell);
    void GetTTest(double& oMean1, double& oMean2, double& oDegreesOfFreedom, double& oT, double& oP);
    /** Both axes of the space are numeric. */
    [[nodiscard]] bool CanPlotFunction() const;
    /** The first entry of a plotted function, or -1. */
    [[nodiscard]] std::int32_t FindFunctionEntry() const;
    /** Made on first need once the engine has a cell attribute; the formulas then move onto it. */
    [[nodiscard]] zo_CNominalCellNode* GetCellNode();
    [[nodiscard]] zo_CDescAnalysisEngine* GetDescEngine() const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 4; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;

private:
    bool mShowsMovableValue = false;
    bool mShowsResidualSum = false;
    bool mShowsSquares = false;
    bool mShowsTTest = false;
    std::unique_ptr<zo_CNominalCellNode> mCellNode;
    std::int32_t mSelectedKind = 0;
    std::int32_t mSelectedIndex = 0;
};
