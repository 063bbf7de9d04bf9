// The engine of descriptive-statistics plots and the one-way analysis of variance.
#include "zo_CDescAnalysisEngine.h"
#include "zo_AnalysisCodes.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/distributions/zan_USpecialFunctions.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <cmath>

// Derives descriptive statistics, a two-cell t comparison and a one-way analysis of variance from
// the values, sums and standard deviations that the underlying engine holds per cell. The
// statistics first resolve the references and test readiness through PrivReady, then read the
// cells. Changing an attribute invalidates the cells, so that later queries do not use the old
// attribute's values. The movable value is separate from the cells: it is stored, announced to
// listeners and streamed, but enters none of the statistics by itself.
zo_CDescAnalysisEngine::zo_CDescAnalysisEngine(uint32_t iDocumentKey)
    : zo_CPercentAnalysisEngine(iDocumentKey) {}

zo_CDescAnalysisEngine::~zo_CDescAnalysisEngine() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CDescAnalysisEngine::Create(uint32_t iDocumentKey) {
    return std::make_unique<zo_CDescAnalysisEngine>(iDocumentKey);
}

void zo_CDescAnalysisEngine::SetRoleAttributeRef(int32_t iRole, const zo_CAttributeReference& iReference) {
    zo_CPercentAnalysisEngine::SetRoleAttributeRef(iRole, iReference);
    InvalidateCells();
}

void zo_CDescAnalysisEngine::SetAttribute(const zo_CAttributeReference& iReference) {
    SetAttributeRef(iReference, 0);
    InvalidateCells();
}

int32_t zo_CDescAnalysisEngine::GetCellValueCount(int32_t iCell) {
    if (!PrivReady())
        return -1;
    // The two fallbacks differ: -1 tells that the engine is not ready, 0 that the cell is absent
    // or empty.
    const CCell* cell = GetCell(iCell);
    return cell ? static_cast<int32_t>(cell->mValues.size()) : 0;
}

double zo_CDescAnalysisEngine::GetCellMean(int32_t iCell) {
    if (!PrivReady())
        return zo_UAnalysis::kMissing;
    const CCell* cell = GetCell(iCell);
    // An empty cell is caught here, before the division by its number of values.
    if (!cell || cell->mValues.empty())
        return zo_UAnalysis::kMissing;
    return cell->mSum / static_cast<double>(cell->mValues.size());
}

double zo_CDescAnalysisEngine::GetCellSD(int32_t iCell) {
    if (!PrivReady())
        return zo_UAnalysis::kMissing;
    const CCell* cell = GetCell(iCell);
    return cell ? cell->mStdDev : zo_UAnalysis::kMissing;
}

// Divides the standard deviation by the root of the count: a deviation of 6 over 9 values gives 6
// / 3 = 2.
double zo_CDescAnalysisEngine::GetCellSE(int32_t iCell) {
    return GetCellSD(iCell) / std::sqrt(static_cast<double>(GetCellValueCount(iCell)));
}

void zo_CDescAnalysisEngine::SetParameters(double iValue) {
    // The value is stored before the broadcast, so a listener that asks for it in response gets
    // the new one.
    mMovableValue = iValue;
    BroadcastCode(zo_kEngineChangedCode);
}

// Reads the source's cases directly instead of the cells. For values 2 and 5 with iX = 3 the
// deviations are -1 and 2, so the sum is 1 and the sum of squares 5. When the engine is not ready
// both outputs stay untouched; with an unresolved attribute they are 0.
void zo_CDescAnalysisEngine::SumDeviationsFrom(double iX, double& oSum, double& oSumOfSquares) {
    if (!PrivReady())
        return;
    oSum = 0.0;
    oSumOfSquares = 0.0;
    zo_CAttributeReference reference;
    GetRoleAttributeRef(0, reference);
    if (!reference.IsResolved())
        return;
    std::unique_ptr<zo_CCaseIterator> iterator = GetSource()->NewValueIterator(reference);
    if (!iterator)
        return;
    for (iterator->First(); !iterator->IsDone(); iterator->Next()) {
        if (!iterator->IsNumber())
            continue;
        const double value = iterator->GetDouble();
        // One infinite or NaN value would spoil both sums for good, so it is passed over like a
        // non-number.
        if (!std::isfinite(value))
            continue;
        const double d = value - iX;
        oSum += d;
        oSumOfSquares += d * d;
    }
}

void zo_CDescAnalysisEngine::CompareFirstTwoCells(double& oMean0, double& oMean1, int32_t& oDF, double& oT,
                                                  double& oP) {
    oMean0 = GetCellMean(0);
    oMean1 = GetCellMean(1);
    const double se0 = GetCellSE(0);
    const double se1 = GetCellSE(1);
    // When the engine is not ready both counts are -1 and this gives -4, which the test below
    // turns into a missing p.
    oDF = GetCellValueCount(0) + GetCellValueCount(1) - 2;
    // Each cell contributes its own standard error; the variances are not pooled. Means 10 and 14
    // with errors 1.2 and 1.6 give 4 / √(1.44 + 2.56) = 2. The sign is positive when the second
    // mean is the larger.
    oT = (oMean1 - oMean0) / std::sqrt(se0 * se0 + se1 * se1);
    // The distribution answers 0 outside its domain; a p that cannot be formed is missing instead.
    oP = oDF > 0 && !std::isnan(oT) ? zan_Stdtr(oDF, oT) : zo_UAnalysis::kMissing;
}

void zo_CDescAnalysisEngine::ComputeAnova(int32_t& oDFBetween, int32_t& oDFWithin, double& oSSBetween,
                                          double& oSSWithin, double& oF, double& oP) {
    const CAnova anova = ComputeAnova();
    oDFBetween = anova.mDFBetween;
    oDFWithin = anova.mDFWithin;
    oSSBetween = anova.mSSBetween;
    oSSWithin = anova.mSSWithin;
    oF = anova.mF;
    oP = anova.mP;
}

// Works in two passes, because the grand mean is known only after every cell has been added to the
// total. Cells {1, 3} and {5, 7} have means 2 and 6 and a within sum of 2 + 2 = 4. Around the
// grand mean 4 the total is 9 + 1 + 1 + 9 = 20, which leaves 16 between. With 1 and 2 degrees of
// freedom F is 16 / (4 / 2) = 8.
zo_CDescAnalysisEngine::CAnova zo_CDescAnalysisEngine::ComputeAnova() {
    CAnova anova;
    if (!PrivReady())
        return anova;
    const int32_t k = GetCellCount();
    zo_UAnalysis::CUnivariateSums total;
    double ssWithin = 0.0;
    for (int32_t c = 0; c < k; ++c) {
        const CCell* cell = GetCell(c);
        const auto n = static_cast<int32_t>(cell->mValues.size());
        total.AddCountAndSum(n, cell->mSum);
        // An empty cell has no mean, so the division below must be skipped; the missing within sum
        // later stops F from being formed.
        if (n == 0) {
            ssWithin = zo_UAnalysis::kMissing;
            continue;
        }
        const double mean = cell->mSum / n;
        double sum = 0.0;
        double squares = 0.0;
        for (const CValue& value : cell->mValues) {
            const double d = value.mValue - mean;
            sum += d;
            squares += d * d;
        }
        // The deviations from the exact mean add up to 0; subtracting sum² / n takes out the error
        // left by a rounded mean.
        ssWithin += squares - sum * sum / n;
    }
    const double grandMean = total.GetMean();
    double ssTotal = 0.0;
    for (int32_t c = 0; c < k; ++c)
        for (const CValue& value : GetCell(c)->mValues)
            ssTotal += (value.mValue - grandMean) * (value.mValue - grandMean);
    total.SetSumOfSquares(ssTotal);

    anova.mSSBetween = ssTotal - ssWithin;
    anova.mSSWithin = ssWithin;
    anova.mDFBetween = k - 1;
    anova.mDFWithin = total.mCount - k;
    // No F to be had (too few values or groups, or an empty group) and an F that is no finite number
    // both give a p of 0.
    anova.mP = 0.0;
    // The sums of squares and degrees of freedom are already filled in at this point, while F
    // keeps its missing default.
    if (anova.mDFWithin <= 0 || anova.mDFBetween <= 0 || !std::isfinite(ssWithin))
        return anova;
    anova.mF = (anova.mSSBetween / anova.mDFBetween) / (anova.mSSWithin / anova.mDFWithin);
    // A within sum of 0, where all values in each cell are equal, divides by zero and ends here.
    if (!std::isfinite(anova.mF))
        return anova;
    if (anova.mF < 0.0)
        anova.mP = 1.0; // rounding can leave the between-cells sum just below 0
    else
        anova.mP = zan_Fdtrc(anova.mDFBetween, anova.mDFWithin, anova.mF); // the upper tail itself, not 1 - P
    return anova;
}

void zo_CDescAnalysisEngine::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteDouble(mMovableValue);
}

void zo_CDescAnalysisEngine::ReadLevel(zan_CReadStream& ioStream) {
    const int32_t readable = ioStream.GetSink().GetReadableCount();
    // An empty level is accepted and keeps the current movable value; 1 to 7 bytes cannot hold the
    // double and throw before anything is read.
    if (readable == 0)
        return;
    if (readable < GetLevelSize())
        throw zan_XFormatError("zo_CDescAnalysisEngine: short movable value");
    mMovableValue = ioStream.ReadDouble();
}

bool zo_CDescAnalysisEngine::PrivReady() {
    // Resolving has to come before the test, since IsReady is asked about the references as they
    // stand now.
    ResolveReferences();
    return IsReady();
}
