// The registry of a collection's formula attributes.
#include "zo_CAttrFormulaRegistry.h"

#include "zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseRunsNotification.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"
#include "app/data/zo_CThing.h"
#include "zo_CThingAttribute.h"
#include "app/data/zo_CThingNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>
#include <utility>

// Keeps track of the attributes that have formulas, grouped by owner, and marks their stored
// results stale when something they may read changes. Notifications from the collection, its
// attribute list and formula namespaces all arrive in ReceiveNotification, which picks between
// marking everything, marking the rows of a range, or working out which columns are stale as a
// whole because of aggregates. Nothing is calculated here; columns are just invalidated. Formula
// changes are also announced as changed values, held back while a bracket is open, and mAnnouncing
// keeps the registry from reacting to its own announcement.
zo_CAttrFormulaRegistry::zo_CAttrFormulaRegistry(int32_t iDocumentKey, zo_CCaseDataNode* iCollection,
                                                 zan_MNotifier* iOwnAttributes)
    : mDocumentKey(iDocumentKey), mCollection(iCollection), mOwnAttributes(iOwnAttributes) {
    if (mCollection) {
        for (uint32_t code :
             {zan_kBracketEndCode, zo_kAttributeFormulaChanged, zo_kCasesInserted, zo_kCasesRemoved,
              zo_kCaseRunsInserted, zo_kCaseRunsRemoved, zo_kCaseValuesChanged})
            ListenTo(mCollection, code);
    }
    if (mOwnAttributes) {
        ListenTo(mOwnAttributes, zan_kBracketEndCode);
        ListenTo(mOwnAttributes, zo_kThingValueChanged);
    }
}

zo_CAttrFormulaRegistry::~zo_CAttrFormulaRegistry() {
    // Columns copied into bags of cases may outlive their collection: none keeps a pointer to this.
    for (auto& entry : mEntries) {
        if (zo_CCaseAttribute* column = entry.second.mAttribute->AsCaseAttribute())
            column->ForgetFormulaRegistry(this);
        else if (zo_CThingAttribute* thing = entry.second.mAttribute->AsThingAttribute())
            thing->ForgetFormulaRegistry(this);
    }
}

// Ignores null, attributes without a formula or with an empty one, and those already registered,
// so calling it twice adds no second entry.
void zo_CAttrFormulaRegistry::Register(zo_CAttribute* iAttribute) {
    zo_MFormula* formula = iAttribute ? iAttribute->GetFormula() : nullptr;
    if (!formula || formula->IsEmpty() || IsRegistered(iAttribute))
        return;
    // Whether the formula aggregates is asked once and kept in the entry; the notification code
    // relies on that stored answer.
    const bool aggregate = formula->HasAggregate();
    mEntries.emplace(iAttribute->GetOwner(), SEntry{iAttribute, aggregate});
    // A thing's namespace is heard by its thing, which announces the change as 'Tvch'.
    if (!iAttribute->AsThingAttribute())
        if (zo_MNamespace* ns = formula->GetNamespace())
            if (zan_MNotifier* notifier = ns->AsNotifier())
                ListenTo(notifier, zo_kNamespaceDataChanged);
    mAnyAggregate = mAnyAggregate || aggregate;
}

void zo_CAttrFormulaRegistry::Unregister(zo_CAttribute* iAttribute) {
    if (!iAttribute)
        return;
    // One owner can have several formula attributes, so the key just narrows the search and the
    // pointer decides.
    auto [first, last] = mEntries.equal_range(iAttribute->GetOwner());
    for (auto it = first; it != last; ++it) {
        if (it->second.mAttribute != iAttribute)
            continue;
        if (zo_MFormula* formula = iAttribute->GetFormula())
            if (zo_MNamespace* ns = formula->GetNamespace())
                if (zan_MNotifier* notifier = ns->AsNotifier())
                    StopListeningToAll(notifier);
        mEntries.erase(it);
        // Removing an entry can turn the flag off but not on, so the remaining entries are
        // searched only if it was set.
        if (mAnyAggregate) {
            mAnyAggregate = false;
            for (const auto& entry : mEntries)
                if (entry.second.mHasAggregate) {
                    mAnyAggregate = true;
                    break;
                }
        }
        return;
    }
}

bool zo_CAttrFormulaRegistry::IsRegistered(const zo_CAttribute* iAttribute) const {
    if (!iAttribute)
        return false;
    auto [first, last] = mEntries.equal_range(iAttribute->GetOwner());
    for (auto it = first; it != last; ++it)
        if (it->second.mAttribute == iAttribute)
            return true;
    return false;
}

void zo_CAttrFormulaRegistry::RecomputeAll() {
    for (auto& [owner, entry] : mEntries) {
        if (zo_MFormula* formula = entry.mAttribute->GetFormula())
            formula->InvalidateCachedResults();
        // Thing attributes compute their value each time it is read.
        if (zo_CCaseAttribute* column = entry.mAttribute->AsCaseAttribute())
            column->InvalidateAllCases();
    }
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CAttrFormulaRegistry::RecomputeRange(int32_t iFirst, int32_t iCount) {
    // Marks single rows stale. Formula caches are dropped for all entries first, whichever holder
    // they belong to, since a cached result could otherwise feed the old value back.
    if (!mCollection || mEntries.empty())
        return;
    for (auto& [owner, entry] : mEntries)
        if (zo_MFormula* formula = entry.mAttribute->GetFormula())
            formula->InvalidateCachedResults();
    for (int32_t i = 0; i < iCount; ++i) {
        zo_SCaseLocation location;
        // Each case is located separately because neighbours in the collection may lie in
        // different holders; the location gives the holder and the row within it. A case without a
        // holder is skipped.
        mCollection->GetHolderLocation(iFirst + i, location);
        if (!location.node)
            continue;
        // Entries are keyed by the address of the owner base, so the node pointer must be
        // converted to that type before the lookup.
        auto [first, last] = mEntries.equal_range(static_cast<const zo_MAttributeOwner*>(location.node));
        for (auto it = first; it != last; ++it)
            if (zo_CCaseAttribute* column = it->second.mAttribute->AsCaseAttribute())
                column->InvalidateCases(location.index, 1);
    }
}

void zo_CAttrFormulaRegistry::PrivRecomputeAfterChange(const std::vector<zan_CString>& iChanged, int32_t iFirst,
                                                       int32_t iCount) {
    // The vectors below are indexed by position in mEntries. Both walks over the map must
    // therefore visit the same entries in the same order, and nothing may be registered or removed
    // in between.
    const std::size_t n = mEntries.size();
    std::vector<zan_CString> names(n);
    std::vector<std::vector<zo_MFormula::SNameRead>> reads(n);
    std::vector<bool> known(n, false);
    std::vector<bool> aggregate(n, false);
    std::size_t k = 0;
    for (auto& [owner, entry] : mEntries) {
        names[k] = entry.mAttribute->Name();
        zo_MFormula* formula = entry.mAttribute->GetFormula();
        // False when there is no formula or it cannot tell which names it reads. Such an entry is
        // later assumed to be affected by any named change.
        known[k] = formula && formula->GetNamesRead(reads[k]);
        aggregate[k] = entry.mHasAggregate;
        ++k;
    }
    auto isIn = [](const zan_CString& iName, const std::vector<zan_CString>& iNames) {
        return std::any_of(iNames.begin(), iNames.end(),
                           [&](const zan_CString& name) { return zan_EqualNoCase(name, iName); });
    };
    // The values that may change: the changed attributes, then every formula reading one of them.
    std::vector<bool> whole(n, false);
    // Without names, as after an insertion or removal, each entry marked as an aggregate is stale
    // as a whole.
    if (iChanged.empty()) {
        whole = aggregate;
    } else {
        std::vector<zan_CString> changed = iChanged;
        std::vector<bool> touched(n, false);
        // Entries are in no dependency order, so passes repeat until one adds nothing. With "a"
        // changed and entries c = b + 1, b = a * 2 in that order, the first pass touches b, the
        // second c, and the third ends the loop. Entries are never untouched again, so even
        // circular formulas terminate.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < n; ++i) {
                if (touched[i])
                    continue;
                touched[i] = !known[i] || std::any_of(reads[i].begin(), reads[i].end(), [&](const auto& read) {
                                 return isIn(read.mName, changed);
                             });
                if (touched[i]) {
                    changed.push_back(names[i]);
                    grew = true;
                }
            }
        }
        // Wholly stale: an aggregate over a changed value, or a read of a wholly stale formula.
        std::vector<zan_CString> wholeNames;
        // Needs the finished list of changed names, so that an aggregate over a derived value is
        // found too. If "a" changes, m = mean(a) is wholly stale, and so is d = a - m because it
        // reads m, while e = a + 1 needs just the edited rows.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < n; ++i) {
                if (whole[i])
                    continue;
                // With unknown reads, the stored aggregate flag decides alone.
                whole[i] = known[i] ? std::any_of(reads[i].begin(), reads[i].end(),
                                                  [&](const auto& read) {
                                                      return (read.mInAggregate && isIn(read.mName, changed)) ||
                                                             isIn(read.mName, wholeNames);
                                                  })
                                    : aggregate[i];
                if (whole[i]) {
                    wholeNames.push_back(names[i]);
                    grew = true;
                }
            }
        }
    }
    k = 0;
    for (auto& [owner, entry] : mEntries) {
        if (zo_MFormula* formula = entry.mAttribute->GetFormula())
            formula->InvalidateCachedResults();
        // The index has to advance for each entry, including those that are not columns, to stay
        // in step with the first walk.
        if (whole[k++])
            if (zo_CCaseAttribute* column = entry.mAttribute->AsCaseAttribute())
                column->InvalidateAllCases();
    }
    // The rows of the others; a row of a wholly stale column is stale already.
    if (std::find(whole.begin(), whole.end(), false) != whole.end())
        RecomputeRange(iFirst, iCount);
}

// The pointers are borrowed and must stay valid until the next values-changed notification, which
// takes them and clears the pair. Call this before sending that notification.
[[gnu::hot]] void zo_CAttrFormulaRegistry::SetChangedAttributes(const zo_CAttribute* iFirst,
                                                                const zo_CAttribute* iSecond) {
    // Kept as given: only a recompute after an aggregate's change reads their names.
    mChanged = {iFirst, iSecond};
}

void zo_CAttrFormulaRegistry::RecompileAll() {
    // Names compiled while the document was read may have missed attributes read after them.
    for (auto& [owner, entry] : mEntries)
        if (zo_MFormula* formula = entry.mAttribute->GetFormula())
            formula->MarkChanged();
    // The formulas must be marked for recompiling before this, so that values read afterwards use
    // the newly resolved names. The announcement follows at once, even inside a bracket.
    RecomputeAll();
    PrivAnnounce();
}

void zo_CAttrFormulaRegistry::PrivAnnounce() {
    if (!mCollection)
        return;
    // The registry listens to the collection it notifies, so the flag makes it ignore its own
    // message. It is reset on an exception too; otherwise later value changes and insertions would
    // go unnoticed.
    mAnnouncing = true;
    try {
        mCollection->NotifyCaseData(zo_kCaseValuesChanged, 0, mCollection->GetCaseCount());
    } catch (...) {
        mAnnouncing = false;
        throw;
    }
    mAnnouncing = false;
}

[[gnu::hot]] void zo_CAttrFormulaRegistry::ReceiveNotification(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    // New cases of a collection without formulas leave nothing to compute.
    if (code == zo_kCasesInserted && mEntries.empty() && !mAnyAggregate)
        return;
    const auto* range = zo_CCaseDataNotification::From(ioNotification);
    switch (code) {
    case zo_kNamespaceDataChanged:
    case zo_kAttributeFormulaChanged:
    case zo_kThingValueChanged: {
        // Results become stale immediately, even inside a bracket; just the announcement waits.
        // Several formula changes in one bracket thus lead to a single announcement.
        RecomputeAll();
        const bool inBracket =
            (mCollection && mCollection->IsInBracket()) || (mOwnAttributes && mOwnAttributes->IsInBracket());
        if (inBracket)
            mPending = true;
        else
            PrivAnnounce();
        break;
    }
    case zo_kCasesInserted:
    case zo_kCaseValuesChanged: {
        std::array<const zo_CAttribute*, 2> changed = {nullptr, nullptr};
        if (code == zo_kCaseValuesChanged)
            changed = std::exchange(mChanged, changed);
        // Our own announcement: everything is stale already.
        if (mAnnouncing || !range)
            break;
        // The collection announced all its cases itself (a formula change): nothing is left to announce.
        if (mPending && code == zo_kCaseValuesChanged && mCollection && range->GetFirst() <= 0 &&
            range->GetFirst() + range->GetCount() >= mCollection->GetCaseCount()) {
            mPending = false;
            break;
        }
        // An aggregate can carry one edited row into all others, so the names of the changed
        // attributes matter. If none were given, the list stays empty and all aggregates are
        // treated as stale.
        if (mAnyAggregate) {
            std::vector<zan_CString> names;
            for (const zo_CAttribute* attribute : changed)
                if (attribute)
                    names.push_back(attribute->Name());
            PrivRecomputeAfterChange(names, range->GetFirst(), range->GetCount());
        } else {
            // Without aggregates, marking the rows of the range is enough.
            RecomputeRange(range->GetFirst(), range->GetCount());
        }
        break;
    }
    case zo_kCaseRunsInserted:
        if (mAnnouncing || !range || mEntries.empty())
            break;
        // The cast relies on this code being sent with a runs notification. Each run is handled as
        // a separate range, without names, since all attributes gain rows.
        static_cast<const zo_CCaseRunsNotification*>(range)->ForEachRunInTurn(
            [&](int32_t iFirst, int32_t iCount) {
                if (mAnyAggregate)
                    PrivRecomputeAfterChange({}, iFirst, iCount);
                else
                    RecomputeRange(iFirst, iCount);
            });
        break;
    case zo_kCasesRemoved:
    case zo_kCaseRunsRemoved:
        // Every removal reads what is left: once for a set of runs does what once per run does.
        if (mAnyAggregate)
            PrivRecomputeAfterChange({}, 0, 0);
        break;
    default:
        if (code == zan_kBracketEndCode && mPending) {
            // Cleared before announcing, so that a bracket ending during the announcement does not
            // cause a second one.
            mPending = false;
            PrivAnnounce();
        }
        break;
    }
}
