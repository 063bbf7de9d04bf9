// zo_CSamplerModel: the origin of a collection that holds a random sample of a source collection's cases.
#include "zo_CSamplerModel.h"

#include "zo_CSampleAnimController.h"

#include "zo_CSamplePanelView.h"
#include "zo_CSamplerSpec.h"
#include "zo_CSparseShuffle.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataHolder.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/appearance/zo_UDisplaySetup.h"
#include "app/distributions/zan_CRandomGenerator.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CIcon.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr std::int32_t kEmptyIcon = 305;
constexpr std::int32_t kFullIcon = 306;
constexpr std::int32_t kCaseIcon = 307;
constexpr std::int32_t kPanelList = 1024;
constexpr std::int32_t kPanelTitleItem = 0;
constexpr std::int32_t kRunButtonItem = 5;
constexpr std::int32_t kNameList = 1026;
constexpr std::int32_t kNameItem = 0;
constexpr std::int32_t kDrawsPerAsk = 64;

/// Same names, flags and shapes position by position, and no formula on this side.
bool PrivListsMatch(const zo_CAttributeList& iOwn, const zo_CAttributeList& iSource) {
    if (iOwn.GetCount() != iSource.GetCount())
        return false;
    for (std::int32_t i = 0; i < iOwn.GetCount(); ++i) {
        const zo_CAttribute* own = iOwn.GetAt(i);
        const zo_CAttribute* source = iSource.GetAt(i);
        if (!own->NameEquals(*source) || own->GetFlags() != source->GetFlags() || own->HasFormula())
            return false;
        const zo_CAttributeList* ownSub = own->GetSubAttributes();
        const zo_CAttributeList* sourceSub = source->GetSubAttributes();
        if ((ownSub == nullptr) != (sourceSub == nullptr))
            return false;
        if (ownSub != nullptr && !PrivListsMatch(*ownSub, *sourceSub))
            return false;
    }
    return true;
}

} // namespace

zo_CSamplerModel::zo_CSamplerModel() : zo_CSimulationModel(nullptr) {
    InstallSpec(NewDefaultSpec());
}

zo_CSamplerModel::zo_CSamplerModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource)
    : zo_CSimulationModel(iCollection, iSource) {
    InstallSpec(NewDefaultSpec());
}

zo_CSamplerModel::~zo_CSamplerModel() = default;

std::unique_ptr<zo_CCollectionOrigin> zo_CSamplerModel::Create(void* /*iContext*/) {
    return std::make_unique<zo_CSamplerModel>();
}

std::unique_ptr<zo_CSimulationSpec> zo_CSamplerModel::NewDefaultSpec() const {
    return std::make_unique<zo_CSamplerSpec>();
}

zo_CSamplerSpec* zo_CSamplerModel::PrivSamplerSpec() const {
    return dynamic_cast<zo_CSamplerSpec*>(&GetSpec());
}

void zo_CSamplerModel::SetSampleSize(std::int32_t iSize) {
    SetCount(std::clamp(iSize, 0, kMaxSampleSize));
}

bool zo_CSamplerModel::GetWithReplacement() const {
    const zo_CSamplerSpec* spec = PrivSamplerSpec();
    return spec == nullptr || spec->GetWithReplacement();
}

void zo_CSamplerModel::SetWithReplacement(bool iWith) {
    if (zo_CSamplerSpec* spec = PrivSamplerSpec())
        spec->SetWithReplacement(iWith);
}

void zo_CSamplerModel::Run(zan_HWND /*iWindow*/, zan_MCommandOwner* /*iOwner*/) {
    zo_CCollection* collection = GetCollection();
    if (collection == nullptr || collection->IsLocked())
        return;
    const CRunGuard guard(*this);
    if (!guard.IsHeld())
        return;
    (void)RefreshSource();
    PrivSample();
}

void zo_CSamplerModel::PrivSample() {
    zo_CCollection* source = GetSource();
    zo_CCollection& sample = *GetCollection();
    if (source == nullptr || source == &sample)
        return;
    const bool animate = GetAnimate();
    // Without animation the receivers see the whole run as one batch.
    std::optional<zan_CNotifierBracketGuard> bracket;
    if (!animate)
        bracket.emplace(sample);
    // A sample drawn at once keeps its holder for the new rows; one of another structure than the
    // source's lets it go before it takes the source's.
    zo_CHomoCaseArray* kept = nullptr;
    if (GetReplaceCases() && sample.GetCaseCount() > 0) {
        if (PrivDrawsAtOnce())
            kept = sample.RemoveAllCasesKeepingHolder();
        else
            sample.RemoveCases(0, sample.GetCaseCount());
    }
    // A holder kept and not refilled goes, as the removal would have let it go.
    struct SLetKeptGo {
        zo_CSamplerModel& model;
        zo_CHomoCaseArray*& kept;
        ~SLetKeptGo() { model.PrivLetKeptGo(kept); }
    } letKeptGo{*this, kept};
    const std::int32_t n = source->GetCaseCount();
    if (n == 0)
        return;
    zan_GetWaitCursor().Set();
    if (animate)
        BroadcastCode(zo_kSimRunBegins);
    const bool withReplacement = GetWithReplacement();
    if (!withReplacement && std::min(n, GetSampleSize()) != GetSampleSize())
        SetSampleSize(std::min(n, GetSampleSize()));
    CopyCollectionAttributes();
    PrivDrawSample(GetSampleSize(), withReplacement, kept);
    if (animate)
        BroadcastCode(zo_kSimRunComplete);
}

bool zo_CSamplerModel::PrivDrawsAtOnce() const {
    const zo_CCollection* source = GetSource();
    return GetStopMode() == 0 && !GetAnimate() && source != nullptr && source->GetCaseCount() > 1;
}

void zo_CSamplerModel::PrivDrawSample(std::int32_t iSize, bool iWithReplacement, zo_CHomoCaseArray*& ioKept) {
    zo_CCollection& sample = *GetCollection();
    // The copies of the source's attributes come without formulas: the sample holds plain values.
    if (sample.GetCaseCount() == 0 && !PrivHasSourceAttributes()) {
        PrivLetKeptGo(ioKept);
        sample.ReplicateAttributesOf(*GetSource(), false);
    }
    if (PrivDrawsAtOnce()) {
        PrivCopyCasesAtOnce(iSize, iWithReplacement, ioKept);
    } else {
        PrivLetKeptGo(ioKept);
        PrivCopyCasesOneByOne(iSize, iWithReplacement);
    }
}

void zo_CSamplerModel::PrivLetKeptGo(zo_CHomoCaseArray*& ioKept) {
    if (ioKept != nullptr)
        (void)GetCollection()->RefillKeptHolder(*ioKept, false);
    ioKept = nullptr;
}

bool zo_CSamplerModel::PrivHasSourceAttributes() const {
    const zo_CAttributeList* own = GetCollection()->GetAttributeList();
    const zo_CAttributeList* source = GetSource()->GetAttributeList();
    return own != nullptr && source != nullptr && PrivListsMatch(*own, *source);
}

void zo_CSamplerModel::PrivCopyCasesAtOnce(std::int32_t iSize, bool iWithReplacement,
                                           zo_CHomoCaseArray*& ioKept) {
    zo_CCollection& source = *GetSource();
    zo_CCollection& sample = *GetCollection();
    const std::int32_t n = source.GetCaseCount();
    zan_CRandomGenerator& random = zan_GetRandomGenerator();
    zo_CSparseShuffle shuffle(n, iWithReplacement ? 0 : iSize);
    std::vector<std::int32_t> picks;
    picks.reserve(static_cast<std::size_t>(std::max(iSize, 0)));
    // With one holder holding every case, case i is its row i; the picked rows of a large source lie far
    // apart, so their numbers are fetched while the draws go on.
    zo_CCollectionCases& sourceCases = source.GetCases();
    zo_CHomoCaseArray* soleHolder =
        sourceCases.GetHolderCount() == 1 && sourceCases.GetHolder(0)->GetCaseCount() == n
            ? sourceCases.GetHolder(0)
            : nullptr;
    std::vector<const double*> packed;
    if (soleHolder != nullptr && soleHolder->GetAttributeList() != nullptr)
        for (std::int32_t a = 0; a < soleHolder->GetAttributeList()->GetCount(); ++a) {
            const zo_CCaseAttribute* column = soleHolder->GetAttributeList()->GetAt(a)->AsCaseAttribute();
            if (const double* numbers = column != nullptr ? column->GetPackedDoubles() : nullptr)
                packed.push_back(numbers);
        }
    zo_CSimulationSpec& spec = GetSpec();
    // The count ends these draws (stop mode 0); the stop rule, which also polls the keyboard for Escape,
    // is asked at the first draw, every kDrawsPerAsk draws and at the count.
    const std::int32_t count = spec.GetCount();
    for (std::int32_t i = 0; !((i % kDrawsPerAsk == 0 || i >= count) && spec.IsDone(i, n)); ++i) {
        const std::int32_t pick = iWithReplacement ? random.NextBelow(n) : shuffle.Draw(i, random);
        picks.push_back(pick);
        for (const double* numbers : packed)
            __builtin_prefetch(numbers + pick);
    }
    if (picks.empty())
        return;

    zo_SCaseLocation first;
    source.GetHolderLocation(picks.front(), first);
    auto* holder = dynamic_cast<zo_CCaseDataHolder*>(first.node);
    if (holder != nullptr && holder->GetAttributeList() != nullptr) {
        const bool sole = soleHolder != nullptr && holder == soleHolder;
        std::vector<zo_SCaseLocation> locations(picks.size());
        for (std::size_t k = 0; k < picks.size(); ++k) {
            if (sole)
                locations[k] = zo_SCaseLocation{holder, picks[k]};
            else
                source.GetHolderLocation(picks[k], locations[k]);
        }
        if (ioKept != nullptr && PrivRefillKeptHolder(*ioKept, *holder, locations)) {
            ioKept = nullptr;
            return;
        }
        auto array = std::make_unique<zo_CHomoCaseArray>();
        array->ReplicateAttributes(*holder->GetAttributeList(), false);
        const auto count = static_cast<std::int32_t>(picks.size());
        array->InsertCases(0, count);
        // Value by value, attribute by attribute: the display composite is left out, since the
        // collection gives the new cases their places and default looks when it takes them.
        zo_CAttributeReference display;
        const zo_CAttribute* displayColumn =
            zo_FindDisplayAttribute(*holder, display) ? display.GetAttribute() : nullptr;
        const zo_CAttributeList& from = *holder->GetAttributeList();
        zo_CAttributeList& to = *array->GetAttributeList();
        zo_CAttributeValue value;
        for (std::int32_t a = 0; a < from.GetCount() && a < to.GetCount(); ++a) {
            zo_CAttribute* column = from.GetAt(a);
            if (column == displayColumn)
                continue;
            const zo_CAttributeReference fromRef(const_cast<zo_CAttributeList*>(&from), column);
            const zo_CAttributeReference toRef(&to, to.GetAt(a));
            for (std::int32_t k = 0; k < count; ++k) {
                const zo_SCaseLocation& location = locations[static_cast<std::size_t>(k)];
                if (location.node != holder)
                    continue;
                holder->GetCaseValue(location.index, fromRef, value);
                array->SetCaseValue(k, toRef, value);
            }
        }
        for (std::int32_t k = 0; k < count; ++k) {
            const zo_SCaseLocation& location = locations[static_cast<std::size_t>(k)];
            if (location.node != holder && location.node != nullptr)
                array->CopyAllCaseValues(*location.node, location.index, k, 1);
        }
        // A kept holder left unused goes before the new one comes.
        PrivLetKeptGo(ioKept);
        if (!sample.AbsorbCasesAndPlace(std::move(array), true))
            return;
    }
    PrivLetKeptGo(ioKept);
    // Cases the collection could not take over in one piece come one by one.
    for (const std::int32_t pick : picks) {
        const std::int32_t added = sample.GetCaseCount();
        sample.InsertCases(added, 1);
        sample.CopyAllCaseValues(source, pick, added, 1);
    }
}

namespace {

/// The same names (letter for letter), flags and shapes position by position, and no formula on either side.
bool PrivLooksMatch(const zo_CAttributeList& iKept, const zo_CAttributeList& iSource) {
    if (iKept.GetCount() != iSource.GetCount())
        return false;
    for (std::int32_t i = 0; i < iKept.GetCount(); ++i) {
        const zo_CAttribute* own = iKept.GetAt(i);
        const zo_CAttribute* source = iSource.GetAt(i);
        if (!(own->Name() == source->Name()) || own->GetFlags() != source->GetFlags() || own->HasFormula() ||
            source->HasFormula())
            return false;
        const zo_CAttributeList* ownSub = own->GetSubAttributes();
        const zo_CAttributeList* sourceSub = source->GetSubAttributes();
        if ((ownSub == nullptr) != (sourceSub == nullptr))
            return false;
        if (ownSub != nullptr && !PrivLooksMatch(*ownSub, *sourceSub))
            return false;
    }
    return true;
}

/// The kept holder has what a new holder replicated from the source's would have: plain columns of the
/// same names (letter for letter) and flags position by position, and display composites alike without
/// formulas.
bool PrivHoldersMatch(const zo_CAttributeList& iKept, const zo_CAttributeList& iSource,
                      const zo_CAttribute* iKeptDisplay, const zo_CAttribute* iSourceDisplay) {
    if (iKept.GetCount() != iSource.GetCount())
        return false;
    for (std::int32_t i = 0; i < iKept.GetCount(); ++i) {
        const zo_CAttribute* own = iKept.GetAt(i);
        const zo_CAttribute* source = iSource.GetAt(i);
        if ((own == iKeptDisplay) != (source == iSourceDisplay))
            return false;
        if (own == iKeptDisplay) {
            if (!(own->Name() == source->Name()) || own->GetFlags() != source->GetFlags() ||
                own->GetSubAttributes() == nullptr || source->GetSubAttributes() == nullptr ||
                !PrivLooksMatch(*own->GetSubAttributes(), *source->GetSubAttributes()))
                return false;
            continue;
        }
        if (!(own->Name() == source->Name()) || own->GetFlags() != source->GetFlags() || own->HasFormula() ||
            own->GetSubAttributes() != nullptr || source->GetSubAttributes() != nullptr ||
            own->AsCaseAttribute() == nullptr || source->AsCaseAttribute() == nullptr)
            return false;
    }
    return true;
}

} // namespace

bool zo_CSamplerModel::PrivRefillKeptHolder(zo_CHomoCaseArray& ioKept, zo_CCaseDataHolder& iFrom,
                                            const std::vector<zo_SCaseLocation>& iLocations) {
    zo_CCollection& sample = *GetCollection();
    zo_CCollectionCases& cases = sample.GetCases();
    if (sample.GetCaseCount() != 0 || cases.GetHolderCount() != 1 || cases.GetHolder(0) != &ioKept ||
        ioKept.GetCaseCount() != 0 || ioKept.GetAttributeList() == nullptr)
        return false;
    for (const zo_SCaseLocation& location : iLocations)
        if (location.node != &iFrom)
            return false;
    zo_CAttributeReference keptDisplay;
    zo_CAttributeReference sourceDisplay;
    if (!zo_FindDisplayAttribute(ioKept, keptDisplay) || !zo_FindDisplayAttribute(iFrom, sourceDisplay))
        return false;
    const zo_CAttributeList& from = *iFrom.GetAttributeList();
    const zo_CAttributeList& to = *ioKept.GetAttributeList();
    if (!PrivHoldersMatch(to, from, keptDisplay.GetAttribute(), sourceDisplay.GetAttribute()))
        return false;
    const auto count = static_cast<std::int32_t>(iLocations.size());
    ioKept.InsertCases(0, count);
    try {
        // The looks come with the placing; the values column by column, as a new holder would take them.
        zo_CAttributeValue value;
        for (std::int32_t a = 0; a < from.GetCount(); ++a) {
            zo_CAttribute* column = from.GetAt(a);
            if (column == sourceDisplay.GetAttribute())
                continue;
            zo_CCaseAttribute* target = to.GetAt(a)->AsCaseAttribute();
            zo_CCaseAttribute* read = column->HasFormula() ? nullptr : column->AsCaseAttribute();
            const zo_CAttributeReference fromRef(const_cast<zo_CAttributeList*>(&from), column);
            for (std::int32_t k = 0; k < count; ++k) {
                const std::int32_t row = iLocations[static_cast<std::size_t>(k)].index;
                if (read != nullptr)
                    read->GetValue(row, value);
                else
                    iFrom.GetCaseValue(row, fromRef, value);
                target->SetValue(k, value);
            }
        }
    } catch (...) {
        ioKept.RemoveCases(0, count);
        throw;
    }
    return sample.RefillKeptHolder(ioKept, true);
}

void zo_CSamplerModel::PrivCopyCasesOneByOne(std::int32_t iSize, bool iWithReplacement) {
    zo_CCollection& sample = *GetCollection();
    const bool animate = GetAnimate();
    const std::int32_t n = GetSource()->GetCaseCount();
    zan_CRandomGenerator& random = zan_GetRandomGenerator();
    zo_CSparseShuffle shuffle(n, iWithReplacement ? 0 : (GetStopMode() == 0 ? iSize : n));
    zo_CSimulationSpec& spec = GetSpec();
    for (std::int32_t i = 0; !spec.IsDone(i, n); ++i) {
        if (n == 1)
            PrivRerunSingleCaseSource();
        zo_CCollection* source = GetSource();
        if (source == nullptr || source->GetCaseCount() == 0)
            return;
        const std::int32_t count = source->GetCaseCount();
        const std::int32_t pick =
            count == 1 ? 0 : (iWithReplacement ? random.NextBelow(count) : shuffle.Draw(i, random));
        // A new case of the sample's own structure, then the source's values: copying the case itself
        // would bring the source's formulas along. The two make one batch, so that the receivers, graphs
        // fitting their axes among them, take the case in with its values.
        const std::int32_t added = sample.GetCaseCount();
        {
            const zan_CNotifierBracketGuard caseBracket(sample);
            sample.InsertCases(added, 1);
            sample.CopyAllCaseValues(*source, pick, added, 1);
        }
        if (animate && i > 0)
            BroadcastCode(zo_kSimFetched);
        // Without replacement a one-case source gives its case once.
        if (!iWithReplacement && i + 1 >= n)
            break;
    }
}

void zo_CSamplerModel::PrivRerunSingleCaseSource() {
    if (auto* content = dynamic_cast<zo_CCollectionContent*>(ResolveSourceContent()))
        content->RerunOrigin(nullptr, nullptr);
}

const zo_CSimulationModel::SLooks* zo_CSamplerModel::GetLooks() const {
    static constexpr SLooks kLooks{kEmptyIcon,      kFullIcon,      kCaseIcon, kPanelList,
                                   kPanelTitleItem, kRunButtonItem, kNameList, kNameItem};
    return &kLooks;
}

zo_CSimAnimController* zo_CSamplerModel::CreateAnimationController() {
    return new zo_CSampleAnimController(*this);
}

zan_CView* zo_CSamplerModel::CreatePanel(std::int32_t /*iIndex*/, zan_CSuperView* iSuperView,
                                         const zan_SRect& iBounds) {
    return new zo_CSamplePanelView(iSuperView, iBounds, *this);
}

void zo_CSamplerModel::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kNodeNameChanged && GetSourceNode() != nullptr &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(GetSourceNode())) {
        RenameFromSource();
        return;
    }
    zo_CSimulationModel::ReceiveNotification(ioNotification);
}
