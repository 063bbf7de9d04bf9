// zo_CSamplerModel: the origin of a collection that holds a random sample of a source collection's cases.
#include "zo_CSamplerModel.h"

#include "zo_CSampleAnimController.h"

#include "zo_CSamplePanelView.h"
#include "zo_CSamplerSpec.h"
#include "zo_CSparseShuffle.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/data/zo_CAttribute.h"
#include "app/data/zo_CAttributeList.h"
#include "app/data/zo_CAttributeValue.h"
#include "app/data/zo_CCaseDataHolder.h"
#include "app/data/zo_CCaseDataNotification.h"
#include "app/data/zo_CCollection.h"
#include "app/data/zo_CHomoCaseArray.h"
#include "app/data/zo_CIconRegistry.h"
#include "app/data/zo_UDisplaySetup.h"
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
    if (GetReplaceCases() && sample.GetCaseCount() > 0)
        sample.RemoveCases(0, sample.GetCaseCount());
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
    PrivDrawSample(GetSampleSize(), withReplacement);
    if (animate)
        BroadcastCode(zo_kSimRunComplete);
}

void zo_CSamplerModel::PrivDrawSample(std::int32_t iSize, bool iWithReplacement) {
    zo_CCollection& sample = *GetCollection();
    // The copies of the source's attributes come without formulas: the sample holds plain values.
    if (sample.GetCaseCount() == 0 && !PrivHasSourceAttributes())
        sample.ReplicateAttributesOf(*GetSource(), false);
    if (GetStopMode() == 0 && !GetAnimate() && GetSource()->GetCaseCount() > 1)
        PrivCopyCasesAtOnce(iSize, iWithReplacement);
    else
        PrivCopyCasesOneByOne(iSize, iWithReplacement);
}

bool zo_CSamplerModel::PrivHasSourceAttributes() const {
    const zo_CAttributeList* own = GetCollection()->GetAttributeList();
    const zo_CAttributeList* source = GetSource()->GetAttributeList();
    return own != nullptr && source != nullptr && PrivListsMatch(*own, *source);
}

void zo_CSamplerModel::PrivCopyCasesAtOnce(std::int32_t iSize, bool iWithReplacement) {
    zo_CCollection& source = *GetSource();
    zo_CCollection& sample = *GetCollection();
    const std::int32_t n = source.GetCaseCount();
    zan_CRandomGenerator& random = zan_GetRandomGenerator();
    zo_CSparseShuffle shuffle(n, iWithReplacement ? 0 : iSize);
    std::vector<std::int32_t> picks;
    picks.reserve(static_cast<std::size_t>(std::max(iSize, 0)));
    zo_CSimulationSpec& spec = GetSpec();
    for (std::int32_t i = 0; !spec.IsDone(i, n); ++i)
        picks.push_back(iWithReplacement ? random.NextBelow(n) : shuffle.Draw(i, random));
    if (picks.empty())
        return;

    zo_SCaseLocation first;
    source.GetHolderLocation(picks.front(), first);
    auto* holder = dynamic_cast<zo_CCaseDataHolder*>(first.node);
    if (holder != nullptr && holder->GetAttributeList() != nullptr) {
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
        std::vector<zo_SCaseLocation> locations(picks.size());
        for (std::size_t k = 0; k < picks.size(); ++k)
            source.GetHolderLocation(picks[k], locations[k]);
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
        if (!sample.AbsorbCasesAndPlace(std::move(array), true))
            return;
    }
    // Cases the collection could not take over in one piece come one by one.
    for (const std::int32_t pick : picks) {
        const std::int32_t added = sample.GetCaseCount();
        sample.InsertCases(added, 1);
        sample.CopyAllCaseValues(source, pick, added, 1);
    }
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
        // would bring the source's formulas along.
        const std::int32_t added = sample.GetCaseCount();
        sample.InsertCases(added, 1);
        sample.CopyAllCaseValues(*source, pick, added, 1);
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
