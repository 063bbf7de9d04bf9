// The records of delimited text whose fields may be quoted.
#include "zo_UQuotedRecords.h"

#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_CTextSource.h"

#include <algorithm>
#include <string_view>

// Splits delimited text into records and hands the character and delimiter counts of each to a
// visitor. When the text holds a double quote, a byte scan follows the quoting over a sample;
// otherwise the line statistics of the source serve, one record per line. The variant by kinds
// makes the same choice but passes a number of alike records with each call.
void zo_VisitQuotedRecords(const zo_CTextSource& iSource, char iDelimiter, const zo_FRecordVisitor& iVisit,
                           std::size_t iMaxBytes) {
    const std::string_view text = iSource.GetText();
    const auto begin = static_cast<std::size_t>(std::max(iSource.GetRange().mStart, 0));
    const std::size_t end =
        text.size() - std::min<std::size_t>(text.size(),
                                            static_cast<std::size_t>(std::max(iSource.GetRange().mCharsAfter, 0)));
    const auto delimiter = static_cast<unsigned char>(iDelimiter);
    // Compared as a difference, because adding the default SIZE_MAX to begin would wrap around.
    const std::size_t stop = end - begin > iMaxBytes ? begin + iMaxBytes : end;
    zo_SRecordCounts now;
    bool quoted = false;
    bool fieldStart = true;
    for (std::size_t i = begin; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\0')
            break;
        if (c >= 0x80 && (c & 0xC0) == 0x80)
            continue; // inside a UTF-8 sequence, counted at its first byte
        ++now.mAll;
        if ((c >= 32 && c <= 126) || c >= 0xC0)
            ++now.mPrintable;
        if (c == ' ')
            ++now.mSpaces;
        if (quoted) {
            if (c == '"' && i + 1 < end && text[i + 1] == '"') {
                // The first quote was counted above; the second is counted and skipped here, or it
                // would be taken for the closing one.
                ++now.mAll, ++now.mPrintable, ++i; // a doubled quote stays inside
            } else if (c == '"') {
                quoted = false;
            } else if (c == delimiter) {
                ++now.mQuotedDelimiters;
            }
            continue;
        }
        // A quote opens a quoted field only at its start, leading spaces allowed; in 5" pipe it is
        // an ordinary character.
        if (c == '"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else if (c == delimiter) {
            ++now.mDelimiters;
            fieldStart = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF is one line end, though both characters count in mAll.
            if (c == '\r' && i + 1 < end && text[i + 1] == '\n')
                ++now.mAll, ++i;
            iVisit(now);
            now = zo_SRecordCounts();
            fieldStart = true;
            // Tested only at a line end outside quotes, so the limit never cuts a record short.
            if (i >= stop)
                return;
        } else if (c != ' ') {
            fieldStart = false;
        }
    }
    // What follows the last line end is a record even when empty: "a\n" gives two visits, the
    // second with zero counts.
    iVisit(now);
}

void zo_VisitDelimitedRecords(zo_CTextSource& ioSource, char iDelimiter, const zo_FRecordVisitor& iVisit) {
    if (ioSource.GetKeywordCount("\"") > 0) {
        zo_VisitQuotedRecords(ioSource, iDelimiter, iVisit, zo_kQuotedSampleBytes);
        return;
    }
    const int32_t lines = ioSource.GetLineCount();
    for (int32_t i = 0; i < lines; ++i) {
        if ((i & 4095) == 0)
            zo_CImportStopScope::Poll();
        // Any delimiter but a tab gets the comma count here.
        const zo_CTextLineStats& s = ioSource.LineStats(i);
        iVisit({s.Chars(), s.Printable(), s.Spaces(), iDelimiter == '\t' ? s.Tabs() : s.Commas(), 0});
    }
}

void zo_VisitDelimitedRecordKinds(zo_CTextSource& ioSource, char iDelimiter,
                                  const zo_FRecordKindVisitor& iVisit) {
    if (ioSource.GetKeywordCount("\"") > 0) {
        zo_VisitQuotedRecords(
            ioSource, iDelimiter, [&](const zo_SRecordCounts& iRecord) { iVisit(iRecord, 1); },
            zo_kQuotedSampleBytes);
        return;
    }
    ioSource.VisitLineStatsKinds([&](const zo_CTextLineStats& s, int64_t iLines) {
        iVisit({s.Chars(), s.Printable(), s.Spaces(), iDelimiter == '\t' ? s.Tabs() : s.Commas(), 0},
               static_cast<uint64_t>(iLines));
    });
}
