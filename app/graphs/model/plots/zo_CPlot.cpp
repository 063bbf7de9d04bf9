// The base of the plot models: a thin layer over an analysis engine.
#include "zo_CPlot.h"

#include "app/graphs/model/zo_CWidgetNotification.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/formula/zo_UAttributeRename.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_CFormulaSet.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/namespaces/zo_CGlobalNamespace.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "zo_UPlotKinds.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"

namespace {
// ListenToCollection registers these together and takes zo_kAttributesReplaced as the sign that
// all are registered, so that code must stay in the list. Each one needs a case in
// ReceiveNotification to have an effect.
constexpr std::uint32_t kCollectionCodes[] = {
    zo_kAttributesReplaced, zo_kAttributeInserted, zo_kAttributeRemoved, zo_kAttributeNameChanged,
    zo_kSourceAttached,     zo_kSourceRemoved,     zo_kSourceChanged};
constexpr std::uint32_t kGlobalValueCodes[] = {zo_kGlobalAddedCode, zo_kGlobalRemovedCode,
                                               zo_kGlobalRenamedCode};
constexpr std::int32_t kPromptList = 1475;
// The smallest entry: an empty formula (a zero word and a length byte) and an empty set record.
constexpr std::int64_t kMinEntryBytes = 5 + 14;
} // namespace

// No engine is made here: a virtual call from this constructor would not reach a derived
// CreateAnalysisEngine.
zo_CPlot::zo_CPlot(std::uint32_t iDocumentKey) : mDocumentKey(iDocumentKey) {
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::FindForDocument(iDocumentKey);
    for (std::uint32_t code : kGlobalValueCodes)
        ListenTo(scope, code);
}

// The formulas go first because their namespaces may stand on the engine's source, and the engine
// goes last.
zo_CPlot::~zo_CPlot() {
    mFormulaSets.clear();
    mCoordinateSpace.reset();
    PrivDeleteEngine();
}

// A borrowed engine is merely forgotten. The pointer is null afterwards in both cases, so a second
// call does nothing.
void zo_CPlot::PrivDeleteEngine() {
    if (mEngine && mOwnsEngine)
        delete mEngine;
    mEngine = nullptr;
}

// The old engine is gone before the new one is made, so pointers to it must not be kept across
// this call. The plot owns the new one.
void zo_CPlot::ResetAnalysisEngine() {
    PrivDeleteEngine();
    mEngine = CreateAnalysisEngine().release();
    mOwnsEngine = true;
}

void zo_CPlot::SetAnalysisEngine(zo_CAnalysisEngine* iEngine, bool iOwns) {
    // Going on with the same pointer would delete an owned engine and then store it again. The
    // ownership flag stays as it was.
    if (iEngine == mEngine)
        return;
    PrivDeleteEngine();
    mEngine = iEngine;
    mOwnsEngine = iOwns;
}

zo_CCaseDataNode* zo_CPlot::GetSource() const {
    return mEngine ? mEngine->GetSource() : nullptr;
}

std::int32_t zo_CPlot::GetCaseCount() const {
    return mEngine ? mEngine->GetCaseCount() : 0;
}

void zo_CPlot::GetAttributeName(std::int32_t iRole, zan_CString& oName) const {
    zo_CAttributeReference reference;
    GetRoleAttributeRef(iRole, reference);
    oName = reference.Name();
}

void zo_CPlot::GetAxisTitle(std::int32_t iAxis, zan_CString& oTitle) const {
    // Swapped roles exchange axes 0 and 1 alone: axis 0 gets the label of 1, and axis 2 keeps its
    // own.
    if (IsRoleSwapped() && (iAxis == 0 || iAxis == 1))
        iAxis = 1 - iAxis;
    GetAxisLabel(iAxis, oTitle);
}

// Without an engine the caller's reference is reset, so it can't keep an earlier attribute.
void zo_CPlot::GetRoleAttributeRef(std::int32_t iRole, zo_CAttributeReference& oReference) const {
    if (mEngine)
        mEngine->GetRoleAttributeRef(iRole, oReference);
    else
        oReference = zo_CAttributeReference();
}

void zo_CPlot::GetAttributeRefAt(std::int32_t iPosition, zo_CAttributeReference& oReference) const {
    if (mEngine)
        mEngine->GetAttributeRefAt(iPosition, oReference);
    else
        oReference = zo_CAttributeReference();
}

void zo_CPlot::ListenToCollection(zo_CCaseDataNode* iCollection) {
    // Repeated calls with one collection are harmless: the check stops before a second
    // registration.
    if (!iCollection || iCollection->IsRegistered(this, zo_kAttributesReplaced))
        return;
    for (std::uint32_t code : kCollectionCodes)
        ListenTo(*iCollection, code);
    PrivFollowSourceThing(iCollection);
}

// Stores what the helper returns, because ReceiveNotification tells a measure's messages from a
// collection's by comparing the sender with this pointer.
void zo_CPlot::PrivFollowSourceThing(zo_CCaseDataNode* iSource) {
    mSourceThing =
        zo_FollowSourceThing(*this, mSourceThing, iSource, {zo_kAttributeInserted, zo_kAttributeRemoved});
}

std::int16_t zo_CPlot::CountFormulas() const {
    return static_cast<std::int16_t>(mFormulaSets.size());
}

// Notifications merely clear the flag; the binding by name waits until a formula is asked for, so
// several changes in a row cost one pass.
void zo_CPlot::PrivRebindIfNeeded() {
    if (!mFormulasCurrent)
        RebindFormulas();
}

// A plotted value takes precedence over a plotted function. Null means an index out of range or an
// entry with neither.
zo_CFormula* zo_CPlot::GetFormula(std::int16_t iIndex) {
    PrivRebindIfNeeded();
    if (iIndex < 0 || iIndex >= CountFormulas())
        return nullptr;
    const zo_CFormulaSet& set = GetFormulaSet(iIndex);
    if (set.Contains(zo_kPlottedValueKey))
        return set.GetFormula(zo_kPlottedValueKey);
    if (set.Contains(zo_kPlottedFunctionKey))
        return set.GetFormula(zo_kPlottedFunctionKey);
    return nullptr;
}

// Kind 0 gives a set without a formula. Otherwise the new formula gets its namespace before the
// set takes it over.
std::unique_ptr<zo_CFormulaSet> zo_CPlot::PrivNewEntry(std::uint32_t iKind) {
    auto set = std::make_unique<zo_CFormulaSet>(*this);
    if (iKind != 0) {
        auto formula = std::make_unique<zo_CFormula>();
        formula->AdoptNamespace(CreateFormulaNamespace());
        set->SetFormula(iKind, std::move(formula));
    }
    return set;
}

void zo_CPlot::PrivSendWidget(std::uint32_t iCode, std::int16_t iIndex) {
    zo_CWidgetNotification notification(iCode, nullptr, iIndex);
    Notify(notification);
}

// While a new-formula kind is set and there is room, this appends an entry and overwrites the
// caller's index: with two entries, index 0 comes back as 2. Otherwise the index is kept and the
// existing entry is returned, or null when there is none.
zo_CFormula* zo_CPlot::GetFormulaForEditing(std::int16_t& ioIndex) {
    PrivRebindIfNeeded();
    if (ioIndex == kNoFormula)
        return nullptr;
    if (mNewFormulaKind != 0 && CountFormulas() < kMaxFormulas) {
        mFormulaSets.push_back(PrivNewEntry(mNewFormulaKind));
        ioIndex = static_cast<std::int16_t>(CountFormulas() - 1);
        SetLastSetIndex(ioIndex);
        // Sent after the entry and the last index are in place, so a listener can already look the
        // entry up.
        PrivSendWidget(zo_kWidgetAddedCode, ioIndex);
    }
    return GetFormula(ioIndex);
}

// Follows the key order of GetFormula but returns the set's bound formula, which
// DiscardEditFormulas and SetFormula drop; don't keep the pointer across those calls.
zo_CFormula* zo_CPlot::GetEditFormula(std::int16_t iIndex) {
    PrivRebindIfNeeded();
    if (iIndex < 0 || iIndex >= CountFormulas())
        return nullptr;
    zo_CFormulaSet& set = GetFormulaSet(iIndex);
    if (set.Contains(zo_kPlottedValueKey))
        return set.GetBoundFormula(zo_kPlottedValueKey);
    if (set.Contains(zo_kPlottedFunctionKey))
        return set.GetBoundFormula(zo_kPlottedFunctionKey);
    return nullptr;
}

// Unlike GetEditFormula, this does not test the index, so the caller must name an existing entry.
// With iCreate a missing formula is made under the key.
zo_CFormula* zo_CPlot::GetKeyedEditFormula(std::uint32_t iKey, std::int16_t iIndex, bool iCreate) {
    PrivRebindIfNeeded();
    zo_CFormulaSet& set = GetFormulaSet(iIndex);
    return iCreate ? set.GetOrCreateBoundFormula(iKey) : set.GetBoundFormula(iKey);
}

zo_CFormula* zo_CPlot::GetKeyedFormula(std::uint32_t iKey, std::int16_t iIndex, bool iCreate) {
    PrivRebindIfNeeded();
    zo_CFormulaSet& set = GetFormulaSet(iIndex);
    return iCreate ? set.GetOrCreateFormula(iKey) : set.GetFormula(iKey);
}

void zo_CPlot::DiscardEditFormulas() {
    for (auto& set : mFormulaSets)
        set->DropBoundFormulas();
}

void zo_CPlot::SetFormula(std::int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) {
    // The expression is copied into the entry's own formula, so the caller keeps iFormula.
    if (zo_CFormula* formula = GetFormula(iIndex))
        formula->CopyExpressionFrom(iFormula);
    // Formulas bound for editing are dropped here, so the next edit starts from the new
    // expression.
    if (iIndex >= 0 && iIndex < CountFormulas())
        GetFormulaSet(iIndex).DropBoundFormulas();
    SetLastSetIndex(iIndex);
    BroadcastCode(zo_kFormulaChangedCode);
    // The removal happens inside this condition, and it takes the last empty entry, which need not
    // be iIndex. When one goes, zo_kPlotValuesChangedCode is not sent.
    if (iRemoveEmpty && RemoveLastEmptyFormula()) {
        BroadcastCode(zo_kPlotChangedCode);
    } else {
        BroadcastCode(zo_kPlotChangedCode);
        BroadcastCode(zo_kPlotValuesChangedCode);
    }
}

// At the maximum the request is dropped without a message. An index outside the list means the
// end: with three entries, both -1 and 7 become 3.
void zo_CPlot::InsertFormula(std::int16_t iIndex, const zo_CFormula& iFormula) {
    if (CountFormulas() >= kMaxFormulas)
        return;
    if (iIndex < 0 || iIndex > CountFormulas())
        iIndex = CountFormulas();
    mFormulaSets.insert(mFormulaSets.begin() + iIndex, PrivNewEntry(GetNewFormulaKind()));
    // The hook runs before listeners hear of the entry, so a derived class can bring data it keeps
    // per entry into step first.
    FormulaEntryInserted(iIndex);
    PrivSendWidget(zo_kWidgetAddedCode, iIndex);
    // Passing true means an entry left empty by an empty formula can be removed again at once.
    SetFormula(iIndex, iFormula, true);
}

// An entry of neither kind leaves oPrompt untouched, so the caller should set it beforehand.
void zo_CPlot::GetFormulaPrompt(std::int16_t iIndex, zan_CString& oPrompt) const {
    const std::uint32_t kind = GetFormulaKind(iIndex);
    if (kind == zo_kPlottedValueKey)
        zan_CStringList(kPromptList).GetItem(3, oPrompt);
    else if (kind == zo_kPlottedFunctionKey)
        zan_CStringList(kPromptList).GetItem(2, oPrompt);
}

std::uint32_t zo_CPlot::GetFormulaKind(std::int16_t iIndex) const {
    if (iIndex < 0 || iIndex >= CountFormulas())
        return 0;
    const zo_CFormulaSet& set = GetFormulaSet(iIndex);
    if (set.Contains(zo_kPlottedValueKey))
        return zo_kPlottedValueKey;
    return set.Contains(zo_kPlottedFunctionKey) ? zo_kPlottedFunctionKey : 0;
}

// Searches from the end and removes at most one entry. If entries 0 and 2 of three are empty, 2
// goes and 0 stays; the result tells whether one went.
bool zo_CPlot::RemoveLastEmptyFormula() {
    for (std::int16_t i = static_cast<std::int16_t>(CountFormulas() - 1); i >= 0; --i) {
        const zo_CFormulaSet& set = GetFormulaSet(i);
        if (set.IsEmptyAt(zo_kPlottedValueKey) && set.IsEmptyAt(zo_kPlottedFunctionKey)) {
            // Erased before the hook and the message, so both find the shortened list, and i names
            // a position that now holds the next entry or none.
            mFormulaSets.erase(mFormulaSets.begin() + i);
            FormulaEntryRemoved(i);
            PrivSendWidget(zo_kWidgetRemovedCode, i);
            return true;
        }
    }
    return false;
}

void zo_CPlot::RenewFormulaNamespaces() {
    for (auto& set : mFormulaSets)
        set->RebindNamespaces(*this);
}

void zo_CPlot::RebindFormulas() {
    for (auto& set : mFormulaSets)
        set->RebindIdentifiers();
    // Set after the loop, so an exception in it leaves the formulas marked for another attempt.
    mFormulasCurrent = true;
}

void zo_CPlot::SetCategoryEngine(std::int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) {
    if (mEngine)
        mEngine->SetCategoryEngine(iPosition, iEngine);
}

void zo_CPlot::DeselectAllCases() {
    // Through a filter the request reaches the collection, so that the cases it hides are deselected too.
    if (zo_CCaseDataNode* source = GetSource())
        source->ClearSelection();
}

void zo_CPlot::SetCoordinateSpace(std::unique_ptr<zo_CCoordinateSpace> iSpace) {
    mCoordinateSpace = std::move(iSpace);
}

// The coordinate space is made on the first axis, so callers need not set one beforehand.
void zo_CPlot::SetAxis(std::int32_t iPosition, zo_CAxis* iAxis) {
    if (!mCoordinateSpace)
        mCoordinateSpace = std::make_unique<zo_CCoordinateSpace>();
    mCoordinateSpace->SetAxis(iPosition, iAxis);
}

bool zo_CPlot::IsRoleSwapped() const {
    return mEngine && mEngine->IsRoleSwapped();
}

// True implies that there is an engine; zo_CPercentilePlot relies on this before it asks its
// engine for more.
bool zo_CPlot::IsReadyToPlot() const {
    return !mDeferred && mEngine && mEngine->IsReady();
}

bool zo_CPlot::HasLegendCategories() const {
    return mEngine && mEngine->HasLegendCategories();
}

std::uint32_t zo_CPlot::GetOverlayKind() const {
    return zan_FourCC("dsnc");
}

void zo_CPlot::GetKindName(zan_CString& oName) const {
    zo_GetPlotKindName(GetKind(), oName);
}

// Names resolve against the source's attributes when there is a source, and against the global
// namespace otherwise. Both kinds are listened to, so that a data change in either reaches the
// plot's own listeners.
std::unique_ptr<zo_MNamespace> zo_CPlot::CreateFormulaNamespace() {
    if (zo_CCaseDataNode* source = GetSource()) {
        // A source that binds operands of its own (a test's results) gives them to every formula over it,
        // also to those the plot makes again when its source changes or it is read.
        zo_COperandList* bound = source->GetBoundOperands();
        auto space = std::make_unique<zo_CFunctionNamespace>(mDocumentKey, source,
                                                             bound != nullptr ? bound : mOperandList);
        ListenTo(*space, zo_kNamespaceDataChanged);
        return space;
    }
    auto space = std::make_unique<zo_CGlobalNamespace>(mDocumentKey);
    ListenTo(*space, zo_kNamespaceDataChanged);
    return space;
}

// Messages from the followed source thing are examined first, because it shares its insert and
// remove codes with collections. Its other codes, such as a rename, go on to the switch.
void zo_CPlot::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    zan_MNotifier* sender = ioNotification.GetSender();
    if (sender != nullptr && sender == mSourceThing) {
        if (code == zan_kNotifierDyingCode) {
            // A pointer kept past the sender's death could match a later object at the same
            // address.
            mSourceThing = nullptr;
            return;
        }
        // A measure that comes or goes changes what the formulas' names mean, and the values drawn. No
        // 'FLfc': a bar chart would fit its axis to values its engine has not yet made again.
        if (code == zo_kAttributeInserted || code == zo_kAttributeRemoved) {
            mFormulasCurrent = false;
            BroadcastCode(zo_kPlotValuesChangedCode);
            return;
        }
    }
    switch (code) {
    case zo_kSourceChanged:
    case zo_kSourceAttached:
    case zo_kSourceRemoved: {
        // The collection's source, or an engine's, now reaches another collection, or none.
        auto* node = dynamic_cast<zo_CCaseDataNode*>(sender);
        // A sender that is no case data node leaves the plot's own source to follow.
        PrivFollowSourceThing(node != nullptr ? node : GetSource());
        // Renewed after a source change, since the old namespaces were made over the former
        // source; the shared rename step below then marks the formulas for binding.
        RenewFormulaNamespaces();
        [[fallthrough]];
    }
    case zo_kGlobalRenamedCode:
    case zo_kAttributeNameChanged: {
        // A formula whose namespace stands on an engine's cell node hears no rename: its text takes the
        // attribute's, global value's or measure's new name here, before the formulas are bound again by
        // name. That namespace still renames a global value's or a measure's identifier; a case attribute's
        // is renamed by its binding here.
        const bool measure = sender != nullptr && sender == mSourceThing;
        // For a case attribute the notification itself goes along to RenameIdentifier; for a
        // measure or a global value null is passed.
        const bool caseAttribute = code == zo_kAttributeNameChanged && !measure;
        zan_CString oldName;
        zan_CString newName;
        if (zo_GetRename(ioNotification, oldName, newName))
            for (auto& set : mFormulaSets)
                (void)set->RenameIdentifier(oldName, newName, caseAttribute ? &ioNotification : nullptr);
        // A measure's rename may reach this plot before the formulas' namespaces: bound again by name now,
        // their identifiers would lose the measure. The namespaces rename and bind them when they hear it.
        if (!measure)
            mFormulasCurrent = false;
        BroadcastCode(code);
        // The formulas' views show a measure's new name only so. A collection's or a scope's rename is shown
        // by the redraw it makes, after every namespace has heard it.
        if (measure)
            BroadcastCode(zo_kFormulaChangedCode);
        break;
    }
    // These change which names exist, so the formulas are marked for binding before listeners hear
    // of it and may ask for one.
    case zo_kAttributesReplaced:
    case zo_kGlobalAddedCode:
    case zo_kGlobalRemovedCode:
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
        mFormulasCurrent = false;
        BroadcastCode(code);
        break;
    // Names keep their meaning here, so the message is passed on without marking the formulas.
    case zo_kNamespaceDataChanged:
    case zo_kPlotChangedCode:
    case zo_kPlotValuesChangedCode:
        BroadcastCode(code);
        break;
    default:
        break;
    }
}

// Must match WriteLevel item by item: an empty string, the engine, four bytes for the count, a
// formula per entry and a record per set. A change to one needs the same change in the other.
std::int32_t zo_CPlot::GetLevelSize() const {
    std::int32_t size = zan_CString().GetStreamedSize() + 4;
    if (mEngine)
        size += zo_CAnalysisEngineArchiver::Instance().GetWrittenSize(*mEngine);
    const zo_CFormula empty;
    for (std::int16_t i = 0; i < CountFormulas(); ++i) {
        // The cast is needed because GetFormula may first bind the formulas again, which changes
        // the plot.
        const zo_CFormula* formula = const_cast<zo_CPlot*>(this)->GetFormula(i);
        size += (formula ? *formula : empty).GetStreamSize();
    }
    for (const auto& set : mFormulaSets)
        size += set->GetStreamedSize();
    return size;
}

// Writes all formula texts before the first set record; ReadLevel makes two passes to match.
void zo_CPlot::WriteLevel(zan_CWriteStream& ioStream) const {
    zan_CString().WriteTo(ioStream);
    if (mEngine)
        zo_CAnalysisEngineArchiver::Instance().WriteEngine(ioStream, *mEngine);
    ioStream.WriteInt32(CountFormulas());
    // An entry without a value or function key writes an empty formula text.
    const zo_CFormula empty;
    for (std::int16_t i = 0; i < CountFormulas(); ++i) {
        const zo_CFormula* formula = const_cast<zo_CPlot*>(this)->GetFormula(i);
        (formula ? *formula : empty).WriteTo(ioStream);
    }
    for (const auto& set : mFormulaSets)
        set->Write(ioStream);
}

void zo_CPlot::ReadLevel(zan_CReadStream& ioStream) {
    zan_CString reserved;
    // Read to move the stream past the string that WriteLevel puts first; its content is not used.
    reserved.ReadFrom(ioStream);
    PrivDeleteEngine();
    std::unique_ptr<zo_CAnalysisEngine> engine;
    try {
        zo_CAnalysisEngineArchiver::Instance().ReadEngine(ioStream, mDocumentKey, engine);
    } catch (...) {
        // What was read before the failure goes to the plot, which then owns and later deletes it;
        // the exception still reaches the caller.
        mEngine = engine.release();
        mOwnsEngine = true;
        throw;
    }
    mEngine = engine.release();
    mOwnsEngine = true;
    // A stored engine of the wrong kind would fail the casts in derived plots, so it gives way to
    // a new one of the plot's own kind.
    if (!mEngine || !IsEngineOfKind(*mEngine))
        ResetAnalysisEngine();

    // The record holds every entry: a plot read again (a restored state) does not keep its old ones.
    mFormulaSets.clear();
    const std::int32_t count = ioStream.ReadInt32();
    // The count comes from the stream, so it is tested before anything is sized by it.
    if (count < 0 || count > kMaxFormulas)
        throw zan_XFormatError();
    // Fails early when the stream can't hold that many entries: three need at least 3 * 19 = 57
    // bytes. The product is taken in 64 bits.
    ioStream.CheckReadable(std::int64_t{count} * kMinEntryBytes);
    const std::size_t first = mFormulaSets.size();
    for (std::int32_t i = 0; i < count; ++i) {
        auto set = std::make_unique<zo_CFormulaSet>(*this);
        auto formula = std::make_unique<zo_CFormula>();
        // The namespace takes its source from the engine, so the engine must be read before the
        // formulas.
        formula->AdoptNamespace(CreateFormulaNamespace());
        formula->ReadFrom(ioStream);
        // Each text is first filed as a plotted value, whatever its kind was when written; the
        // set's own record is read into it in the second pass.
        set->SetFormula(zo_kPlottedValueKey, std::move(formula));
        mFormulaSets.push_back(std::move(set));
    }
    // A second loop because the records follow the last formula text in the stream.
    for (std::size_t i = first; i < mFormulaSets.size(); ++i)
        mFormulaSets[i]->Read(ioStream);
}
