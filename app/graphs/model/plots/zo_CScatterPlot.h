// The plot of two numeric attributes, one point per case, with its lines and residual plot.
#pragma once

#include "zo_CCasePlot.h"
#include "app/graphs/model/lines/zo_MMovableLineOwner.h"

#include "app/analysis/zo_UAnalysis.h"

class zo_CBivariateAE;

/**
 * Points at (x, y) with the least-squares, median-median and movable lines and the squares of the
 * residuals. As the residual plot of another scatter plot it shares that plot's engine and shows
 * (x, residual) about one of its lines. Streamed as the 'plsc' level.
 */
class zo_CScatterPlot : public zo_CCasePlot, public zo_MMovableLineOwner {
public:
    /** Line kinds. */
    static constexpr std::int32_t kNoLine = 0;
    static constexpr std::int32_t kMovableLine = 1;
    static constexpr std::int32_t kLeastSquaresLine = 2;
    static constexpr std::int32_t kMedianMedianLine = 3;
    static constexpr std::int32_t kFormulaLine = 4;

    explicit zo_CScatterPlot(std::uint32_t iDocumentKey);
    ~zo_CScatterPlot() override;

    ZAN_ARCHIVABLE_CLASS(zo_CScatterPlot, zo_CCasePlot, zan_FourCC("plsc"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CScatterPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    void AddMenuItems(zan_CMenuItemInstaller& ioInstaller) override;
    void SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) override;
    void GetResidualPlotKindName(std::int32_t iLineKind, zan_CString& oName) const override;
    void MakeResidualPlot(zo_CPlot* iResidual, std::int32_t iLineKind, std::int32_t iIndex) override;
    void AttachResidualPlot(zo_CPlot* iResidual) override;
    void RemoveResidualPlot(zo_CPlot* iResidual, std::int32_t iLineKind, std::int32_t iIndex) override;
    [[nodiscard]] bool HasNoResidualPlot() const override { return mResidualPlot == nullptr; }
    [[nodiscard]] bool SharesSourceAxis(std::int32_t iAxis) const override { return iAxis == 0; }
    void GetResidualAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] bool IsReadyToPlot() const override;
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 2; }
    [[nodiscard]] zo_CNominalAnalysisEngine* GetLegendEngine() const override;
    void ScaleAxisToData(std::int32_t iAxis) override;
    [[nodiscard]] std::unique_ptr<zo_MNamespace> CreateFormulaNamespace() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /** Flips the movable line's lock and the least-squares lock, then sends 'PWvc'. */
    void ToggleInterceptLock() override;
    virtual double GetSumOfSquaredResiduals(std::int32_t iXRole, std::int32_t iYRole, double iSlope,
                                            double iIntercept);
    /** Each point: (x, y) on an ordinary plot, (x, residual) on a residual plot. */
    virtual void DoToEachPoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc);
    virtual void DoToEachPointWithLegendValue(zo_UAnalysis::CDoToEachTripletValueFunc& ioFunc);
    /** The role's range; a residual plot's vertical range is that of the residuals. */
    virtual void GetValueRange(std::int32_t iAxis, double& oLow, double& oHigh);

    [[nodiscard]] bool ShowsSquares() const { return mShowSquares; }
    [[nodiscard]] bool ShowsLeastSquaresLine() const { return mShowLeastSquaresLine; }
    [[nodiscard]] bool ShowsMedianMedianLine() const { return mShowMedianMedianLine; }
    [[nodiscard]] bool ShowsFittedLine() const;
    [[nodiscard]] std::int32_t CountLines() const;
    [[nodiscard]] bool IsEngineInterceptLocked() const;
    [[nodiscard]] bool HasSelectedLine() const { return mSelectedKind != kNoLine; }
    [[nodiscard]] bool HasResidualPlot() const { return mResidualPlot != nullptr; }
    [[nodiscard]] bool IsResidualPlot() const { return mResidualSource != nullptr; }
    /** The only line when one is shown, else the one the user picked. */
    void GetChosenLine(std::int32_t& oKind, std::int32_t& oIndex) const;
    [[nodiscard]] bool ResidualLineIs(std::int32_t iKind, std::int32_t iIndex) const;
    [[nodiscard]] bool ResidualPlotShowsChosenLine() const;
    void GetResidualPlotLine(std::int32_t& oKind, std::int32_t& oIndex) const;
    void GetLeastSquaresLine(std::int32_t iXRole, std::int32_t iYRole, double& oSlope, double& oIntercept);
    void GetMedianMedianLine(std::int32_t iXRole, std::int32_t iYRole, double& oSlope, double& oIntercept);
    [[nodiscard]] double GetSumOfSquaredDeviations(std::int32_t iRole);
    /** The first case whose finite point the test accepts, or -1. */
    std::int32_t FindPoint(zo_UAnalysis::CTestEachPairedValueFunc& ioTest);
    /** On a residual plot: the source's line by the residual line kind; false for a kind outside 1 to 4. */
    bool GetResidualLine(double& oSlope, double& oIntercept, zo_CFormula*& oFormula);
    [[nodiscard]] bool MovableLineNeedsPlacing();
    void ToggleLeastSquaresLine();
    void ToggleSquares();
    void ToggleMedianMedianLine();
    void SetResidualSource(zo_CScatterPlot* iSource, std::int32_t iLineKind, std::int32_t iIndex);
    void AttachResidualSource(zo_CScatterPlot* iSource);
    void DetachResidualSource();
    [[nodiscard]] std::int32_t GetResidualLineKind() const { return mResidualLineKind; }
    [[nodiscard]] std::int32_t GetResidualLineIndex() const { return mResidualLineIndex; }
    [[nodiscard]] zo_CScatterPlot* GetResidualSource() const { return mResidualSource; }

    /** Whether the engine's numeric legend role holds an attribute; the range of its values (+infinity and
     *  -infinity without one). */
    [[nodiscard]] bool HasNumericLegend() const;
    void GetNumericLegendRange(double& oLow, double& oHigh) const;
    /** The points a view draws and hit-tests: those of DoToEachPoint whose two values are numbers, from the
     *  pairs the engine keeps (a residual plot's are computed about its line). */
    void DoToEachPlottedPoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc);
    /** The same with the numeric legend value. */
    void DoToEachPlottedTriplet(zo_UAnalysis::CDoToEachTripletValueFunc& ioFunc);
    /** Whether a categorical legend attribute has at least one category. */
    [[nodiscard]] bool HasCategoricalLegend() const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 38; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    [[nodiscard]] zo_CBivariateAE* GetBivariateEngine() const;
    /** A residual plot of an entry keeps measuring from that entry as the entries move. */
    void FormulaEntryInserted(std::int16_t iIndex) override;
    /** A residual plot of a later entry follows it; one of the removed entry has no line left, and the
     *  plot sends 'gcrs' for its graph to remove it. */
    void FormulaEntryRemoved(std::int16_t iIndex) override;

private:
    bool mShowSquares = false;
    bool mShowLeastSquaresLine = false;
    bool mShowMedianMedianLine = false;
    zo_CScatterPlot* mResidualPlot = nullptr;
    std::int32_t mSelectedKind = kNoLine;
    std::int32_t mSelectedIndex = -1;
    // The pick a read gave, dropped but written back while no line was picked since.
    std::int32_t mReadPickKind = kNoLine;
    std::int32_t mReadPickIndex = -1;
    bool mReadPickStands = false;
    zo_CScatterPlot* mResidualSource = nullptr;
    std::int32_t mResidualLineKind = kNoLine;
    std::int32_t mResidualLineIndex = -1;
};
