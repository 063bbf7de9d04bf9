// The engine of two paired numeric attributes: lines, residuals, sums and passes over the pairs.
#pragma once

#include "zo_CAnalysisEngine.h"
#include "zo_CEvaluator.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

class zo_CFormula;

/**
 * Pairs x (role 0) with y (role 1), with an optional numeric legend (role 4) and the legend's category
 * engine (not owned; dropped when it dies or is replaced). Answers the least-squares line (also through
 * the origin), the median-median line with its summary points, sums of squared residuals and deviations,
 * residuals against a line or a plotted formula, and passes over values, pairs and triplets. The pairs
 * without a NaN coordinate, their sums and both lines are kept until the next notification, so the
 * requests of one repaint walk the cases once. A line that cannot be formed (too few pairs, equal x)
 * is missing. Streams 'anbv': whether the intercept is locked at zero.
 */
class zo_CBivariateAE : public zo_CAnalysisEngine {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CBivariateAE, zo_CAnalysisEngine, zan_FourCC("anbv"))

    using CPair = std::pair<double, double>;

    /** Collects the pairs without a NaN coordinate, with their cases, and makes their sums. */
    class CComputeSums : public zo_UAnalysis::CDoToEachPairedValueFunc {
    public:
        void operator()(double iX, double iY, int32_t iCategory, int32_t iReserved, int32_t iCase,
                        bool iSelected) override;
        /** The two-pass sums of the collected pairs into a cleared record. */
        void AddToSums(zo_UAnalysis::CBivariateSums& ioSums) const;

        std::vector<double> mX;
        std::vector<double> mY;
        std::vector<int32_t> mCases;
    };
    /** Counts the pairs without a NaN coordinate and sums their squared residuals against a line. */
    class CSumSquaredResiduals : public zo_UAnalysis::CDoToEachPairedValueFunc {
    public:
        CSumSquaredResiduals(double iSlope, double iIntercept, int32_t& oCount, double& oSum);
        void operator()(double iX, double iY, int32_t iCategory, int32_t iReserved, int32_t iCase,
                        bool iSelected) override;

    private:
        double mSlope;
        double mIntercept;
        int32_t& mCount;
        double& mSum;
    };
    /** Keeps the smallest and largest value that is not NaN. */
    class CGetMaxAndMinResidualsFunc : public zo_UAnalysis::CDoToEachValueFunc {
    public:
        CGetMaxAndMinResidualsFunc(double& ioMin, double& ioMax) : mMin(ioMin), mMax(ioMax) {}
        void operator()(double iValue, int32_t iCategory, int32_t iReserved, int32_t iCase,
                        bool iSelected) override;
        void Take(double iValue) {
            if (std::isnan(iValue))
                return;
            if (iValue <= mMin)
                mMin = iValue;
            if (iValue >= mMax)
                mMax = iValue;
        }

    private:
        double& mMin;
        double& mMax;
    };
    /** Passes y - f(x) of each pair on, f the line or, when given, the formula. */
    class CPassResidualsFunc : public zo_UAnalysis::CDoToEachPairedValueFunc {
    public:
        CPassResidualsFunc(double iSlope, double iIntercept, zo_CFormula* iFormula,
                           zo_UAnalysis::CDoToEachValueFunc* iTarget);
        void operator()(double iX, double iY, int32_t iCategory, int32_t iReserved, int32_t iCase,
                        bool iSelected) override;

    private:
        std::unique_ptr<zo_CEvaluator> mEvaluator;
        zo_UAnalysis::CDoToEachValueFunc* mTarget;
    };
    /** Passes (x, y - f(x)) of each pair on. */
    class CPassPairedResidualsFunc : public zo_UAnalysis::CDoToEachPairedValueFunc {
    public:
        CPassPairedResidualsFunc(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                 zo_UAnalysis::CDoToEachPairedValueFunc* iTarget);
        void operator()(double iX, double iY, int32_t iCategory, int32_t iReserved, int32_t iCase,
                        bool iSelected) override;

    private:
        std::unique_ptr<zo_CEvaluator> mEvaluator;
        zo_UAnalysis::CDoToEachPairedValueFunc* mTarget;
    };
    /** Asks the target about (x, y - f(x)) of each pair. */
    class CPassTestPairedResidualsFunc : public zo_UAnalysis::CTestEachPairedValueFunc {
    public:
        CPassTestPairedResidualsFunc(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                     zo_UAnalysis::CTestEachPairedValueFunc* iTarget);
        bool operator()(double iX, double iY, int32_t iCase, bool iSelected) override;

    private:
        std::unique_ptr<zo_CEvaluator> mEvaluator;
        zo_UAnalysis::CTestEachPairedValueFunc* mTarget;
    };

    explicit zo_CBivariateAE(uint32_t iDocumentKey);
    ~zo_CBivariateAE() override;

    [[nodiscard]] static std::unique_ptr<zo_CAnalysisEngine> Create(uint32_t iDocumentKey);
    /** The line's evaluator, or the formula's when there is one. */
    [[nodiscard]] static std::unique_ptr<zo_CEvaluator> NewEvaluator(double iSlope, double iIntercept,
                                                                     zo_CFormula* iFormula);

    // The kept pairs are dropped whenever the source or a reference changes.
    void SetSource(zo_CCaseDataNode* iSource) override;
    void SetAttributeAt(int32_t iPosition, const zan_CString& iName) override;
    void SetAttributes(const std::vector<zo_CAttributeReference>& iReferences,
                       const std::vector<bool>& iCategorical) override;
    void SetRoleAttributeRef(int32_t iRole, const zo_CAttributeReference& iReference) override;
    void SetAttributeRef(const zo_CAttributeReference& iReference, int32_t iPosition) override;
    /** Position 2 is the legend's engine; the others are ignored. */
    void SetCategoryEngine(int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) override;
    /** The base's, and both x and y resolved. */
    [[nodiscard]] bool IsReady() override;
    [[nodiscard]] bool HasLegendCategories() override;
    [[nodiscard]] zo_CNominalAnalysisEngine* GetLegendEngine() const override { return mLegendEngine; }
    void Receive(zan_CNotification& ioNotification) override;
    /** Reads every level, then sends 'Aech'. */
    void Read(zan_CReadStream& ioStream) override;

    /** Slope Sxy / SSx (through the origin when locked); missing for fewer than two pairs or equal x. */
    virtual void GetLeastSquaresLine(int32_t iXRole, int32_t iYRole, double& oSlope, double& oIntercept);
    /** Of the pairs against the line; missing without a pair. */
    virtual double GetSumOfSquaredResiduals(int32_t iXRole, int32_t iYRole, double iSlope, double iIntercept);
    /** Missing for fewer than three pairs or equal outer x medians; the points get L, M and R. */
    virtual void GetMedianMedianLine(int32_t iXRole, int32_t iYRole, double& oSlope, double& oIntercept,
                                     std::vector<CPair>* oPoints);

    [[nodiscard]] int32_t GetLegendCategoryCount();
    [[nodiscard]] int32_t GetLegendCategoryOfCase(int32_t iCase) const;
    [[nodiscard]] bool HasLegendAttribute();
    void ComputeSums(zo_UAnalysis::CBivariateSums& ioSums);
    /** Of x (role 0) and y (role 1) about the pairs' means, as the lines see them; of the role's finite
     * values for the other roles and when the pairs' sum is not finite. */
    [[nodiscard]] double GetSumOfSquaredDeviations(int32_t iRole);
    /** From (largest double, -largest double): NaN residuals leave both. */
    void GetMinAndMaxResiduals(double iSlope, double iIntercept, zo_CFormula* iFormula, double& oMin,
                               double& oMax);
    /** The finite values of one role with (value, 0, 0, case, selected). */
    void DoToEachValue(int32_t iRole, zo_UAnalysis::CDoToEachValueFunc& iFunc);
    /** Every case where x and y have a value, NaN and infinite coordinates included. */
    void DoToEachPairedValue(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc);
    void DoToEachTripletValue(zo_UAnalysis::CDoToEachTripletValueFunc& iFunc);
    /** The pairs kept for the data's present version: x, y and case index, in case order, both values
     *  numbers; empty while the engine is not ready. Valid until the engine next hears a data change. */
    [[nodiscard]] const CComputeSums& GetKeptPairs();
    /** The kept pairs (both values numbers, in case order) with each case's legend category and selection:
     *  the plot views' walk, read from what the engine keeps for the data's present version. */
    void DoToEachKeptPair(zo_UAnalysis::CDoToEachPairedValueFunc& iFunc);
    /** As DoToEachKeptPair with the numeric legend value (missing where there is none) for each pair; nothing
     *  without a legend attribute. */
    void DoToEachKeptTriplet(zo_UAnalysis::CDoToEachTripletValueFunc& iFunc);
    /** The case of the first finite pair the test accepts; -1 when none. */
    int32_t TestEachPairedValue(zo_UAnalysis::CTestEachPairedValueFunc& iFunc);
    void DoToEachResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                          zo_UAnalysis::CDoToEachValueFunc* iFunc);
    void DoToEachPairedResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                zo_UAnalysis::CDoToEachPairedValueFunc* iFunc);
    /** As DoToEachKeptTriplet with y - f(x) for y. */
    void DoToEachKeptTripletResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                     zo_UAnalysis::CDoToEachTripletValueFunc& iFunc);
    int32_t TestEachPairedResidual(double iSlope, double iIntercept, zo_CFormula* iFormula,
                                   zo_UAnalysis::CTestEachPairedValueFunc* iFunc);

    [[nodiscard]] bool IsInterceptLocked() const { return mInterceptLocked; }
    void SetInterceptLocked(bool iLocked);
    /** How many walks over the cases the kept pairs have needed. */
    [[nodiscard]] int32_t GetPairWalkCount() const { return mPairWalks; }
    /** A number for the present version of the data: it changes whenever the kept pairs, sums and lines
     *  are dropped, and no other engine's data has had it. */
    [[nodiscard]] uint64_t GetDataVersion() const { return mDataVersion; }

    [[nodiscard]] int32_t GetLevelSize() const { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    /** The kept pairs, collected when stale. */
    const CComputeSums& PrivPairs();
    const zo_UAnalysis::CBivariateSums& PrivSums();
    /** The sums read from both columns where they lie, when the source keeps them so and every case holds
     *  two numbers; false otherwise. */
    bool PrivSumsInPlace(zo_UAnalysis::CBivariateSums& oSums);
    /** Both columns where they lie, when the pairs are not kept and every case holds two finite numbers
     *  (then the pairs would be the columns, in case order); false otherwise. */
    bool PrivColumnsInPlace(const double*& oXs, const double*& oYs, int32_t& oCount);
    /** The x and y columns where the source keeps them stored, over all its cases; false otherwise. */
    bool PrivStoredColumns(const double*& oXs, const double*& oYs, int32_t& oCount);
    /** The kept sums are valid and count every case, each with two finite numbers. */
    [[nodiscard]] bool PrivSumsCoverEveryCase() const;
    void PrivDropCaches();
    static uint64_t PrivNextDataVersion();
    void PrivForgetLegendEngine();
    template <class Visit> void PrivWalkPairs(bool iWithLegend, Visit iVisit);

    bool mInterceptLocked = false;
    zo_CNominalAnalysisEngine* mLegendEngine = nullptr;

    CComputeSums mPairs;
    bool mPairsValid = false;
    zo_UAnalysis::CBivariateSums mSums;
    bool mSumsValid = false;
    bool mLineValid = false;
    double mLineSlope = zo_UAnalysis::kMissing;
    double mLineIntercept = zo_UAnalysis::kMissing;
    bool mMedianValid = false;
    double mMedianSlope = zo_UAnalysis::kMissing;
    double mMedianIntercept = zo_UAnalysis::kMissing;
    std::vector<CPair> mMedianPoints;
    int32_t mPairWalks = 0;
    uint64_t mDataVersion = 0;
    /** Sums of squared residuals about the last few lines asked for, while the pairs stand. */
    struct SResidualSum {
        double mSlope;
        double mIntercept;
        double mSum;
    };
    static constexpr size_t kKeptResidualSums = 4;
    std::vector<SResidualSum> mResidualSums;
};
