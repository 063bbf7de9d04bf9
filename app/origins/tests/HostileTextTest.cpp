// Imported text is untrusted: every importer and parser gives bounded results, or none, on hostile input.
#include "OriginsTestSupport.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/origins/import/zo_UImporterRegistry.h"
#include "app/origins/import/zo_UTextParserRegistry.h"

namespace {

/// Runs the parser choice and every importer (with and without tag removal) over the text; answers the
/// largest attribute and case counts any of them produced.
std::pair<int32_t, int32_t> ImportEverywhere(const std::string& iText) {
    // Both stay 0 when no run yields cases, which the callers' upper limits accept as well.
    int32_t attributes = 0;
    int32_t cases = 0;
    // Results without cases leave the maxima as they are: giving no cases is an allowed outcome
    // for hostile text, so it is not reported as an error.
    const auto note = [&](const zo_CImportResults& iResults) {
        if (const zo_CCollectionCases* set = iResults.GetCases()) {
            attributes = std::max(attributes, set->GetAttributeList()->GetCount());
            cases = std::max(cases, set->GetCaseCount());
        }
    };
    zo_CImportResults best;
    zo_ImportTextWithBestParser(iText, best);
    note(best);
    for (const auto& importer : zo_GetImporterList()) {
        for (bool strip : {false, true}) {
            // Each run gets a source of its own, so no importer sees state left behind by another
            // one or by the other strip setting.
            zo_CTextSource source(iText, true);
            zo_PrepareAllImporters(source);
            source.Prescan();
            // Prescan and GetConfidence both read from the source, so it is rewound after each;
            // otherwise the import would start wherever the last reader stopped and the limits
            // would be checked against a partial text.
            source.Rewind();
            (void)importer->GetConfidence(source);
            source.Rewind();
            zo_CImportResults results;
            importer->Import(source, results, strip);
            note(results);
        }
    }
    return {attributes, cases};
}

/// The bytes of a literal, its zero bytes included.
template <std::size_t N> std::string Bytes(const char (&iText)[N]) {
    // N counts the terminating zero the language adds, hence N - 1. Passing the length keeps inner
    // zeros: a string made from the bare pointer would end "a\tb\n\0..." after four characters.
    return std::string(iText, N - 1);
}

} // namespace

using HostileTextTest = origintest::CImportTest;

TEST_F(HostileTextTest, BoundedResults) {
    std::string fields;
    // Twenty times the attributes an import may make; the debug build reads it some thirty times over.
    for (int i = 0; i < 200000; ++i)
        fields += "1,";
    // Thirty spans of 2,000,000,000 add up to 60,000,000,000, far beyond int32_t, so they must be
    // limited before they are summed. The page has only two rows, and the row spans may not add
    // cases beyond these.
    std::string cells = "<table><tr>";
    for (int i = 0; i < 30; ++i)
        cells += "<td colspan=2000000000 rowspan=2000000000>x</td>";
    cells += "</tr><tr><td>1</td></tr></table>";
    struct SCase {
        const char* mWhat;
        std::string mText;
        // An upper limit, not the expected count; fewer cases or none also pass.
        int32_t mMaxCases;
    };
    // The UTF-16 literal is split before "1" and "2" because "\01" would be read as a single octal
    // escape instead of a zero byte followed by a digit.
    const SCase cases[] = {
        {"a line of 200,000 fields", fields + "\n", 1},
        {"huge spans", cells, 2},
        {"a megabyte without a line end", std::string(1 << 20, 'x') + std::string(1 << 19, ' '), 1},
        {"zero bytes", Bytes("a\tb\n\0\0\0\t1\n\0"), 3},
        {"UTF-16 without a mark", Bytes("x\0\t\0y\0\n\0" "1\0\t\0" "2\0\n\0"), 3},
        {"unclosed quotes", "a,b\n\"x,1\n\"y\t2\n\"", 4},
        {"unclosed tags, tables and title", "<table><tr><td>1<td>2<tr><table><title>t<td", 3},
        {"a table in a title", "<title><table><tr><td>1</td></tr></table>", 2},
        {"spans that are no numbers", "<table><tr><td rowspan=x colspan=y>1</td></tr><tr><td>2</td></tr></table>", 2},
        {"stray ends", "</table></pre></tr></td><pre><pre></table>", 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        const auto [attributes, count] = ImportEverywhere(c.mText);
        EXPECT_LE(attributes, zo_CImportResults::kMaxAttributes + 1); // the imported ones and "Display"
        EXPECT_LE(count, c.mMaxCases);
    }
}

TEST_F(HostileTextTest, RandomBytesAndMutations) {
    // The fixed start value makes each run produce the same texts, so a failing round can be
    // repeated.
    uint32_t state = 12345;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The top byte is used, as the low bits of such a generator repeat after short periods.
        // Results lie in 0 to 255.
        return state >> 24;
    };
    const std::string seeds[] = {"Name,Age\n\"Ann, B\",3\n", "<table><tr><th>a</th></tr><tr><td>1</td></tr></table>",
                                 "x\ty\n1\t2\n", "<VELTRA>\n<VDATA>\na\tb\n\n1\t2\n", "Name   Age\n\nAnn    31\n"};
    for (int round = 0; round < 200; ++round) {
        std::string text = seeds[static_cast<std::size_t>(round) % std::size(seeds)];
        const int edits = 1 + static_cast<int>(next() % 8);
        // Erasing can use up the text, and the modulo by its size below must not divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = next() % text.size();
            switch (next() % 3) {
            case 0:
                text[at] = static_cast<char>(next());
                break;
            case 1:
                // The literal has ten characters, so index 10 picks its terminating zero and a
                // zero byte may be inserted too.
                text.insert(at, 1, "<>\"\t\n\r,&; "[next() % 11]);
                break;
            default:
                text.erase(at, 1);
                break;
            }
        }
        const auto [attributes, count] = ImportEverywhere(text);
        // Measured against the edited text: a case takes at least one byte, with one more allowed
        // for the end.
        EXPECT_LE(count, static_cast<int32_t>(text.size()) + 1);
        EXPECT_LE(attributes, zo_CImportResults::kMaxAttributes + 1);
    }
}
