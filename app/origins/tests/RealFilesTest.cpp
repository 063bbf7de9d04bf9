// Files as other programs write them, through the parser and importer choice a real import makes.
#include "OriginsTestSupport.h"

#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/origins/import/zo_CCaseTextWriter.h"
#include "app/origins/import/zo_UTextParserRegistry.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CWriteStream.h"

using origintest::Names;
using origintest::Rows;
using Table = std::vector<std::vector<std::string>>;
using NameList = std::vector<std::string>;

using RealFilesTest = origintest::CImportTest;

// The header's first name is empty, so the column of row numbers is expected as Attr1. NA counts
// as missing in a number column and in a text column alike, which Rows shows as "", and -1e-3
// comes back in general format as -0.001.
TEST_F(RealFilesTest, RWriteCsv) {
    const std::string file = "\"\",\"x\",\"y\"\n\"1\",3.25,\"low\"\n\"2\",NA,\"high\"\n\"3\",-1e-3,NA\n";
    zo_CImportResults results;
    zo_ImportTextWithBestParser(file, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Attr1", "x", "y"}));
    EXPECT_EQ(Rows(*results.GetCases()), (Table{{"1", "3.25", "low"}, {"2", "", "high"}, {"3", "-0.001", ""}}));
    // Rows gives texts only, so the kind of a value needs its own check: 3.25 has to be stored as
    // a number, and NA as an empty value. The indices are case, then attribute, both from 0, so
    // (1, 1) is x of the second case.
    EXPECT_TRUE(origintest::Value(*results.GetCases(), 0, 1).IsNumber());
    EXPECT_TRUE(origintest::Value(*results.GetCases(), 1, 1).IsEmpty());
}

TEST_F(RealFilesTest, SpreadsheetCsv) {
    // The three leading bytes are the UTF-8 byte order mark and must not end up in the first name.
    // Inside quotes a comma and a line break belong to the field, the CR LF there being read as a
    // single "\n". "Lee,," still gives a full case, with its last two values missing.
    const std::string file = "\xEF\xBB\xBFName,Note,Score\r\n\"Smith, John\",\"first\r\nsecond\",10\r\n"
                             "Lee,,\r\n\"O'Hara\",plain,7.5\r\n";
    zo_CImportResults results;
    zo_ImportTextWithBestParser(file, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Name", "Note", "Score"}));
    EXPECT_EQ(Rows(*results.GetCases()),
              (Table{{"Smith, John", "first\nsecond", "10"}, {"Lee", "", ""}, {"O'Hara", "plain", "7.5"}}));
}

TEST_F(RealFilesTest, WriterOutputReadsBackAsTheSameCases) {
    zo_CHomoCaseArray array;
    zo_CAttributeReference name;
    zo_CAttributeReference size;
    array.AddAttribute(name, zan_CString("Name"), 0);
    array.AddAttribute(size, zan_CString("Size"), 0);
    // One text holds a tab and one a double quote, characters that can divide or enclose fields,
    // so the round trip succeeds only if the writer and the importer treat them alike.
    const std::vector<std::pair<std::string, double>> rows = {{"a\tb", 1.5}, {"plain", 2}, {"q\"uote", 3}};
    array.InsertCases(0, static_cast<int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        zo_CAttributeValue value;
        value.SetText(zan_CString(rows[i].first));
        array.SetCaseValue(static_cast<int32_t>(i), name, value);
        value.SetDouble(rows[i].second);
        array.SetCaseValue(static_cast<int32_t>(i), size, value);
    }
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, false);
    zo_CCaseTextWriter writer;
    writer.SetQuoting(true); // as a file is exported
    writer.AddColumn(name);
    writer.AddColumn(size);
    writer.WriteTable(array, stream);
    // Read fills the string in place, so it gets its full size first. Position 0 makes the reading
    // start at the first byte written.
    std::string text(static_cast<std::size_t>(sink.GetLength()), '\0');
    sink.SetPosition(0);
    sink.Read(text.data(), static_cast<int32_t>(text.size()));

    zo_CImportResults results;
    zo_ImportTextWithBestParser(text, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"Name", "Size"}));
    // Both sides pass through the same conversion to text, so this compares what the values look
    // like: a number 2 and a string "2" would count as equal.
    EXPECT_EQ(Rows(*results.GetCases()), Rows(array));
}

TEST_F(RealFilesTest, SavedUtf8Page) {
    // The literal is broken before the 5 because a hex escape takes in every hex digit that
    // follows it. The bytes E2 88 92 are the minus sign U+2212, which has to be read like "-" for
    // the cell to become the number -5. In the name "Low (°C)" the space, the parentheses and the
    // degree sign drop out, leaving LowC, while a cell's text keeps its space and its decoded "&".
    const std::string file = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Temperatures</title></head>\n"
                             "<body><h1>Winter</h1>\n<table border=1>\n<tr><th>City</th><th>Low&nbsp;(&deg;C)</th></tr>\n"
                             "<tr><td>S\xC3\xA3o Paulo</td><td>\xE2\x88\x92" "5</td></tr>\n"
                             "<tr><td>Bergen &amp; Oslo</td><td>12</td></tr>\n</table></body></html>\n";
    zo_CImportResults results;
    zo_ImportTextWithBestParser(file, results);
    ASSERT_TRUE(results.HasCases());
    EXPECT_EQ(Names(*results.GetCases()), (NameList{"City", "LowC"}));
    EXPECT_EQ(Rows(*results.GetCases()), (Table{{"S\xC3\xA3o Paulo", "-5"}, {"Bergen & Oslo", "12"}}));
    EXPECT_EQ(origintest::Value(*results.GetCases(), 0, 1).GetDouble(), -5.0);
}
