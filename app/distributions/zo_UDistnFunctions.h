// zo_UDistnFunctions.h - the 56 distribution functions of the formula language, over plain arguments.
#pragma once

#include <array>
#include <cstdint>

/// The families in the order the formula language registers them.
enum class zo_EDistnFamily : int32_t {
    kNormal,
    kUniformLattice,
    kBeta,
    kCauchy,
    kChiSquare,
    kExponential,
    kF,
    kGamma,
    kT,
    kUniform,
    kBinomial,
    kGeometric,
    kPoisson,
    kHyperGeom,
};

/// The four functions of each family, in registration order; kDensity is the probability of the lattice
/// families.
enum class zo_EDistnKind : int32_t { kCumulative, kDensity, kQuantile, kRandom };

/// One distribution function: its name, what it computes, the argument counts it accepts and what the
/// function registry files it under (name item in string list 1158, help item, category and subcategory;
/// the random draws are in category 2 with no subcategory, the others in category 6 under the family).
struct zo_SDistnFunctionInfo {
    const char* mName;
    zo_EDistnFamily mFamily;
    zo_EDistnKind mKind;
    int32_t mMinArgCount;
    int32_t mMaxArgCount;
    uint16_t mNameItem;
    uint16_t mHelpItem;
    int32_t mCategory;
    int32_t mSubcategory;
};

/// One argument as the distribution functions see it: a number (integer or double kind, infinities
/// included), something else (text, boolean, ...), the empty value, or an error value.
struct zo_SDistnArgument {
    enum class EKind : int32_t { kNumber, kNotNumber, kMissing, kError };
    EKind mKind = EKind::kNumber;
    double mNumber = 0.0;
};

/// What a distribution function gives: a number (NaN when the distribution could not be built, which the
/// formula language shows as its evaluation error), an error value of the formula language's codes
/// (4 incompatible types, 5 argument count, 7 domain), or a copy of one argument (the first missing or
/// error argument).
struct zo_SDistnResult {
    enum class EKind : int32_t { kNumber, kError, kArgument };
    EKind mKind = EKind::kNumber;
    double mNumber = 0.0;
    int32_t mErrorCode = 0;
    int32_t mArgumentIndex = -1;
};

/// The 56 distribution functions, four per family in family order (cumulative, density or probability,
/// quantile, random draw), in the order the formula language registers them: the function at index i
/// follows the functions registered before the distributions.
class zo_UDistnFunctions {
public:
    static constexpr int32_t kFunctionCount = 56;
    static constexpr uint16_t kNameList = 1158;
    static constexpr int32_t kErrorIncompatibleTypes = 4;
    static constexpr int32_t kErrorArgumentCount = 5;
    static constexpr int32_t kErrorDomain = 7;

    [[nodiscard]] static const std::array<zo_SDistnFunctionInfo, kFunctionCount>& GetTable();
    /// The index of the function whose name matches exactly; -1 when none does.
    [[nodiscard]] static int32_t FindByName(const char* iName);

    /// Evaluates the function at iIndex (0 to 55) for iCount arguments, which the caller has checked
    /// against the function's range (a cumulative, density or quantile call with no argument still gives
    /// error 5). In order: the first missing or error argument is the result; the family's parameters are
    /// read from their defaults and checked in the family's order; x (any number) or p (in [0, 1]) is
    /// checked; the family's special cases apply; then the distribution built from the parameters answers.
    /// Random draws come from the program's random generator. Nothing throws.
    [[nodiscard]] static zo_SDistnResult Evaluate(int32_t iIndex, const zo_SDistnArgument* iArguments,
                                                  int32_t iCount);
};
