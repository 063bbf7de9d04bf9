// zo_CMeasuresModel: the origin of a collection that gathers a source's measures over repeated re-runs.
#include "zo_CMeasuresModel.h"

#include "zo_CMeasuresAnimController.h"

#include "zo_CMeasuresPanelView.h"
#include "zo_CMeasuresSpec.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/zo_CThing.h"
#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CIcon.h"
#include "platform/zan_CProgressDialog.h"
#include "platform/zan_CEscapeRunScope.h"
#include "platform/zan_UEscapePoll.h"
#include "platform/zan_PlatformCodes.h"

#include <optional>

namespace {

// Fills a collection with one case per pass, holding the source's measure values at that moment.
// Run refuses a locked collection or a second run, refreshes the source and calls PrivCollect,
// which prepares either the animation broadcasts or a bracket with a progress window.
// PrivCollectLoop makes the passes until the spec is done, the source is gone or
// ReceiveNotification has set mStopRequested.
constexpr std::int32_t kEmptyIcon = 308;
constexpr std::int32_t kFullIcon = 309;
constexpr std::int32_t kCaseIcon = 310;
constexpr std::int32_t kPanelList = 1024;
constexpr std::int32_t kPanelTitleItem = 9;
constexpr std::int32_t kRunButtonItem = 14;
constexpr std::int32_t kNameList = 1026;
constexpr std::int32_t kNameItem = 3;
constexpr std::int32_t kProgressItem = 5;

} // namespace

zo_CMeasuresModel::zo_CMeasuresModel() : zo_CSimulationModel(nullptr) {
    // Done here because during the base constructor the virtual NewDefaultSpec would not yet reach
    // this class's version.
    InstallSpec(NewDefaultSpec());
}

zo_CMeasuresModel::zo_CMeasuresModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource)
    : zo_CSimulationModel(iCollection, iSource) {
    InstallSpec(NewDefaultSpec());
}

zo_CMeasuresModel::~zo_CMeasuresModel() = default;

std::unique_ptr<zo_CCollectionOrigin> zo_CMeasuresModel::Create(void* /*iContext*/) {
    return std::make_unique<zo_CMeasuresModel>();
}

std::unique_ptr<zo_CSimulationSpec> zo_CMeasuresModel::NewDefaultSpec() const {
    return std::make_unique<zo_CMeasuresSpec>();
}

void zo_CMeasuresModel::Run(zan_HWND /*iWindow*/, zan_MCommandOwner* /*iOwner*/) {
    zo_CCollection* collection = GetCollection();
    if (collection == nullptr || collection->IsLocked())
        return;
    // Re-running the source inside the loop can send change notifications back to this object, and
    // the derived origin may answer them with Run. The guard turns that nested call away.
    const CRunGuard guard(*this);
    if (!guard.IsHeld())
        return;
    (void)RefreshSource();
    PrivCollect();
}

void zo_CMeasuresModel::PrivCollect() {
    // Without a source the old cases stay, even when they are to be replaced, because they are
    // removed only in the loop.
    if (GetSourceNode() == nullptr)
        return;
    zan_GetWaitCursor().Set();
    const bool animate = GetAnimate();
    // Declared out here so that both outlive the loop. They stay empty with animation, where each
    // case gets a bracket of its own and so shows up as it is collected.
    std::optional<zan_CNotifierBracketGuard> bracket;
    std::unique_ptr<zan_CProgressDialog> progress;
    if (animate) {
        BroadcastCode(zo_kSimRunBegins);
    } else {
        bracket.emplace(*GetCollection());
        progress = NewProgressDialog(kNameList, kProgressItem, GetCount(), 1);
    }
    // The Escape polls of the stop rule pump the progress window's input too, so its Cancel is seen.
    zan_SetEscapePollPassWindow(progress.get());
    // Declared after progress and therefore destroyed before it: the poll lets go of the window
    // while it still exists, also when an exception ends the run.
    struct SClearPass {
        ~SClearPass() { zan_SetEscapePollPassWindow(nullptr); }
    } clearPass;
    // An Escape that stops the source's nested run stops the collecting as well.
    const zan_CEscapeRunScope escapeRun;
    PrivCollectLoop(progress.get());
    // The loop's early exits come through here too, so a stopped run also ends its animation.
    if (animate)
        BroadcastCode(zo_kSimRunComplete);
}

void zo_CMeasuresModel::PrivCollectLoop(zan_CProgressDialog* ioProgress) {
    zo_CCollection& collection = *GetCollection();
    zo_CContent* content = ResolveSourceContent();
    // Clears a stop left from an earlier run, which would otherwise end this one after its first
    // case.
    mStopRequested = false;
    if (GetReplaceCases() && collection.GetCaseCount() > 0)
        collection.RemoveCases(0, collection.GetCaseCount());
    const bool animate = GetAnimate();
    std::vector<zo_CAttributeReference> cases;
    std::vector<zo_CAttributeReference> measures;
    std::int32_t next = 0;
    // Batched rows reach the collection only after the loop, so its case count does not grow
    // between passes.
    const bool batched = !animate && GetStopMode() == 0;
    std::vector<std::vector<zo_CAttributeValue>> rows;
    zo_CSimulationSpec& spec = GetSpec();
    for (std::int32_t done = 0; !spec.IsDone(done, 0); ++done) {
        // A run started by a change of the source collects what the source holds now.
        if (!IsSourceChangePending()) {
            // When the source started the run, the pending flag stays set to its end, so no pass
            // re-runs the source or broadcasts a fetch. Otherwise the source must be re-run before
            // its measures are read.
            if (content != nullptr)
                (void)content->RerunSourceOrigin(nullptr, 0);
            if (animate)
                BroadcastCode(zo_kSimFetched);
        }
        // Asked for again in each pass, since re-running the source may have detached it.
        zo_CCaseDataNode* source = GetSourceNode();
        if (source == nullptr)
            break;
        if (done == 0) {
            // Done after the first re-run, so that measures appearing in it are found. The count
            // is taken before any append: with 10 cases kept, the new ones start at index 10.
            PrivGetMeasureAttributes(cases, measures);
            next = collection.GetCaseCount();
        }
        zo_CThing* thing = source->GetThing();
        if (batched) {
            // Without animation, for a fixed count, the cases join the collection together at the end.
            std::vector<zo_CAttributeValue>& row = rows.emplace_back(cases.size());
            for (std::size_t k = 0; k < cases.size() && thing != nullptr; ++k)
                thing->GetValue(measures[k], row[k]);
        } else {
            const zan_CNotifierBracketGuard caseBracket(collection);
            collection.AppendCases(1);
            for (std::size_t k = 0; k < cases.size() && thing != nullptr; ++k) {
                zo_CAttributeValue value;
                thing->GetValue(measures[k], value);
                collection.SetCaseValue(next, cases[k], value);
            }
            ++next;
        }
        // Tested after the values are taken, so a stopped run keeps the pass it has just finished.
        if (mStopRequested)
            break;
        if (ioProgress != nullptr)
            (void)ioProgress->StepIt();
    }
    // Also reached after a break, so a cancelled batch still delivers its rows. With next at 10,
    // three rows fill cases 10, 11 and 12.
    if (!rows.empty()) {
        const auto count = static_cast<std::int32_t>(rows.size());
        collection.AppendCases(count);
        for (std::int32_t r = 0; r < count; ++r)
            for (std::size_t k = 0; k < cases.size(); ++k)
                collection.SetCaseValue(next + r, cases[k], rows[static_cast<std::size_t>(r)][k]);
    }
}

// Fills two parallel lists: entry k of oCases is the collection's attribute that receives the
// measure at entry k of oMeasures. Both stay empty when the source has no thing.
void zo_CMeasuresModel::PrivGetMeasureAttributes(std::vector<zo_CAttributeReference>& oCases,
                                                 std::vector<zo_CAttributeReference>& oMeasures) {
    oCases.clear();
    oMeasures.clear();
    zo_CCaseDataNode* source = GetSourceNode();
    zo_CThing* thing = source != nullptr ? source->GetThing() : nullptr;
    if (thing == nullptr)
        return;
    zo_CCollection& collection = *GetCollection();
    std::unique_ptr<zo_CAttributeIterator> attributes = thing->NewAttributeIterator();
    zo_CAttributeReference measure;
    for (bool more = attributes->First(measure); more; more = attributes->Next(measure)) {
        const zo_CAttribute* attribute = measure.GetAttribute();
        if (attribute == nullptr || (attribute->GetFlags() & 1) != 0)
            continue;
        const zo_CAttributeList* sub = attribute->GetSubAttributes();
        if (sub != nullptr && sub->GetCount() > 0)
            continue;
        zo_CAttributeReference own;
        // An attribute already bearing the name is reused, so repeated runs add to the same
        // columns instead of making new ones.
        if (!collection.FindAttribute(measure.Name(), own, false))
            collection.AddAttribute(own, measure.Name(), 0);
        oCases.push_back(own);
        oMeasures.push_back(measure);
    }
}

const zo_CSimulationModel::SLooks* zo_CMeasuresModel::GetLooks() const {
    // Static because the caller receives a pointer to it, which must stay valid after the return.
    static constexpr SLooks kLooks{kEmptyIcon,      kFullIcon,      kCaseIcon, kPanelList,
                                   kPanelTitleItem, kRunButtonItem, kNameList, kNameItem};
    return &kLooks;
}

zo_CSimAnimController* zo_CMeasuresModel::CreateAnimationController() {
    return new zo_CMeasuresAnimController(*this);
}

zan_CView* zo_CMeasuresModel::CreatePanel(std::int32_t /*iIndex*/, zan_CSuperView* iSuperView,
                                          const zan_SRect& iBounds) {
    return new zo_CMeasuresPanelView(iSuperView, iBounds, *this);
}

void zo_CMeasuresModel::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    const bool fromSource = GetSourceNode() != nullptr &&
                            ioNotification.GetSender() == static_cast<zan_MNotifier*>(GetSourceNode());
    if (code == zo_kNodeNameChanged && fromSource) {
        RenameFromSource();
        return;
    }
    // Swallowed here because the derived origin counts this code as a source change and would mark
    // a re-run for it.
    if (code == zo_kAttributesReplaced && fromSource)
        return;
    if (code == zan_kProgressStopCode) {
        // The loop reads this flag only after a case's values are taken, so the current pass is
        // completed first.
        mStopRequested = true;
        zan_GetIdleTaskList().AbortTasks();
        return;
    }
    zo_CSimulationModel::ReceiveNotification(ioNotification);
}
