// zo_CScramblerModel: the origin of a copy of a collection with one attribute's values shuffled.
#include "zo_CScramblerModel.h"

#include "zo_CScramblerPanelView.h"
#include "zo_CScramblerSpec.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseDataHolder.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/attributes/zo_UAttributeCases.h"
#include "app/data/appearance/zo_UDisplaySetup.h"
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/formula/zo_UAttributeRename.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CIcon.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// These ids leave the file only through GetLooks, which packs them into one SLooks in this order.
constexpr std::int32_t kEmptyIcon = 311;
constexpr std::int32_t kFullIcon = 312;
constexpr std::int32_t kCaseIcon = 313;
constexpr std::int32_t kPanelList = 1024;
constexpr std::int32_t kPanelTitleItem = 17;
constexpr std::int32_t kRunButtonItem = 6;
constexpr std::int32_t kNameList = 1026;
constexpr std::int32_t kNameItem = 6;

// Decides which of the source's notifications make ReceiveNotification check the chosen attribute
// again. A code not listed here leaves both the choice and the panel alone.
bool PrivIsStructural(std::uint32_t iCode) {
    switch (iCode) {
    case zo_kSourceAttached:
    case zo_kSourceRemoved:
    case zo_kSourceChanged:
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
    case zo_kAttributeNameChanged:
    case zo_kAttributeFormulaChanged:
        return true;
    default:
        return false;
    }
}

/** Whether the attribute or any attribute below it has a formula. */
bool PrivHasFormulaWithin(const zo_CAttribute& iAttribute) {
    if (iAttribute.HasFormula())
        return true;
    // Goes down through the members depth first and stops at the first formula, so a group counts
    // as computed even when only a nested member is.
    if (const zo_CAttributeList* members = iAttribute.GetSubAttributes())
        for (std::int32_t i = 0; i < members->GetCount(); ++i)
            if (PrivHasFormulaWithin(*members->GetAt(i)))
                return true;
    return false;
}

} // namespace

// There is no source to search yet, so no attribute is chosen here and the name stays what the
// default settings hold.
zo_CScramblerModel::zo_CScramblerModel() : zo_CSimulationModel(nullptr) {
    InstallSpec(NewDefaultSpec());
}

zo_CScramblerModel::zo_CScramblerModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource)
    : zo_CSimulationModel(iCollection, iSource) {
    // The settings must be in place before the default is chosen: PrivStoreName writes into them
    // and does nothing when they are missing.
    InstallSpec(NewDefaultSpec());
    ChooseDefaultAttribute();
}

zo_CScramblerModel::~zo_CScramblerModel() = default;

std::unique_ptr<zo_CCollectionOrigin> zo_CScramblerModel::Create(void* /*iContext*/) {
    return std::make_unique<zo_CScramblerModel>();
}

std::unique_ptr<zo_CSimulationSpec> zo_CScramblerModel::NewDefaultSpec() const {
    return std::make_unique<zo_CScramblerSpec>();
}

zo_CScramblerSpec* zo_CScramblerModel::PrivScramblerSpec() const {
    // Null when the installed settings are of another kind. GetAttributeName then gives an empty
    // name and PrivStoreName does nothing.
    return dynamic_cast<zo_CScramblerSpec*>(&GetSpec());
}

void zo_CScramblerModel::GetAttributeName(zan_CString& oName) const {
    oName.Clear();
    if (const zo_CScramblerSpec* spec = PrivScramblerSpec())
        spec->GetAttributeName(oName);
}

void zo_CScramblerModel::SetAttributeName(const zan_CString& iName) {
    zan_CString current;
    GetAttributeName(current);
    // A deliberate change of choice forgets the names set aside, or PrivCheckChoice could later
    // switch back to one of them. Setting the same name again keeps them.
    if (iName != current)
        mSetAside.clear();
    PrivStoreName(iName);
}

// Stores the name without touching mSetAside. The model's own switches in ChooseDefaultAttribute
// and PrivCheckChoice go through here, since they depend on that list surviving.
void zo_CScramblerModel::PrivStoreName(const zan_CString& iName) {
    if (zo_CScramblerSpec* spec = PrivScramblerSpec())
        spec->SetAttributeName(iName);
}

bool zo_CScramblerModel::IsScramblable(const zo_CAttributeReference& iReference) {
    const zo_CAttribute* attribute = iReference.GetAttribute();
    // Groups are refused, and so are attributes with a formula, whose values are computed rather
    // than stored and so cannot be exchanged between cases.
    return attribute != nullptr && attribute->GetSubAttributes() == nullptr &&
           (attribute->GetFlags() & 1) == 0 && !attribute->HasFormula();
}

// Takes the first scramblable attribute in the source's iteration order. Without a source or a
// suitable attribute it stores an empty name over the old one, and a run then copies the cases
// without shuffling.
void zo_CScramblerModel::ChooseDefaultAttribute() {
    zan_CString chosen;
    if (zo_CCaseDataNode* source = GetSourceNode()) {
        std::unique_ptr<zo_CAttributeIterator> attributes = source->NewAttributeIterator();
        zo_CAttributeReference attribute;
        for (bool more = attributes->First(attribute); more; more = attributes->Next(attribute)) {
            if (IsScramblable(attribute)) {
                chosen = attribute.Name();
                break;
            }
        }
    }
    PrivStoreName(chosen);
}

void zo_CScramblerModel::Run(zan_HWND /*iWindow*/, zan_MCommandOwner* /*iOwner*/) {
    zo_CCollection* collection = GetCollection();
    if (collection == nullptr || collection->IsLocked())
        return;
    // Held for the whole run; when it cannot be had, the run is dropped before anything in the
    // collection changes.
    const CRunGuard guard(*this);
    if (!guard.IsHeld())
        return;
    (void)RefreshSource();
    PrivScramble();
}

// Rebuilds the copy from nothing on each run: old cases out, attributes replicated, rows copied,
// then one column shuffled. The source itself is only read.
void zo_CScramblerModel::PrivScramble() {
    zo_CCollection* source = GetSource();
    zo_CCollection& copy = *GetCollection();
    // A collection that is its own source would lose its cases to the removal below before they
    // could be copied.
    if (source == nullptr || source == &copy)
        return;
    zan_GetWaitCursor().Set();
    const zan_CNotifierBracketGuard bracket(copy);
    if (copy.GetCaseCount() > 0)
        copy.RemoveCases(0, copy.GetCaseCount());
    copy.ReplicateAttributesOf(*source, true);
    const std::int32_t n = source->GetCaseCount();
    // An empty source leaves the copy with the attributes and no cases. The return also guards
    // PrivAppendWithoutLooks, which asks for case 0 and inserts a first row.
    if (n == 0)
        return;
    // The quick way fills one new holder and hands it over whole; where it answers false, the
    // general append does the work.
    if (!PrivAppendWithoutLooks(*source, copy))
        copy.AppendCasesFromAndPlace(*source, 0, n, true);
    CopyCollectionAttributes();
    zan_CString name;
    GetAttributeName(name);
    zo_CAttributeReference attribute;
    // The name is looked up in the copy, because its column is the one to be shuffled. If it is
    // empty, not found or no longer scramblable, the cases keep the source's order.
    if (!name.IsEmpty() && copy.FindAttribute(name, attribute, true) && IsScramblable(attribute)) {
        // The swaps announce nothing; one 'Ccvl' over all cases follows.
        copy.SuspendNotifications();
        // Resuming in a destructor covers an exception from the shuffle too. The scope closes
        // before NotifyCaseData below, so that notice is sent with notifications on again.
        struct SResume {
            zo_CCollection& mCollection;
            ~SResume() { mCollection.ResumeNotifications(); }
        } resume{copy};
        PrivShuffle(copy, attribute);
    }
    // The shuffle moves no case: the last placed cell is looked for when next asked, not over every case
    // on the change below.
    copy.GetAppearances().ForgetLastPlacedPosition();
    copy.NotifyCaseData(zo_kCaseValuesChanged, 0, n);
}

bool zo_CScramblerModel::PrivAppendWithoutLooks(zo_CCollection& iSource, zo_CCollection& ioCopy) {
    const std::int32_t n = iSource.GetCaseCount();
    zo_SCaseLocation first;
    iSource.GetHolderLocation(0, first);
    auto* holder = dynamic_cast<zo_CCaseDataHolder*>(first.node);
    // The rows are copied by plain index, so a single holder must contain all n cases, starting
    // with the collection's first.
    if (holder == nullptr || first.index != 0 || holder->GetCaseCount() != n ||
        holder->GetAttributeList() == nullptr)
        return false;
    zo_CAttributeReference display;
    const zo_CAttribute* looks = zo_FindDisplayAttribute(*holder, display) ? display.GetAttribute() : nullptr;
    const zo_CAttributeList& from = *holder->GetAttributeList();
    // Plain columns only, besides the looks.
    for (std::int32_t a = 0; a < from.GetCount(); ++a)
        if (from.GetAt(a) != looks && from.GetAt(a)->GetSubAttributes() != nullptr)
            return false;
    auto array = std::make_unique<zo_CHomoCaseArray>();
    array->ReplicateAttributes(from, true);
    zo_CAttributeList& to = *array->GetAttributeList();
    // Source and new columns are paired by position from here on, which needs equal counts.
    if (to.GetCount() != from.GetCount())
        return false;
    // Looks without formulas are left to the placing, which gives every case its looks anew in columns
    // of the default kinds; copied looks would be columns filled only to be overwritten.
    std::vector<zo_CAttribute*> columns;
    for (std::int32_t a = 0; a < from.GetCount(); ++a)
        columns.push_back(from.GetAt(a));
    // The looks leave both lists at the same index, which keeps the pairing. With columns A,
    // looks, B, index 1 means B in both afterwards. Looks with a formula stay in the array but are
    // not copied below.
    if (looks != nullptr && !PrivHasFormulaWithin(*looks)) {
        const auto at = std::find(columns.begin(), columns.end(), looks) - columns.begin();
        array->DeleteAttribute(zo_CAttributeReference(&to, to.GetAt(static_cast<std::int32_t>(at))));
        columns.erase(columns.begin() + at);
        looks = nullptr;
    }
    // The copied columns with their sources; computed columns compute their own values.
    std::vector<std::pair<zo_CCaseAttribute*, zo_CCaseAttribute*>> copied;
    for (std::int32_t a = 0; a < to.GetCount(); ++a) {
        zo_CAttribute* model = columns[static_cast<std::size_t>(a)];
        zo_CCaseAttribute* source = model != looks ? model->AsCaseAttribute() : nullptr;
        zo_CCaseAttribute* target = to.GetAt(a)->AsCaseAttribute();
        if (source == nullptr || target == nullptr || target->HasFormula())
            continue;
        source->PrepareCases(0, 0, n);
        copied.emplace_back(source, target);
    }
    zo_CAttributeValue value;
    // Copies a whole range at a time where both columns are of the homogeneous kind and accept it.
    // Otherwise the loop writes each row of the range, value by value.
    const auto copyRows = [&](std::int32_t iFirst, std::int32_t iCount) {
        for (const auto& [source, target] : copied) {
            auto* targetColumn = dynamic_cast<zo_CHomoCaseAttribute*>(target);
            const auto* sourceColumn = dynamic_cast<const zo_CHomoCaseAttribute*>(source);
            if (targetColumn != nullptr && sourceColumn != nullptr &&
                targetColumn->CopyEntriesFrom(*sourceColumn, iFirst, iFirst, iCount))
                continue;
            for (std::int32_t i = iFirst; i < iFirst + iCount; ++i) {
                source->GetValue(i, value);
                target->SetValue(i, value);
            }
        }
    };
    // The first case goes in before the room for the others, so that each column is made in the form its
    // first value gives it rather than made empty in another form and turned.
    array->InsertCases(0, 1);
    copyRows(0, 1);
    // With a single case both calls get a count of 0.
    array->InsertCases(1, n - 1);
    copyRows(1, n - 1);
    // The array's ownership passes to the copy; a null result counts as success.
    return ioCopy.AbsorbCasesAndPlace(std::move(array), true) == nullptr;
}

void zo_CScramblerModel::PrivShuffle(zo_CCollection& ioCollection, const zo_CAttributeReference& iAttribute) {
    const std::int32_t m = ioCollection.GetCaseCount();
    if (m <= 1)
        return;
    // The forward Fisher-Yates shuffle. The draws go a block ahead of the swaps, in the same order, so
    // that the swaps alone keep many reads of far positions in flight.
    zan_CRandomGenerator& random = zan_GetRandomGenerator();
    // Position i swaps with one from i to m - 1, so the last needs no draw. With m = 1000 the
    // blocks cover 0 to 511 and 512 to 998.
    constexpr std::int32_t kBlock = 512;
    std::array<std::int32_t, kBlock> draws;
    const auto shuffle = [&](auto&& iSwap) {
        for (std::int32_t first = 0; first + 1 < m; first += kBlock) {
            const std::int32_t end = std::min(first + kBlock, m - 1);
            // A draw depends only on i and m, never on earlier swaps, so drawing ahead yields the
            // same permutation.
            for (std::int32_t i = first; i < end; ++i)
                draws[static_cast<std::size_t>(i - first)] = i + random.NextBelow(m - i);
            for (std::int32_t i = first; i < end; ++i)
                iSwap(i, draws[static_cast<std::size_t>(i - first)]);
        }
    };
    // Where one holder holds every case, the swaps go into its column.
    if (zo_CCaseAttribute* column = zo_SoleHolderColumn(ioCollection, iAttribute);
        column && !column->HasFormula()) {
        shuffle([column](std::int32_t i, std::int32_t j) { column->SwapCases(i, j); });
        return;
    }
    // Otherwise on the positions, then each moved value written once: the same permutation.
    std::vector<std::int32_t> from(static_cast<std::size_t>(m));
    // After the swaps, from[i] is the old position of the value that belongs at i. With m = 3 and
    // draws 2 and 1, it ends as 2, 1, 0: cases 0 and 2 are written and case 1 is skipped.
    for (std::int32_t i = 0; i < m; ++i)
        from[static_cast<std::size_t>(i)] = i;
    shuffle([&from](std::int32_t i, std::int32_t j) {
        std::swap(from[static_cast<std::size_t>(i)], from[static_cast<std::size_t>(j)]);
    });
    std::vector<zo_CAttributeValue> values(static_cast<std::size_t>(m));
    // All values are read before the first is written, as a write could otherwise destroy a value
    // that a later case still needs.
    for (std::int32_t i = 0; i < m; ++i)
        ioCollection.GetCaseValue(i, iAttribute, values[static_cast<std::size_t>(i)]);
    for (std::int32_t i = 0; i < m; ++i)
        if (from[static_cast<std::size_t>(i)] != i)
            ioCollection.SetCaseValue(i, iAttribute,
                                      values[static_cast<std::size_t>(from[static_cast<std::size_t>(i)])]);
}

const zo_CSimulationModel::SLooks* zo_CScramblerModel::GetLooks() const {
    // Static, so the returned pointer stays valid after the call.
    static constexpr SLooks kLooks{kEmptyIcon,      kFullIcon,      kCaseIcon, kPanelList,
                                   kPanelTitleItem, kRunButtonItem, kNameList, kNameItem};
    return &kLooks;
}

zan_CView* zo_CScramblerModel::CreatePanel(std::int32_t /*iIndex*/, zan_CSuperView* iSuperView,
                                           const zan_SRect& iBounds) {
    return new zo_CScramblerPanelView(iSuperView, iBounds, *this);
}

void zo_CScramblerModel::ReceiveNotification(zan_CNotification& ioNotification) {
    // The base handles every notification first; the rest concerns only those sent by the source
    // itself.
    zo_CSimulationModel::ReceiveNotification(ioNotification);
    const std::uint32_t code = ioNotification.GetCode();
    zo_CCaseDataNode* source = GetSourceNode();
    if (source == nullptr || ioNotification.GetSender() != static_cast<zan_MNotifier*>(source))
        return;
    if (code == zo_kNodeNameChanged) {
        RenameFromSource();
        return;
    }
    if (!PrivIsStructural(code))
        return;
    PrivCheckChoice(*source, ioNotification);
    // Sent after the check, so that listeners read the settled name, and sent even when the choice
    // stayed the same.
    BroadcastCode(zo_kScrambleAttributeChecked);
}

// Keeps the choice usable as the source changes. If A gains a formula, A is set aside and the
// default takes over; once the formula is gone, A is chosen again.
void zo_CScramblerModel::PrivCheckChoice(zo_CCaseDataNode& iSource, zan_CNotification& ioNotification) {
    zan_CString name;
    GetAttributeName(name);
    // A new name keeps naming the scrambled attribute, or one set aside; another attribute's rename
    // changes nothing.
    zan_CString oldName;
    zan_CString newName;
    if (ioNotification.GetCode() == zo_kAttributeNameChanged &&
        zo_GetRename(ioNotification, oldName, newName)) {
        if (oldName == name) {
            PrivStoreName(newName);
            // The local name must follow the rename, or the test further down would look for the
            // old one and set it aside.
            name = newName;
        }
        std::replace(mSetAside.begin(), mSetAside.end(), oldName, newName);
    }
    const auto scramblable = [&iSource](const zan_CString& iName) {
        zo_CAttributeReference attribute;
        return !iName.IsEmpty() && iSource.FindAttribute(iName, attribute, true) && IsScramblable(attribute);
    };
    // The list runs from the earliest name set aside to the latest, and the first usable one wins
    // even over a current choice that is still scramblable.
    const auto back = std::find_if(mSetAside.begin(), mSetAside.end(), scramblable);
    if (back != mSetAside.end()) {
        PrivStoreName(*back);
        // Drops the restored name and those set aside after it. From A, B, C with B usable again,
        // only A remains.
        mSetAside.erase(back, mSetAside.end());
        return;
    }
    if (scramblable(name))
        return;
    // Each name is listed once, and an empty choice is never set aside.
    if (!name.IsEmpty() && std::find(mSetAside.begin(), mSetAside.end(), name) == mSetAside.end())
        mSetAside.push_back(name);
    ChooseDefaultAttribute();
}

// Unlike a structural change within the source, this does not run PrivCheckChoice, so the stored
// name may be one the new source lacks. PrivScramble then skips the shuffle.
void zo_CScramblerModel::SourceNodeChanged() {
    // The choice stays as stored; the panel lists the attributes of the source now followed.
    BroadcastCode(zo_kScrambleAttributeChecked);
}
