// Tests of the text forms of values.
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_ValueText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the conversion of texts to values and of values back to their shown texts. A table feeds
// zo_TextToValue and compares kind, number and shown text, for which KindOf and ShownText reduce a
// value to something comparable. The other tests send values through both conversions and check
// the texts of error doubles.
enum class Kind { Empty, Integer, Double, Boolean, Text };

Kind KindOf(const zo_CAttributeValue& v) {
    if (v.IsEmpty())
        return Kind::Empty;
    if (v.IsBoolean())
        return Kind::Boolean;
    if (v.IsString())
        return Kind::Text;
    // Masks off the flag bits above the kind, where 2 is the integer. Whatever passes the tests
    // above and is not 2 counts as Double.
    return (v.GetFlagWord() & 0x0FFF) == 2 ? Kind::Integer : Kind::Double;
}

std::string ShownText(const zo_CAttributeValue& v) {
    zan_CString text;
    zo_ValueToTextDefault(v, text);
    return text.CStr();
}

} // namespace

TEST(ValueText, TextToValueTable) {
    struct Case {
        const char* text;
        Kind kind;
        double number;
        const char* shown;
    };
    // A number becomes an Integer when its value is whole and fits 32 bits, however it is written:
    // "42.0" and "1e3" do, while 3000000000 exceeds 2147483647 and stays a Double.
    const Case cases[] = {
        {"", Kind::Empty, 0, ""},
        {"  ", Kind::Empty, 0, ""},
        {" 42 ", Kind::Integer, 42, "42"},
        {"42.0", Kind::Integer, 42, "42"},
        {"42.5", Kind::Double, 42.5, "42.5"},
        {"-0", Kind::Integer, 0, "0"},
        {"3000000000", Kind::Double, 3e9, "3000000000"},
        {"-2147483648", Kind::Integer, -2147483648.0, "-2147483648"},
        {"1,234", Kind::Integer, 1234, "1234"},
        {"-1,234.25", Kind::Double, -1234.25, "-1234.25"},
        // Commas that do not group digits in threes leave the text a text.
        {"1,2,3", Kind::Text, 0, "1,2,3"},
        {"72,5", Kind::Text, 0, "72,5"},
        {"1,2345", Kind::Text, 0, "1,2345"},
        {"1234,567", Kind::Text, 0, "1234,567"},
        {"12ab", Kind::Text, 0, "12ab"},
        {"1e3", Kind::Integer, 1000, "1000"},
        {"TRUE", Kind::Boolean, 0, "true"},
        {"True", Kind::Boolean, 0, "true"},
        {"false", Kind::Boolean, 0, "false"},
        {"tRuE", Kind::Text, 0, "tRuE"},
        {"yes", Kind::Text, 0, "yes"},
        {"inf", Kind::Text, 0, "inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        zo_CAttributeValue v;
        // Starts from a text too long for inline storage, so each conversion, also that of an
        // empty text, has to replace owned data.
        v.SetText(zan_CString("previous long content"));
        zo_TextToValue(zan_CString(c.text), v);
        EXPECT_EQ(KindOf(v), c.kind);
        // For the other kinds the number in the table is a mere filler and is not compared.
        if (c.kind == Kind::Integer || c.kind == Kind::Double) {
            EXPECT_EQ(v.GetDouble(), c.number);
        }
        EXPECT_EQ(ShownText(v), c.shown);
    }
}

TEST(ValueText, RoundTripsIntegersBooleansAndTexts) {
    zo_CAttributeValue values[5];
    values[0].SetInteger(-17);
    values[1].SetInteger(2147483647);
    values[2].SetBoolean(false);
    values[3].SetText(zan_CString("abc"));
    values[4].SetText(zan_CString("a text longer than eight"));
    for (const auto& v : values) {
        zan_CString text;
        zo_ValueToTextDefault(v, text);
        zo_CAttributeValue back;
        zo_TextToValue(text, back);
        // Equality of booleans also compares their flag words; the second clause accepts a boolean
        // that returns with the same truth value but other flags.
        EXPECT_TRUE(back == v || (v.IsBoolean() && back.IsBoolean() && back.GetBoolean() == v.GetBoolean()))
            << text.CStr();
    }
}

TEST(ValueText, ErrorTexts) {
    // Codes 8 and 200 expect the same general text as code 0.
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "#Evaluation error#"},   {1, "#Name not recognized#"},  {2, "#Name not recognized#"},
        {3, "#Format error#"},       {4, "#Type(s) incompatible#"}, {5, "#Argument count error#"},
        {6, "#Missing value#"},      {7, "#Domain error#"},         {8, "#Evaluation error#"},
        {9, "#Circular reference#"}, {200, "#Evaluation error#"}};
    for (auto [code, text] : cases) {
        zo_CAttributeValue v;
        v.SetDouble(zo_MakeErrorValue(code));
        EXPECT_EQ(ShownText(v), text) << int(code);
    }
    // A NaN that did not come from zo_MakeErrorValue has to show the general error text too.
    zo_CAttributeValue arithmetic;
    arithmetic.SetDouble(std::nan(""));
    EXPECT_EQ(ShownText(arithmetic), "#Evaluation error#");
    EXPECT_TRUE(zo_TextEquals(zan_CString("ab"), "ab"));
    EXPECT_FALSE(zo_TextEquals(zan_CString("ab"), "AB"));
}
