// The base of the plot models: a thin layer over an analysis engine.
#pragma once

#include "app/graphs/model/axes/zo_CCoordinateSpace.h"
#include "zo_CInquiry.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/formula/zo_MFormulaList.h"
#include "app/formula/namespaces/zo_MNamespaceSource.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "app/formula/zo_FormulaCodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CMenuItemInstaller;
class zo_CAnalysisEngine;
class zo_CAttributePlacement;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CCoordinateSpaceDescrip;
class zo_CFormula;
class zo_CFormulaSet;
class zo_CNominalAnalysisEngine;
class zo_COperandList;

inline constexpr std::uint32_t zo_kPlottedValueKey = zan_FourCC("pval");
inline constexpr std::uint32_t zo_kPlottedFunctionKey = zan_FourCC("pfun");

/**
 * What a graph shows: the analysis engine of the plot's kind (owned unless shared with a residual plot),
 * the coordinate space it draws against, and the formula entries of its plotted values and functions.
 * Relays the changes of its collection, of global values and of its formulas' namespaces. Owned by the
 * graph; streamed as the 'Ptop' level, then one level per kind.
 */
class zo_CPlot : public zan_LArchivable<zo_CPlot>,
                 public zo_MFormulaList,
                 public zo_MNamespaceSource,
                 public zo_CInquiry,
                 public zan_MReceiver,
                 public zan_MNotifier {
public:
    static constexpr std::int32_t kMaxFormulas = 32767;

    explicit zo_CPlot(std::uint32_t iDocumentKey);
    ~zo_CPlot() override;

    ZAN_STREAMABLE_CLASS(zo_CPlot, zan_LArchivable<zo_CPlot>, zan_FourCC("Ptop"))

    [[nodiscard]] virtual std::uint32_t GetKind() const = 0;

    // The engine.
    /** A new engine of the kind, owned. */
    virtual void ResetAnalysisEngine();
    [[nodiscard]] virtual zo_CAnalysisEngine* GetAnalysisEngine() const { return mEngine; }
    /** Keeps the old flag when the engine is the current one. */
    void SetAnalysisEngine(zo_CAnalysisEngine* iEngine, bool iOwns);
    [[nodiscard]] bool OwnsAnalysisEngine() const { return mOwnsEngine; }
    [[nodiscard]] zo_CCaseDataNode* GetSource() const;
    [[nodiscard]] std::int32_t GetCaseCount() const;

    // Names, labels and roles.
    virtual void GetAttributeName(std::int32_t iRole, zan_CString& oName) const;
    virtual void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
        GetAttributeName(iAxis, oLabel);
    }
    /** The label of the axis, axes 0 and 1 exchanged while the roles are swapped. */
    virtual void GetAxisTitle(std::int32_t iAxis, zan_CString& oTitle) const;
    virtual void GetRoleAttributeRef(std::int32_t iRole, zo_CAttributeReference& oReference) const;
    virtual void GetAttributeRefAt(std::int32_t iPosition, zo_CAttributeReference& oReference) const;
    virtual void AddMenuItems(zan_CMenuItemInstaller& /*ioInstaller*/) {}
    /** Subscribes once to the collection's attribute and case-set changes. */
    virtual void ListenToCollection(zo_CCaseDataNode* iCollection);

    // Formula entries.
    [[nodiscard]] std::int16_t CountFormulas() const override;
    [[nodiscard]] zo_CFormula* GetFormula(std::int16_t iIndex) override;
    /** While a new-formula kind is set, first appends an entry and moves the index to it ('WNwa'). */
    virtual zo_CFormula* GetFormulaForEditing(std::int16_t& ioIndex);
    zo_CFormula* AddFormula(std::int16_t& ioIndex) override { return GetFormulaForEditing(ioIndex); }
    virtual zo_CFormula* GetEditFormula(std::int16_t iIndex);
    virtual zo_CFormula* GetKeyedEditFormula(std::uint32_t iKey, std::int16_t iIndex, bool iCreate);
    zo_CFormula* GetKeyedFormula(std::uint32_t iKey, std::int16_t iIndex, bool iCreate);
    virtual void DiscardEditFormulas();
    /** Copies the expression in; sends 'FLfc', then 'PWch' and, unless an empty entry was removed, 'PWvc'. */
    void SetFormula(std::int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) override;
    /** Inserts an entry at the index (appended when out of range), then sets it. */
    void InsertFormula(std::int16_t iIndex, const zo_CFormula& iFormula) override;
    void GetFormulaPrompt(std::int16_t iIndex, zan_CString& oPrompt) const override;
    /** 'pval' when the entry has that key, else 'pfun' when it has that one, else 0. */
    [[nodiscard]] std::uint32_t GetFormulaKind(std::int16_t iIndex) const;
    void SetNewFormulaKind(std::uint32_t iKind) { mNewFormulaKind = iKind; }
    [[nodiscard]] virtual std::uint32_t GetNewFormulaKind() const { return mNewFormulaKind; }
    /** Removes the last entry whose value and function are both empty ('WNwr'); true when one went. */
    bool RemoveLastEmptyFormula();
    virtual void RenewFormulaNamespaces();
    void RebindFormulas();
    [[nodiscard]] bool AreFormulasCurrent() const { return mFormulasCurrent; }

    // Selection, residual plots and axes.
    [[nodiscard]] virtual bool CanShadeSelection() const { return false; }
    virtual void ShadeSelection() {}
    virtual void ClearShading() {}
    virtual void SetSelectedElement(std::int32_t /*iKind*/, std::int32_t /*iIndex*/) {}
    virtual void GetResidualPlotKindName(std::int32_t /*iLineKind*/, zan_CString& /*oName*/) const {}
    virtual void MakeResidualPlot(zo_CPlot* /*iResidual*/, std::int32_t /*iLineKind*/,
                                  std::int32_t /*iIndex*/) {}
    virtual void AttachResidualPlot(zo_CPlot* /*iResidual*/) {}
    virtual void RemoveResidualPlot(zo_CPlot* /*iResidual*/, std::int32_t /*iLineKind*/,
                                    std::int32_t /*iIndex*/) {}
    [[nodiscard]] virtual bool HasNoResidualPlot() const { return true; }
    virtual void SetCategoryEngine(std::int32_t iPosition, zo_CNominalAnalysisEngine* iEngine);
    [[nodiscard]] virtual bool SharesSourceAxis(std::int32_t /*iAxis*/) const { return false; }
    virtual void GetResidualAxisLabel(std::int32_t /*iAxis*/, zan_CString& oLabel) const { oLabel.Clear(); }
    /** Appends the axis kinds the plot needs for the placement. */
    virtual void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                         zo_CCoordinateSpaceDescrip& oDescrip) const = 0;
    virtual void DeselectAllCases();
    /** Takes ownership of the space, deleting the previous one. */
    virtual void SetCoordinateSpace(std::unique_ptr<zo_CCoordinateSpace> iSpace);
    [[nodiscard]] zo_CCoordinateSpace* GetCoordinateSpace() const { return mCoordinateSpace.get(); }
    void SetAxis(std::int32_t iPosition, zo_CAxis* iAxis);
    [[nodiscard]] virtual bool IsRoleSwapped() const;
    [[nodiscard]] virtual bool IsReadyToPlot() const;
    [[nodiscard]] virtual bool HasLegendCategories() const;
    [[nodiscard]] virtual std::int32_t CountValueAxes() const = 0;
    [[nodiscard]] virtual std::uint32_t GetOverlayKind() const;
    [[nodiscard]] virtual zo_CNominalAnalysisEngine* GetLegendEngine() const { return nullptr; }
    virtual void GetKindName(zan_CString& oName) const;
    virtual void ScaleAxisToData(std::int32_t /*iAxis*/) {}
    /** A function namespace over the engine's source, or a global one without a source; the plot hears
     *  its 'NSdc'; the caller owns it. */
    [[nodiscard]] virtual std::unique_ptr<zo_MNamespace> CreateFormulaNamespace();
    [[nodiscard]] std::unique_ptr<zo_MNamespace> NewNamespace() final { return CreateFormulaNamespace(); }
    virtual void SetOperandList(zo_COperandList* iOperands) { mOperandList = iOperands; }
    [[nodiscard]] zo_COperandList* GetOperandList() const { return mOperandList; }
    void SetDeferred(bool iDeferred) { mDeferred = iDeferred; }
    [[nodiscard]] bool IsDeferred() const { return mDeferred; }
    [[nodiscard]] std::uint32_t GetDocumentKey() const { return mDocumentKey; }

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** A count below 0, above 32767 or beyond the bytes raises zan_XFormatError before allocating. An
     *  engine missing or of another class than the kind's is replaced by a fresh one. */
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    [[nodiscard]] virtual std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const = 0;
    /** Whether a read engine is of the class the kind works with. */
    [[nodiscard]] virtual bool IsEngineOfKind(const zo_CAnalysisEngine& /*iEngine*/) const { return true; }
    [[nodiscard]] zo_CFormulaSet& GetFormulaSet(std::int16_t iIndex) const {
        return *mFormulaSets[static_cast<std::size_t>(iIndex)];
    }
    /** An entry was put in at the index: those from it on moved one place down. */
    virtual void FormulaEntryInserted(std::int16_t /*iIndex*/) {}
    /** The entry at the index was removed: those after it moved one place up. */
    virtual void FormulaEntryRemoved(std::int16_t /*iIndex*/) {}

private:
    [[nodiscard]] std::unique_ptr<zo_CFormulaSet> PrivNewEntry(std::uint32_t iKind);
    void PrivDeleteEngine();
    void PrivRebindIfNeeded();
    void PrivSendWidget(std::uint32_t iCode, std::int16_t iIndex);
    void PrivFollowSourceThing(zo_CCaseDataNode* iSource);

    std::uint32_t mDocumentKey;
    zo_CAnalysisEngine* mEngine = nullptr;
    bool mOwnsEngine = true;
    std::unique_ptr<zo_CCoordinateSpace> mCoordinateSpace;
    std::vector<std::unique_ptr<zo_CFormulaSet>> mFormulaSets;
    bool mFormulasCurrent = true;
    zo_COperandList* mOperandList = nullptr;
    // The measures of the source's collection, whose renames the formulas' texts follow.
    zan_MNotifier* mSourceThing = nullptr;
    std::uint32_t mNewFormulaKind = 0;
    bool mDeferred = false;
};
