// Start-up registration of the built-in functions of the formula language.
#include "zo_RegisterFunctionLibrary.h"

#include "zo_CATan2Function.h"
#include "zo_CAbsFunction.h"
#include "zo_CBeginsWithFunction.h"
#include "zo_CBinFunction.h"
#include "zo_CCombinationsFunction.h"
#include "zo_CConcatFunction.h"
#include "zo_CCorrelationFunction.h"
#include "zo_CCountFunction.h"
#include "zo_CCovarianceFunction.h"
#include "zo_CEndsWithFunction.h"
#include "zo_CEvenFunction.h"
#include "zo_CExistsFunction.h"
#include "zo_CFirstFunction.h"
#include "zo_CFloorFunction.h"
#include "zo_CFunctionRegistration.h"
#include "zo_CFunctionRegistry.h"
#include "zo_CGroupRankFunction.h"
#include "zo_CInRangeFunction.h"
#include "zo_CIncludesFunction.h"
#include "zo_CInterQuartileRangeFunction.h"
#include "zo_CIsNumberFunction.h"
#include "zo_CLastFunction.h"
#include "zo_CLinRegrInterceptFunction.h"
#include "zo_CLinRegrSlopeFunction.h"
#include "zo_CMaxFunction.h"
#include "zo_CMeanFunction.h"
#include "zo_CMedianFunction.h"
#include "zo_CMinFunction.h"
#include "zo_CModFunction.h"
#include "zo_CNextFunction.h"
#include "zo_CNumCharsFunction.h"
#include "zo_COddFunction.h"
#include "zo_CPercentileFunction.h"
#include "zo_CPopulationStdDevFunction.h"
#include "zo_CPopulationVarianceFunction.h"
#include "zo_CPopulationZScoreFunction.h"
#include "zo_CPrevFunction.h"
#include "zo_CProportionFunction.h"
#include "zo_CQ1Function.h"
#include "zo_CQ3Function.h"
#include "zo_CRSquaredFunction.h"
#include "zo_CRandomFunction.h"
#include "zo_CRandomIntegerFunction.h"
#include "zo_CRandomPickFunction.h"
#include "zo_CRoundFunction.h"
#include "zo_CRunLengthFunction.h"
#include "zo_CSampleStdDevFunction.h"
#include "zo_CSampleVarianceFunction.h"
#include "zo_CSampleZScoreFunction.h"
#include "zo_CSqrtFunction.h"
#include "zo_CStdErrorFunction.h"
#include "zo_CStringToNumberFunction.h"
#include "zo_CSumFunction.h"
#include "zo_CTruncFunction.h"
#include "zo_CUniqueRankFunction.h"
#include "zo_CUniqueValuesFunction.h"

#include "framework/core/zan_StringTable.h"

#include <memory>
#include <vector>

namespace {

// Builds the formula language's table of built-in functions: one static object per implementation,
// and one registration for each name and category it appears under. zo_RegisterFunctionLibrary
// constructs the function objects, then passes each to Add with its string items, category and
// subcategory. Add wraps them in a heap-allocated registration and appends it to the vector behind
// Registrations, the state both share. That vector also serves as the "already done" flag, so a
// repeated call adds nothing. The static assertions state at compile time which string items the
// table draws on.
constexpr uint16_t kNameList = 1158;
// Names are items 0 to 126 of list 1158; help texts are items of list 1166 and the lists after it.
static_assert(zan_UsesStringItems(1158, 0, 126));
// These ranges, both ends included, together cover exactly the help items passed as the second
// argument of Add further down. A function added with a new help item needs its item covered here
// too; an item no longer passed leaves its range too wide.
static_assert(zan_UsesStringItems(1166, 0, 5));
// Item 9 is the help of concat and 10 to 14 belong to mean, max, min, count and sum; 6 to 8 are
// left out because no Add call passes them.
static_assert(zan_UsesStringItems(1166, 9, 14));
static_assert(zan_UsesStringItems(1166, 16, 16));
static_assert(zan_UsesStringItems(1166, 18, 18));
static_assert(zan_UsesStringItems(1166, 20, 20));
static_assert(zan_UsesStringItems(1166, 22, 22));
static_assert(zan_UsesStringItems(1166, 24, 24));
static_assert(zan_UsesStringItems(1166, 26, 26));
static_assert(zan_UsesStringItems(1166, 28, 28));
static_assert(zan_UsesStringItems(1166, 30, 30));
static_assert(zan_UsesStringItems(1166, 32, 32));
static_assert(zan_UsesStringItems(1166, 34, 34));
static_assert(zan_UsesStringItems(1166, 36, 36));
static_assert(zan_UsesStringItems(1166, 38, 38));
static_assert(zan_UsesStringItems(1166, 40, 40));
// The longest run: 42 and 43 for the two ranks, 44 to 49 for median through proportion, 50 to 57
// for trunc through randomInteger, and 58 for uniqueValues.
static_assert(zan_UsesStringItems(1166, 42, 58));
static_assert(zan_UsesStringItems(1166, 63, 64));
static_assert(zan_UsesStringItems(1166, 66, 70));
static_assert(zan_UsesStringItems(1166, 78, 81));
static_assert(zan_UsesStringItems(1166, 83, 83));
static_assert(zan_UsesStringItems(1166, 196, 199));

// Gives the one list of registrations, built on first use, so it does not depend on the
// initialisation order of statics in other source files.
std::vector<std::unique_ptr<zo_CFunctionRegistration>>& Registrations() {
    // The registry is made first so that it outlives the registrations at exit.
    (void)zo_CFunctionRegistry::Instance();
    // Holds pointers rather than the registrations themselves, so each registration keeps its
    // address when the vector grows and reallocates.
    static std::vector<std::unique_ptr<zo_CFunctionRegistration>> sRegistrations;
    return sRegistrations;
}

// Both item numbers are uint16_t, so swapping them still compiles. The name item is looked up in
// kNameList, while the help item goes in without a list number. iFunction is a plain pointer, and
// several calls may pass the same one.
void Add(uint16_t iNameItem, uint16_t iHelpItem, int32_t iCategory, zo_CFormulaFunction* iFunction,
         int32_t iSubcategory) {
    Registrations().push_back(std::make_unique<zo_CFunctionRegistration>(kNameList, iNameItem, iHelpItem,
                                                                         iCategory, iFunction, iSubcategory));
}

} // namespace

// Callable more than once: only the first call constructs the functions and fills the list.
void zo_RegisterFunctionLibrary() {
    // Tests for any registration at all, not for a full set. Calling Registrations() here also
    // brings the registry into being before the first function object below is constructed.
    if (!Registrations().empty())
        return;
    // The function objects are static because the registrations keep being used after this call
    // returns; automatic objects would leave their pointers dangling. The early return above also
    // means they are constructed only when the list is about to be filled.
    static zo_CMeanFunction sMean;
    static zo_CFirstFunction sFirst;
    static zo_CLastFunction sLast;
    static zo_CMaxFunction sMax;
    static zo_CMinFunction sMin;
    static zo_CCountFunction sCount;
    static zo_CProportionFunction sProportion;
    static zo_CSumFunction sSum;
    static zo_CPopulationVarianceFunction sPopVariance;
    // Registered twice below, as variance and as sampleVariance. Names that share an object also
    // share whatever state it holds, such as the result member an aggregate writes while it runs.
    static zo_CSampleVarianceFunction sVariance;
    static zo_CPopulationStdDevFunction sPopStdDev;
    static zo_CSampleStdDevFunction sStdDev;
    static zo_CStdErrorFunction sStdError;
    static zo_CPopulationZScoreFunction sPopZScore;
    static zo_CSampleZScoreFunction sZScore;
    static zo_CCorrelationFunction sCorrelation;
    static zo_CCovarianceFunction sCovariance;
    static zo_CRSquaredFunction sRSquared;
    static zo_CLinRegrSlopeFunction sSlope;
    static zo_CLinRegrInterceptFunction sIntercept;
    static zo_CUniqueValuesFunction sUniqueValues;
    static zo_CGroupRankFunction sRank;
    static zo_CUniqueRankFunction sUniqueRank;
    static zo_CPrevFunction sPrev;
    static zo_CNextFunction sNext;
    static zo_CMedianFunction sMedian;
    static zo_CQ1Function sQ1;
    static zo_CQ3Function sQ3;
    static zo_CInterQuartileRangeFunction sIqr;
    static zo_CPercentileFunction sPercentile;
    static zo_CRunLengthFunction sRunLength;
    static zo_CExistsFunction sExists;
    static zo_CIsNumberFunction sIsNumber;
    static zo_CRoundFunction sRound;
    static zo_CFloorFunction sFloor;
    static zo_CTruncFunction sTrunc;
    static zo_CAbsFunction sAbs;
    static zo_CSqrtFunction sSqrt;
    static zo_CEvenFunction sEven;
    static zo_COddFunction sOdd;
    static zo_CModFunction sModulo;
    static zo_CATan2Function sATan2;
    static zo_CCombinationsFunction sCombinations;
    static zo_CRandomFunction sRandom;
    static zo_CRandomPickFunction sRandomPick;
    static zo_CRandomIntegerFunction sRandomInteger;
    static zo_CInRangeFunction sInRange;
    static zo_CConcatFunction sConcat;
    static zo_CStringToNumberFunction sStringToNumber;
    static zo_CIncludesFunction sIncludes;
    static zo_CNumCharsFunction sNumChars;
    static zo_CBeginsWithFunction sBeginsWith;
    static zo_CEndsWithFunction sEndsWith;
    static zo_CBinFunction sBin;

    // Arguments are name item, help item, category, function and subcategory. The trailing number
    // is the entry's index in the list, counted from 0, so an insertion in the middle shifts every
    // later one. Name and help items coincide here but not in general: first takes name item 54
    // and help item 69, the latter inside the asserted range 66 to 70.
    Add(10, 10, 4, &sMean, 27);             // 0 mean
    Add(54, 69, 4, &sFirst, 27);            // 1 first
    Add(55, 70, 4, &sLast, 27);             // 2 last
    Add(11, 11, 4, &sMax, 27);              // 3 max
    Add(12, 12, 4, &sMin, 27);              // 4 min
    Add(13, 13, 4, &sCount, 27);            // 5 count
    Add(36, 49, 4, &sProportion, 27);       // 6 proportion
    Add(14, 14, 4, &sSum, 27);              // 7 sum
    Add(22, 28, 4, &sPopVariance, 27);      // 8 popVariance
    Add(18, 20, 4, &sVariance, 27);         // 9 variance
    Add(20, 24, 4, &sVariance, 27);         // 10 sampleVariance
    Add(21, 26, 4, &sPopStdDev, 27);        // 11 popStdDev
    // stdDev, sampleStdDev and s are three names for one object, each with its own help item: 18,
    // 22 and 30.
    Add(17, 18, 4, &sStdDev, 27);           // 12 stdDev
    Add(19, 22, 4, &sStdDev, 27);           // 13 sampleStdDev
    Add(23, 30, 4, &sStdDev, 27);           // 14 s
    Add(16, 16, 4, &sStdError, 27);         // 15 stdError
    Add(26, 36, 4, &sPopZScore, 29);        // 16 popZScore
    Add(24, 32, 4, &sZScore, 29);           // 17 zScore
    Add(25, 34, 4, &sZScore, 29);           // 18 sampleZScore
    // The five functions with subcategory 28 stand together here. Category 4 entries use 27, 28 or
    // 29.
    Add(60, 78, 4, &sCorrelation, 28);      // 19 correlation
    Add(62, 80, 4, &sCovariance, 28);       // 20 covariance
    Add(61, 79, 4, &sRSquared, 28);         // 21 rSquared
    Add(63, 81, 4, &sSlope, 28);            // 22 linRegrSlope
    Add(64, 83, 4, &sIntercept, 28);        // 23 linRegrIntercept
    Add(45, 58, 4, &sUniqueValues, 27);     // 24 uniqueValues
    Add(29, 42, 4, &sRank, 29);             // 25 rank
    Add(30, 43, 4, &sUniqueRank, 29);       // 26 uniqueRank
    Add(27, 38, 4, &sPrev, 29);             // 27 prev
    Add(28, 40, 4, &sNext, 29);             // 28 next
    Add(31, 44, 4, &sMedian, 27);           // 29 median
    Add(32, 45, 4, &sQ1, 27);               // 30 Q1
    Add(33, 46, 4, &sQ3, 27);               // 31 Q3
    Add(34, 47, 4, &sIqr, 27);              // 32 iqr
    Add(35, 48, 4, &sPercentile, 27);       // 33 percentile
    Add(49, 64, 4, &sRunLength, 29);        // 34 runLength
    // From here to endsWith the categories are other than 4, and the subcategory is -1 in each
    // call.
    Add(0, 0, 0, &sExists, -1);             // 35 exists
    Add(1, 1, 0, &sIsNumber, -1);           // 36 isNumber
    Add(3, 3, 1, &sRound, -1);              // 37 round
    Add(4, 4, 1, &sFloor, -1);              // 38 floor
    Add(37, 50, 1, &sTrunc, -1);            // 39 trunc
    Add(38, 51, 1, &sAbs, -1);              // 40 abs
    Add(39, 52, 1, &sSqrt, -1);             // 41 sqrt
    Add(40, 53, 0, &sEven, -1);             // 42 even
    Add(41, 54, 0, &sOdd, -1);              // 43 odd
    Add(42, 55, 1, &sModulo, -1);           // 44 modulo
    Add(43, 56, 5, &sATan2, -1);            // 45 atan2
    Add(51, 66, 1, &sCombinations, -1);     // 46 combinations
    Add(5, 5, 2, &sRandom, -1);             // 47 random
    Add(52, 67, 2, &sRandomPick, -1);       // 48 randomPick
    Add(44, 57, 2, &sRandomInteger, -1);    // 49 randomInteger
    Add(2, 2, 0, &sInRange, -1);            // 50 inRange
    Add(9, 9, 3, &sConcat, -1);             // 51 concat
    Add(123, 196, 3, &sStringToNumber, -1); // 52 stringToNumber
    // The same name item, help item and object are registered twice, differing only in category, 0
    // here and 3 in the next call. The list therefore has 59 entries for 54 function objects, and
    // a name item alone does not identify one entry.
    Add(48, 63, 0, &sIncludes, -1);         // 53 includes
    Add(48, 63, 3, &sIncludes, -1);         // 54 includes
    Add(124, 197, 3, &sNumChars, -1);       // 55 stringLength
    Add(125, 198, 3, &sBeginsWith, -1);     // 56 beginsWith
    Add(126, 199, 3, &sEndsWith, -1);       // 57 endsWith
    // Back in category 4, so it takes a subcategory again; being last, it has index 58.
    Add(53, 68, 4, &sBin, 29);              // 58 bin
}
