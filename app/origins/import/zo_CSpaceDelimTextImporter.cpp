// zo_CSpaceDelimTextImporter: the line-based importer for values separated by runs of spaces.
#include "zo_CSpaceDelimTextImporter.h"

#include "app/text_source/zo_CTextSource.h"

#include <algorithm>

// Works mostly from the character counts of lines. GetConfidence multiplies three shares taken
// over the whole text, so a zero in one makes the score zero. IsDataLine and IsNamesLine judge
// single lines: the first also by the double spaces in the line's text, the second by comparing
// its digits with those of later lines.
int32_t zo_CSpaceDelimTextImporter::CountDoubleSpaces(const char* iText, std::size_t iLength) {
    int32_t count = 0;
    for (std::size_t i = 1; i < iLength; ++i)
        if (iText[i] == ' ' && iText[i - 1] == ' ')
            ++count;
    return count;
}

double zo_CSpaceDelimTextImporter::GetConfidence(zo_CTextSource& ioSource) {
    uint64_t all = 0;
    uint64_t printable = 0;
    uint64_t spaces = 0;
    uint64_t white = 0;
    uint64_t nonBlank = 0;
    uint32_t most = 0;
    // Sums and a maximum over the lines: each kind of line at once, times its lines.
    ioSource.VisitLineStatsKinds([&](const zo_CTextLineStats& s, int64_t iLines) {
        const auto n = static_cast<uint64_t>(iLines);
        all += s.Chars() * n;
        printable += s.Printable() * n;
        // Lines holding nothing but spaces stay out of the sums behind r2 and the mean; only the
        // maximum below still sees them.
        if (s.Printable() > s.Spaces()) {
            spaces += s.Spaces() * n;
            white += s.Whitespace() * n;
            nonBlank += n;
        }
        most = std::max(most, s.Spaces());
    });
    const double r1 = all > 0 ? static_cast<double>(printable) / static_cast<double>(all) : 0.0;
    const double r2 = white > 0 ? (static_cast<double>(spaces) / static_cast<double>(white) + 1.0) * 0.5 : 0.0;
    const float mean = nonBlank > 0 ? static_cast<float>(static_cast<double>(spaces) / static_cast<double>(nonBlank)) : 0.0f;
    // A mean of 3 spaces against a most of 6 gives 0.75; adding 1 and halving keeps the factor at
    // 0.5 or more once a line has spaces.
    const double r3 = most > 0 ? (static_cast<double>(mean) / most + 1.0) * 0.5 : 0.0;
    return r1 * r2 * r3;
}

bool zo_CSpaceDelimTextImporter::IsDataLine(int32_t iLine) {
    const zo_CTextLineStats& s = Stats(iLine);
    // A run of n spaces counts n - 1 times, so one run of five passes just as four runs of two do.
    // mLine must already hold the text of iLine.
    return s.Printable() > s.Spaces() && CountDoubleSpaces(mLine.data(), mLine.size()) >= 4;
}

bool zo_CSpaceDelimTextImporter::IsNamesLine(int32_t iLine) {
    const zo_CTextLineStats& s = Stats(iLine);
    if (s.Printable() == 0)
        return false;
    const int32_t lines = mSource->GetLineCount();
    uint64_t digits = 0;
    uint64_t printable = 0;
    int32_t collected = 0;
    for (int32_t i = iLine + 1; i < lines && collected < 20; ++i) {
        const zo_CTextLineStats& t = Stats(i);
        if (t.Printable() > t.Spaces() && t.Spaces() > 0) {
            digits += t.Digits();
            printable += t.Printable();
            ++collected;
        }
    }
    if (printable == 0)
        return false;
    return 2.0 * (static_cast<double>(s.Digits()) / s.Printable()) <
           static_cast<double>(digits) / static_cast<double>(printable);
}
