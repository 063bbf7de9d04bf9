// Tests of the number-format registry and of the settings of the general format.
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CNumericFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_LProperty.h"
#include "framework/core/zan_RegisterFrameworkCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace {

// Ignores both the list and the value, so a "*" in the output proves that this format was the one
// looked up.
class CStarFormat : public zan_CNumericFormat {
public:
    void Format(const zan_CPropertyList& /*iList*/, double /*iValue*/, zan_CString& oText) const override {
        oText = "*";
    }
};

// Leaves the choice of format to the id stored in the list, and so covers lookup and formatting in
// one call.
std::string FormatWith(const zan_CSimplePropertyList& iList, double iValue) {
    zan_CString text;
    zan_CNumericFormat::FormatWithList(iList, iValue, text);
    return text.ToStdString();
}

// The count of exactly one relies on each test that registers a format taking it out again, as the
// next test does with 77, because the registry is shared by the whole process.
TEST(zan_CNumericFormat, RegistryHoldsTheGeneralFormatUnderZero) {
    zan_RegisterFrameworkCore();
    ASSERT_EQ(zan_CNumericFormat::GetRegistry().size(), 1u);
    EXPECT_NE(dynamic_cast<const zan_CGeneralFormat*>(zan_CNumericFormat::Find(0)), nullptr);
    EXPECT_EQ(zan_CNumericFormat::Find(77), nullptr);
}

TEST(zan_CNumericFormat, ListChoosesTheFormatByIdAndFallsBackToGeneral) {
    zan_CSimplePropertyList list;
    list.SetProperty(zan_CNumericFormat::kFormatIDKey, std::make_unique<zan_CInt0Property>(77));
    EXPECT_EQ(zan_CNumericFormat::GetFormatID(list), 77u);
    // The list keeps its id 77 although nothing is registered under it; the fallback affects the
    // output and not the stored setting.
    EXPECT_EQ(FormatWith(list, 2.5), "2.5"); // nothing under 77: the general format writes it

    zan_CNumericFormat::Register(77, std::make_unique<CStarFormat>());
    EXPECT_EQ(FormatWith(list, 2.5), "*");
    // Registering a null pointer removes the entry. Without this step the star format would stay
    // in the shared registry for later tests.
    zan_CNumericFormat::Register(77, nullptr);
    EXPECT_EQ(zan_CNumericFormat::Find(77), nullptr);
    EXPECT_EQ(FormatWith(list, 2.5), "2.5");
}

TEST(zan_CGeneralFormat, SettersChangeInPlaceOrAddTheRightKind) {
    zan_CSimplePropertyList list;
    // An empty list reads as the defaults: 6 digits, base format 0 and no parentheses.
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(list), 6);
    EXPECT_EQ(zan_CGeneralFormat::GetBaseFormat(list), 0u);
    EXPECT_FALSE(zan_CGeneralFormat::GetNegativeInParentheses(list));

    zan_CGeneralFormat::SetDigits(list, 3);
    const zan_CProperty* digits = list.GetProperty(zan_CGeneralFormat::kDigitsKey);
    ASSERT_NE(dynamic_cast<const zan_CInt6Property*>(digits), nullptr);
    zan_CGeneralFormat::SetDigits(list, 4);
    // Comparing addresses shows that the second SetDigits changed the property already in the list
    // and did not put a new one in its place.
    EXPECT_EQ(list.GetProperty(zan_CGeneralFormat::kDigitsKey), digits); // same property, new value
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(list), 4);

    zan_CGeneralFormat::SetBaseFormat(list, zan_CGeneralFormat::kScientific);
    EXPECT_NE(dynamic_cast<const zan_CInt0Property*>(list.GetProperty(zan_CGeneralFormat::kBaseFormatKey)),
              nullptr);
    // In scientific notation the 4 digits are significant digits, so 12346 is rounded to 1.235e+04
    // with three of them after the point.
    EXPECT_EQ(FormatWith(list, 12346), "1.235e+04");
}

// Getters check the kind of the property as well as its key: the Int0 property holding 2 does not
// count as a digit setting, so 6 is used. The setters must replace such a property, since one of
// the wrong kind would go on reading as the default. In fixed notation 2 digits means two
// decimals, giving 3.14.
TEST(zan_CGeneralFormat, PropertyOfAnotherKindReadsAsTheDefaultAndIsReplacedBySetters) {
    zan_CSimplePropertyList list;
    list.SetProperty(zan_CGeneralFormat::kBaseFormatKey, std::make_unique<zan_CBolFProperty>(true));
    list.SetProperty(zan_CGeneralFormat::kDigitsKey, std::make_unique<zan_CInt0Property>(2));
    EXPECT_EQ(zan_CGeneralFormat::GetBaseFormat(list), 0u);
    EXPECT_EQ(zan_CGeneralFormat::GetDigits(list), 6);
    EXPECT_EQ(FormatWith(list, 3.14159), "3.14159");

    zan_CGeneralFormat::SetBaseFormat(list, zan_CGeneralFormat::kFixed);
    zan_CGeneralFormat::SetDigits(list, 2);
    EXPECT_EQ(FormatWith(list, 3.14159), "3.14");
}

// ToEngineering works on text that is already formatted and lowers the exponent to a multiple of
// three, moving the point right to match: 1.23e+04 has its exponent cut by 1 and becomes 12.3e+03,
// and 1.23E-04 goes down by 2 to 123E-06. The case of the letter is kept. Text without a mantissa
// or without exponent digits comes back unchanged.
TEST(zan_CGeneralFormat, EngineeringAndParenthesesAsSeparateSteps) {
    zan_CSimplePropertyList list;
    zan_CGeneralFormat::SetDigits(list, 3);
    struct Case {
        const char* mText;
        double mValue;
        const char* mResult;
    };
    const Case cases[] = {
        {"1.23e+04", 12345, "12.3e+03"},
        {"1.23E-04", 0.000123, "123E-06"},
        {"1.23e+03", 1234.5, "1.23e+03"},
        {"12", 12, "12"},
        {"e+04", 1e4, "e+04"},
        {"1.2e", 1.2, "1.2e"},
        {"1.2e+", 1.2, "1.2e+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mText);
        zan_CString text(c.mText);
        zan_CGeneralFormat::ToEngineering(list, c.mValue, text);
        EXPECT_EQ(text, zan_CString(c.mResult));
    }
    zan_CString text("5");
    zan_CGeneralFormat::WrapNegative(list, text);
    EXPECT_EQ(text, zan_CString("5"));
    list.SetProperty(zan_CGeneralFormat::kNegativeInParenthesesKey,
                     std::make_unique<zan_CBolFProperty>(true));
    // WrapNegative gets no value and does not look for a sign, so "5" is wrapped as soon as the
    // setting is on. Deciding that the number is negative is up to the caller.
    zan_CGeneralFormat::WrapNegative(list, text);
    EXPECT_EQ(text, zan_CString("(5)"));
}

} // namespace

TEST(zan_CGeneralFormat, GeneralNotationIsPrintfGeneralAwayFromPowersOfTen) {
    // Where rounding carries into a power of ten, the exponent stays the one before rounding.
    struct SCarry {
        double mValue;
        std::int32_t mDigits;
        const char* mText;
    };
    // 999999.5 has exponent 5, which is below 6 digits, so it is written out as 1000000, where
    // printf looks at the rounded value and gives 1e+06. In the same way 0.000099999999 has
    // exponent -5 and gives 1e-04, where printf gives 0.0001.
    for (const SCarry& c : {SCarry{999999.5, 6, "1000000"}, SCarry{-999999.5, 6, "-1000000"},
                            SCarry{0.000099999999, 6, "1e-04"}, SCarry{9.9999999, 3, "10"},
                            SCarry{99.96, 3, "100"}, SCarry{0.001, 6, "0.001"}}) {
        zan_CString text;
        zan_CGeneralFormat::FormatValue(0, c.mDigits, false, c.mValue, text);
        EXPECT_EQ(text.ToStdString(), c.mText) << c.mValue;
    }
    // A fixed seed repeats the same values on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-8.0, 16.0);
    std::uniform_int_distribution<std::int32_t> digits(1, 11);
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        // A random exponent spreads the values evenly over the magnitudes from 1e-8 to 1e16, which
        // reaches both the plain and the exponent notation; the sign alternates.
        const double x = std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1 : -1);
        const std::int32_t d = digits(random);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*g", d, x);
        const std::string printed(expected);
        const std::string mantissa = printed.substr(0, printed.find('e'));
        // Recognizes a printed power of ten by its digits: a single 1 and otherwise zeros, as in
        // -0.001 or 1e+06. These are skipped because a carry may have produced them, and there the
        // two notations may differ. 1.1 has two ones and is still compared.
        const bool powerOfTen = mantissa.find_first_of("23456789") == std::string::npos &&
                                std::count(mantissa.begin(), mantissa.end(), '1') == 1;
        if (powerOfTen || (std::fabs(x) < 1e13 && std::trunc(x) == x))
            continue;
        zan_CString text;
        zan_CGeneralFormat::FormatValue(0, d, false, x, text);
        ASSERT_EQ(text.ToStdString(), printed) << x << " at " << d;
        char chars[zan_CGeneralFormat::kMaxTextSize];
        const std::size_t n = zan_CGeneralFormat::FormatValueChars(0, d, false, x, chars);
        // The string is built from the returned length, so the check does not depend on a
        // terminating zero in the buffer.
        ASSERT_EQ(std::string(chars, n), printed);
        ++compared;
    }
    // Guards the skipping above: a filter that dropped too much would otherwise let the loop pass
    // with hardly anything compared.
    EXPECT_GT(compared, 19000);
}
