// zo_RegisterDistributions.cpp - start-up registration of the distribution functions.
#include "zo_RegisterDistributions.h"

#include "zo_CGeneratorRandomSource.h"
#include "zo_DistnFunctionClasses.h"
#include "zo_UDistnFunctions.h"

#include "app/formula/functions/zo_CFunctionRegistration.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_StringTable.h"

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

static_assert(zan_UsesStringItems(1158, 67, 122));
// Help texts: two items each from item 88 (the random draws before another family's first item keep
// theirs in one), so items 88 to 195 of list 1166 and the lists after it are all read.
static_assert(zan_UsesStringItems(1166, 88, 195));

std::vector<std::unique_ptr<zo_CFunctionRegistration>>& PrivRegistrations() {
    // The registry is made first so that it outlives the registrations at exit.
    (void)zo_CFunctionRegistry::Instance();
    static std::vector<std::unique_ptr<zo_CFunctionRegistration>> sRegistrations;
    return sRegistrations;
}

/// The function at index i of the function table: family i / 4, kind i % 4 (the inverse of IndexOf).
template <size_t Index>
using PrivFunctionAt =
    zo_LDistnFunc<static_cast<zo_EDistnFamily>(Index / 4), static_cast<zo_EDistnKind>(Index % 4)>;

/// One singleton per row of the function table, in its order.
template <size_t... Indexes>
std::array<zo_CFormulaFunction*, sizeof...(Indexes)> PrivFunctions(std::index_sequence<Indexes...>) {
    static std::tuple<PrivFunctionAt<Indexes>...> sFunctions;
    return {&std::get<Indexes>(sFunctions)...};
}

static_assert(std::is_same_v<PrivFunctionAt<0>, zo_CNormalCumulative>);
static_assert(std::is_same_v<PrivFunctionAt<zo_UDistnFunctions::kFunctionCount - 1>, zo_CHyperGeomRandom>);

} // namespace

void zo_RegisterDistributions() {
    std::vector<std::unique_ptr<zo_CFunctionRegistration>>& registrations = PrivRegistrations();
    if (!registrations.empty()) {
        return;
    }
    // Ids follow the function library's.
    zo_RegisterFunctionLibrary();
    static zo_CGeneratorRandomSource sRandomSource;
    zo_SetRandomSource(&sRandomSource);
    const std::array<zo_CFormulaFunction*, zo_UDistnFunctions::kFunctionCount> functions =
        PrivFunctions(std::make_index_sequence<zo_UDistnFunctions::kFunctionCount>());
    const auto& table = zo_UDistnFunctions::GetTable();
    for (size_t i = 0; i < functions.size(); ++i) {
        const zo_SDistnFunctionInfo& info = table[i];
        registrations.push_back(std::make_unique<zo_CFunctionRegistration>(
            zo_UDistnFunctions::kNameList, info.mNameItem, info.mHelpItem, info.mCategory, functions[i],
            info.mSubcategory));
    }
}
