// zo_CCollectionOrigin: where a collection's cases come from and how they are made again.
#include "zo_CCollectionOrigin.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CIcon.h"

#include <stdexcept>

namespace {

// Supplies the base behaviour of a collection's origin: icons picked by whether there are cases,
// cleared texts, formula recomputation and the reading of its one-byte level. The bound collection
// is shared by the icon choice and the recomputation, and both accept a null one.
constexpr std::int32_t kEmptyIcon = 257;
constexpr std::int32_t kFullIcon = 258;

} // namespace

zo_CCollectionOrigin::~zo_CCollectionOrigin() = default;

void zo_CCollectionOrigin::GetCollectionIcon(zan_CIcon& oIcon) const {
    // An unbound origin counts as empty. The icon comes from a virtual call, so a subclass that
    // overrides only GetFullIcon or GetEmptyIcon changes the result here too.
    if (mCollection != nullptr && mCollection->GetCaseCount() > 0)
        GetFullIcon(oIcon);
    else
        GetEmptyIcon(oIcon);
}

void zo_CCollectionOrigin::GetFullIcon(zan_CIcon& oIcon) const {
    oIcon = zo_CIconRegistry::Instance().GetIcon(kFullIcon, 0);
}

void zo_CCollectionOrigin::GetEmptyIcon(zan_CIcon& oIcon) const {
    oIcon = zo_CIconRegistry::Instance().GetIcon(kEmptyIcon, 0);
}

void zo_CCollectionOrigin::GetCaseIcon(zan_CIcon& oIcon) const {
    oIcon = zo_CIconRegistry::Instance().GetDefaultIcon();
}

void zo_CCollectionOrigin::GetRunButtonText(zan_CString& oText) const {
    oText.Clear();
}

void zo_CCollectionOrigin::GetPanelTitle(std::int32_t /*iIndex*/, zan_CString& oTitle) const {
    oTitle.Clear();
}

void zo_CCollectionOrigin::RecomputeFormulas() const {
    if (mCollection == nullptr)
        return;
    if (zo_CAttrFormulaRegistry* registry = mCollection->GetFormulaRegistry())
        registry->RecomputeAll();
    // Runs after the registry's recomputation and before the notification, so that listeners who
    // read values when told find the new ones.
    mCollection->EvaluateAllFormulas();
    mCollection->NotifyCaseData(zo_kCaseValuesChanged, 0, mCollection->GetCaseCount());
}

void zo_CCollectionOrigin::ReadLevel(zan_CReadStream& ioStream) {
    try {
        mReplaceCases = ioStream.ReadBool();
    } catch (const std::underflow_error&) {
        // Turns a stream that ends early into the format error; mReplaceCases keeps its former
        // value, as the assignment was never reached.
        throw zan_XFormatError("zo_CCollectionOrigin: empty level");
    }
}
