// The analysis engine of one categorical attribute: categories in their fixed order, counts and cases.
#include "zo_CNominalAnalysisEngine.h"

#include "zo_CNominalCellNode.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace {

// Past this many changed cases a rebuild is cheaper than moving them one by one.
int32_t PendingLimit(int32_t iCaseCount) {
    return std::max(64, iCaseCount / 64);
}

struct SStringHash {
    using is_transparent = void;
    size_t operator()(std::string_view iText) const { return std::hash<std::string_view>()(iText); }
};

/**
 * The category first of each distinct number, by the number's bits: open addressing, at most half full, and
 * of 1024 slots at least, so that the few numbers of a typical category column each sit in a slot of their
 * own and a lookup's probe loop ends the same way every time.
 */
class CNumberFirsts {
public:
    static constexpr int32_t kUnseen = INT32_MIN;

    /** The slot of the bits; kUnseen the first time they are asked, when the caller stores their first. */
    int32_t& Slot(uint64_t iBits) {
        if (!mKeys.empty()) {
            int32_t& slot = PrivProbe(iBits);
            if (slot != kUnseen)
                return slot;
        }
        return PrivAdd(iBits);
    }

private:
    /** The slot holding the bits, or the free slot where they would go. */
    int32_t& PrivProbe(uint64_t iBits) {
        const size_t mask = mKeys.size() - 1;
        size_t at = PrivHash(iBits);
        while (mFirsts[at] != kUnseen && mKeys[at] != iBits)
            at = (at + 1) & mask;
        return mFirsts[at];
    }
    [[gnu::noinline]] int32_t& PrivAdd(uint64_t iBits) {
        if (2 * (mUsed + 1) > mKeys.size())
            PrivGrow();
        int32_t& slot = PrivProbe(iBits);
        mKeys[static_cast<size_t>(&slot - mFirsts.data())] = iBits;
        ++mUsed;
        return slot;
    }
    /** The top bits of a Fibonacci product, which every bit of the number reaches. */
    [[nodiscard]] size_t PrivHash(uint64_t iBits) const {
        return static_cast<size_t>((iBits * 0x9E3779B97F4A7C15ull) >> mShift);
    }
    [[gnu::noinline]] void PrivGrow() {
        std::vector<uint64_t> keys(std::max<size_t>(1024, 2 * mKeys.size()));
        std::vector<int32_t> firsts(keys.size(), kUnseen);
        keys.swap(mKeys);
        firsts.swap(mFirsts);
        mShift = 64 - std::countr_zero(mKeys.size());
        mUsed = 0;
        for (size_t k = 0; k < keys.size(); ++k)
            if (firsts[k] != kUnseen)
                Slot(keys[k]) = firsts[k];
    }

    std::vector<uint64_t> mKeys;
    std::vector<int32_t> mFirsts;
    size_t mUsed = 0;
    int mShift = 64;
};

} // namespace

bool zo_CNominalAnalysisEngine::CCategoryNameEqualsFunc::operator()(int32_t iCategory,
                                                                    const zan_CString& iName,
                                                                    int32_t /*iCount*/,
                                                                    int32_t /*iSelected*/) {
    if (!(iName == mName))
        return false;
    mResult = iCategory;
    return true;
}

zo_CNominalAnalysisEngine::zo_CNominalAnalysisEngine(uint32_t iDocumentKey)
    : zo_CAnalysisEngine(iDocumentKey) {}

zo_CNominalAnalysisEngine::~zo_CNominalAnalysisEngine() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CNominalAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CNominalAnalysisEngine>(iDocumentKey);
}

zo_CNominalAnalysisEngine::SNameKey zo_CNominalAnalysisEngine::PrivMakeKey(const zan_CString& iName) {
    SNameKey key;
    key.mName = iName;
    double value = 0.0;
    // Only a finite number orders among the numbers; anything else would break the order's transitivity.
    if (zan_TextToReal(iName, &value) && std::isfinite(value)) {
        key.mNumeric = true;
        key.mValue = value;
    }
    return key;
}

bool zo_CNominalAnalysisEngine::SNameKeyLess::operator()(const SNameKey& iA, const SNameKey& iB) const {
    if (iA.mNumeric && iB.mNumeric)
        return iA.mValue < iB.mValue;
    if (iA.mNumeric != iB.mNumeric)
        return iA.mNumeric;
    return zan_LessNoCase(iA.mName, iB.mName);
}

void zo_CNominalAnalysisEngine::CCaseTable::Reset(size_t iCount, bool iWide) {
    if (iWide != mWide) {
        decltype(mNarrowEntries)().swap(mNarrowEntries);
        decltype(mWideEntries)().swap(mWideEntries);
        mWide = iWide;
    }
    mCount = iCount;
    if (mWide)
        mWideEntries.resize(iCount);
    else
        mNarrowEntries.resize(iCount);
}

void zo_CNominalAnalysisEngine::CCaseTable::Assign(size_t iCount, int32_t iCategory) {
    Reset(iCount, mWide || iCategory > kNarrowMost);
    Visit([&](auto* iEntries) {
        std::fill(iEntries, iEntries + iCount,
                  static_cast<std::remove_pointer_t<decltype(iEntries)>>(iCategory));
    });
}

void zo_CNominalAnalysisEngine::CCaseTable::Widen(size_t iKept) {
    if (mWide)
        return;
    decltype(mWideEntries) wide;
    wide.resize(mCount);
    std::copy(mNarrowEntries.data(), mNarrowEntries.data() + std::min(iKept, mCount), wide.data());
    mWideEntries.swap(wide);
    decltype(mNarrowEntries)().swap(mNarrowEntries);
    mWide = true;
}

bool zo_CNominalAnalysisEngine::CategoryNameLess(const zan_CString& iA, const zan_CString& iB) {
    return SNameKeyLess()(PrivMakeKey(iA), PrivMakeKey(iB));
}

void zo_CNominalAnalysisEngine::SetCategoryAttribute(const zo_CAttributeReference& iReference) {
    zo_CAttributeReference current;
    GetRoleAttributeRef(0, current);
    if (current == iReference && current.Name() == iReference.Name())
        return;
    SetAttributeRef(iReference, 0);
    PrivClearCategories();
    mResolvedAttribute = nullptr;
    mCategoriesValid = false;
    mSelectionValid = false;
    BroadcastCode(kCategoriesChanged);
}

void zo_CNominalAnalysisEngine::SetAttributes(const std::vector<zo_CAttributeReference>& /*iReferences*/,
                                              const std::vector<bool>& /*iCategorical*/) {}

void zo_CNominalAnalysisEngine::GetRange(int32_t /*iRole*/, double& /*oLow*/, double& /*oHigh*/,
                                         bool& /*oAllWhole*/) {}

bool zo_CNominalAnalysisEngine::IsReady() {
    if (!zo_CAnalysisEngine::IsReady())
        return false;
    zo_CAttributeReference reference;
    GetRoleAttributeRef(0, reference);
    return GetSource()->HasAttribute(reference);
}

void zo_CNominalAnalysisEngine::SetSource(zo_CCaseDataNode* iSource) {
    const bool changed = iSource != GetSource();
    if (changed)
        mResolvedAttribute = nullptr;
    zo_CAnalysisEngine::SetSource(iSource);
    if (changed && GetSource())
        ListenToCaseRuns();
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CNominalAnalysisEngine::Receive(zan_CNotification& ioNotification) {
    if (ReceiveCaseRunsAsOne(ioNotification))
        return;
    const uint32_t code = ioNotification.GetCode();
    if (IsFromRootOnly(ioNotification)) {
        if (code != zan_kNotifierDyingCode && IsWholeColumnChange() && MayChangeCategories(ioNotification))
            PrivMarkStale();
        zo_CAnalysisEngine::Receive(ioNotification);
        return;
    }
    const bool sourceDies = code == zan_kNotifierDyingCode && GetSource() &&
                            ioNotification.GetSender() == static_cast<zan_MNotifier*>(GetSource());
    // The change is noted before it is passed on: a receiver that asks for the categories gets the new ones.
    // A value change of another attribute has nothing to note: told here, the noting's code stays cold.
    if (!sourceDies && (code != zo_kCaseValuesChanged || MayChangeCategories(ioNotification)))
        PrivNoteSourceChange(ioNotification);
    zo_CAnalysisEngine::Receive(ioNotification);
    if (sourceDies) {
        PrivClearCategories();
        PrivMarkStale();
    }
}

void zo_CNominalAnalysisEngine::PrivNoteSourceChange(const zan_CNotification& iNotification) {
    switch (iNotification.GetCode()) {
    case zo_kCaseValuesChanged: {
        if (!MayChangeCategories(iNotification))
            break;
        const auto* change = dynamic_cast<const zo_CCaseDataNotification*>(&iNotification);
        const int32_t caseCount = GetCaseCount();
        if (mCategoriesValid && change && !IsWholeColumnChange() && change->GetFirst() >= 0 &&
            change->GetCount() >= 0 &&
            static_cast<int64_t>(mPending.size()) + change->GetCount() <= PendingLimit(caseCount)) {
            for (int32_t i = 0; i < change->GetCount(); ++i)
                mPending.push_back(change->GetFirst() + i);
        } else {
            PrivMarkStale();
        }
        break;
    }
    case zo_kAttributesReplaced:
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kSourceAttached:
    case zo_kSourceChanged:
    case zo_kSourceRemoved:
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
        PrivMarkStale();
        break;
    case zo_kSelectionChanged: {
        const auto* change = dynamic_cast<const zo_CCaseDataNotification*>(&iNotification);
        if (mSelectionValid && change && change->GetFirst() >= 0 && change->GetCount() >= 0 &&
            static_cast<int64_t>(mPendingSelection.size()) + change->GetCount() <=
                PendingLimit(GetCaseCount())) {
            for (int32_t i = 0; i < change->GetCount(); ++i)
                mPendingSelection.push_back(change->GetFirst() + i);
        } else {
            mSelectionValid = false;
            mPendingSelection.clear();
        }
        break;
    }
    default:
        break;
    }
}

void zo_CNominalAnalysisEngine::DoToEachCategory(zo_UNominal::CDoToEachCategoryFunc& iFunc) {
    PrivUpdate();
    if (mCategories.empty()) {
        iFunc(0, zan_CString(), 0, 0);
        return;
    }
    for (size_t i = 0; i < mCategories.size(); ++i) {
        const CCategory& category = mCategories[i];
        iFunc(static_cast<int32_t>(i), category.mName, category.mCount, category.mSelectedCount);
    }
}

void zo_CNominalAnalysisEngine::DoToEachCase(zo_UNominal::CDoToEachCaseFunc& iFunc) {
    PrivUpdate();
    for (size_t c = 0; c < mCaseCategories.size(); ++c)
        iFunc(static_cast<int32_t>(c), mCaseCategories[c]);
}

int32_t zo_CNominalAnalysisEngine::GetCategoryCount() {
    PrivUpdate();
    return static_cast<int32_t>(mCategories.size());
}

void zo_CNominalAnalysisEngine::GetCategoryName(int32_t iCategory, zan_CString& oName) {
    PrivUpdate();
    if (iCategory >= 0 && iCategory < static_cast<int32_t>(mCategories.size()))
        oName = mCategories[static_cast<size_t>(iCategory)].mName;
}

void zo_CNominalAnalysisEngine::GetCellName(int32_t iCategory, zan_CString& oName) {
    PrivUpdate();
    if (!mCategories.empty())
        GetCategoryName(iCategory, oName);
    else if (iCategory == 0)
        oName.Clear();
}

int32_t zo_CNominalAnalysisEngine::GetCellCount(int32_t iCategory) {
    PrivUpdate();
    if (!mCategories.empty())
        return iCategory >= 0 && iCategory < static_cast<int32_t>(mCategories.size())
                   ? mCategories[static_cast<size_t>(iCategory)].mCount
                   : 0;
    return iCategory == 0 ? static_cast<int32_t>(mCaseCategories.size()) : 0;
}

int32_t zo_CNominalAnalysisEngine::GetCellCaseCount(int32_t iCategory) {
    PrivUpdate();
    if (iCategory >= 0 && iCategory < static_cast<int32_t>(mCategories.size()))
        return mCategories[static_cast<size_t>(iCategory)].mCount;
    return GetCaseCount();
}

int32_t zo_CNominalAnalysisEngine::GetTotalCount() {
    PrivUpdate();
    if (mCategories.empty())
        return static_cast<int32_t>(mCaseCategories.size());
    int32_t total = 0;
    for (const CCategory& category : mCategories)
        total += category.mCount;
    return total;
}

int32_t zo_CNominalAnalysisEngine::GetMaxCategoryCount() {
    PrivUpdate();
    int32_t most = 0;
    for (const CCategory& category : mCategories)
        most = std::max(most, category.mCount);
    return most;
}

int32_t zo_CNominalAnalysisEngine::GetSelectedCount(int32_t iCategory) {
    PrivUpdate();
    if (iCategory >= 0 && iCategory < static_cast<int32_t>(mCategories.size()))
        return mCategories[static_cast<size_t>(iCategory)].mSelectedCount;
    return 0;
}

int32_t zo_CNominalAnalysisEngine::FindCategoryIndex(const zan_CString& iName) {
    if (iName.IsEmpty())
        return -1;
    int32_t found = -1;
    CCategoryNameEqualsFunc test(iName, found);
    return TestEachCategory(test) >= 0 ? found : -1;
}

int32_t zo_CNominalAnalysisEngine::GetCaseCategory(int32_t iCase) {
    PrivUpdate();
    if (mCaseCategories.empty())
        return 0;
    if (iCase < 0 || iCase >= static_cast<int32_t>(mCaseCategories.size()))
        return -1;
    return mCaseCategories[static_cast<size_t>(iCase)];
}

int32_t zo_CNominalAnalysisEngine::GetCategoryCase(int32_t iCategory, int32_t iPosition) const {
    if (iCategory < 0 || iCategory >= static_cast<int32_t>(mCategories.size()))
        return -1;
    // Filing the lists on their first reading changes no answer.
    const_cast<zo_CNominalAnalysisEngine*>(this)->PrivFileCategoryCases();
    const auto& cases = mCategories[static_cast<size_t>(iCategory)].mCases;
    if (iPosition < 0 || iPosition >= static_cast<int32_t>(cases.size()))
        return -1;
    return cases[static_cast<size_t>(iPosition)];
}

double zo_CNominalAnalysisEngine::GetChiSquare(const std::vector<double>* iProportions) {
    PrivUpdate();
    const size_t k = mCategories.size();
    if (k < 2 || (iProportions && iProportions->size() < k))
        return zo_UAnalysis::kMissing;
    const double n = GetTotalCount();
    double sum = 0.0;
    for (size_t i = 0; i < k; ++i) {
        const double expected = iProportions ? n * (*iProportions)[i] : n / static_cast<double>(k);
        const double d = mCategories[i].mCount - expected;
        sum += d * d / expected;
    }
    return sum;
}

int32_t zo_CNominalAnalysisEngine::TestEachCategory(zo_UNominal::CTestCategoryFunc& iFunc) {
    PrivUpdate();
    if (mCategories.empty())
        return iFunc(0, zan_CString(), 0, 0) ? 0 : -1;
    for (size_t i = 0; i < mCategories.size(); ++i) {
        const CCategory& category = mCategories[i];
        if (iFunc(static_cast<int32_t>(i), category.mName, category.mCount, category.mSelectedCount))
            return static_cast<int32_t>(i);
    }
    return -1;
}

void zo_CNominalAnalysisEngine::SelectCategory(int32_t iCategory, bool iExclusive, bool iToggle) {
    PrivUpdate();
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return;
    zan_CNotifierBracketGuard bracket(source);
    if (iExclusive)
        source->ClearSelection();
    const zan_CRunSet* current = source->GetSelection();
    zan_CRunSet selection = current ? *current : zan_CRunSet();
    if (iCategory >= 0 && iCategory < static_cast<int32_t>(mCategories.size())) {
        PrivFileCategoryCases();
        for (int32_t c : mCategories[static_cast<size_t>(iCategory)].mCases) {
            if (iToggle)
                selection.Toggle(c);
            else
                selection.Add(c);
        }
    }
    source->SetSelection(selection);
}

std::unique_ptr<zo_CNominalCellNode> zo_CNominalAnalysisEngine::NewCellNode() {
    return std::make_unique<zo_CNominalCellNode>(*this);
}

std::unique_ptr<zo_CCaseIterator>
zo_CNominalAnalysisEngine::NewCategoryCaseIterator(int32_t /*iCategory*/,
                                                   const zo_CAttributeReference& /*iReference*/) {
    return nullptr;
}

int32_t zo_CNominalAnalysisEngine::CountCategoryValues(int32_t /*iCategory*/,
                                                       const zo_CAttributeReference& /*iReference*/) {
    return 0;
}

void zo_CNominalAnalysisEngine::PrivMarkStale() {
    mResolvedAttribute = nullptr;
    mCategoriesValid = false;
    mSelectionValid = false;
    mPending.clear();
    mPendingSelection.clear();
}

[[gnu::hot]] bool
zo_CNominalAnalysisEngine::MayChangeCategories(const zan_CNotification& iNotification) const {
    const auto* change = zo_CCaseDataNotification::From(iNotification);
    // Cases still to read may be of a formula given since the attribute was last resolved.
    if (!change || !change->NamesChangedAttributes() || !mResolvedAttribute || mResolvedByFormula ||
        !mPending.empty())
        return true;
    // The attribute resolved is compared by address and name only: it may have gone since.
    for (int32_t i = 0; i < 2; ++i) {
        const zo_CAttribute* changed = change->GetChangedAttribute(i);
        if (changed && (changed == mResolvedAttribute || zan_EqualNoCase(changed->Name(), mResolvedName)))
            return true;
    }
    return false;
}

void zo_CNominalAnalysisEngine::PrivUpdate() {
    if (mCategoriesValid && mSelectionValid && mPending.empty() && mPendingSelection.empty())
        return;
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return;
    // Only the selection changed: the attribute last resolved stands (a change of attributes or of the
    // source marks the categories stale), and only the selected counts are made again.
    if (mCategoriesValid && mPending.empty() && mResolvedAttribute) {
        if (!mSelectionValid || !PrivCountSelectedOf(mPendingSelection))
            PrivCountSelected();
        mPendingSelection.clear();
        mSelectionValid = true;
        return;
    }
    zo_CAttributeReference current;
    GetRoleAttributeRef(0, current);
    zo_CAttributeReference reference;
    mResolvedAttribute = nullptr;
    if (!ResolveCopy(current, reference)) {
        const bool hadCases = !mCaseCategories.empty() || !mCategories.empty();
        PrivClearCategories();
        mCategoriesValid = true;
        mSelectionValid = true;
        SetAttributeRef(reference, 0);
        if (hadCases) {
            ++mRevision;
            mLastMoveBase = UINT64_MAX;
        }
        return;
    }
    SetAttributeRef(reference, 0);
    mResolvedAttribute = reference.GetAttribute();
    if (mResolvedAttribute) {
        const zo_MFormula* formula = mResolvedAttribute->GetFormula();
        mResolvedByFormula = formula && !formula->IsEmpty();
        mResolvedName = mResolvedAttribute->Name();
    }
    bool changed = false;
    if (!mCategoriesValid) {
        PrivComputeCategories(reference, changed);
    } else if (!mPending.empty()) {
        if (!PrivApplyPending(reference, changed))
            PrivComputeCategories(reference, changed);
    }
    mPending.clear();
    if (!mSelectionValid || !PrivCountSelectedOf(mPendingSelection))
        PrivCountSelected();
    mPendingSelection.clear();
    mCategoriesValid = true;
    mSelectionValid = true;
    if (changed)
        BroadcastCode(kCategoriesChanged);
}

void zo_CNominalAnalysisEngine::PrivClearCategories() {
    mCategories.clear();
    mCasesFiled = true;
    mCaseCategories.clear();
    mCaseSelected.clear();
    mAnyCaseSelected = false;
    mPendingSelection.clear();
    mKeyIndex.clear();
    mPending.clear();
}

void zo_CNominalAnalysisEngine::PrivCaseName(const zo_CAttributeReference& iReference, int32_t iCase,
                                             zan_CString& oName) {
    zo_CAttributeValue value;
    GetSource()->GetCaseValue(iCase, iReference, value);
    if (value.IsString())
        value.GetText(oName);
    else
        zo_ValueToTextDefault(value, oName);
}

void zo_CNominalAnalysisEngine::PrivCollectCategories(
    const zo_CAttributeReference& iReference, std::map<SNameKey, CCategoryTally, SNameKeyLess>& ioTally) {
    zo_CCaseDataNode* source = GetSource();
    const int32_t caseCount = std::max(0, source->GetCaseCount());
    const zan_CRunSet* selection = source->GetSelection();
    const bool anySelected = selection && !selection->IsEmpty();
    // Without a selection there are no flags to keep.
    if (anySelected)
        mCaseSelected.assign(static_cast<size_t>(caseCount), 0);
    else
        mCaseSelected.clear();
    mAnyCaseSelected = false;
    std::unique_ptr<zo_CCaseIterator> iterator = source->NewValueIterator(iReference);
    if (!iterator) {
        mCaseCategories.Assign(static_cast<size_t>(caseCount), -1);
        return;
    }
    int32_t next = 0;
    // Each distinct number and each distinct text is named and looked up in the tally once.
    CNumberFirsts numbers;
    std::unordered_map<std::string, int32_t, SStringHash, std::equal_to<>> texts;
    std::vector<CCategoryTally*> byFirst;
    // The counts by first index, kept apart from the tally so that a case adds to a plain array.
    std::vector<int32_t> counts;
    std::vector<int32_t> selectedCounts;
    zan_CString name;
    zo_CAttributeValue value;
    // Named at case iCase; the cases come in ascending order, so a name's first case is where it is met.
    auto tally = [&](const zan_CString& iName, int32_t iCase) -> int32_t {
        if (iName.IsEmpty())
            return -1;
        auto [at, inserted] = ioTally.try_emplace(PrivMakeKey(iName));
        if (inserted) {
            at->second.mFirstIndex = next++;
            at->second.mFirstCase = iCase;
            byFirst.push_back(&at->second);
            counts.push_back(0);
            selectedCounts.push_back(0);
        }
        return at->second.mFirstIndex;
    };
    // The counts of a case whose category is written.
    const auto count = [&](int32_t iCase, int32_t iFirst) {
        if (iFirst >= 0)
            ++counts[static_cast<size_t>(iFirst)];
        if (anySelected && selection->Contains(iCase)) {
            mCaseSelected[static_cast<size_t>(iCase)] = 1;
            PrivNoteFlags(static_cast<size_t>(iCase), static_cast<size_t>(iCase) + 1);
            if (iFirst >= 0)
                ++selectedCounts[static_cast<size_t>(iFirst)];
        }
    };
    const auto finish = [&] {
        for (size_t i = 0; i < byFirst.size(); ++i) {
            byFirst[i]->mCount += counts[i];
            byFirst[i]->mSelectedCount += selectedCounts[i];
        }
    };
    // Over a packed view every case is a number or empty, never a text, and step p stands on case p: the
    // categories are written once each, in case order, without a first writing of the table.
    int64_t packedCount = 0;
    uint64_t emptyBits = 0;
    if (const double* packed = iterator->GetPackedDoubles(packedCount, emptyBits)) {
        // Every entry is written below, in case order, in bytes unless the last table needed more.
        mCaseCategories.Reset(static_cast<size_t>(caseCount), mCaseCategories.IsWide());
        // The iterator is brought to a case only to name a number met there first.
        const auto n = static_cast<int32_t>(std::min<int64_t>(packedCount, caseCount));
        int32_t at = 0;
        iterator->First();
        const auto nameAt = [&](int32_t iCase) {
            for (; at < iCase; ++at)
                iterator->Next();
            iterator->GetValue(value);
            zo_ValueToTextDefault(value, name);
            return tally(name, iCase);
        };
        // The whole numbers 0 .. kSmall - 1, the usual codes of a category column, have slots of their own;
        // a number's bits always lead to the same kind of slot.
        constexpr int32_t kSmall = 1024;
        constexpr uint64_t kSmallBits = std::bit_cast<uint64_t>(static_cast<double>(kSmall));
        std::vector<int32_t> small(kSmall, CNumberFirsts::kUnseen);
        // The bits of each of those numbers: a number below kSmall is one of them exactly when its bits are.
        static constexpr std::array<uint64_t, kSmall> kWholeBits = [] {
            std::array<uint64_t, kSmall> bits{};
            for (int32_t k = 0; k < kSmall; ++k)
                bits[static_cast<size_t>(k)] = std::bit_cast<uint64_t>(static_cast<double>(k));
            return bits;
        }();
        // The small whole numbers among the first cases are tallied first, in order of value: the categories
        // of such codes then usually take their places without being renumbered after the walk. They are
        // named in case order by an iterator of their own.
        {
            std::vector<int32_t> firstAt(kSmall, -1);
            std::vector<int32_t> met;
            for (int32_t c = 0; c < std::min(n, 4096); ++c) {
                const uint64_t bits = std::bit_cast<uint64_t>(packed[c]);
                if (bits >= kSmallBits)
                    continue;
                const double number = std::bit_cast<double>(bits);
                const auto k = static_cast<int32_t>(number);
                if (static_cast<double>(k) != number || firstAt[static_cast<size_t>(k)] >= 0)
                    continue;
                firstAt[static_cast<size_t>(k)] = c;
                met.push_back(k);
            }
            std::unique_ptr<zo_CCaseIterator> looking =
                met.empty() ? nullptr : source->NewValueIterator(iReference);
            if (looking) {
                std::vector<std::pair<int32_t, zan_CString>> named;
                int32_t lookingAt = 0;
                looking->First();
                for (const int32_t k : met) {
                    for (; lookingAt < firstAt[static_cast<size_t>(k)]; ++lookingAt)
                        looking->Next();
                    looking->GetValue(value);
                    zo_ValueToTextDefault(value, name);
                    named.emplace_back(k, name);
                }
                std::sort(named.begin(), named.end(),
                          [](const auto& iA, const auto& iB) { return iA.first < iB.first; });
                for (const auto& [k, text] : named)
                    small[static_cast<size_t>(k)] = tally(text, firstAt[static_cast<size_t>(k)]);
            }
        }
        // Walks the cases from iFrom on; in bytes it stops, answering the case, at the first category a
        // byte does not hold. Past the walk -1.
        const auto walk = [&](auto* iCategories, int32_t iFrom) -> int32_t {
            using TEntry = std::remove_pointer_t<decltype(iCategories)>;
            constexpr int32_t kMost = std::is_same_v<TEntry, int8_t> ? CCaseTable::kNarrowMost
                                                                     : std::numeric_limits<int32_t>::max();
            for (int32_t c = iFrom; c < n; ++c) {
                // Without a selection, the run of cases from c on whose numbers are small ones already met.
                if (!anySelected) {
                    // Locals, which a store of a byte cannot change; the walk goes by pointers.
                    const int32_t* const smallFirst = small.data();
                    const uint64_t* const wholeBits = kWholeBits.data();
                    int32_t* const tallies = counts.data();
                    const double* at = packed + c;
                    const double* const end = packed + n;
                    TEntry* out = iCategories + c;
                    for (; at != end; ++at, ++out) {
                        // Bits below those of kSmall are exactly the numbers from +0 up to it: never a
                        // negative number, -0 or a NaN; among those a whole number has the bits of its
                        // conversion.
                        const double number = *at;
                        const uint64_t bits = std::bit_cast<uint64_t>(number);
                        if (bits >= kSmallBits)
                            break;
                        const auto k = static_cast<size_t>(static_cast<int32_t>(number));
                        const int32_t first = smallFirst[k];
                        if (bits != wholeBits[k] ||
                            static_cast<uint32_t>(first) > static_cast<uint32_t>(kMost))
                            break;
                        *out = static_cast<TEntry>(first);
                        ++tallies[first];
                    }
                    c = static_cast<int32_t>(at - packed);
                    if (c == n)
                        break;
                }
                const double number = packed[c];
                const uint64_t bits = std::bit_cast<uint64_t>(number);
                int32_t first = -1;
                if (number >= 0.0 && number < kSmall &&
                    std::bit_cast<uint64_t>(static_cast<double>(static_cast<int32_t>(number))) == bits) {
                    int32_t& known = small[static_cast<size_t>(static_cast<int32_t>(number))];
                    if (known == CNumberFirsts::kUnseen)
                        known = nameAt(c);
                    first = known;
                } else if (bits != emptyBits) {
                    int32_t& known = numbers.Slot(bits);
                    if (known == CNumberFirsts::kUnseen)
                        known = nameAt(c);
                    first = known;
                }
                if (first > kMost)
                    return c;
                iCategories[c] = static_cast<TEntry>(first);
                count(c, first);
            }
            std::fill(iCategories + n, iCategories + caseCount, TEntry{-1});
            return -1;
        };
        const int32_t stop = mCaseCategories.Visit([&](auto* iCategories) { return walk(iCategories, 0); });
        if (stop >= 0) {
            mCaseCategories.Widen(static_cast<size_t>(stop));
            (void)mCaseCategories.Visit([&](auto* iCategories) { return walk(iCategories, stop); });
        }
        finish();
        return;
    }
    mCaseCategories.Assign(static_cast<size_t>(caseCount), -1);
    const auto record = [&](int32_t iCase, int32_t iFirst) {
        mCaseCategories.Set(static_cast<size_t>(iCase), iFirst);
        count(iCase, iFirst);
    };
    bool ascending = true;
    int32_t last = -1;
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
        const int32_t c = iterator->GetIndex();
        if (c < 0 || c >= caseCount)
            continue;
        ascending = ascending && c > last;
        last = c;
        int32_t first = -1;
        if (iterator->IsEmpty()) {
            first = -1;
        } else if (iterator->IsString()) {
            iterator->GetText(name);
            const std::string_view text = name.View();
            auto found = texts.find(text);
            if (found == texts.end())
                found = texts.emplace(std::string(text), tally(name, c)).first;
            first = found->second;
        } else if (iterator->IsNumber()) {
            int32_t& known = numbers.Slot(std::bit_cast<uint64_t>(iterator->GetDouble()));
            if (known == CNumberFirsts::kUnseen) {
                iterator->GetValue(value);
                zo_ValueToTextDefault(value, name);
                known = tally(name, c);
            }
            first = known;
        } else {
            iterator->GetValue(value);
            zo_ValueToTextDefault(value, name);
            first = tally(name, c);
        }
        record(c, first);
    }
    // Out of case order a name's first case is found by the renumbering instead.
    if (!ascending)
        for (auto& [key, entry] : ioTally)
            entry.mFirstCase = -2;
    finish();
}

void zo_CNominalAnalysisEngine::PrivComputeCategories(const zo_CAttributeReference& iReference,
                                                      bool& oChanged) {
    std::vector<zan_CString> previous;
    previous.reserve(mCategories.size());
    for (const CCategory& category : mCategories)
        previous.push_back(category.mName);
    PrivClearCategories();
    std::map<SNameKey, CCategoryTally, SNameKeyLess> tally;
    PrivCollectCategories(iReference, tally);
    // renumber[first + 1] is the category of first-met index first; place 0 keeps -1 (no category).
    std::vector<int32_t> renumber(tally.size() + 1, -1);
    mCategories.reserve(tally.size());
    int32_t position = 0;
    bool identity = true;
    bool firstCasesKnown = true;
    for (const auto& [key, entry] : tally) {
        CCategory category;
        category.mName = key.mName;
        category.mCount = entry.mCount;
        category.mSelectedCount = entry.mSelectedCount;
        category.mFirstCase = entry.mFirstCase;
        firstCasesKnown = firstCasesKnown && entry.mFirstCase != -2;
        mCategories.push_back(std::move(category));
        renumber[static_cast<size_t>(entry.mFirstIndex) + 1] = position;
        identity = identity && entry.mFirstIndex == position;
        mKeyIndex.emplace_hint(mKeyIndex.end(), key, position);
        ++position;
    }
    // Each case takes its category's place in order (a byte holds every place when it held every first
    // index); the lists of cases wait for their first reading.
    const size_t n = mCaseCategories.size();
    mCaseCategories.Visit([&](auto* iCategoryOf) {
        using TEntry = std::remove_pointer_t<decltype(iCategoryOf)>;
        if (!identity) {
            const int32_t* to = renumber.data() + 1;
            for (size_t c = 0; c < n; ++c)
                iCategoryOf[c] = static_cast<TEntry>(to[iCategoryOf[c]]);
        }
        if (!firstCasesKnown) {
            std::vector<int32_t> firstCases(mCategories.size(), -1);
            for (size_t c = n; c-- > 0;)
                if (const int32_t category = iCategoryOf[c]; category >= 0)
                    firstCases[static_cast<size_t>(category)] = static_cast<int32_t>(c);
            for (size_t i = 0; i < mCategories.size(); ++i)
                mCategories[i].mFirstCase = firstCases[i];
        }
    });
    mCasesFiled = mCategories.empty();
    bool changed = previous.size() != mCategories.size();
    for (size_t i = 0; !changed && i < previous.size(); ++i)
        changed = !(previous[i] == mCategories[i].mName);
    oChanged = oChanged || changed;
    mSelectionValid = true;
    ++mRevision;
    mLastMoveBase = UINT64_MAX;
    mLastMoved.clear();
}

bool zo_CNominalAnalysisEngine::PrivApplyPending(const zo_CAttributeReference& iReference, bool& oChanged) {
    zo_CCaseDataNode* source = GetSource();
    if (static_cast<int32_t>(mCaseCategories.size()) != source->GetCaseCount())
        return false;
    std::sort(mPending.begin(), mPending.end());
    mPending.erase(std::unique(mPending.begin(), mPending.end()), mPending.end());
    // First decide every case's category, so that nothing changes when a rebuild is needed after all.
    std::vector<std::pair<int32_t, zan_CString>> moves;
    std::vector<int32_t> targets;
    // The counts as the moves so far leave them, made once a case moves.
    std::vector<int32_t> remaining;
    zan_CString name;
    for (int32_t c : mPending) {
        if (c < 0 || c >= static_cast<int32_t>(mCaseCategories.size()))
            continue;
        PrivCaseName(iReference, c, name);
        const int32_t from = mCaseCategories[static_cast<size_t>(c)];
        int32_t target = -1;
        // A category's name is of its own key: a case still written as it is stays without a search.
        if (!name.IsEmpty() && from >= 0 && static_cast<size_t>(from) < mCategories.size() &&
            name == mCategories[static_cast<size_t>(from)].mName) {
            target = from;
        } else if (!name.IsEmpty()) {
            const auto found = mKeyIndex.find(PrivMakeKey(name));
            if (found == mKeyIndex.end())
                return false;
            target = found->second;
        }
        if (from != target) {
            if (remaining.empty()) {
                remaining.resize(mCategories.size());
                for (size_t i = 0; i < mCategories.size(); ++i)
                    remaining[i] = mCategories[i].mCount;
            }
            if (from >= 0 && --remaining[static_cast<size_t>(from)] == 0)
                return false;
            if (target >= 0)
                ++remaining[static_cast<size_t>(target)];
        }
        moves.emplace_back(c, name);
        targets.push_back(target);
    }
    std::vector<int32_t> moved;
    std::vector<size_t> renamed;
    for (size_t m = 0; m < moves.size(); ++m) {
        const int32_t c = moves[m].first;
        const int32_t target = targets[m];
        const int32_t from = mCaseCategories[static_cast<size_t>(c)];
        // The counts hold the state last counted; a change of it is counted with the selection.
        const bool selected =
            c < static_cast<int32_t>(mCaseSelected.size()) && mCaseSelected[static_cast<size_t>(c)];
        if (from != target) {
            // Lists of cases not filed yet are left to be filed from the table.
            if (from >= 0) {
                CCategory& old = mCategories[static_cast<size_t>(from)];
                bool wasFirst = false;
                if (!mCasesFiled) {
                    wasFirst = old.mFirstCase == c;
                    --old.mCount;
                    old.mSelectedCount -= selected ? 1 : 0;
                    if (wasFirst) {
                        old.mFirstCase = -1;
                        for (size_t k = static_cast<size_t>(c) + 1; k < mCaseCategories.size(); ++k)
                            if (mCaseCategories[k] == from) {
                                old.mFirstCase = static_cast<int32_t>(k);
                                break;
                            }
                    }
                } else if (const auto at = std::lower_bound(old.mCases.begin(), old.mCases.end(), c);
                           at != old.mCases.end() && *at == c) {
                    wasFirst = at == old.mCases.begin();
                    old.mCases.erase(at);
                    old.mFirstCase = old.mCases.empty() ? -1 : old.mCases.front();
                    --old.mCount;
                    old.mSelectedCount -= selected ? 1 : 0;
                }
                if (wasFirst)
                    renamed.push_back(static_cast<size_t>(from));
            }
            if (target >= 0) {
                CCategory& now = mCategories[static_cast<size_t>(target)];
                if (mCasesFiled)
                    now.mCases.insert(std::lower_bound(now.mCases.begin(), now.mCases.end(), c), c);
                if (now.mFirstCase < 0 || c < now.mFirstCase)
                    now.mFirstCase = c;
                ++now.mCount;
                now.mSelectedCount += selected ? 1 : 0;
            }
            mCaseCategories.Set(static_cast<size_t>(c), target);
            moved.push_back(c);
        }
        // Only the case a category is named after can change its name.
        if (target < 0)
            continue;
        if (mCategories[static_cast<size_t>(target)].mFirstCase == c)
            renamed.push_back(static_cast<size_t>(target));
    }
    // A category is named as its first case writes it.
    std::sort(renamed.begin(), renamed.end());
    renamed.erase(std::unique(renamed.begin(), renamed.end()), renamed.end());
    for (size_t g : renamed) {
        CCategory& category = mCategories[g];
        if (category.mFirstCase < 0)
            continue;
        // A changed case's name was read above (the moves ascend by case).
        const auto read = std::lower_bound(
            moves.begin(), moves.end(), category.mFirstCase,
            [](const std::pair<int32_t, zan_CString>& iMove, int32_t iCase) { return iMove.first < iCase; });
        if (read != moves.end() && read->first == category.mFirstCase)
            name = read->second;
        else
            PrivCaseName(iReference, category.mFirstCase, name);
        if (!(name == category.mName)) {
            category.mName = name;
            oChanged = true;
        }
    }
    if (!moved.empty()) {
        mLastMoveBase = mRevision;
        ++mRevision;
        mLastMoved = std::move(moved);
    }
    return true;
}

void zo_CNominalAnalysisEngine::PrivFileCategoryCases() {
    if (mCasesFiled)
        return;
    // Counted from the table itself, then filed in case order into the room counted.
    const auto n = static_cast<int32_t>(mCaseCategories.size());
    const auto categories = static_cast<uint32_t>(mCategories.size());
    std::as_const(mCaseCategories).Visit([&](const auto* iCategoryOf) {
        std::vector<int32_t> counts(mCategories.size(), 0);
        for (int32_t c = 0; c < n; ++c)
            if (const auto category = static_cast<uint32_t>(iCategoryOf[c]); category < categories)
                ++counts[category];
        std::vector<int32_t*> out(mCategories.size());
        for (size_t i = 0; i < mCategories.size(); ++i) {
            mCategories[i].mCases.resize(static_cast<size_t>(counts[i]));
            out[i] = mCategories[i].mCases.data();
        }
        int32_t** into = out.data();
        for (int32_t c = 0; c < n; ++c)
            if (const auto category = static_cast<uint32_t>(iCategoryOf[c]); category < categories)
                *into[category]++ = c;
    });
    mCasesFiled = true;
}

void zo_CNominalAnalysisEngine::PrivCountSelected() {
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source ? source->GetSelection() : nullptr;
    const size_t n = mCaseCategories.size();
    for (CCategory& category : mCategories)
        category.mSelectedCount = 0;
    // Without a selection there are no flags to keep; else only the flags within the bounds of those set
    // since the last clearing need clearing.
    if (!selection || selection->IsEmpty()) {
        mCaseSelected.clear();
        mAnyCaseSelected = false;
        return;
    }
    if (mCaseSelected.size() != n)
        mCaseSelected.assign(n, 0);
    else if (mAnyCaseSelected)
        std::fill(mCaseSelected.begin() + static_cast<std::ptrdiff_t>(mFlagLow),
                  mCaseSelected.begin() + static_cast<std::ptrdiff_t>(mFlagHigh), uint8_t{0});
    mAnyCaseSelected = false;
    // The selected cases run by run, each flagged and counted in its category.
    zan_CRunSetRunIterator runs(*selection);
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next()) {
        const auto first = static_cast<size_t>(std::clamp<int64_t>(run.mFirst, 0, static_cast<int64_t>(n)));
        const auto end = static_cast<size_t>(std::clamp<int64_t>(
            int64_t{run.mFirst} + run.mCount, static_cast<int64_t>(first), static_cast<int64_t>(n)));
        if (first == end)
            continue;
        std::fill(mCaseSelected.begin() + static_cast<std::ptrdiff_t>(first),
                  mCaseSelected.begin() + static_cast<std::ptrdiff_t>(end), uint8_t{1});
        PrivNoteFlags(first, end);
        for (size_t c = first; c < end; ++c)
            if (const int32_t category = mCaseCategories[c]; category >= 0)
                ++mCategories[static_cast<size_t>(category)].mSelectedCount;
    }
}

void zo_CNominalAnalysisEngine::PrivNoteFlags(size_t iLow, size_t iHigh) {
    mFlagLow = mAnyCaseSelected ? std::min(mFlagLow, iLow) : iLow;
    mFlagHigh = mAnyCaseSelected ? std::max(mFlagHigh, iHigh) : iHigh;
    mAnyCaseSelected = true;
}

bool zo_CNominalAnalysisEngine::PrivCountSelectedOf(const std::vector<int32_t>& iCases) {
    if (mCaseSelected.size() != mCaseCategories.size())
        return false;
    zo_CCaseDataNode* source = GetSource();
    const zan_CRunSet* selection = source ? source->GetSelection() : nullptr;
    for (int32_t c : iCases) {
        if (c < 0 || c >= static_cast<int32_t>(mCaseSelected.size()))
            return false;
        const uint8_t now = selection && selection->Contains(c) ? 1 : 0;
        uint8_t& was = mCaseSelected[static_cast<size_t>(c)];
        if (now == was)
            continue;
        was = now;
        if (now)
            PrivNoteFlags(static_cast<size_t>(c), static_cast<size_t>(c) + 1);
        const int32_t category = mCaseCategories[static_cast<size_t>(c)];
        if (category >= 0)
            mCategories[static_cast<size_t>(category)].mSelectedCount += now ? 1 : -1;
    }
    return true;
}
