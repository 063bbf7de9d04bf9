// The space-delimited rules and the plain space importer's column detection.
#include "OriginsTestSupport.h"

#include "app/origins/import/zo_CPlainSpaceTextImporter.h"
#include "app/origins/import/zo_UFileImport.h"

using origintest::ImportWith;
using origintest::Names;
using origintest::Rows;
using origintest::ScoreWith;
using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;
using Columns = std::map<int32_t, int32_t>;

using SpaceImporterTest = origintest::CImportTest;

namespace {

/// Keeps the columns of its last import, which the import itself empties at its end.
class CColumnsKept : public zo_CPlainSpaceTextImporter {
public:
    Columns mKept;

protected:
    void EndImport() override {
        mKept = GetColumns();
        zo_CPlainSpaceTextImporter::EndImport();
    }
};

} // namespace

TEST_F(SpaceImporterTest, Scores) {
    struct SCase {
        const char* mText;
        double mScore;
    };
    const SCase cases[] = {
        {"a  b\na  b\n", 0.8 * (5.0 / 6.0) * 1.0},
        {"ab\ncd\n", 0.0},
        {"", 0.0},
        // A line of spaces adds nothing but raises the most spaces on a line: mean 2 of at most 5.
        {"a  b\n     \na  b\n", 13.0 / 16.0 * (5.0 / 6.0) * (2.0 / 5.0 + 1.0) * 0.5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        zo_CPlainSpaceTextImporter importer;
        EXPECT_NEAR(ScoreWith(importer, c.mText), c.mScore, 1e-6);
    }
    EXPECT_EQ(zo_CSpaceDelimTextImporter::CountDoubleSpaces("a  b  c   d", 11), 4);
    EXPECT_STREQ(zo_CPlainSpaceTextImporter().GetImporterName(), "PlainSpaceTextImporter");
}

TEST_F(SpaceImporterTest, AlignedColumns) {
    struct SCase {
        std::string mText;
        Columns mColumns;
        NameList mNames;
        Table mRows;
    };
    const SCase cases[] = {
        {"Name   Age\n\nAnn    31\nBob    4\n\n",
         {{0, 3}, {7, 9}},
         {"Name", "Age"},
         {{"Ann", "31"}, {"Bob", "4"}}},
        {"a  b\nc  d\n", {{0, 0}, {3, 3}}, {"Attr1", "Attr2"}, {{"a", "b"}, {"c", "d"}}},
        // A space at the same place in every heavy line separates columns.
        {"a b\nc d\n", {{0, 0}, {2, 2}}, {"Attr1", "Attr2"}, {{"a", "b"}, {"c", "d"}}},
        {"x    y     z\n1    22    3\n4    5     66\n7    8     9\n",
         {{0, 0}, {5, 6}, {11, 12}},
         {"x", "y", "z"},
         {{"1", "22", "3"}, {"4", "5", "66"}, {"7", "8", "9"}}},
        // A light line longer than the table changes no column; its positions are never filled.
        {"ab  cd\nef  gh\n" + std::string(40, 'x') + "\n",
         {{0, 1}, {4, 5}},
         {"Attr1", "Attr2"},
         {{"ab", "cd"}, {"ef", "gh"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        CColumnsKept importer;
        zo_CImportResults results;
        zo_CTextSource source(c.mText, true);
        source.Prescan();
        source.Rewind();
        importer.Import(source, results, false);
        EXPECT_EQ(importer.mKept, c.mColumns);
        ASSERT_TRUE(results.HasCases());
        EXPECT_EQ(Names(*results.GetCases()), c.mNames);
        EXPECT_EQ(Rows(*results.GetCases()), c.mRows);
    }
}

TEST_F(SpaceImporterTest, NoHeavyLineGivesNoCase) {
    zo_CPlainSpaceTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, "\n\n\n", results);
    EXPECT_FALSE(results.HasCases());
}

TEST_F(SpaceImporterTest, OneWideLineOverManyShortOnesGivesNoQuadraticTable) {
    // The wide line is heavy (one field by the double-space rule, as the short lines have) and fills a
    // column at every letter; each short line is a case that every one of those attributes would hold.
    std::string text;
    for (int i = 0; i < 1500; ++i)
        text += "a ";
    text += "\n";
    for (int i = 0; i < 2000; ++i)
        text += "1\n";
    zo_CPlainSpaceTextImporter importer;
    zo_CImportResults results;
    ImportWith(importer, text, results);
    ASSERT_TRUE(results.HasCases());
    zo_CCollectionCases& cases = *results.GetCases();
    const auto attributes = static_cast<int64_t>(Names(cases).size());
    EXPECT_TRUE(results.GetFieldsDropped());
    EXPECT_LT(attributes, 1500);
    EXPECT_LE(attributes * cases.GetCaseCount(),
              std::max<int64_t>(int64_t{1} << 20, 16 * static_cast<int64_t>(text.size())));
    EXPECT_EQ(cases.GetCaseCount(), 2001);
    EXPECT_EQ(origintest::Value(cases, 2000, 0).GetInteger(), 1);
    // The alert names the attributes kept.
    EXPECT_EQ(zo_FieldsDroppedText(results).ToStdString(),
              "Only the first " + std::to_string(attributes) + " attributes of each case were imported.");
}
