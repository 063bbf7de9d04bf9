// Report templates: placeholders, gaps, repeats, joined items and where inserted nuggets land.
#include "app/inference/zo_CReportTemplate.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CStaticTextNugget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const zan_CControlText& iText)
{
    std::vector<std::string> texts;
    for (int32_t i = 0; i < iText.GetNuggetCount(); ++i)
        texts.push_back(iText.NuggetAt(i)->PeekText().ToStdString());
    return texts;
}

/** Splits the template text as the constructor does, without the string table. */
std::vector<std::string> Split(const std::string& iText, std::vector<int32_t>& oNumbers)
{
    // There is one segment more than there are placeholders, counting empty ones, so "<1><2>"
    // gives three. For "x <12> y <3" the match starts at 2 with length 4: the first segment is "x
    // ", the search goes on at 6, and the unclosed " y <3" ends up in the last segment.
    std::vector<std::string> segments;
    zo_CReportTemplate::SPlaceholder found;
    size_t at = 0;
    while (zo_CReportTemplate::FindPlaceholder(iText, at, found)) {
        segments.push_back(iText.substr(at, found.mStart - at));
        oNumbers.push_back(found.mNumber);
        at = found.mStart + found.mLength;
    }
    segments.push_back(iText.substr(at));
    return segments;
}

} // namespace

TEST(ReportTemplate, PlaceholderSyntax)
{
    struct SCase {
        std::string mText;
        std::vector<std::string> mSegments;
        std::vector<int32_t> mNumbers;
    };
    // A placeholder is "<", digits for a number from 1 up, and ">". Anything else stays as text:
    // zero, letters, a space inside, or a number too large for an int32. In "a <<1> b" the first
    // "<" is text and the match begins at the second.
    const SCase cases[] = {
        {"no placeholders", {"no placeholders"}, {}},
        {"", {""}, {}},
        {"<0> <> <a> <deleted>", {"<0> <> <a> <deleted>"}, {}},
        {"a <<1> b", {"a <", " b"}, {1}},
        {"<1><2>", {"", "", ""}, {1, 2}},
        {"x <12> y <3", {"x ", " y <3"}, {12}},
        {"<1 2>", {"<1 2>"}, {}},
        {"<99999999999>", {"<99999999999>"}, {}},
    };
    for (const SCase& c : cases) {
        std::vector<int32_t> numbers;
        EXPECT_EQ(Split(c.mText, numbers), c.mSegments) << c.mText;
        EXPECT_EQ(numbers, c.mNumbers) << c.mText;
    }
}

TEST(ReportTemplate, TerseTestMeanGivesThirteenStaticNuggets)
{
    zan_CControlText text;
    text.AppendStaticText(zan_CString("before "));
    // The constructor appends the segments at once: twelve placeholders give thirteen nuggets,
    // which with "before " make fourteen. The last is empty because the template ends with its
    // placeholder.
    zo_CReportTemplate report(844, 5, text);
    EXPECT_EQ(report.GetHighestNumber(), 12);
    const std::vector<std::string> texts = Texts(text);
    ASSERT_EQ(texts.size(), 14U) << "appended after what the text held";
    EXPECT_EQ(texts[1], "Ho: population mean of ");
    EXPECT_EQ(texts[2], " equals ");
    EXPECT_EQ(texts[3], "\nHa: population mean of ");
    EXPECT_EQ(texts[12], "\nP-value:\t");
    EXPECT_EQ(texts[13], "");

    report.InsertNugget(1, std::make_unique<zan_CStaticTextNugget>(zan_CString("Sleep")));
    report.InsertNugget(12, std::make_unique<zan_CStaticTextNugget>(zan_CString("0.03")));
    // Inserted after number 12 on purpose: places later in the text must move along with each
    // insertion. The segment before "0.03" goes from index 12 to 14, so the value ends at 15.
    report.InsertNugget(1, std::make_unique<zan_CStaticTextNugget>(zan_CString("!")));
    const std::vector<std::string> filled = Texts(text);
    EXPECT_EQ(filled[2], "Sleep");
    EXPECT_EQ(filled[3], "!") << "nuggets for one number stand in the order inserted";
    EXPECT_EQ(filled[4], " equals ");
    EXPECT_EQ(filled[15], "0.03");
    EXPECT_EQ(filled[16], "");
}

TEST(ReportTemplate, GapsRepeatsAndJoinedItems)
{
    zan_CControlText joined;
    zo_CReportTemplate chi(844, 22, joined);
    EXPECT_EQ(chi.GetHighestNumber(), 12) << "the placeholder split over two items is found";
    std::string all;
    for (const std::string& piece : Texts(joined))
        all += piece;
    // Had the split placeholder been missed, its "<" would still stand in one of the pieces.
    EXPECT_EQ(all.find('<'), std::string::npos);
    EXPECT_NE(all.find("  degrees of freedom"), std::string::npos);

    zan_CControlText text;
    // Number 2 does not occur, yet the highest number is 3: it is the largest value found and not
    // a count of placeholders.
    zo_CReportTemplate gaps(zan_CString("a<1>b<3>c<1>d"), text);
    EXPECT_EQ(gaps.GetHighestNumber(), 3);
    gaps.InsertNugget(1, std::make_unique<zan_CStaticTextNugget>(zan_CString("one")));
    // "two" goes to the end of the text, and the later insertion for 3 must still find its place
    // between "b" and "c".
    gaps.InsertNugget(2, std::make_unique<zan_CStaticTextNugget>(zan_CString("two")));
    gaps.InsertNugget(3, std::make_unique<zan_CStaticTextNugget>(zan_CString("three")));
    EXPECT_EQ(Texts(text), (std::vector<std::string>{"a", "b", "three", "c", "one", "d", "two"}))
        << "a repeated number fills its last occurrence, an unused one the end";

    // The same text is used again: its four segments and three insertions make the seven nuggets
    // that must remain, so the template has to be looked up before anything is appended.
    EXPECT_THROW(zo_CReportTemplate(844, 41, text), zan_XPlatformError);
    EXPECT_EQ(text.GetNuggetCount(), 7) << "a missing template appends nothing";
}
