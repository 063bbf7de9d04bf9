// The document-side model of one graph.
#pragma once

#include "app/graphs/model/axes/zo_CAxisList.h"
#include "app/graphs/model/axes/zo_MAxisOwner.h"
#include "zo_GraphsCodes.h"

#include "app/formula/zo_MFormulaListOwner.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

class zan_CMenuItemInstaller;
class zo_CAnalysisEngine;
class zo_CAttributePlacement;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CCoordinateSpace;
class zo_CCoordinateSpaceDescrip;
class zo_CDoToEachAxisFunc;
class zo_CDoToEachPlotFunc;
class zo_CInquiryCreator;
class zo_CNominalAnalysisEngine;
class zo_COperandList;
class zo_CPlot;

/**
 * Which attributes sit on a graph's axes and legend, the main plot that shows them and the plot laid
 * over it, the axis models and the operands the plots fill. Draws its cases from one case source and
 * re-chooses the main plot's kind when the placement leaves the current kind's acceptance; a batch of
 * case changes is handled once, at its end. Lends its horizontal axis to a residual graph. Created and
 * owned by the graph layout; streamed as the 'Graf' level.
 */
class zo_CGraph : public zo_MFormulaListOwner,
                  public zo_MAxisOwner,
                  public zan_MStreamable,
                  public zan_MNotifier,
                  public zan_MReceiver {
public:
    using NominalEngines = std::vector<zo_CNominalAnalysisEngine*>;

    /** The vector holds the category engines of positions 0, 1 and 2 for the graph's whole life. */
    zo_CGraph(std::uint32_t iDocumentKey, zo_CCaseDataNode* iCaseSource, NominalEngines* iNominalEngines);
    zo_CGraph(const zo_CGraph&) = delete;
    zo_CGraph& operator=(const zo_CGraph&) = delete;
    ~zo_CGraph() override;

    ZAN_STREAMABLE_CLASS(zo_CGraph, zan_MStreamable, zan_FourCC("Graf"))

    // Plots.
    [[nodiscard]] zo_CPlot* GetPlot() const;
    [[nodiscard]] zo_CPlot* GetPlotAt(std::uint32_t iIndex) const;
    [[nodiscard]] std::uint32_t CountPlots() const { return static_cast<std::uint32_t>(mPlots.size()); }
    void ForEachPlot(zo_CDoToEachPlotFunc& ioFunc) const;
    /** With a space the plot shares its axes; without one the graph builds one from its description. */
    void AddPlot(std::unique_ptr<zo_CPlot> iPlot, const zo_CCoordinateSpace* iSpace);
    void DeleteAllPlots();

    // Placement and plot kind.
    /** Mode -1 asks the data whether the attribute is numeric, 0 numeric, any other categorical. */
    void PlaceAttribute(const zo_CAttributeReference& iReference, std::int32_t iSlot, std::int32_t iMode);
    void RemoveAttribute(std::int32_t iSlot);
    void CopyPlacementFrom(const zo_CAttributePlacement& iOther);
    void CopyPlacementTo(zo_CAttributePlacement& oOther) const;
    void GetAttributeRef(std::int32_t iSlot, zo_CAttributeReference& oReference) const;
    [[nodiscard]] const zo_CAttributePlacement& GetPlacement() const { return *mPlacement; }
    /** Keeps the kind while its creator still accepts the placement, else the registry's default. */
    void ChoosePlotKind();
    void SetPlotKindByName(const zan_CString& iName);
    void ReplaceMainPlot(const zo_CInquiryCreator& iCreator);
    void SetSecondPlot(std::unique_ptr<zo_CPlot> iPrevious, std::uint32_t iKind, const zo_CCoordinateSpace* iSpace);
    void GetAcceptingCreators(std::vector<zo_CInquiryCreator*>& oCreators) const;
    void Refresh(bool iRescale);

    // Engines, formula lists, menu items.
    void ConnectToCaseSource();
    void SetEngineRoles(zo_CAnalysisEngine& ioEngine, const zo_CAttributePlacement& iPlacement) const;
    void SetNominalEngineAttributes();
    void ConnectPlotsToCaseSource();
    void ReconnectFormulas();
    [[nodiscard]] zo_MFormulaList* GetFormulaList(std::int32_t iIndex) override;
    [[nodiscard]] zo_CPlot* FindPlotWithNewFormula() const;
    [[nodiscard]] std::int32_t GetPlotWithNewFormulaIndex() const;
    void GetMainPlotAttributeRefAt(std::int32_t iPosition, zo_CAttributeReference& oReference) const;
    void GetAxisLabel(std::int32_t iPosition, zan_CString& oLabel) const;
    void GetAxisTitle(std::int32_t iPosition, zan_CString& oTitle) const;
    void InstallMenuItems(zan_CMenuItemInstaller& ioInstaller) const;
    void PrivInstallGraphItems(zan_CMenuItemInstaller& ioInstaller) const;
    [[nodiscard]] zo_COperandList* GetOperands() const { return mOperands.get(); }
    [[nodiscard]] zo_CCaseDataNode* GetCaseSource() const { return mCaseSource; }
    [[nodiscard]] std::uint32_t GetDocumentKey() const { return mDocumentKey; }

    // Notifications and deferral.
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void BeginDeferral();
    void EndDeferral();
    [[nodiscard]] bool IsDeferring() const { return mDeferring; }

    // Axes.
    /** Position 4 makes a numeric axis on the first request. */
    [[nodiscard]] zo_CAxis* GetAxis(std::int32_t iPosition) override;
    [[nodiscard]] const zo_CAxisList& GetAxes() const { return mAxes; }
    /** Reuses the graph's axes of the kinds described, makes the others, deletes those left over. */
    [[nodiscard]] std::unique_ptr<zo_CCoordinateSpace> MakeCoordinateSpace(const zo_CCoordinateSpaceDescrip& iDescrip);
    void ForEachAxis(zo_CDoToEachAxisFunc& ioFunc) const;
    void OpenAxes();
    void AssignAxisNames();
    void SetAxesNominalEngines();
    void RescaleAxes();
    /** Held, RescaleAxes changes no bounds (nor those of the residual graph); answers the hold before. */
    bool HoldRescale(bool iHeld) {
        const bool before = mRescaleHeld;
        mRescaleHeld = iHeld;
        return before;
    }
    /** Kept, the axes stay as the main plot's maker set them (a test's distribution graph): RescaleAxes
     *  leaves the main plot's bounds until the plot is replaced or read again. */
    void KeepAxes(bool iKept) { mAxesKept = iKept; }
    /** Holds the graph's rescaling while it lives, then gives the graph back the hold it had. */
    class CRescaleHold {
    public:
        explicit CRescaleHold(zo_CGraph& ioGraph) : mGraph(ioGraph), mBefore(ioGraph.HoldRescale(true)) {}
        ~CRescaleHold() { mGraph.HoldRescale(mBefore); }
        CRescaleHold(const CRescaleHold&) = delete;
        CRescaleHold& operator=(const CRescaleHold&) = delete;

    private:
        zo_CGraph& mGraph;
        bool mBefore;
    };
    /** The text first, then the lock. */
    void SetAxisLabel(std::int32_t iPosition, bool iLocked, const zan_CString& iText);
    /** Every plot draws against the lent axis; the graph does not own it. */
    void UseAxis(std::int32_t iPosition, zo_CAxis* iAxis);
    /** The source that locked the two axes' labels goes: each takes its plot's own label (when it has one),
     *  as the plot's view gives it, and stays unlocked. */
    void ReleaseAxisLabels();

    // The residual graph.
    void MakeResidualPlot(zo_CGraph* iResidual, std::int32_t iKindArgument, std::int32_t iLineKind,
                          std::int32_t iLineIndex);
    void RemoveResidualPlot(std::int32_t iUnused, std::int32_t iLineKind, std::int32_t iLineIndex);
    void ReattachResidualGraph(zo_CGraph* iResidual);
    [[nodiscard]] bool HasResidualGraph() const { return mResidualGraph != nullptr; }
    [[nodiscard]] zo_CGraph* GetResidualGraph() const { return mResidualGraph; }
    void SyncResidualGraphAxes();
    void ShareAxisWithResidualGraph(std::int32_t iPosition);

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** Counts below 0 or beyond the bytes raise zan_XFormatError; unknown engines and plots are passed
     *  over. The graph always ends with a main plot (the empty plot when none was readable) and at most
     *  the overlay its main plot asks for. */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivUpdateEngines();
    void PrivSetPlotsCategoryEngines();
    void PrivDiscardEditFormulas();
    void PrivRebuildOperands();
    void PrivRemember(std::int32_t iCode) { mDeferredCodes.insert(iCode); }
    void PrivSubscribeToPlot(zo_CPlot& ioPlot);
    void PrivEnsureMainPlot();
    void PrivListenToResidual();
    [[nodiscard]] zo_CNominalAnalysisEngine* PrivNominalEngine(std::size_t iPosition) const;

    std::uint32_t mDocumentKey;
    zo_CCaseDataNode* mCaseSource;
    zo_CAxisList mAxes;
    std::vector<std::unique_ptr<zo_CPlot>> mPlots;
    std::unique_ptr<zo_CAttributePlacement> mPlacement;
    std::unique_ptr<zo_COperandList> mOperands;
    NominalEngines* mNominalEngines;
    bool mDeferring = false;
    bool mReplaying = false;
    // While a graph becomes a residual graph its axes wait to be fitted to the residuals.
    bool mRescaleHeld = false;
    // The main plot's axes were set by its maker, not fitted to data; forgotten with the plot.
    bool mAxesKept = false;
    // While a read plot takes its space: the axes reused are its own and keep their options and order.
    bool mKeepsAxisOptions = false;
    std::set<std::int32_t> mDeferredCodes;
    zo_CGraph* mResidualGraph = nullptr;
    // The categorical flags and whether each reference was bound, as last handed to each plot engine;
    // forgotten whenever the plots change.
    mutable std::map<const zo_CAnalysisEngine*, std::vector<bool>> mEngineRoleFlags;
};
