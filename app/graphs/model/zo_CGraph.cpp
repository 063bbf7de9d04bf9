// The document-side model of one graph.
#include "zo_CGraph.h"

#include "zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CCoordinateSpace.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"
#include "app/graphs/model/axes/zo_CDoToEachAxisFunc.h"
#include "app/graphs/model/plots/zo_CDoToEachPlotFunc.h"
#include "app/graphs/model/plots/zo_CInquiryCreator.h"
#include "app/graphs/model/plots/zo_CNullPlot.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/model/plots/zo_CPlotArchiver.h"
#include "app/graphs/model/axes/zo_UAxisKinds.h"
#include "app/graphs/model/plots/zo_UPlotCreators.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "framework/core/zan_CoreCodes.h"
#include "app/data/zo_DataCodes.h"

namespace {

// Turns the placed attributes into plots, axes and engine roles, and keeps them in step with the
// case source. A change of placement or source leads to ChoosePlotKind, which binds the
// references, replaces a main plot whose kind no longer fits, refreshes engines and axes and
// passes the placement to a linked residual graph. mPlots holds the main plot first and an overlay
// second, on axes listed in mAxes. BeginDeferral and EndDeferral gather the changes of a batch
// into one choice. After ReadLevel, ConnectToCaseSource binds what was read and
// ReattachResidualGraph restores the residual link, which is not streamed.
constexpr std::uint32_t kSourceCodes[] = {
    zo_kAttributeRemoved,  zo_kCasesRemoved,   zo_kAttributesReplaced, zo_kAttributeNameChanged,
    zo_kSourceAttached,    zo_kSourceRemoved,  zo_kSourceChanged,      zo_kCasesInserted,
    zan_kBracketBeginCode, zan_kBracketEndCode};
// SetEngineRoles fills positions 0 and 1 from the two axes, and the legend goes to 2 when
// categorical and to 4 otherwise. Position 3 stays empty but still counts in the length.
constexpr std::int32_t kEnginePositions = 5;
// The smallest engine or plot record: its tag and a record of no levels.
constexpr std::int64_t kMinRecordBytes = 4 + 4;

// Each axis starts from an empty title, so when the graph has no plot to ask, the label becomes
// empty and does not repeat the title of the axis before it.
class CAssignAnAxisNameFunc : public zo_CDoToEachAxisFunc {
public:
    explicit CAssignAnAxisNameFunc(const zo_CGraph& iGraph) : mGraph(iGraph) {}
    void operator()(zo_CAxis& ioAxis, std::int32_t iIndex) override {
        zan_CString title;
        mGraph.GetAxisTitle(iIndex, title);
        ioAxis.SetLabel(title);
    }

private:
    const zo_CGraph& mGraph;
};

// The graph names its axes again after reading: their records hold the names given, not a typed label.
class CStoreGivenLabel : public zo_CDoToEachAxisFunc {
public:
    void operator()(zo_CAxis& ioAxis, std::int32_t /*iIndex*/) override { ioAxis.SetStoresGivenLabel(true); }
};

class COpenAnAxis : public zo_CDoToEachAxisFunc {
public:
    void operator()(zo_CAxis& ioAxis, std::int32_t /*iIndex*/) override { ioAxis.AnimateOpen(); }
};

// Just the two main axes take a nominal engine here, although the list may hold a third for the
// legend. A null entry within the list is passed on to the axis as it is.
class CSetAxisNominalEngine : public zo_CDoToEachAxisFunc {
public:
    explicit CSetAxisNominalEngine(const zo_CGraph::NominalEngines* iEngines) : mNominalEngines(iEngines) {}
    void operator()(zo_CAxis& ioAxis, std::int32_t iIndex) override {
        if ((iIndex == 0 || iIndex == 1) && mNominalEngines &&
            static_cast<std::size_t>(iIndex) < mNominalEngines->size())
            ioAxis.SetNominalEngine((*mNominalEngines)[static_cast<std::size_t>(iIndex)], false);
    }

private:
    const zo_CGraph::NominalEngines* mNominalEngines;
};

} // namespace

// The case source and the nominal engines are not owned: the graph holds plain pointers and its
// destructor leaves the objects alone. A zo_CNullPlot goes in at once, so GetPlot has something to
// return from the start. mPlacement has to exist before that, because AddPlot describes the
// coordinate space from it.
zo_CGraph::zo_CGraph(std::uint32_t iDocumentKey, zo_CCaseDataNode* iCaseSource, NominalEngines* iNominalEngines)
    : mDocumentKey(iDocumentKey), mCaseSource(iCaseSource), mOperands(std::make_unique<zo_COperandList>()),
      mNominalEngines(iNominalEngines) {
    // Each code in kSourceCodes has its case in ReceiveNotification; a code added to the list
    // without one would reach the default there and do nothing.
    if (mCaseSource)
        for (std::uint32_t code : kSourceCodes)
            ListenTo(*mCaseSource, code);
    mPlacement = std::make_unique<zo_CAttributePlacement>();
    auto empty = std::make_unique<zo_CNullPlot>(mDocumentKey);
    empty->ResetAnalysisEngine();
    AddPlot(std::move(empty), nullptr);
    RescaleAxes();
}

zo_CGraph::~zo_CGraph() {
    // A residual graph still linked gives back the axes it borrows from this one before they go.
    if (mResidualGraph) {
        const zo_CAxisList& borrowed = mResidualGraph->GetAxes();
        // Three tests pick the axes to take back: the position is filled, the residual graph does
        // not own the axis, and the axis is in this graph's list. Axes the residual graph owns or
        // borrows from elsewhere stay with it.
        for (std::int32_t position = 0; position < borrowed.GetCount(); ++position)
            if (borrowed.GetAxis(position) && !borrowed.IsOwned(position) && mAxes.Contains(borrowed.GetAxis(position)))
                mResidualGraph->UseAxis(position, nullptr);
        mResidualGraph = nullptr;
    }
    // Plots go before the axes and the operand list, because their coordinate spaces were given
    // plain pointers to the axes and each plot may hold a pointer to mOperands.
    DeleteAllPlots();
    mAxes.Clear();
    mPlacement.reset();
    mDeferredCodes.clear();
    mOperands.reset();
}

// Null stands for no list, a list too short or an empty entry alike, so callers need a single
// test.
zo_CNominalAnalysisEngine* zo_CGraph::PrivNominalEngine(std::size_t iPosition) const {
    return mNominalEngines && iPosition < mNominalEngines->size() ? (*mNominalEngines)[iPosition] : nullptr;
}

// Plots.

zo_CPlot* zo_CGraph::GetPlot() const {
    return mPlots.empty() ? nullptr : mPlots.front().get();
}

zo_CPlot* zo_CGraph::GetPlotAt(std::uint32_t iIndex) const {
    return iIndex < mPlots.size() ? mPlots[iIndex].get() : nullptr;
}

// No null check is needed: AddPlot refuses a null plot, and the one place that moves a plot out of
// the vector, ReplaceMainPlot, clears the vector straight after.
void zo_CGraph::ForEachPlot(zo_CDoToEachPlotFunc& ioFunc) const {
    for (const auto& plot : mPlots)
        ioFunc(*plot);
}

void zo_CGraph::PrivSubscribeToPlot(zo_CPlot& ioPlot) {
    ListenTo(ioPlot, zo_kFormulaChangedCode);
    ListenTo(ioPlot, zo_kGraphResidualGoneCode);
    // The engine is listened to as well as the source, so that ReceiveNotification can open and
    // close a deferral by the engine's own bracket.
    if (zo_CAnalysisEngine* engine = ioPlot.GetAnalysisEngine())
        ListenTo(*engine, zo_kCasesInserted);
}

void zo_CGraph::AddPlot(std::unique_ptr<zo_CPlot> iPlot, const zo_CCoordinateSpace* iSpace) {
    if (!iPlot)
        return;
    // The reference stays good after the move below, since the plot keeps its address and just
    // changes owner.
    zo_CPlot& plot = *iPlot;
    plot.ListenToCollection(mCaseSource);
    mPlots.push_back(std::move(iPlot));
    // Roles are remembered by engine address. With the record gone, the next SetEngineRoles hands
    // them to each engine again, even when they look the same.
    mEngineRoleFlags.clear();
    // A given space is copied and mAxes is left alone, which is how an overlay joins the main
    // plot. Without one, MakeCoordinateSpace builds the axis list again from this plot's
    // description, so the null argument is meant for a main plot.
    if (iSpace) {
        plot.SetCoordinateSpace(std::make_unique<zo_CCoordinateSpace>(*iSpace));
    } else {
        zo_CCoordinateSpaceDescrip descrip;
        plot.DescribeCoordinateSpace(*mPlacement, descrip);
        plot.SetCoordinateSpace(MakeCoordinateSpace(descrip));
    }
    PrivSubscribeToPlot(plot);
}

// The remembered roles must go along with the plots: a later engine could get the address of a
// deleted one and be taken for already set up. Clearing mAxesKept lets RescaleAxes fit the axes to
// the plots that follow.
void zo_CGraph::DeleteAllPlots() {
    for (auto& plot : mPlots)
        plot.reset();
    mPlots.clear();
    mEngineRoleFlags.clear();
    mAxesKept = false;
}

// Placement and plot kind.

void zo_CGraph::PlaceAttribute(const zo_CAttributeReference& iReference, std::int32_t iSlot, std::int32_t iMode) {
    if (iSlot < 0 || iSlot > 2)
        return;
    bool numeric = false;
    // Mode -1 decides by the values in the source, and with no source the attribute becomes
    // categorical. Mode 0 states numeric and the remaining modes categorical, whatever the values
    // are.
    if (iMode == -1)
        numeric = mCaseSource && zo_AllIteratedItemsPass(*mCaseSource, iReference);
    else
        numeric = iMode == 0;
    mPlacement->PlaceAttribute(static_cast<std::uint32_t>(iSlot), iReference, numeric);
    // The slot is already filled at this point; during a deferral just the choice of plot waits,
    // and EndDeferral makes it once for all slots placed meanwhile.
    if (mDeferring)
        PrivRemember(static_cast<std::int32_t>(zo_kGraphPlacementCode));
    else
        ChoosePlotKind();
}

void zo_CGraph::RemoveAttribute(std::int32_t iSlot) {
    if (iSlot < 0 || iSlot > 2 || mPlacement->HasAttribute(static_cast<std::uint32_t>(iSlot)) != 1)
        return;
    mPlacement->RemoveAttribute(static_cast<std::uint32_t>(iSlot));
    ChoosePlotKind();
}

void zo_CGraph::CopyPlacementFrom(const zo_CAttributePlacement& iOther) {
    // The copy keeps the loop on one state of the three slots, even if iOther is this graph's own
    // placement, which the loop changes as it goes.
    const zo_CAttributePlacement other(iOther);
    // Without the deferral each slot would choose a plot kind by itself, first with a half copied
    // placement. EndDeferral makes a single choice after the third slot, even when no slot
    // differed.
    BeginDeferral();
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        zo_CAttributeReference reference;
        other.GetAttributeRef(static_cast<std::uint32_t>(slot), reference);
        // The residual graph plots what its graph plots: an attribute keeps the classification it was placed
        // with there, also once its values would be classified otherwise (a text value typed among numbers).
        const auto at = static_cast<std::uint32_t>(slot);
        if (other.HasAttribute(at) != 1) {
            // Placing nothing would keep what is here; this graph's engines would then get it back (a
            // residual graph's plot shares its graph's engine).
            if (mPlacement->HasAttribute(at) == 1) {
                mPlacement->RemoveAttribute(at);
                PrivRemember(static_cast<std::int32_t>(zo_kGraphPlacementCode));
            }
            continue;
        }
        PlaceAttribute(reference, slot, other.IsNumeric(at) ? 0 : 1);
    }
    EndDeferral();
}

void zo_CGraph::CopyPlacementTo(zo_CAttributePlacement& oOther) const {
    oOther = *mPlacement;
}

void zo_CGraph::GetAttributeRef(std::int32_t iSlot, zo_CAttributeReference& oReference) const {
    if (iSlot < 0)
        oReference = zo_CAttributeReference();
    else
        mPlacement->GetAttributeRef(static_cast<std::uint32_t>(iSlot), oReference);
}

// The order matters: references are bound first, so that the creators judge slots already emptied
// of lost attributes. The present kind is kept while its creator still accepts the placement, so a
// kind picked by name survives a change that suits it; otherwise the default creator for the
// placement takes over.
void zo_CGraph::ChoosePlotKind() {
    BroadcastCode(zo_kGraphUpdateBeginCode);
    if (mCaseSource)
        mPlacement->Reresolve(*mCaseSource);
    if (!zo_CreatorStillAccepts(GetPlot(), *mPlacement)) {
        // The residual plot measures from the main plot, so it is detached while that plot still
        // exists.
        if (mResidualGraph)
            RemoveResidualPlot(0, 0, -1);
        if (zo_CInquiryCreator* creator = zo_FindDefaultCreator(*mPlacement))
            ReplaceMainPlot(*creator);
    }
    Refresh(true);
    BroadcastCode(zo_kGraphPlotsRefreshedCode);
    // A residual graph that is still linked gets the placement after this graph's engines are
    // refreshed, and then goes through a choice of its own.
    if (mResidualGraph)
        mResidualGraph->CopyPlacementFrom(*mPlacement);
    BroadcastCode(zo_kGraphNotifyEndCode);
    OpenAxes();
    BroadcastCode(zo_kGraphKindUpdatedCode);
}

void zo_CGraph::SetPlotKindByName(const zan_CString& iName) {
    zan_CString current;
    if (zo_CPlot* plot = GetPlot())
        zo_GetPlotKindName(plot->GetKind(), current);
    // Asking for the kind already shown fits the axes again and keeps the plot, its formulas and
    // the residual link; no code is sent.
    if (current == iName) {
        RescaleAxes();
        return;
    }
    if (mResidualGraph)
        RemoveResidualPlot(0, 0, -1);
    if (zo_CInquiryCreator* creator = zo_FindCreatorByName(iName)) {
        ReplaceMainPlot(*creator);
        Refresh(true);
        BroadcastCode(zo_kGraphPlotsRefreshedCode);
        OpenAxes();
    }
    BroadcastCode(zo_kGraphKindUpdatedCode);
}

void zo_CGraph::ReplaceMainPlot(const zo_CInquiryCreator& iCreator) {
    std::unique_ptr<zo_CPlot> created(dynamic_cast<zo_CPlot*>(iCreator.CreatePlot(mDocumentKey).release()));
    // A creator may return nothing, as zo_CBarChartCreator does. The present plots then stay,
    // which is why they are not deleted before this test.
    if (!created)
        return;
    std::unique_ptr<zo_CPlot> aside;
    // The overlay is lifted out before the plots are deleted, so that SetSecondPlot can use it
    // again if the new main plot wants an overlay of the same kind.
    if (mPlots.size() > 1)
        aside = std::move(mPlots[1]);
    DeleteAllPlots();
    if (aside) {
        // The graph stops listening before the dying code goes out, or it would receive that code
        // itself. Other listeners are told to let the plot go although it may live on; AddPlot
        // subscribes the graph again if it is kept.
        StopListeningToAll(*aside);
        if (zo_CAnalysisEngine* engine = aside->GetAnalysisEngine())
            StopListeningToAll(*engine);
        aside->BroadcastCode(zan_kNotifierDyingCode);
    }
    zo_CPlot& main = *created;
    AddPlot(std::move(created), nullptr);
    // The overlay goes in after the main plot and takes its space, since mPlots relies on the main
    // plot being at the front.
    SetSecondPlot(std::move(aside), main.GetOverlayKind(), main.GetCoordinateSpace());
    BroadcastCode(zo_kGraphMainPlotCode);
}

void zo_CGraph::SetSecondPlot(std::unique_ptr<zo_CPlot> iPrevious, std::uint32_t iKind,
                              const zo_CCoordinateSpace* iSpace) {
    // Returning here also deletes the plot passed in, because iPrevious owns it.
    if (iKind == zo_kNoPlotKind)
        return;
    std::unique_ptr<zo_CPlot> plot;
    if (zo_IsPlotOfKind(iPrevious.get(), iKind)) {
        plot = std::move(iPrevious);
    } else {
        iPrevious.reset();
        if (zo_CInquiryCreator* creator = zo_FindCreatorOfKind(iKind))
            plot.reset(dynamic_cast<zo_CPlot*>(creator->CreatePlot(mDocumentKey).release()));
    }
    if (!plot)
        return;
    // The engine gets its source and roles before the plot is added; Refresh gives the roles once
    // more, as AddPlot forgets them.
    if (zo_CAnalysisEngine* engine = plot->GetAnalysisEngine()) {
        engine->SetSource(mCaseSource);
        SetEngineRoles(*engine, *mPlacement);
    }
    AddPlot(std::move(plot), iSpace);
}

void zo_CGraph::GetAcceptingCreators(std::vector<zo_CInquiryCreator*>& oCreators) const {
    zo_ListAcceptingCreators(*mPlacement, oCreators);
}

// Engines come first, so that the axes are fitted to the current attributes and not to the former
// ones. A false iRescale leaves the bounds alone, while edit formulas are discarded and operands
// rebuilt either way.
void zo_CGraph::Refresh(bool iRescale) {
    PrivUpdateEngines();
    PrivSetPlotsCategoryEngines();
    if (iRescale)
        RescaleAxes();
    PrivDiscardEditFormulas();
    PrivRebuildOperands();
}

void zo_CGraph::PrivSetPlotsCategoryEngines() {
    for (auto& plot : mPlots)
        for (std::size_t i = 0; i < 3; ++i)
            plot->SetCategoryEngine(static_cast<std::int32_t>(i), PrivNominalEngine(i));
}

void zo_CGraph::PrivDiscardEditFormulas() {
    for (auto& plot : mPlots)
        plot->DiscardEditFormulas();
}

// The plots share one operand list, so it is emptied once ahead of the loop and not once for each
// plot.
void zo_CGraph::PrivRebuildOperands() {
    mOperands->DeleteAllOperands();
    for (auto& plot : mPlots)
        plot->SetOperandList(mOperands.get());
}

// Engines, formula lists, menu items.

void zo_CGraph::SetEngineRoles(zo_CAnalysisEngine& ioEngine, const zo_CAttributePlacement& iPlacement) const {
    // A numeric legend leaves position 2 empty and goes to position 4: with both axes numeric the
    // flags are false, false, true, false, false. Position 2 is marked categorical even when it is
    // empty.
    std::vector<zo_CAttributeReference> references(kEnginePositions);
    std::vector<bool> categorical(kEnginePositions, false);
    iPlacement.GetAttributeRef(0, references[0]);
    categorical[0] = iPlacement.IsCategorical(0);
    iPlacement.GetAttributeRef(1, references[1]);
    categorical[1] = iPlacement.IsCategorical(1);
    if (iPlacement.IsCategorical(2))
        iPlacement.GetAttributeRef(2, references[2]);
    else
        iPlacement.GetAttributeRef(2, references[4]);
    categorical[2] = true;
    // The same roles again would only drop the engine's results. Roles given while the references were
    // not bound (a graph read before its source) are given again once they are: the engine chose its
    // cells by them, and its own copies may have been bound since.
    std::vector<bool> flags = categorical;
    // Five flags for categorical are followed by five for bound. A horizontal attribute that was
    // unbound at first and is bound now differs in entry 5, so its roles are given again though
    // its name is the same.
    for (const zo_CAttributeReference& reference : references)
        flags.push_back(reference.IsResolved());
    auto known = mEngineRoleFlags.find(&ioEngine);
    bool same = known != mEngineRoleFlags.end() && known->second == flags &&
                ioEngine.GetAttributeRefCount() == kEnginePositions;
    // The engine's own references are compared too, since they can change without this graph. Both
    // the reference and its name have to match.
    for (std::int32_t i = 0; same && i < kEnginePositions; ++i) {
        zo_CAttributeReference current;
        ioEngine.GetAttributeRefAt(i, current);
        const zo_CAttributeReference& wanted = references[static_cast<std::size_t>(i)];
        same = current == wanted && current.Name() == wanted.Name();
    }
    if (same)
        return;
    ioEngine.SetAttributes(references, categorical);
    mEngineRoleFlags[&ioEngine] = flags;
}

// A numeric slot hands its engine an empty reference, so that no categories remain from an
// attribute placed there earlier. A slot beyond the placement gives an empty one as well.
void zo_CGraph::SetNominalEngineAttributes() {
    for (std::uint32_t slot = 0; slot < 3; ++slot) {
        zo_CNominalAnalysisEngine* engine = PrivNominalEngine(slot);
        if (!engine)
            continue;
        zo_CAttributeReference reference;
        if (!mPlacement->IsNumeric(slot))
            mPlacement->GetAttributeRef(slot, reference);
        engine->SetCategoryAttribute(reference);
    }
}

// Binding comes first because SetEngineRoles records which references are bound, and the names
// come last because titles are asked of the plots once these are connected. No plot kind is chosen
// and no axis fitted, so a graph that was read keeps its plots and bounds.
void zo_CGraph::ConnectToCaseSource() {
    if (mCaseSource)
        mPlacement->BindReferences(*mCaseSource);
    for (auto& plot : mPlots) {
        zo_CAnalysisEngine* engine = plot->GetAnalysisEngine();
        if (!engine)
            continue;
        engine->SetSource(mCaseSource);
        SetEngineRoles(*engine, *mPlacement);
        for (std::size_t i = 0; i < 3; ++i)
            engine->SetCategoryEngine(static_cast<std::int32_t>(i), PrivNominalEngine(i));
    }
    SetNominalEngineAttributes();
    ConnectPlotsToCaseSource();
    if (mNominalEngines)
        for (zo_CNominalAnalysisEngine* engine : *mNominalEngines)
            if (engine)
                engine->SetSource(mCaseSource);
    SetAxesNominalEngines();
    AssignAxisNames();
}

void zo_CGraph::ConnectPlotsToCaseSource() {
    for (auto& plot : mPlots) {
        if (zo_CAnalysisEngine* engine = plot->GetAnalysisEngine())
            engine->SetSource(mCaseSource);
        plot->ListenToCollection(mCaseSource);
    }
}

// ReferencesAreValid is used for binding and not Reresolve, so a slot that fails keeps its name
// and may bind on a later refresh. Without a source the engines are left as they are and just the
// axis names are set.
void zo_CGraph::PrivUpdateEngines() {
    if (mCaseSource) {
        (void)mPlacement->ReferencesAreValid(*mCaseSource);
        for (auto& plot : mPlots) {
            zo_CAnalysisEngine* engine = plot->GetAnalysisEngine();
            if (!engine)
                continue;
            engine->SetSource(mCaseSource);
            SetEngineRoles(*engine, *mPlacement);
        }
        if (mNominalEngines)
            for (zo_CNominalAnalysisEngine* engine : *mNominalEngines)
                if (engine)
                    engine->SetSource(mCaseSource);
        SetNominalEngineAttributes();
    }
    AssignAxisNames();
}

// Each engine has the current source before its plot renews its namespaces, and the shared operand
// list is rebuilt once after the last plot.
void zo_CGraph::ReconnectFormulas() {
    for (auto& plot : mPlots) {
        if (zo_CAnalysisEngine* engine = plot->GetAnalysisEngine())
            engine->SetSource(mCaseSource);
        plot->RenewFormulaNamespaces();
    }
    PrivRebuildOperands();
}

zo_MFormulaList* zo_CGraph::GetFormulaList(std::int32_t iIndex) {
    if (iIndex < 0)
        return nullptr;
    return GetPlotAt(static_cast<std::uint32_t>(iIndex));
}

zo_CPlot* zo_CGraph::FindPlotWithNewFormula() const {
    const std::int32_t index = GetPlotWithNewFormulaIndex();
    return index < 0 ? nullptr : mPlots[static_cast<std::size_t>(index)].get();
}

// A last set index of -1 marks the plot looked for, and the first such plot wins. The -1 returned
// when there is none is a different thing; FindPlotWithNewFormula turns it into null before
// indexing.
std::int32_t zo_CGraph::GetPlotWithNewFormulaIndex() const {
    for (std::size_t i = 0; i < mPlots.size(); ++i)
        if (mPlots[i]->GetLastSetIndex() == -1)
            return static_cast<std::int32_t>(i);
    return -1;
}

void zo_CGraph::GetMainPlotAttributeRefAt(std::int32_t iPosition, zo_CAttributeReference& oReference) const {
    if (zo_CPlot* plot = GetPlot())
        plot->GetAttributeRefAt(iPosition, oReference);
    else
        oReference = zo_CAttributeReference();
}

// Without a plot the caller's text is left untouched, as in GetAxisTitle, so callers pass in an
// empty string; GetMainPlotAttributeRefAt empties its result instead.
void zo_CGraph::GetAxisLabel(std::int32_t iPosition, zan_CString& oLabel) const {
    if (zo_CPlot* plot = GetPlot())
        plot->GetAxisLabel(iPosition, oLabel);
}

void zo_CGraph::GetAxisTitle(std::int32_t iPosition, zan_CString& oTitle) const {
    if (zo_CPlot* plot = GetPlot())
        plot->GetAxisTitle(iPosition, oTitle);
}

void zo_CGraph::InstallMenuItems(zan_CMenuItemInstaller& ioInstaller) const {
    PrivInstallGraphItems(ioInstaller);
    ioInstaller.AddSeparator();
    for (const auto& plot : mPlots)
        plot->AddMenuItems(ioInstaller);
}

void zo_CGraph::PrivInstallGraphItems(zan_CMenuItemInstaller& ioInstaller) const {
    // The two numbers of an item rise together: i = 0 gives 41222 with 16, and i = 4 gives 41226
    // with 20.
    for (std::uint16_t i = 0; i < 5; ++i)
        ioInstaller.AddItem(41222u + i, 710, static_cast<std::uint16_t>(16 + i));
}

// Notifications and deferral.

void zo_CGraph::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // The sender is compared by address and not called, as it is on its way out. This is what
    // keeps the plain pointers to the residual graph and to borrowed axes from outliving their
    // objects.
    if (code == zan_kNotifierDyingCode) {
        // A residual graph deleted while still linked is forgotten.
        if (mResidualGraph && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mResidualGraph))
            mResidualGraph = nullptr;
        for (std::int32_t position = 0; position < mAxes.GetCount(); ++position)
            if (!mAxes.IsOwned(position) && mAxes.GetAxis(position) != nullptr &&
                ioNotification.GetSender() == static_cast<zan_MNotifier*>(mAxes.GetAxis(position)))
                UseAxis(position, nullptr);
        return;
    }
    switch (code) {
    case zo_kSourceChanged:
    case zo_kSourceRemoved:
        ChoosePlotKind();
        break;
    case zo_kAttributeRemoved:
        // This check has to come before Reresolve, which empties the lost slot; an empty slot
        // counts as valid and the loss would go unreported.
        if (mCaseSource && !mPlacement->ReferencesAreValid(*mCaseSource))
            BroadcastCode(zo_kGraphAttributeGoneCode);
        // Inside its source's batch the formulas that named the attribute have not been bound again yet:
        // axes fitted now would fit their old values.
        if (!mDeferring && ioNotification.GetSender() != nullptr && ioNotification.GetSender()->IsInBracket())
            BeginDeferral();
        if (mDeferring) {
            PrivRemember(static_cast<std::int32_t>(code));
        } else {
            if (mCaseSource)
                mPlacement->Reresolve(*mCaseSource);
            // During a replay EndDeferral makes the choice itself, once, after the last code.
            if (!mReplaying)
                ChoosePlotKind();
        }
        break;
    case zo_kAttributeNameChanged:
        // A new name changes axis titles but not which plot fits, so no plot kind is chosen here.
        if (mDeferring)
            PrivRemember(static_cast<std::int32_t>(code));
        else
            AssignAxisNames();
        break;
    case zo_kGraphPlacementCode:
        // A replay of this code does nothing by itself: its place among the remembered codes
        // records that a slot changed, and the choice at the end of EndDeferral acts on it.
        if (mDeferring)
            PrivRemember(static_cast<std::int32_t>(code));
        else if (!mReplaying)
            ChoosePlotKind();
        break;
    case zo_kFormulaChangedCode:
        BroadcastCode(zo_kFormulaChangedCode);
        break;
    case zo_kGraphResidualGoneCode:
        // The main plot lost the line its residual plot measures from.
        if (mResidualGraph && ioNotification.GetSender() == static_cast<zan_MNotifier*>(GetPlot()))
            RemoveResidualPlot(0, 0, -1);
        break;
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kSourceAttached: {
        zan_MNotifier* sender = ioNotification.GetSender();
        // A replay is built from its code alone, with no sender to ask about a bracket.
        if (!sender)
            break;
        // Inside a batch the work is put off. The same code from a sender outside a bracket ends
        // the deferral, and does nothing if none is open.
        if (sender->IsInBracket()) {
            BeginDeferral();
            PrivRemember(static_cast<std::int32_t>(code));
        } else {
            EndDeferral();
        }
        break;
    }
    case zo_kAttributesReplaced:
        // Nothing is chosen yet; the deferral opened here lasts until a bracket ends or a case
        // change arrives from outside one.
        BeginDeferral();
        break;
    case zan_kBracketBeginCode:
        BeginBracket();
        break;
    case zan_kBracketEndCode:
        // The graph's own bracket mirrors that of the source. It closes first, so the codes sent
        // by the choice in EndDeferral are no longer inside it.
        EndBracket();
        EndDeferral();
        break;
    default:
        break;
    }
}

// Deferral is a flag and not a count: a second call changes nothing, and a single EndDeferral ends
// it however many calls came before.
void zo_CGraph::BeginDeferral() {
    if (mDeferring)
        return;
    for (auto& plot : mPlots)
        plot->SetDeferred(true);
    mDeferring = true;
}

void zo_CGraph::EndDeferral() {
    if (!mDeferring)
        return;
    // References are bound again while the plots are still deferred, so that they do not resume
    // work on attributes that are gone.
    if (mCaseSource)
        mPlacement->Reresolve(*mCaseSource);
    // The flag is cleared ahead of the replay; otherwise ReceiveNotification would put the codes
    // back into the set and not act on them.
    mDeferring = false;
    for (auto& plot : mPlots)
        plot->SetDeferred(false);
    // The codes move to a local set, so that one remembered during the replay cannot disturb the
    // loop. A set holds a code once: three attributes removed in a batch give one replay and one
    // choice.
    const std::set<std::int32_t> codes = std::move(mDeferredCodes);
    mDeferredCodes.clear();
    // The choice below covers the replayed codes that would choose themselves.
    mReplaying = true;
    for (std::int32_t code : codes) {
        zan_CNotification replay(static_cast<std::uint32_t>(code));
        ReceiveNotification(replay);
    }
    mReplaying = false;
    ChoosePlotKind();
    BroadcastCode(zo_kGraphNotifyEndCode);
}

// Axes.

zo_CAxis* zo_CGraph::GetAxis(std::int32_t iPosition) {
    // Position 4 is the one axis made on request, and the list owns it from then on. A null at
    // another position means that no plot description, read or UseAxis put an axis there.
    if (iPosition == 4 && !mAxes.HasAxis(4)) {
        std::unique_ptr<zo_CAxis> made = zo_CreateAxisOfKind(4, 4);
        if (made)
            made->SetStoresGivenLabel(true);
        mAxes.SetAxis(4, made.release(), true);
    }
    if (iPosition < 0 || iPosition >= mAxes.GetCount())
        return nullptr;
    return mAxes.GetAxis(iPosition);
}

// Builds the new axis list in working, using present axes of the right kind again before making
// new ones, and then hands it to mAxes. The space receives plain pointers, so mAxes has to keep
// the axes as long as a plot uses them.
std::unique_ptr<zo_CCoordinateSpace> zo_CGraph::MakeCoordinateSpace(const zo_CCoordinateSpaceDescrip& iDescrip) {
    auto space = std::make_unique<zo_CCoordinateSpace>();
    zo_CAxisList working;
    for (std::int32_t i = 0; i < iDescrip.GetAxisCount(); ++i) {
        const std::int32_t kind = iDescrip.GetAxisKind(i);
        bool owned = true;
        // The search reports through owned whether the axis found belongs to the list; passing
        // that on keeps a borrowed axis borrowed in the new list.
        zo_CAxis* axis = mAxes.FindFreeAxisOfKind(kind, working, owned);
        const bool read = axis != nullptr && mKeepsAxisOptions;
        if (axis) {
            // An axis used again for another plot starts with fresh options, unless ReadLevel has
            // set the flag for axes that came from the stream.
            if (!mKeepsAxisOptions)
                axis->ResetOptions();
            axis->SetIndex(i);
        } else {
            axis = zo_CreateAxisOfKind(kind, i).release();
            owned = true;
        }
        // A kind that yields no axis leaves its position empty in both the list and the space.
        if (!axis)
            continue;
        axis->SetStoresGivenLabel(true);
        // An axis read keeps its order for the engines given after the read: those here now have the
        // categories of the state the read replaces.
        if (zo_CNominalAnalysisEngine* engine = PrivNominalEngine(static_cast<std::size_t>(i)))
            axis->SetNominalEngine(engine, !read);
        working.SetAxis(i, axis, owned);
        space->SetAxis(i, axis);
    }
    mAxes.TakeFrom(working);
    return space;
}

void zo_CGraph::ForEachAxis(zo_CDoToEachAxisFunc& ioFunc) const {
    mAxes.ForEachAxis(ioFunc);
}

void zo_CGraph::OpenAxes() {
    COpenAnAxis open;
    ForEachAxis(open);
}

// Titles may depend on the placed attributes, so these are bound before the plot is asked for
// them.
void zo_CGraph::AssignAxisNames() {
    if (mCaseSource)
        (void)mPlacement->ReferencesAreValid(*mCaseSource);
    CAssignAnAxisNameFunc names(*this);
    ForEachAxis(names);
}

void zo_CGraph::SetAxesNominalEngines() {
    CSetAxisNominalEngine engines(mNominalEngines);
    ForEachAxis(engines);
}

void zo_CGraph::RescaleAxes() {
    // A held graph does not pass the call on to its residual graph either. With mAxesKept, by
    // contrast, just this graph's own fit is left out and the residual graph is still asked.
    if (mRescaleHeld)
        return;
    zo_CPlot* plot = GetPlot();
    if (plot && !mAxesKept && plot->IsReadyToPlot()) {
        plot->ScaleAxisToData(0);
        plot->ScaleAxisToData(1);
    }
    if (mResidualGraph)
        mResidualGraph->RescaleAxes();
}

void zo_CGraph::SetAxisLabel(std::int32_t iPosition, bool iLocked, const zan_CString& iText) {
    if (zo_CAxis* axis = GetAxis(iPosition)) {
        axis->SetLabel(iText);
        axis->SetLabelLocked(iLocked);
    }
}

// Undoes the locked labels that SyncResidualGraphAxes sets. When the plot has no label of its own
// to offer, the old text stays but is no longer locked.
void zo_CGraph::ReleaseAxisLabels() {
    for (std::int32_t position = 0; position < 2; ++position) {
        zo_CAxis* axis = GetAxis(position);
        if (axis == nullptr || !axis->IsLabelLocked())
            continue;
        axis->SetLabelLocked(false);
        zan_CString label;
        GetAxisLabel(position, label);
        if (!label.IsEmpty())
            axis->SetLabel(label);
    }
}

void zo_CGraph::UseAxis(std::int32_t iPosition, zo_CAxis* iAxis) {
    if (iPosition < 0 || iPosition > zo_CAxisList::kMaxPosition)
        return;
    // The list and the plots have to change together, or a plot would go on using the axis
    // replaced. The false marks the axis as borrowed, and a null iAxis lets the position go.
    mAxes.ReplaceAxis(iPosition, iAxis, false);
    for (auto& plot : mPlots)
        plot->SetAxis(iPosition, iAxis);
    // A borrowed axis may go with its owner while this graph is no longer linked to it: it is let go then.
    if (iAxis != nullptr && !iAxis->IsRegistered(this, zan_kNotifierDyingCode))
        ListenTo(*iAxis, zan_kNotifierDyingCode);
}

// The residual graph.

void zo_CGraph::MakeResidualPlot(zo_CGraph* iResidual, std::int32_t iKindArgument, std::int32_t iLineKind,
                                 std::int32_t iLineIndex) {
    // The residual graph takes over the placement, then the kind named by the main plot, and then
    // its plot is tied to the main plot. Each step builds on the one before: the kind needs
    // attributes to show, and the tie needs the finished plot.
    mResidualGraph = iResidual;
    if (!iResidual || iResidual == this) {
        mResidualGraph = nullptr;
        return;
    }
    PrivListenToResidual();
    // Its axes are fitted once, by the plot that shares this graph's engine and plots the residuals,
    // rather than first to its own engine's ranges of the placed attributes.
    iResidual->mRescaleHeld = true;
    iResidual->CopyPlacementFrom(*mPlacement);
    zan_CString name;
    if (zo_CPlot* plot = GetPlot())
        plot->GetResidualPlotKindName(iKindArgument, name);
    // An empty name means that there is no main plot or that it offers no residual plot for this
    // argument. The hold is lifted and the fit it put off is made up before the link is dropped.
    if (name.IsEmpty()) {
        iResidual->mRescaleHeld = false;
        iResidual->RescaleAxes();
        mResidualGraph = nullptr;
        BroadcastCode(zo_kGraphResidualGoneCode);
        return;
    }
    iResidual->SetPlotKindByName(name);
    GetPlot()->MakeResidualPlot(iResidual->GetPlot(), iLineKind, iLineIndex);
    // The hold ends before the axes are synchronised, because the one fit wanted is the
    // RescaleAxes at the end of SyncResidualGraphAxes.
    iResidual->mRescaleHeld = false;
    SyncResidualGraphAxes();
}

void zo_CGraph::RemoveResidualPlot(std::int32_t /*iUnused*/, std::int32_t iLineKind, std::int32_t iLineIndex) {
    zo_CPlot* plot = GetPlot();
    if (plot)
        plot->RemoveResidualPlot(mResidualGraph ? mResidualGraph->GetPlot() : nullptr, iLineKind, iLineIndex);
    // The main plot may still have a residual plot for another line, and the link then stays. The
    // residual graph itself is not deleted, as this graph does not own it.
    if (!plot || plot->HasNoResidualPlot())
        mResidualGraph = nullptr;
    BroadcastCode(zo_kGraphResidualGoneCode);
}

// Joins two graphs that already have their plots, as after ReadLevel. Unlike MakeResidualPlot it
// copies no placement and picks no kind, so what the residual graph holds stands. A null argument
// drops the link, and the graph itself as argument changes nothing.
void zo_CGraph::ReattachResidualGraph(zo_CGraph* iResidual) {
    if (iResidual == this)
        return;
    mResidualGraph = iResidual;
    if (!iResidual)
        return;
    PrivListenToResidual();
    iResidual->ConnectPlotsToCaseSource();
    if (zo_CPlot* plot = GetPlot())
        plot->AttachResidualPlot(iResidual->GetPlot());
    // The axes read hold their stored bounds, a zoom among them: linking again does not fit them anew.
    const bool held = iResidual->HoldRescale(true);
    SyncResidualGraphAxes();
    iResidual->HoldRescale(held);
}

// The link is a plain pointer, and the dying code is what clears it. The test keeps the graph from
// registering twice when the same residual graph is linked again.
void zo_CGraph::PrivListenToResidual() {
    if (mResidualGraph && !mResidualGraph->IsRegistered(this, zan_kNotifierDyingCode))
        ListenTo(*mResidualGraph, zan_kNotifierDyingCode);
}

void zo_CGraph::SyncResidualGraphAxes() {
    zo_CPlot* plot = GetPlot();
    if (!mResidualGraph || !plot)
        return;
    // Sharing comes ahead of the labels, so that a label is written to the axis in use and not to
    // one about to be replaced. The fit comes last, when the axes are settled.
    for (std::int32_t position = 0; position < 2; ++position)
        if (plot->SharesSourceAxis(position))
            ShareAxisWithResidualGraph(position);
    for (std::int32_t position = 0; position < 2; ++position) {
        zan_CString text;
        plot->GetResidualAxisLabel(position, text);
        if (!text.IsEmpty())
            mResidualGraph->SetAxisLabel(position, true, text);
    }
    mResidualGraph->RescaleAxes();
}

void zo_CGraph::ShareAxisWithResidualGraph(std::int32_t iPosition) {
    if (mResidualGraph && iPosition >= 0 && iPosition < mAxes.GetCount())
        mResidualGraph->UseAxis(iPosition, mAxes.GetAxis(iPosition));
}

// Stream.

std::int32_t zo_CGraph::GetLevelSize() const {
    // The two fours are the engine count and the plot count that WriteLevel puts ahead of their
    // records.
    std::int32_t size = mPlacement->GetStreamedSize() + mAxes.GetStreamedSize() + 4 + 4;
    if (mNominalEngines)
        for (const zo_CNominalAnalysisEngine* engine : *mNominalEngines)
            if (engine)
                size += zo_CAnalysisEngineArchiver::Instance().GetWrittenSize(*engine);
    for (const auto& plot : mPlots)
        size += zo_CPlotArchiver::Instance().GetWrittenSize(*plot);
    return size;
}

void zo_CGraph::WriteLevel(zan_CWriteStream& ioStream) const {
    mPlacement->Write(ioStream);
    mAxes.Write(ioStream);
    const zo_CAnalysisEngineArchiver& engines = zo_CAnalysisEngineArchiver::Instance();
    // The engines are gathered first, so that the count written equals the number of records after
    // it; null entries and kinds the archiver does not know are in neither.
    std::vector<const zo_CAnalysisEngine*> written;
    if (mNominalEngines)
        for (const zo_CNominalAnalysisEngine* engine : *mNominalEngines)
            if (engine && engines.IsRegistered(engine->GetArchiveID()))
                written.push_back(engine);
    ioStream.WriteInt32(static_cast<std::int32_t>(written.size()));
    for (const zo_CAnalysisEngine* engine : written)
        engines.WriteEngine(ioStream, *engine);
    const zo_CPlotArchiver& plots = zo_CPlotArchiver::Instance();
    std::int32_t plotCount = 0;
    // This test has to stay the same as the one in the writing loop below, or the count would not
    // match the records and ReadLevel would lose its place.
    for (const auto& plot : mPlots)
        if (plots.IsRegistered(plot->GetArchiveID()))
            ++plotCount;
    ioStream.WriteInt32(plotCount);
    for (const auto& plot : mPlots)
        if (plots.IsRegistered(plot->GetArchiveID()))
            plots.WritePlot(ioStream, *plot);
}

// Other methods expect a main plot, so an empty graph gets a zo_CNullPlot, just as in the
// constructor.
void zo_CGraph::PrivEnsureMainPlot() {
    if (!mPlots.empty())
        return;
    auto empty = std::make_unique<zo_CNullPlot>(mDocumentKey);
    empty->ResetAnalysisEngine();
    AddPlot(std::move(empty), nullptr);
}

void zo_CGraph::ReadLevel(zan_CReadStream& ioStream) {
    mResidualGraph = nullptr;
    try {
        mPlacement->Read(ioStream);
        // Plots go before the axes are cleared, since their coordinate spaces point at them; the
        // axes in turn are read before the plots, which look for theirs in mAxes.
        DeleteAllPlots();
        mAxes.Clear();
        mAxes.Read(ioStream);
        CStoreGivenLabel given;
        ForEachAxis(given);

        const std::int32_t engineCount = ioStream.ReadInt32();
        if (engineCount < 0)
            throw zan_XFormatError();
        // Each record takes at least 8 bytes, so a count of 3 needs 24. The check comes ahead of
        // the loop to stop a false count early, and the product is formed in 64 bits because
        // 2147483647 * 8 does not fit in 32.
        ioStream.CheckReadable(std::int64_t{engineCount} * kMinRecordBytes);
        for (std::int32_t i = 0; i < engineCount; ++i) {
            // The record is read to bring the stream to the next one, and the engine is then let
            // go; the graph works with the nominal engines given to its constructor.
            std::unique_ptr<zo_CAnalysisEngine> engine;
            zo_CAnalysisEngineArchiver::Instance().ReadEngine(ioStream, mDocumentKey, engine);
        }

        const std::int32_t plotCount = ioStream.ReadInt32();
        if (plotCount < 0)
            throw zan_XFormatError();
        ioStream.CheckReadable(std::int64_t{plotCount} * kMinRecordBytes);
        for (std::int32_t i = 0; i < plotCount; ++i) {
            std::unique_ptr<zo_CPlot> plot;
            try {
                zo_CPlotArchiver::Instance().ReadPlot(ioStream, mDocumentKey, plot);
            } catch (...) {
                plot.reset();
                throw;
            }
            if (!plot)
                continue;
            // The axes read are the read plot's own: they keep the options its views gave them.
            const bool keeps = mKeepsAxisOptions;
            mKeepsAxisOptions = true;
            // The destructor puts the flag back also when AddPlot throws, so that later plots do
            // not take over old axis options.
            struct SRestore {
                bool& mFlag;
                bool mBefore;
                ~SRestore() { mFlag = mBefore; }
            } restore{mKeepsAxisOptions, keeps};
            if (mPlots.empty()) {
                AddPlot(std::move(plot), nullptr);
            } else if (mPlots.size() == 1 && plot->GetKind() == mPlots.front()->GetOverlayKind()) {
                const zo_CCoordinateSpace* space = mPlots.front()->GetCoordinateSpace();
                AddPlot(std::move(plot), space);
            }
        }
    } catch (...) {
        // A failed read still leaves the graph with a main plot before the error goes on to the
        // caller.
        PrivEnsureMainPlot();
        throw;
    }
    PrivEnsureMainPlot();
}
