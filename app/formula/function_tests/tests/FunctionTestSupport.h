// Fixture of the function library tests: columns of values, formulas over them, values shown as text.
#pragma once

#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/evaluation/zo_MRandomSource.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "app/distributions/zan_CRandomGenerator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace function_test {

using namespace formula_test;

inline zo_CAttributeValue Missing() {
    return {};
}
inline zo_CAttributeValue Int(int32_t iValue) {
    zo_CAttributeValue value;
    value.SetInteger(iValue);
    return value;
}

/** "M" missing, "E<code>" error, "T:text", "true"/"false", numbers with 10 significant digits. */
inline std::string Show(const zo_CAttributeValue& iValue) {
    if (iValue.IsEmpty())
        return "M";
    if (iValue.IsBoolean())
        return iValue.GetBoolean() ? "true" : "false";
    if (iValue.IsString()) {
        zan_CString text;
        iValue.GetText(text);
        return "T:" + text.ToStdString();
    }
    if (ErrorCode(iValue) >= 0)
        return "E" + std::to_string(ErrorCode(iValue));
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", iValue.GetDouble());
    return text;
}

/** The random functions' source over a seeded generator of the program. */
class CSeededSource : public zo_MRandomSource {
public:
    explicit CSeededSource(uint32_t iSeed) { mGenerator.Seed(iSeed, 12345); }
    double NextUniformDouble() override { return mGenerator.NextUniformDouble(); }
    int32_t NextBelow16(int32_t iCount) override { return mGenerator.NextBelow16(iCount); }

private:
    zan_CRandomGenerator mGenerator;
};

/** Registers the library once, and gives formulas over named columns. */
class FunctionTest : public ::testing::Test {
protected:
    void SetUp() override { zo_RegisterFunctionLibrary(); }

    void SetColumn(const std::string& iName, std::vector<zo_CAttributeValue> iValues) {
        mColumns.mCaseCount = static_cast<int32_t>(iValues.size());
        mColumns.mValues[iName] = std::move(iValues);
    }
    std::unique_ptr<zo_CFormula> Make(const std::string& iText) {
        auto formula = std::make_unique<zo_CFormula>(new CColumnNamespace(0, &mColumns));
        formula->SetText(zan_CString(iText));
        return formula;
    }
    /** The formula's value at the case, shown. */
    std::string Eval(const std::string& iText, int32_t iCase = 0) {
        zo_CAttributeValue value;
        Make(iText)->Evaluate(value, iCase);
        return Show(value);
    }
    /** The formula's values for every case in ascending order, shown and joined with spaces. */
    std::string EvalColumn(const std::string& iText) {
        auto formula = Make(iText);
        std::string shown;
        for (int32_t i = 0; i < mColumns.mCaseCount; ++i) {
            zo_CAttributeValue value;
            formula->Evaluate(value, i);
            shown += (i ? " " : "") + Show(value);
        }
        return shown;
    }

    SColumns mColumns;
};

} // namespace function_test
