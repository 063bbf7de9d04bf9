// Shared fixtures of the formula language tests: test functions, a namespace over columns, text forms.
#pragma once

#include "app/formula/functions/zo_CAggregateFunction.h"
#include "app/formula/evaluation/zo_CCaseRange.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionRegistration.h"
#include "app/formula/namespaces/zo_CGlobalNamespace.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/evaluation/zo_UValue.h"

#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_RegisterDataModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace formula_test {

inline zo_CAttributeValue Num(double iValue)
{
    zo_CAttributeValue value;
    value.SetDouble(iValue);
    return value;
}
inline zo_CAttributeValue Text(const char* iText)
{
    zo_CAttributeValue value;
    value.SetText(zan_CString(iText));
    return value;
}
inline zo_CAttributeValue Bool(bool iValue)
{
    zo_CAttributeValue value;
    value.SetBoolean(iValue);
    return value;
}
// The code travels inside a double, so an error value is built like a number and handed on by
// SetDouble; ErrorCode is the way back and gives the same code again.
inline zo_CAttributeValue Error(uint8_t iCode) { return Num(zo_MakeErrorValue(iCode)); }

/** The error code of an error value, -1 for anything else. */
inline int ErrorCode(const zo_CAttributeValue& iValue)
{
    // IsError is asked first, so the double is decoded only when it holds an error; an ordinary
    // number such as 3 gives -1.
    return zo_UValue::IsError(iValue) ? zo_ErrorCodeOf(iValue.GetDouble()) : -1;
}

/** A mean over the cases (the first error wins), guarding its state around each argument; counts runs. */
class CTestMean : public zo_CAggregateFunction {
public:
    CTestMean() : zo_CAggregateFunction(true, 1, 2) {}
    void Begin(const zo_CCaseRange& /*iRange*/) override
    {
        // Counted where a run starts, so a result served from the cache adds nothing. mResult is
        // left alone here; End clears it.
        ++sRuns;
        mSum = 0;
        mCount = 0;
        mError.Clear();
    }
    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override
    {
        // One static object serves every call of the function, so an argument that itself contains
        // this mean runs Begin and End on these same members. With a sum of 6 over 2 cases, the
        // inner Begin would leave 0 and 0; the copies bring 6 and 2 back.
        const double sum = mSum;
        const int32_t count = mCount;
        const zo_CAttributeValue result = mResult;
        const zo_CAttributeValue error = mError;
        zo_CAttributeValue value;
        zo_EvaluateCaseArgument(iRange, 0, iCase, value);
        mSum = sum;
        mCount = count;
        mResult = result;
        mError = error;
        // Add must come after the restore: it works on the outer run's sum, count and first error,
        // and anything added earlier would be overwritten by the saved copies.
        Add(value);
    }
    /** Without a filter the argument runs over blocks of cases. */
    void Accumulate(const zo_CCaseRange& iRange) override
    {
        // The block loop below takes consecutive positions first to first + count - 1, so a range
        // that carries a list of cases goes through the base, one case at a time.
        if (iRange.HasList()) {
            zo_CAggregateFunction::Accumulate(iRange);
            return;
        }
        Begin(iRange);
        // The last block is cut to what remains: 10000 cases give blocks of 4096, 4096 and 1808.
        // With no cases the loop is skipped and End gives the empty value. The buffer is local, so
        // a nested run has its own.
        constexpr int32_t kBlock = 4096;
        std::vector<zo_CAttributeValue> values(kBlock);
        for (int32_t first = 0; first < iRange.GetCount(); first += kBlock) {
            const int32_t count = std::min(kBlock, iRange.GetCount() - first);
            // The same guard as in AddCase, but once for a whole block, since the argument is
            // evaluated for all of its cases before the first value is added.
            const double sum = mSum;
            const int32_t n = mCount;
            const zo_CAttributeValue result = mResult;
            const zo_CAttributeValue error = mError;
            zo_EvaluateCaseArgumentBlock(iRange, 0, first, count, values.data());
            mSum = sum;
            mCount = n;
            mResult = result;
            mError = error;
            for (int32_t i = 0; i < count; ++i)
                Add(values[static_cast<size_t>(i)]);
        }
        End();
    }
    void End() override
    {
        // An error takes precedence over the mean, whatever the sum has become. Without an error
        // and without a number the result stays empty, which also avoids dividing by zero.
        mResult.Clear();
        if (!mError.IsEmpty())
            mResult = mError;
        else if (mCount > 0)
            mResult.SetDouble(mSum / mCount);
    }
    // Shared by all uses and never set back here, so a test must reset it or compare it with the
    // count taken before.
    static inline int sRuns = 0;

private:
    void Add(const zo_CAttributeValue& iValue)
    {
        // The test for an empty mError keeps the first error; later ones are dropped.
        if (zo_UValue::IsError(iValue) && mError.IsEmpty())
            mError = iValue;
        // A value that is not a number, or is NaN, changes neither sum nor count: 2, NaN, 4 gives
        // 6 / 2 = 3, not 6 / 3.
        if (iValue.IsNumber() && !std::isnan(iValue.GetDouble())) {
            mSum += iValue.GetDouble();
            ++mCount;
        }
    }

    double mSum = 0;
    int32_t mCount = 0;
    zo_CAttributeValue mError;
};

/** A per-case aggregate: each case's value minus the first case's, stored for every case at once. */
class CTestOffset : public zo_CAggregateFunction {
public:
    CTestOffset() : zo_CAggregateFunction(false, 1, 2) {}
    void AddCase(const zo_CCaseRange& iRange, int32_t iCase) override
    {
        zo_CAttributeValue value;
        zo_EvaluateCaseArgument(iRange, 0, iCase, value);
        // A flag marks the first case because 0 is a valid first value. The values 5, 7, 4 store
        // 0, 2, -1.
        if (!mHaveFirst) {
            mFirst = value.GetDouble();
            mHaveFirst = true;
        }
        iRange.SetValue(iCase, Num(value.GetDouble() - mFirst));
    }
    void Begin(const zo_CCaseRange& /*iRange*/) override { mHaveFirst = false; }
    // Accumulate fills the range with the results first; then the one for the context's case is
    // read back, so AddCase must have stored it through SetValue by then.
    [[nodiscard]] zo_CAttributeValue EvaluateAggregate(const zo_SAggregateContext& iContext) override
    {
        zo_CCaseRange range;
        range.Build(iContext, GetMaxArgCount());
        Accumulate(range);
        zo_CAttributeValue value;
        (void)range.GetValue(iContext.mCase, value);
        return value;
    }

private:
    bool mHaveFirst = false;
    double mFirst = 0;
};

/** A plain function: the sum of its one or two numbers. */
class CTestSum : public zo_CFormulaFunction {
public:
    CTestSum() : zo_CFormulaFunction(false, false, 1, 2) {}
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override
    {
        // Works on locals alone, so nested calls need no guard as in CTestMean. No arguments would
        // give 0.
        double sum = 0;
        for (int32_t i = 0; i < iCount; ++i)
            sum += iArguments[i].GetDouble();
        return Num(sum);
    }
};

/** A plain function of no arguments that answers 41. */
class CTestConstant : public zo_CFormulaFunction {
public:
    CTestConstant() : zo_CFormulaFunction(false, false, 0, 0) {}
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* /*iArguments*/, int32_t /*iCount*/) override
    {
        return Num(41);
    }
};

// The test functions take names of the string table that no built-in function uses, so that the real
// library can be registered beside them.
inline constexpr const char* kTestMean = "sqrDeviations";
inline constexpr const char* kTestOffset = "convolve";
inline constexpr const char* kTestSum = "t_cdf";
inline constexpr const char* kTestConstant = "inverse_t_cdf";

/** The ids of the test functions, registered once. */
struct STestFunctions {
    int32_t mMean;
    int32_t mOffset;
    int32_t mSum;
    int32_t mConstant;
};

inline const STestFunctions& TestFunctions()
{
    // The function objects are declared before the registrations that take their addresses, so
    // they exist first and, statics being destroyed in reverse order, outlive them.
    static CTestMean sMean;
    static CTestOffset sOffset;
    static CTestSum sSum;
    static CTestConstant sConstant;
    static zo_CFunctionRegistration sMeanEntry(1158, 15, 10, 4, &sMean, 27);
    static zo_CFunctionRegistration sOffsetEntry(1158, 56, 42, 4, &sOffset, 29);
    static zo_CFunctionRegistration sSumEntry(1158, 46, 3, 1, &sSum, -1);
    static zo_CFunctionRegistration sConstantEntry(1158, 47, 5, 2, &sConstant, -1);
    // The order must match the members of STestFunctions: all four are int32_t, so swapped ids
    // would still compile.
    static const STestFunctions sIds{sMeanEntry.GetId(), sOffsetEntry.GetId(), sSumEntry.GetId(),
                                     sConstantEntry.GetId()};
    return sIds;
}

/** The data model and the formula language registered once, and the test functions. */
inline void EnsureCollectionFormulasRegistered()
{
    // The static's initializer runs on the first call only, so any test may call this. A test that
    // calls TestFunctions directly gets just the four test functions.
    static const bool sRegistered = [] {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        return true;
    }();
    (void)sRegistered;
    (void)TestFunctions();
}

/** Columns of values by name; a column may be computed by a function of the case. */
struct SColumns {
    // Set apart from the columns' sizes: block reads index the vectors without a range test, so
    // numeric and plain columns need at least this many values.
    int32_t mCaseCount = 0;
    // Keep a name in one of the three maps: Evaluate asks mNumbers, then mComputed, then this one,
    // while block reads never ask mComputed.
    std::map<std::string, std::vector<zo_CAttributeValue>> mValues;
    std::map<std::string, std::function<zo_CAttributeValue(int32_t)>> mComputed;
    std::map<std::string, std::vector<double>> mNumbers; // numeric columns, NaN for missing
    // Counts calls of Evaluate only; ViewBlock and EvaluateBlock leave it alone, so a test can
    // tell block reads from reads case by case.
    int mReads = 0;
};

/** A global namespace that also names the columns of an SColumns (shared by its clones). */
class CColumnNamespace : public zo_CGlobalNamespace {
public:
    class CColumn : public CIdentifier {
    public:
        CColumn(const zan_CString& iName, SColumns* iColumns, std::string iKey)
            : CIdentifier(iName), mColumns(iColumns), mKey(std::move(iKey))
        {
            // The address stays good while other columns are added, because std::map does not move
            // its elements; erasing this column would leave it dangling. A numeric column added
            // after this point is not noticed.
            if (auto numbers = mColumns->mNumbers.find(mKey); numbers != mColumns->mNumbers.end())
                mNumbers = &numbers->second;
        }
        [[nodiscard]] bool IsCaseDependent() const override { return true; }
        [[nodiscard]] bool IsSameAs(const CIdentifier& iOther) const override
        {
            // The base compares the dynamic classes first, which is what makes the cast valid.
            return CIdentifier::IsSameAs(iOther) && static_cast<const CColumn&>(iOther).mKey == mKey;
        }
        void Evaluate(int32_t iCase, zo_CAttributeValue& oResult) override
        {
            ++mColumns->mReads;
            if (mNumbers) {
                const double number = (*mNumbers)[static_cast<size_t>(iCase)];
                // NaN marks a missing number; it becomes the empty value here, while the block
                // reads pass the NaN on.
                if (std::isnan(number))
                    oResult.Clear();
                else
                    oResult.SetDouble(number);
                return;
            }
            if (auto computed = mColumns->mComputed.find(mKey); computed != mColumns->mComputed.end()) {
                oResult = computed->second(iCase);
                return;
            }
            const auto& values = mColumns->mValues.at(mKey);
            if (iCase >= 0 && iCase < static_cast<int32_t>(values.size()))
                oResult = values[static_cast<size_t>(iCase)];
            else
                oResult.Clear();
        }
        // Numeric columns are read in place, so the pointer lasts until the vector is resized. For
        // other columns null with oConstant false tells the caller to have the block written.
        const double* ViewBlock(int32_t iFirstCase, int32_t /*iCount*/, bool& oConstant,
                                double& /*oNumber*/) override {
            oConstant = false;
            return mNumbers ? mNumbers->data() + iFirstCase : nullptr;
        }
        bool EvaluateBlock(int32_t iFirstCase, int32_t iCount, double* oValues) override
        {
            if (mNumbers) {
                std::copy_n(mNumbers->data() + iFirstCase, iCount, oValues);
                return true;
            }
            // A computed column is not found here, and false sends the caller back to Evaluate for
            // its cases.
            const auto found = mColumns->mValues.find(mKey);
            if (found == mColumns->mValues.end())
                return false;
            for (int32_t i = 0; i < iCount; ++i) {
                const zo_CAttributeValue& value = found->second[static_cast<size_t>(iFirstCase + i)];
                oValues[i] = value.IsNumber() ? value.GetDouble() : std::nan("");
            }
            return true;
        }

    private:
        SColumns* mColumns;
        std::string mKey;
        const std::vector<double>* mNumbers = nullptr;
    };

    CColumnNamespace(uint32_t iDocumentKey, SColumns* iColumns) : zo_CGlobalNamespace(iDocumentKey), mColumns(iColumns) {}
    // The pointer is copied, not the columns: reads through a clone count in the same mReads, and
    // the SColumns must outlive every clone.
    CColumnNamespace(const CColumnNamespace& iOther) : zo_CGlobalNamespace(iOther), mColumns(iOther.mColumns) {}
    [[nodiscard]] CColumnNamespace* Clone() const override { return new CColumnNamespace(*this); }
    [[nodiscard]] bool HasCaseData() const override { return true; }
    [[nodiscard]] int32_t GetCaseCount() const override { return mColumns->mCaseCount; }
    // Asked after the constants and before the global names, so a column hides a global value of
    // its name. The maps compare exactly, unlike the identifier table, which ignores case.
    [[nodiscard]] std::unique_ptr<CIdentifier> ResolveLocal(const zan_CString& iName) override
    {
        const std::string name = iName.ToStdString();
        if (mColumns->mValues.count(name) || mColumns->mComputed.count(name) || mColumns->mNumbers.count(name))
            return std::make_unique<CColumn>(iName, mColumns, name);
        return nullptr;
    }

private:
    SColumns* mColumns;
};

// Text forms.
inline std::string Id(const std::string& iName) { return "string[(**)\"" + iName + "\"]"; }
// Sixteen digits keep short decimals short: 0.1 gives num[0.1,"0.1"], where seventeen would print
// 0.10000000000000001.
inline std::string N(double iValue)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.16g", iValue);
    return std::string("num[") + text + ",\"" + text + "\"]";
}
inline std::string Node(const std::string& iElement, const std::vector<std::string>& iChildren)
{
    std::string text = iElement + "[";
    for (size_t i = 0; i < iChildren.size(); ++i)
        text += (i ? "," : "") + iChildren[i];
    return text + "]";
}
// The id element takes one child, so several arguments are joined under a comma node and none
// becomes an open slot. "f" with N(1) and N(2) gives
// customfxn"f"[id[comma[num[1,"1"],num[2,"2"]]]].
inline std::string Call(const std::string& iName, const std::vector<std::string>& iArguments)
{
    const std::string inner = iArguments.empty()       ? "prompt[]"
                              : iArguments.size() == 1 ? iArguments.front()
                                                       : Node("comma", iArguments);
    return "customfxn\"" + iName + "\"[id[" + inner + "]]";
}

} // namespace formula_test
