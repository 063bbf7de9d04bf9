// zo_CDefaultCollectionOrigin: the origin of an ordinary collection.
#include "zo_CDefaultCollectionOrigin.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"

namespace {

// Runs an ordinary collection by recomputing its formulas, and takes the run button's text from a
// string list.
constexpr std::int32_t kRerunList = 579;
constexpr std::int32_t kRerunItem = 7;
static_assert(zan_UsesStringItems(kRerunList, kRerunItem, kRerunItem));

} // namespace

zo_CDefaultCollectionOrigin::~zo_CDefaultCollectionOrigin() = default;

std::unique_ptr<zo_CCollectionOrigin> zo_CDefaultCollectionOrigin::Create(void* /*iContext*/) {
    return std::make_unique<zo_CDefaultCollectionOrigin>(nullptr);
}

void zo_CDefaultCollectionOrigin::Run(zan_HWND /*iWindow*/, zan_MCommandOwner* /*iOwner*/) {
    RecomputeFormulas();
}

void zo_CDefaultCollectionOrigin::GetRunButtonText(zan_CString& oText) const {
    // Clearing first keeps the caller's earlier text from surviving a failed lookup, which is why
    // the lookup's result can be ignored.
    oText.Clear();
    (void)zan_CStringList(kRerunList).TryGetItem(kRerunItem, oText);
}
