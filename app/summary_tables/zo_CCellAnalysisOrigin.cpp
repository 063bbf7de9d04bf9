// The origin of a collection made from a summary table's cells.
#include "zo_CCellAnalysisOrigin.h"

#include "zo_CAnalysisTableComponent.h"
#include "zo_CMeasuresAnalysis.h"
#include "zo_CMeasuresTableComponent.h"
#include "zo_CMTModel.h"

#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCase.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CIcon.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_UiCodes.h"
#include "app/data/zo_DataCodes.h"
#include "app/formula/zo_FormulaCodes.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

/** Writes each cell's record into the next case of the collection; values it already holds stay. */
class CCreateCaseFromCellFunc : public zo_CMeasuresAnalysis::CDoToEachAnalysisCellFunc {
public:
    // The counter is the caller's variable, held by reference, so Update can read after the walk
    // how many cells were passed and remove the cases beyond that number.
    CCreateCaseFromCellFunc(zo_CCollection& ioCollection, int32_t& ioCounter)
        : mCollection(ioCollection), mCounter(ioCounter) {
        mCounter = 0;
    }
    // The counter is the index of the case that belongs to the record's cell. Both the record's
    // value and the held one are read first, and only a difference is written, so a rewrite with
    // equal values leaves the collection untouched.
    void operator()(zo_CCase& iRecord) override {
        if (mCounter >= mCollection.GetCaseCount())
            mCollection.AppendCases(1);
        // Every record of one walk has its holder's attributes: they are paired with their namesakes once.
        if (!mPaired || iRecord.GetHolder() != mHolder)
            PrivPair(iRecord);
        for (const auto& [theirs, own] : mPairs) {
            zo_CAttributeValue value;
            zo_CAttributeValue held;
            iRecord.GetValue(theirs, value);
            mCollection.GetCaseValue(mCounter, own, held);
            if (!(held == value))
                mCollection.SetCaseValue(mCounter, own, value);
        }
        ++mCounter;
    }
    // Moves past the case of a cell that is not rewritten. With cells 0 and 2 changed and cell 1
    // skipped, the counter goes 0, 1, 2 and cell 2 lands in case 2; without the step it would
    // overwrite case 1, and Update would then remove the last case as surplus.
    void Skip() override { ++mCounter; }

private:
    // Matches the record's attributes to the collection's by name and adds those the collection
    // lacks. Flagged references are left out, so they get no attribute and no value here.
    void PrivPair(zo_CCase& iRecord) {
        mPaired = true;
        mHolder = iRecord.GetHolder();
        mPairs.clear();
        std::unique_ptr<zo_CAttributeIterator> attributes = iRecord.NewAttributeIterator();
        zo_CAttributeReference reference;
        for (bool more = attributes->First(reference); more; more = attributes->Next(reference)) {
            if (zo_IsFlaggedAttributeRef(reference))
                continue;
            zo_CAttributeReference own;
            if (!mCollection.FindAttribute(reference.Name(), own, false))
                mCollection.AddAttribute(own, reference.Name(), 0);
            mPairs.emplace_back(reference, own);
        }
    }

    zo_CCollection& mCollection;
    int32_t& mCounter;
    // Kept apart from mHolder because a holder may be null: comparing with the initial null alone
    // would make the first such record look paired already, and its values would be lost.
    bool mPaired = false;
    const zo_CCaseDataNode* mHolder = nullptr;
    // First is the reference used to read the record, second the one used to read and write the
    // collection.
    std::vector<std::pair<zo_CAttributeReference, zo_CAttributeReference>> mPairs;
};

// Codes from the analysis that lead to a rewrite, at once or at the end of a bracket. The dying,
// bracket and name codes are subscribed separately because ReceiveNotification handles each in a
// branch of its own.
constexpr uint32_t kRebuildCodes[] = {
    zo_kAttributeInserted,  zo_kAttributeRemoved,   zo_kAttributeNameChanged,  zo_kSourceAttached,
    zo_kSourceRemoved,      zo_kSourceChanged,      zo_kCasesInserted,         zo_kCasesRemoved,
    zo_kCaseValuesChanged,  zo_kAttributesReplaced, zan_kTableColumnsInserted, zan_kTableColumnsRemoved,
    zan_kTableRowsInserted, zan_kTableRowsRemoved,  zo_kFormulaInsertedCode,   zo_kFormulaRemovedCode,
    zo_kFormulaChangedCode};

/** What another writer of the cells collection may do to it. */
constexpr uint32_t kCollectionCodes[] = {
    zo_kCaseValuesChanged, zo_kCasesInserted,      zo_kCasesRemoved,         zo_kAttributeInserted,
    zo_kAttributeRemoved,  zo_kAttributesReplaced, zo_kAttributeNameChanged, zan_kNotifierDyingCode};

} // namespace

zo_CCellAnalysisOrigin::zo_CCellAnalysisOrigin() : zo_CCollectionOrigin(nullptr) {}

// Attaches and subscribes but writes no cases: the first Update is left to the caller or to the
// next change of the analysis.
zo_CCellAnalysisOrigin::zo_CCellAnalysisOrigin(zo_CCollection* iCollection,
                                               const zan_CComponentReference& iTable,
                                               zo_CMeasuresAnalysis& ioAnalysis)
    : zo_CCollectionOrigin(iCollection), mTableRef(iTable) {
    SetAnalysis(ioAnalysis);
}

zo_CCellAnalysisOrigin::~zo_CCellAnalysisOrigin() {
    StopListeningToAllNotifiers();
}

std::unique_ptr<zo_CCollectionOrigin> zo_CCellAnalysisOrigin::Create(void* /*iContext*/) {
    return std::make_unique<zo_CCellAnalysisOrigin>();
}

// Reads the reference only. The origin stays detached, and Update does nothing, until FixAfterRead
// finds the table.
void zo_CCellAnalysisOrigin::ReadLevel(zan_CReadStream& ioStream) {
    try {
        mTableRef.Read(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CCellAnalysisOrigin: short table reference");
    }
}

void zo_CCellAnalysisOrigin::SetAnalysis(zo_CMeasuresAnalysis& ioAnalysis) {
    // An origin follows one analysis: a second attachment leaves the first.
    if (mAnalysis != nullptr)
        StopListeningToAllNotifiers();
    mAnalysis = &ioAnalysis;
    // Stopping all subscriptions also ends the one to the collection. Forgetting the followed
    // collection makes the next Update subscribe to it again.
    mFollowed = nullptr;
    // The marks describe cells of the former analysis, so they cannot tell what has changed in
    // this one.
    mMarks = zo_CMeasuresAnalysis::SCellMarks();
    ListenTo(ioAnalysis, zan_kNotifierDyingCode);
    ListenTo(ioAnalysis, zan_kBracketBeginCode);
    ListenTo(ioAnalysis, zan_kBracketEndCode);
    for (uint32_t code : kRebuildCodes)
        ListenTo(ioAnalysis, code);
    // The source's name is part of the collection's name, so a rename of the source has to arrive
    // here too.
    if (zo_CCaseDataNode* node = ioAnalysis.GetSource())
        ListenTo(node, zo_kNodeNameChanged);
}

// Walks the analysis's cells in order, writes the changed ones into the cases of the same index
// and then cuts off the surplus. The marks carry what was last written from one call to the next.
void zo_CCellAnalysisOrigin::Update() {
    zo_CCollection* collection = GetCollection();
    if (mAnalysis == nullptr || collection == nullptr)
        return;
    // The collection is followed from the first rewrite on, not from SetCollection. The marks say
    // nothing about a collection not followed until now, so they are dropped.
    if (mFollowed != collection) {
        for (uint32_t code : kCollectionCodes)
            ListenTo(collection, code);
        mFollowed = collection;
        mMarks.mStamps.clear();
    }
    // Cases the last rewrite did not write are written in full.
    if (mMarks.mStamps.size() != static_cast<size_t>(collection->GetCaseCount()))
        mMarks.mStamps.clear();
    // One bracket of the collection's notifications for the whole rewrite; what it announces is its own.
    const bool bracket = !collection->IsInBracket();
    // Set before the bracket begins and reset only after it ends, because notifications sent at
    // its end are still this rewrite's own. Taken for another writer's, they would clear the marks
    // and make every rewrite a full one.
    mWriting = true;
    if (bracket)
        collection->BeginBracket();
    try {
        int32_t counter = 0;
        CCreateCaseFromCellFunc create(*collection, counter);
        mAnalysis->DoToChangedAnalysisCells(create, mMarks);
        const int32_t cases = collection->GetCaseCount();
        // The counter now equals the number of cells passed, written or skipped. With 6 cells and
        // 8 cases, the 2 cases from index 6 on are removed.
        if (counter < cases)
            collection->RemoveCases(counter, cases - counter);
    } catch (...) {
        // After a failure part of the way through, the marks may not match what the cases hold, so
        // the next rewrite must compare everything. The bracket and the flag are restored before
        // the exception goes on.
        mMarks.mStamps.clear();
        if (bracket)
            collection->EndBracket();
        mWriting = false;
        throw;
    }
    if (bracket)
        collection->EndBracket();
    mWriting = false;
}

// Only the marks are dropped here. Update notices that the collection differs from the followed
// one and subscribes to it.
void zo_CCellAnalysisOrigin::SetCollection(zo_CCollection* iCollection) {
    zo_CCollectionOrigin::SetCollection(iCollection);
    mMarks.mStamps.clear();
}

void zo_CCellAnalysisOrigin::Run(zan_HWND iWindow, zan_MCommandOwner* /*iOwner*/) {
    if (zo_CContent* table = zo_CContent::ResolveSource(mTableRef))
        (void)table->RunSourceOrigin(iWindow, 0);
}

bool zo_CCellAnalysisOrigin::GetCollectionName(zan_CString& oName) const {
    zan_CString part;
    oName.Clear();
    (void)zan_CStringList(1026).TryGetItem(3, oName);
    if (mAnalysis != nullptr && mAnalysis->GetSource() != nullptr) {
        mAnalysis->GetSource()->GetName(part);
        oName.Append(part);
    }
    // Emptied first, so that the source's name still held in it cannot be appended a second time
    // if the list has no such item.
    part.Clear();
    (void)zan_CStringList(772).TryGetItem(1, part);
    oName.Append(part);
    return true;
}

// The stored document key is replaced by that of the document just read: a table saved with
// component key 7 and read into document 12 becomes (12, 7).
void zo_CCellAnalysisOrigin::FixAfterRead(const zan_CComponentReference& iOwn,
                                          const zan_CStorageSpec& iSpec) {
    if (iSpec.GetContextKind() != zan_CStorageSpec::kDocument)
        return;
    // A table that went before the save stays a reference to no component.
    if (mTableRef.GetComponentKey() != 0)
        mTableRef = zan_CComponentReference(iOwn.GetDocumentKey(), mTableRef.GetComponentKey());
    // If the key leads to no measures table, or to one without a model, the origin stays detached
    // and the cases stay as they were read.
    auto* table = dynamic_cast<zo_CMeasuresTableComponent*>(
        cdc_ResolveReference(mTableRef.GetDocumentKey(), mTableRef.GetComponentKey()));
    if (table != nullptr && table->GetModel() != nullptr)
        SetAnalysis(*table->GetModel()->GetAnalysis());
}

void zo_CCellAnalysisOrigin::GetFullIcon(zan_CIcon& oIcon) const {
    oIcon = zo_CIconRegistry::Instance().GetIcon(309, 0);
}

void zo_CCellAnalysisOrigin::GetEmptyIcon(zan_CIcon& oIcon) const {
    oIcon = zo_CIconRegistry::Instance().GetIcon(308, 0);
}

void zo_CCellAnalysisOrigin::GetCaseIcon(zan_CIcon& oIcon) const {
    oIcon = zo_CIconRegistry::Instance().GetIcon(310, 0);
}

void zo_CCellAnalysisOrigin::GetPanelTitle(std::int32_t /*iIndex*/, zan_CString& oTitle) const {
    oTitle.Clear();
    (void)zan_CStringList(772).TryGetItem(2, oTitle);
}

// Sorts by sender first, then by code, because the collection and the analysis share many codes.
// Changes of the analysis end in Update, while changes of the collection only affect the marks.
void zo_CCellAnalysisOrigin::ReceiveNotification(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    // This test has to come before the general dying branch, which returns without resetting
    // mFollowed and would leave a pointer to a destroyed collection.
    if (mFollowed != nullptr && ioNotification.GetSender() == static_cast<const zan_MNotifier*>(mFollowed)) {
        // A change by another writer: the next rewrite compares every cell.
        if (!mWriting)
            mMarks.mStamps.clear();
        if (code == zan_kNotifierDyingCode)
            mFollowed = nullptr;
        return;
    }
    if (code == zan_kNotifierDyingCode) {
        if (mAnalysis != nullptr &&
            ioNotification.GetSender() == static_cast<const zan_MNotifier*>(mAnalysis))
            mAnalysis = nullptr;
        return;
    }
    if (code == zan_kBracketBeginCode)
        return;
    if (code == zan_kBracketEndCode) {
        if (ioNotification.GetSender() == static_cast<const zan_MNotifier*>(mAnalysis) && mRebuildPending) {
            // Reset before the rewrite, so that a change announced while it runs can set the flag
            // again.
            mRebuildPending = false;
            Update();
        }
        return;
    }
    // Builds the whole name anew from the source's present name, then passes the code on to the
    // origin's own listeners, even when there is no collection to rename.
    if (code == zo_kNodeNameChanged) {
        zan_CString name;
        if (zo_CCollection* collection = GetCollection(); collection != nullptr && GetCollectionName(name))
            collection->SetName(name);
        BroadcastCode(zo_kNodeNameChanged);
        return;
    }
    if (mAnalysis == nullptr || ioNotification.GetSender() != static_cast<const zan_MNotifier*>(mAnalysis))
        return;
    const zo_CCaseDataNode* node = mAnalysis->GetSource();
    // While the source is in a bracket, or there is no source, the rewrite waits for the
    // analysis's bracket end. Three changes inside one bracket set the flag three times and lead
    // to one Update.
    if (node != nullptr && !node->IsInBracket())
        Update();
    else
        mRebuildPending = true;
}
