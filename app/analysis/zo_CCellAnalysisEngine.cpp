// The engine base of displays that split cases into cells by the categories of one attribute.
#include "zo_CCellAnalysisEngine.h"

#include "zo_CNominalAnalysisEngine.h"
#include "zo_CNominalCellNode.h"
#include "zo_AnalysisCodes.h"

#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

namespace {

// Splits cases into cells by handing the questions to a category engine for the cell axis, with a
// second one for the legend. SetAttributes decides which attribute position forms the cells, and
// SetCategoryEngine matches against that position, so the attributes must be set first. Both
// engines are borrowed pointers: this class listens to them and drops them when they announce
// their end. Without a cell axis engine, the cases count as one undivided group.
bool FlagAt(const std::vector<bool>& iFlags, size_t iPosition) {
    return iPosition < iFlags.size() && iFlags[iPosition];
}

} // namespace

zo_CCellAnalysisEngine::zo_CCellAnalysisEngine(uint32_t iDocumentKey) : zo_CAnalysisEngine(iDocumentKey) {}

zo_CCellAnalysisEngine::~zo_CCellAnalysisEngine() = default;

// The first resolved attribute decides. If it is categorical it forms the cells itself, otherwise
// the other position does, even when nothing is assigned there. A resolved first attribute with
// flags false, true gives 1; a resolved second one alone, not categorical, gives 0; with neither
// resolved the position stays -1.
void zo_CCellAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                                           const std::vector<bool>& iCategorical) {
    zo_CAnalysisEngine::SetAttributes(iReferences, iCategorical);
    mCellPosition = -1;
    if (!iReferences.empty() && iReferences[0].IsResolved())
        mCellPosition = FlagAt(iCategorical, 0) ? 0 : 1;
    else if (iReferences.size() > 1 && iReferences[1].IsResolved())
        mCellPosition = FlagAt(iCategorical, 1) ? 1 : 0;
}

void zo_CCellAnalysisEngine::SetCategoryEngine(int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) {
    zo_CNominalAnalysisEngine** slot = nullptr;
    if (iPosition == mCellPosition)
        slot = &mCellAxisEngine;
    else if (iPosition == 2)
        slot = &mLegendEngine;
    // A position that is neither the cell axis nor the legend is ignored, as is setting the same
    // engine again.
    if (!slot || *slot == iEngine)
        return;
    zo_CNominalAnalysisEngine* replaced = *slot;
    *slot = iEngine;
    // One engine may serve both the cells and the legend, so listening stops only when neither
    // slot holds it any longer.
    if (replaced && replaced != mCellAxisEngine && replaced != mLegendEngine)
        StopListeningToAll(replaced);
    PrivListenToCategoryEngine(iEngine);
}

bool zo_CCellAnalysisEngine::IsReady() {
    zo_CCaseDataNode* source = GetSource();
    if (!source || !source->HasRootSource())
        return false;
    ResolveReferences();
    bool held = false;
    for (int32_t role = 0; role < 2; ++role) {
        zo_CAttributeReference reference;
        GetRoleAttributeRef(role, reference);
        const bool holds = source->HasAttribute(reference);
        // An unresolved role is merely skipped, but a resolved attribute that the source lacks
        // makes the engine not ready. At least one role must be held by the end of the loop.
        if (reference.IsResolved() && !holds)
            return false;
        held = held || holds;
    }
    return zo_CAnalysisEngine::IsReady() && mCellAxisEngine && held;
}

bool zo_CCellAnalysisEngine::HasLegendCategories() {
    return mLegendEngine && !mLegendEngine->HasNoCategories();
}

void zo_CCellAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
        zan_MNotifier* sender = ioNotification.GetSender();
        bool fromCategoryEngine = false;
        // The cast gives the address of the notifier part, which is what the sender pointer holds.
        // If the engine fills both slots, forgetting it here clears both, so the next test finds
        // null and it is not forgotten twice.
        if (mCellAxisEngine && sender == static_cast<zan_MNotifier*>(mCellAxisEngine)) {
            PrivForgetCategoryEngine(mCellAxisEngine);
            fromCategoryEngine = true;
        }
        if (mLegendEngine && sender == static_cast<zan_MNotifier*>(mLegendEngine)) {
            PrivForgetCategoryEngine(mLegendEngine);
            fromCategoryEngine = true;
        }
        if (fromCategoryEngine) {
            // The cells change with the engine gone; the owner hears it as a change of results.
            BroadcastCode(zo_kEngineChangedCode);
            return;
        }
    }
    zo_CAnalysisEngine::Receive(ioNotification);
}

// Visits nothing unless the engine is ready, so the function may not be called at all.
void zo_CCellAnalysisEngine::DoToEachCell(zo_UNominal::CDoToEachCategoryFunc& iFunc) {
    ResolveReferences();
    if (IsReady() && mCellAxisEngine)
        mCellAxisEngine->DoToEachCategory(iFunc);
}

int32_t zo_CCellAnalysisEngine::FindCell(zo_UNominal::CTestCategoryFunc& /*iFunc*/) {
    return -1;
}

// Without a cell axis engine each case falls in cell 0, and GetCellCaseCount gives the full case
// count to match, although GetCellCount answers 0.
int32_t zo_CCellAnalysisEngine::GetCellOfCase(int32_t iCase) const {
    return mCellAxisEngine ? mCellAxisEngine->GetCaseCategory(iCase) : 0;
}

int32_t zo_CCellAnalysisEngine::GetLegendCategoryOfCase(int32_t iCase) const {
    return mLegendEngine ? mLegendEngine->GetCaseCategory(iCase) : 0;
}

int32_t zo_CCellAnalysisEngine::GetCellCount() const {
    return mCellAxisEngine ? mCellAxisEngine->GetCategoryCount() : 0;
}

int32_t zo_CCellAnalysisEngine::GetCellCaseCount(int32_t iCell) const {
    return mCellAxisEngine ? mCellAxisEngine->GetCellCaseCount(iCell) : GetCaseCount();
}

int32_t zo_CCellAnalysisEngine::GetMaxCellCaseCount() const {
    // An axis engine without categories has no largest one to report, so the full case count is
    // used, as when there is no engine.
    if (mCellAxisEngine && !mCellAxisEngine->HasNoCategories())
        return mCellAxisEngine->GetMaxCategoryCount();
    return GetCaseCount();
}

void zo_CCellAnalysisEngine::GetCellAttributeRef(zo_CAttributeReference& oReference) {
    if (mCellPosition < 0)
        oReference = zo_CAttributeReference();
    else
        GetAttributeRefAt(mCellPosition, oReference);
}

void zo_CCellAnalysisEngine::GetOtherAttributeName(zan_CString& oName) {
    // The role opposite the cell position: 1 gives 0, while 0 and the unset -1 both give 1.
    const int32_t role = mCellPosition == 1 ? 0 : 1;
    if (HasAttributeAt(role))
        GetRoleAttributeName(role, oName);
    else
        oName.Clear();
}

// The caller owns the returned node, which is null when there is no cell axis engine.
std::unique_ptr<zo_CNominalCellNode> zo_CCellAnalysisEngine::NewCellNode() {
    return mCellAxisEngine ? mCellAxisEngine->NewCellNode() : nullptr;
}

// Writes a single 32-bit integer, the four bytes that ReadLevel checks for; the two must change
// together.
void zo_CCellAnalysisEngine::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteInt32(mCellPosition);
}

void zo_CCellAnalysisEngine::ReadLevel(zan_CReadStream& ioStream) {
    const int32_t readable = ioStream.GetSink().GetReadableCount();
    // A record from before the level existed has none; a part of one is damage.
    if (readable == 0)
        return;
    if (readable < 4)
        throw zan_XFormatError("zo_CCellAnalysisEngine: short cell level");
    mCellPosition = ioStream.ReadInt32();
}

void zo_CCellAnalysisEngine::PrivListenToCategoryEngine(zo_CNominalAnalysisEngine* iEngine) {
    // The three codes below are taken up and dropped together, so testing one stands for all. This
    // keeps an engine that fills both slots from being listened to twice.
    if (!iEngine || IsListeningTo(iEngine, zo_kEngineChangedCode))
        return;
    ListenTo(iEngine, zo_kEngineChangedCode);
    ListenTo(iEngine, zo_CNominalAnalysisEngine::kCategoriesChanged);
    // The engine is not owned here, so this message is what lets Receive clear the pointer in
    // time.
    ListenTo(iEngine, zan_kNotifierDyingCode);
}

// Clears both slots before it stops listening. The pointer comes by value, so it still names the
// engine after the member it was read from is null.
void zo_CCellAnalysisEngine::PrivForgetCategoryEngine(zo_CNominalAnalysisEngine* iEngine) {
    if (mCellAxisEngine == iEngine)
        mCellAxisEngine = nullptr;
    if (mLegendEngine == iEngine)
        mLegendEngine = nullptr;
    StopListeningToAll(iEngine);
}
