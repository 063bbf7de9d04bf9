// zo_DistnFunctionClasses.h - the family classes and the leaf classes of the distribution functions.
#pragma once

#include "zo_LDistnFunc.h"

// One family class per family and four leaves per family (cumulative, density or probability, quantile,
// random draw); the lattice families' density classes are the "...Probability" functions.

using zo_CNormalDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kNormal>;
using zo_CNormalCumulative = zo_LDistnFunc<zo_EDistnFamily::kNormal, zo_EDistnKind::kCumulative>;
using zo_CNormalDensity = zo_LDistnFunc<zo_EDistnFamily::kNormal, zo_EDistnKind::kDensity>;
using zo_CNormalQuantile = zo_LDistnFunc<zo_EDistnFamily::kNormal, zo_EDistnKind::kQuantile>;
using zo_CNormalRandom = zo_LDistnFunc<zo_EDistnFamily::kNormal, zo_EDistnKind::kRandom>;

using zo_CUniformLatticeDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kUniformLattice>;
using zo_CUniformLatticeCumulative =
    zo_LDistnFunc<zo_EDistnFamily::kUniformLattice, zo_EDistnKind::kCumulative>;
using zo_CUniformLatticeDensity = zo_LDistnFunc<zo_EDistnFamily::kUniformLattice, zo_EDistnKind::kDensity>;
using zo_CUniformLatticeQuantile = zo_LDistnFunc<zo_EDistnFamily::kUniformLattice, zo_EDistnKind::kQuantile>;
using zo_CUniformLatticeRandom = zo_LDistnFunc<zo_EDistnFamily::kUniformLattice, zo_EDistnKind::kRandom>;

using zo_CBetaDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kBeta>;
using zo_CBetaCumulative = zo_LDistnFunc<zo_EDistnFamily::kBeta, zo_EDistnKind::kCumulative>;
using zo_CBetaDensity = zo_LDistnFunc<zo_EDistnFamily::kBeta, zo_EDistnKind::kDensity>;
using zo_CBetaQuantile = zo_LDistnFunc<zo_EDistnFamily::kBeta, zo_EDistnKind::kQuantile>;
using zo_CBetaRandom = zo_LDistnFunc<zo_EDistnFamily::kBeta, zo_EDistnKind::kRandom>;

using zo_CCauchyDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kCauchy>;
using zo_CCauchyCumulative = zo_LDistnFunc<zo_EDistnFamily::kCauchy, zo_EDistnKind::kCumulative>;
using zo_CCauchyDensity = zo_LDistnFunc<zo_EDistnFamily::kCauchy, zo_EDistnKind::kDensity>;
using zo_CCauchyQuantile = zo_LDistnFunc<zo_EDistnFamily::kCauchy, zo_EDistnKind::kQuantile>;
using zo_CCauchyRandom = zo_LDistnFunc<zo_EDistnFamily::kCauchy, zo_EDistnKind::kRandom>;

using zo_CChiSquareDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kChiSquare>;
using zo_CChiSquareCumulative = zo_LDistnFunc<zo_EDistnFamily::kChiSquare, zo_EDistnKind::kCumulative>;
using zo_CChiSquareDensity = zo_LDistnFunc<zo_EDistnFamily::kChiSquare, zo_EDistnKind::kDensity>;
using zo_CChiSquareQuantile = zo_LDistnFunc<zo_EDistnFamily::kChiSquare, zo_EDistnKind::kQuantile>;
using zo_CChiSquareRandom = zo_LDistnFunc<zo_EDistnFamily::kChiSquare, zo_EDistnKind::kRandom>;

using zo_CExponentialDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kExponential>;
using zo_CExponentialCumulative = zo_LDistnFunc<zo_EDistnFamily::kExponential, zo_EDistnKind::kCumulative>;
using zo_CExponentialDensity = zo_LDistnFunc<zo_EDistnFamily::kExponential, zo_EDistnKind::kDensity>;
using zo_CExponentialQuantile = zo_LDistnFunc<zo_EDistnFamily::kExponential, zo_EDistnKind::kQuantile>;
using zo_CExponentialRandom = zo_LDistnFunc<zo_EDistnFamily::kExponential, zo_EDistnKind::kRandom>;

using zo_CFDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kF>;
using zo_CFCumulative = zo_LDistnFunc<zo_EDistnFamily::kF, zo_EDistnKind::kCumulative>;
using zo_CFDensity = zo_LDistnFunc<zo_EDistnFamily::kF, zo_EDistnKind::kDensity>;
using zo_CFQuantile = zo_LDistnFunc<zo_EDistnFamily::kF, zo_EDistnKind::kQuantile>;
using zo_CFRandom = zo_LDistnFunc<zo_EDistnFamily::kF, zo_EDistnKind::kRandom>;

using zo_CGammaDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kGamma>;
using zo_CGammaCumulative = zo_LDistnFunc<zo_EDistnFamily::kGamma, zo_EDistnKind::kCumulative>;
using zo_CGammaDensity = zo_LDistnFunc<zo_EDistnFamily::kGamma, zo_EDistnKind::kDensity>;
using zo_CGammaQuantile = zo_LDistnFunc<zo_EDistnFamily::kGamma, zo_EDistnKind::kQuantile>;
using zo_CGammaRandom = zo_LDistnFunc<zo_EDistnFamily::kGamma, zo_EDistnKind::kRandom>;

using zo_CTDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kT>;
using zo_CTCumulative = zo_LDistnFunc<zo_EDistnFamily::kT, zo_EDistnKind::kCumulative>;
using zo_CTDensity = zo_LDistnFunc<zo_EDistnFamily::kT, zo_EDistnKind::kDensity>;
using zo_CTQuantile = zo_LDistnFunc<zo_EDistnFamily::kT, zo_EDistnKind::kQuantile>;
using zo_CTRandom = zo_LDistnFunc<zo_EDistnFamily::kT, zo_EDistnKind::kRandom>;

using zo_CUniformDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kUniform>;
using zo_CUniformCumulative = zo_LDistnFunc<zo_EDistnFamily::kUniform, zo_EDistnKind::kCumulative>;
using zo_CUniformDensity = zo_LDistnFunc<zo_EDistnFamily::kUniform, zo_EDistnKind::kDensity>;
using zo_CUniformQuantile = zo_LDistnFunc<zo_EDistnFamily::kUniform, zo_EDistnKind::kQuantile>;
using zo_CUniformRandom = zo_LDistnFunc<zo_EDistnFamily::kUniform, zo_EDistnKind::kRandom>;

using zo_CBinomialDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kBinomial>;
using zo_CBinomialCumulative = zo_LDistnFunc<zo_EDistnFamily::kBinomial, zo_EDistnKind::kCumulative>;
using zo_CBinomialDensity = zo_LDistnFunc<zo_EDistnFamily::kBinomial, zo_EDistnKind::kDensity>;
using zo_CBinomialQuantile = zo_LDistnFunc<zo_EDistnFamily::kBinomial, zo_EDistnKind::kQuantile>;
using zo_CBinomialRandom = zo_LDistnFunc<zo_EDistnFamily::kBinomial, zo_EDistnKind::kRandom>;

using zo_CGeometricDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kGeometric>;
using zo_CGeometricCumulative = zo_LDistnFunc<zo_EDistnFamily::kGeometric, zo_EDistnKind::kCumulative>;
using zo_CGeometricDensity = zo_LDistnFunc<zo_EDistnFamily::kGeometric, zo_EDistnKind::kDensity>;
using zo_CGeometricQuantile = zo_LDistnFunc<zo_EDistnFamily::kGeometric, zo_EDistnKind::kQuantile>;
using zo_CGeometricRandom = zo_LDistnFunc<zo_EDistnFamily::kGeometric, zo_EDistnKind::kRandom>;

using zo_CPoissonDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kPoisson>;
using zo_CPoissonCumulative = zo_LDistnFunc<zo_EDistnFamily::kPoisson, zo_EDistnKind::kCumulative>;
using zo_CPoissonDensity = zo_LDistnFunc<zo_EDistnFamily::kPoisson, zo_EDistnKind::kDensity>;
using zo_CPoissonQuantile = zo_LDistnFunc<zo_EDistnFamily::kPoisson, zo_EDistnKind::kQuantile>;
using zo_CPoissonRandom = zo_LDistnFunc<zo_EDistnFamily::kPoisson, zo_EDistnKind::kRandom>;

using zo_CHyperGeomDistnFunc = zo_LDistnFamilyFunc<zo_EDistnFamily::kHyperGeom>;
using zo_CHyperGeomCumulative = zo_LDistnFunc<zo_EDistnFamily::kHyperGeom, zo_EDistnKind::kCumulative>;
using zo_CHyperGeomDensity = zo_LDistnFunc<zo_EDistnFamily::kHyperGeom, zo_EDistnKind::kDensity>;
using zo_CHyperGeomQuantile = zo_LDistnFunc<zo_EDistnFamily::kHyperGeom, zo_EDistnKind::kQuantile>;
using zo_CHyperGeomRandom = zo_LDistnFunc<zo_EDistnFamily::kHyperGeom, zo_EDistnKind::kRandom>;
