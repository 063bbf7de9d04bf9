// zo_CTabDelimTextImporter: reads text whose fields are separated by tabs, one case per line.
#include "zo_CTabDelimTextImporter.h"

#include "zo_UQuotedRecords.h"

#include "app/text_source/zo_CTextSource.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

// Scores a text by how evenly tabs fill its records, then judges the table's lines by the same
// counts. GetConfidence leaves the most common and the largest tab count behind; GetColumnCount
// and IsTabDataLine read them, so it has to run on the same text first. IsNamesLine in turn uses
// IsTabDataLine to pick the lines it compares with.
void zo_CTabDelimTextImporter::Prepare(zo_CTextSource& ioSource) {
    ioSource.AddKeyword("\"");
}

double zo_CTabDelimTextImporter::GetConfidence(zo_CTextSource& ioSource) {
    // Both counts outlive the call, so they are cleared here; otherwise a larger maximum from an
    // earlier text would remain.
    mModalTabCount = 0;
    mMaxTabCount = 0;
    uint64_t histogram[256] = {};
    // Tab counts from 256 up are counted too, so that a table wider than 256 columns keeps its shape.
    std::unordered_map<uint32_t, uint64_t> wide;
    uint64_t all = 0;
    uint64_t good = 0;
    uint64_t nonBlank = 0;
    zo_VisitDelimitedRecordKinds(ioSource, '\t', [&](const zo_SRecordCounts& s, uint64_t iRecords) {
        all += s.mAll * iRecords;
        good += (static_cast<uint64_t>(s.mPrintable) + s.mDelimiters + s.mQuotedDelimiters) * iRecords;
        if (s.mPrintable > 0) {
            nonBlank += iRecords;
            const uint32_t t = s.mDelimiters;
            if (t < 256)
                histogram[t] += iRecords;
            else
                wide[t] += iRecords;
            mMaxTabCount = std::max(mMaxTabCount, static_cast<int32_t>(std::min<uint32_t>(t, INT32_MAX)));
        }
    });
    const double r1 = all > 0 ? static_cast<double>(good) / static_cast<double>(all) : 0.0;
    uint64_t modalLines = 0;
    // With >= a tie goes to the larger count: 10 records with 2 tabs and 10 with 3 make 3 the
    // mode.
    for (int32_t t = 0; t < 256; ++t)
        if (histogram[t] >= modalLines) {
            mModalTabCount = t;
            modalLines = histogram[t];
        }
    // The map has no fixed order, so a tie is settled by the tab count itself, which keeps the
    // result the same.
    for (const auto& [t, lines] : wide)
        if (lines > modalLines || (lines == modalLines && static_cast<int64_t>(t) > mModalTabCount)) {
            mModalTabCount = static_cast<int32_t>(std::min<uint32_t>(t, INT32_MAX));
            modalLines = lines;
        }
    // A text with no tab outside quotes gets 0 here and so scores 0; a mode of 3 against a largest
    // of 6 gives 0.75.
    const double r2 =
        mMaxTabCount > 0 ? (static_cast<double>(mModalTabCount) / mMaxTabCount + 1.0) * 0.5 : 0.0;
    const double r3 =
        nonBlank > 0 ? (static_cast<double>(modalLines) / static_cast<double>(nonBlank) + 1.0) * 0.5 : 0.0;
    return r1 * r2 * r3;
}

int32_t zo_CTabDelimTextImporter::GetColumnCount() {
    // When the most common shape has no tab, the widest record decides: a mode of 0 and a maximum
    // of 4 give 5 columns.
    const int32_t tabs = mModalTabCount > 0 ? mModalTabCount : mMaxTabCount;
    return tabs < INT32_MAX ? tabs + 1 : tabs;
}

bool zo_CTabDelimTextImporter::IsTabDataLine(const zo_CTextLineStats& iStats) const {
    return iStats.Printable() > 0 && (iStats.Tabs() > 0 || mMaxTabCount == 0);
}

bool zo_CTabDelimTextImporter::IsDataLine(int32_t iLine) {
    return IsTabDataLine(Stats(iLine));
}

bool zo_CTabDelimTextImporter::IsNamesLine(int32_t iLine) {
    const zo_CTextLineStats& s0 = Stats(iLine);
    const int32_t lines = mSource->GetLineCount();
    uint64_t printable = 0;
    uint64_t digits = 0;
    int32_t collected = 0;
    for (int32_t i = iLine + 1; i < lines && collected < 5; ++i) {
        const zo_CTextLineStats& s = Stats(i);
        if (!IsTabDataLine(s))
            continue;
        printable += s.Printable();
        digits += s.Digits();
        ++collected;
    }
    // 0 / 0 compares false: no following data line, or a line without a printable character.
    if (printable == 0 || s0.Printable() == 0)
        return false;
    // 2 digits in 20 printable characters give 0.13, so the following data lines need more than
    // 13% digits.
    const double left = static_cast<double>(s0.Digits()) / static_cast<double>(s0.Printable()) * 1.3;
    const double right = static_cast<double>(digits) / static_cast<double>(printable);
    return left < right;
}
