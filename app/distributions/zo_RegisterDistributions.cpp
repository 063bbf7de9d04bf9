// zo_RegisterDistributions.cpp - start-up registration of the distribution functions.
#include "zo_RegisterDistributions.h"

#include "zo_CNormalCumulative.h"
#include "zo_CNormalDensity.h"
#include "zo_CNormalQuantile.h"
#include "zo_CNormalRandom.h"
#include "zo_CUniformLatticeCumulative.h"
#include "zo_CUniformLatticeDensity.h"
#include "zo_CUniformLatticeQuantile.h"
#include "zo_CUniformLatticeRandom.h"
#include "zo_CBetaCumulative.h"
#include "zo_CBetaDensity.h"
#include "zo_CBetaQuantile.h"
#include "zo_CBetaRandom.h"
#include "zo_CCauchyCumulative.h"
#include "zo_CCauchyDensity.h"
#include "zo_CCauchyQuantile.h"
#include "zo_CCauchyRandom.h"
#include "zo_CChiSquareCumulative.h"
#include "zo_CChiSquareDensity.h"
#include "zo_CChiSquareQuantile.h"
#include "zo_CChiSquareRandom.h"
#include "zo_CExponentialCumulative.h"
#include "zo_CExponentialDensity.h"
#include "zo_CExponentialQuantile.h"
#include "zo_CExponentialRandom.h"
#include "zo_CFCumulative.h"
#include "zo_CFDensity.h"
#include "zo_CFQuantile.h"
#include "zo_CFRandom.h"
#include "zo_CGammaCumulative.h"
#include "zo_CGammaDensity.h"
#include "zo_CGammaQuantile.h"
#include "zo_CGammaRandom.h"
#include "zo_CTCumulative.h"
#include "zo_CTDensity.h"
#include "zo_CTQuantile.h"
#include "zo_CTRandom.h"
#include "zo_CUniformCumulative.h"
#include "zo_CUniformDensity.h"
#include "zo_CUniformQuantile.h"
#include "zo_CUniformRandom.h"
#include "zo_CBinomialCumulative.h"
#include "zo_CBinomialDensity.h"
#include "zo_CBinomialQuantile.h"
#include "zo_CBinomialRandom.h"
#include "zo_CGeometricCumulative.h"
#include "zo_CGeometricDensity.h"
#include "zo_CGeometricQuantile.h"
#include "zo_CGeometricRandom.h"
#include "zo_CPoissonCumulative.h"
#include "zo_CPoissonDensity.h"
#include "zo_CPoissonQuantile.h"
#include "zo_CPoissonRandom.h"
#include "zo_CHyperGeomCumulative.h"
#include "zo_CHyperGeomDensity.h"
#include "zo_CHyperGeomQuantile.h"
#include "zo_CHyperGeomRandom.h"
#include "zo_CGeneratorRandomSource.h"
#include "zo_UDistnFunctions.h"

#include "app/formula/functions/zo_CFunctionRegistration.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "framework/core/zan_StringTable.h"

#include <array>
#include <memory>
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
    static zo_CNormalCumulative sNormalCumulative;
    static zo_CNormalDensity sNormalDensity;
    static zo_CNormalQuantile sNormalQuantile;
    static zo_CNormalRandom sNormalRandom;
    static zo_CUniformLatticeCumulative sUniformLatticeCumulative;
    static zo_CUniformLatticeDensity sUniformLatticeDensity;
    static zo_CUniformLatticeQuantile sUniformLatticeQuantile;
    static zo_CUniformLatticeRandom sUniformLatticeRandom;
    static zo_CBetaCumulative sBetaCumulative;
    static zo_CBetaDensity sBetaDensity;
    static zo_CBetaQuantile sBetaQuantile;
    static zo_CBetaRandom sBetaRandom;
    static zo_CCauchyCumulative sCauchyCumulative;
    static zo_CCauchyDensity sCauchyDensity;
    static zo_CCauchyQuantile sCauchyQuantile;
    static zo_CCauchyRandom sCauchyRandom;
    static zo_CChiSquareCumulative sChiSquareCumulative;
    static zo_CChiSquareDensity sChiSquareDensity;
    static zo_CChiSquareQuantile sChiSquareQuantile;
    static zo_CChiSquareRandom sChiSquareRandom;
    static zo_CExponentialCumulative sExponentialCumulative;
    static zo_CExponentialDensity sExponentialDensity;
    static zo_CExponentialQuantile sExponentialQuantile;
    static zo_CExponentialRandom sExponentialRandom;
    static zo_CFCumulative sFCumulative;
    static zo_CFDensity sFDensity;
    static zo_CFQuantile sFQuantile;
    static zo_CFRandom sFRandom;
    static zo_CGammaCumulative sGammaCumulative;
    static zo_CGammaDensity sGammaDensity;
    static zo_CGammaQuantile sGammaQuantile;
    static zo_CGammaRandom sGammaRandom;
    static zo_CTCumulative sTCumulative;
    static zo_CTDensity sTDensity;
    static zo_CTQuantile sTQuantile;
    static zo_CTRandom sTRandom;
    static zo_CUniformCumulative sUniformCumulative;
    static zo_CUniformDensity sUniformDensity;
    static zo_CUniformQuantile sUniformQuantile;
    static zo_CUniformRandom sUniformRandom;
    static zo_CBinomialCumulative sBinomialCumulative;
    static zo_CBinomialDensity sBinomialDensity;
    static zo_CBinomialQuantile sBinomialQuantile;
    static zo_CBinomialRandom sBinomialRandom;
    static zo_CGeometricCumulative sGeometricCumulative;
    static zo_CGeometricDensity sGeometricDensity;
    static zo_CGeometricQuantile sGeometricQuantile;
    static zo_CGeometricRandom sGeometricRandom;
    static zo_CPoissonCumulative sPoissonCumulative;
    static zo_CPoissonDensity sPoissonDensity;
    static zo_CPoissonQuantile sPoissonQuantile;
    static zo_CPoissonRandom sPoissonRandom;
    static zo_CHyperGeomCumulative sHyperGeomCumulative;
    static zo_CHyperGeomDensity sHyperGeomDensity;
    static zo_CHyperGeomQuantile sHyperGeomQuantile;
    static zo_CHyperGeomRandom sHyperGeomRandom;
    // In the order of the function table.
    const std::array<zo_CFormulaFunction*, zo_UDistnFunctions::kFunctionCount> functions = {
        &sNormalCumulative,
        &sNormalDensity,
        &sNormalQuantile,
        &sNormalRandom,
        &sUniformLatticeCumulative,
        &sUniformLatticeDensity,
        &sUniformLatticeQuantile,
        &sUniformLatticeRandom,
        &sBetaCumulative,
        &sBetaDensity,
        &sBetaQuantile,
        &sBetaRandom,
        &sCauchyCumulative,
        &sCauchyDensity,
        &sCauchyQuantile,
        &sCauchyRandom,
        &sChiSquareCumulative,
        &sChiSquareDensity,
        &sChiSquareQuantile,
        &sChiSquareRandom,
        &sExponentialCumulative,
        &sExponentialDensity,
        &sExponentialQuantile,
        &sExponentialRandom,
        &sFCumulative,
        &sFDensity,
        &sFQuantile,
        &sFRandom,
        &sGammaCumulative,
        &sGammaDensity,
        &sGammaQuantile,
        &sGammaRandom,
        &sTCumulative,
        &sTDensity,
        &sTQuantile,
        &sTRandom,
        &sUniformCumulative,
        &sUniformDensity,
        &sUniformQuantile,
        &sUniformRandom,
        &sBinomialCumulative,
        &sBinomialDensity,
        &sBinomialQuantile,
        &sBinomialRandom,
        &sGeometricCumulative,
        &sGeometricDensity,
        &sGeometricQuantile,
        &sGeometricRandom,
        &sPoissonCumulative,
        &sPoissonDensity,
        &sPoissonQuantile,
        &sPoissonRandom,
        &sHyperGeomCumulative,
        &sHyperGeomDensity,
        &sHyperGeomQuantile,
        &sHyperGeomRandom,
    };
    const auto& table = zo_UDistnFunctions::GetTable();
    for (size_t i = 0; i < functions.size(); ++i) {
        const zo_SDistnFunctionInfo& info = table[i];
        registrations.push_back(std::make_unique<zo_CFunctionRegistration>(
            zo_UDistnFunctions::kNameList, info.mNameItem, info.mHelpItem, info.mCategory, functions[i],
            info.mSubcategory));
    }
}
