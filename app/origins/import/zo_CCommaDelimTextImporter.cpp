// zo_CCommaDelimTextImporter: reads comma-separated text, one case per line.
#include "zo_CCommaDelimTextImporter.h"

#include "zo_UQuotedRecords.h"

#include "app/text_source/zo_CTextSource.h"

#include <algorithm>
#include <string_view>
#include <vector>

// Scores how well a text fits comma-separated records and classes single lines as names or data.
// The score comes from one pass over the records, while the line tests work from per-line
// statistics and so need the source set first.
void zo_CCommaDelimTextImporter::Prepare(zo_CTextSource& ioSource) {
    ioSource.AddKeyword("\"");
}

double zo_CCommaDelimTextImporter::GetConfidence(zo_CTextSource& ioSource) {
    uint64_t all = 0;
    uint64_t printable = 0;
    uint64_t spaces = 0;
    uint32_t maxCommas = 0;
    uint64_t counted = 0;
    uint64_t commas = 0;
    // Starts at 1 because the first counted record has none before it to match: comma counts 3, 3,
    // 2, 2 give 3 regular records of 4, so f3 is 0.75.
    uint64_t regular = 1;
    uint32_t previous = 0;
    zo_VisitDelimitedRecords(ioSource, ',', [&](const zo_SRecordCounts& s) {
        all += s.mAll;
        printable += s.mPrintable;
        spaces += s.mSpaces;
        maxCommas = std::max(maxCommas, s.mDelimiters);
        // A record of nothing but commas raises maxCommas but stays out of the mean and the
        // regularity.
        if (s.mPrintable > s.mDelimiters) {
            ++counted;
            commas += s.mDelimiters;
            if (s.mDelimiters > 0 && s.mDelimiters == previous)
                ++regular;
            previous = s.mDelimiters;
        }
    });
    const double f1 = all > 0 ? static_cast<double>(printable) / static_cast<double>(all) : 0.0;
    const double mean = counted > 0 ? static_cast<double>(commas) / static_cast<double>(counted) : 0.0;
    // Ranges from 0.5 to 1, but is 0 without commas, which zeroes the score. Counts 4, 4, 1 have
    // mean 3 and maximum 4, giving 0.875.
    const double f2 = maxCommas > 0 ? (mean / maxCommas + 1.0) * 0.5 : 0.0;
    const double f3 = counted > 0 ? static_cast<double>(regular) / static_cast<double>(counted) : 0.0;
    // Lowers the score only when spaces outnumber commas, and never below half: 30 spaces against
    // 10 commas give 0.75.
    const double f4 = commas > 0 && spaces > commas
                          ? (2.0 - static_cast<double>(spaces - commas) / static_cast<double>(spaces + commas)) * 0.5
                          : 1.0;
    return f1 * f2 * f3 * f4;
}

int32_t zo_CCommaDelimTextImporter::GetColumnCount() {
    return CountFields(0, mLine.size());
}

bool zo_CCommaDelimTextImporter::IsDataLine(int32_t iLine) {
    const zo_CTextLineStats& s = Stats(iLine);
    return s.Printable() > s.Spaces() && s.Commas() > 0;
}

bool zo_CCommaDelimTextImporter::IsNamesLine(int32_t iLine) {
    const zo_CTextLineStats& s0 = Stats(iLine);
    const int32_t lines = mSource->GetLineCount();
    uint64_t printable = 0;
    uint64_t digits = 0;
    int32_t collected = 0;
    // Lines without commas are skipped and don't use up the sample of twenty.
    for (int32_t i = iLine + 1; i < lines && collected < 20; ++i) {
        const zo_CTextLineStats& s = Stats(i);
        if (s.Printable() == 0 || s.Commas() == 0)
            continue;
        printable += s.Printable();
        digits += s.Digits();
        ++collected;
    }
    if (printable == 0 || s0.Printable() == 0)
        return false;
    // The comparison is strict, so a table without digits has no names line. Two digits in 20
    // characters double to 0.2, below 0.5 for data with 50 in 100.
    return static_cast<double>(s0.Digits()) / s0.Printable() * 2.0 <
           static_cast<double>(digits) / static_cast<double>(printable);
}
