// CodesScanTest.cpp - notification codes and command ids are written out only in their codes headers.
#include "zan_UCodesScan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// Tests the scan for literal codes first on small texts with known answers, then on the program's
// own sources. Snippets go through FindLiterals with a hand-made set of declared codes, and header
// texts go through IsCodesHeader and Declared. A small tree in the temporary folder then takes
// ScanTree through both of its steps. The last two tests read the real folders, so they fail when
// a source or codes header breaks the rule, even if the scanner has not changed.
const std::filesystem::path kSourceDir = VELTRA_SOURCE_DIR;
// The folders of the subsystems; tests spell the codes' values out on purpose, to pin them.
const std::vector<std::string> kSubsystemFolders = {"framework", "platform", "app"};

std::string Read(const std::filesystem::path& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CodesScan, FindsALiteralWrittenInPlaceOfANamedCode) {
    zan_UCodesScan::SDeclared declared;
    // NEWc is not in this set, so the snippets holding it are found only through the call around
    // them. GRne and Tslc are found wherever they stand outside comments.
    declared.mCodes = {"GRne", "Tslc"};
    declared.mCommands = {38983, 57643};
    struct SCase {
        const char* mText;
        int mFindings;
        int mLine;
    };
    // Each text has its expected number of findings and the line of the first, counted from 1; the
    // line is 0 where nothing is expected. In the clamp text only the second 57643 counts: the
    // first is negative, 138983 and 3898 are other numbers, 0x38983 is hexadecimal and 38983.0 is
    // a real.
    const SCase cases[] = {
        {"void F() {\n    BroadcastCode(zan_FourCC(\"GRne\"));\n}\n", 1, 2},
        {"constexpr std::uint32_t kRedraw = zan_FourCC(\"GRne\");\n", 1, 1},
        {"inline constexpr std::uint32_t zan_kChanged = 0x54736C63; // 'Tslc'\n", 1, 1},
        {"\n\nif (code == static_cast<std::uint32_t>(-102))\n", 1, 3},
        // A code of no header, sent or heard in place.
        {"ListenTo(*mModel, zan_FourCC(\"NEWc\"));\n", 1, 1},
        {"mCodes.StopListeningTo(notifier,\n                      zan_FourCC(\"NEWc\"));\n", 1, 2},
        {"zan_CNotification note(zan_FourCC(\"NEWc\"));\n", 1, 1},
        {"Receive(*std::make_unique<zan_CNotification>(zan_FourCC(\"NEWc\")));\n", 1, 1},
        // Names, comments, other numbers and class or format tags are not findings.
        {"BroadcastCode(zo_kGraphNotifyEndCode); // sends 'GRne', as zan_FourCC(\"GRne\")\n", 0, 0},
        {"/* zan_FourCC(\"Tslc\")\n   0x54736C63 */ int x = 0x54736C64;\n", 0, 0},
        {"ZAN_STREAMABLE_CLASS(zan_CContent, zan_MStreamable, zan_FourCC(\"ZCnt\"))\n", 0, 0},
        {"case zan_FourCC(\"Zdoc\"):\n    return mSpec.GetFormatCode() == zan_FourCC(\"Ztxt\");\n", 0, 0},
        // Command ids written as numbers.
        {"    ASSERT_TRUE(DoCommand(38983));\n", 1, 1},
        {"case 57643:\n", 1, 1},
        {"installer.AddItem(38983, 710, 3);\n", 1, 1},
        {"return std::clamp(v, -57643, 57643 + 1) + 138983 + 0x38983 + 38983.0 + 3898;\n", 1, 1},
        {"zan_CString::LoadString(\"38983\"); // 38983\n", 0, 0},
        // A string holding "//" does not start a comment.
        {"const char* kUrl = \"http://x\"; BroadcastCode(zan_FourCC(\"GRne\"));\n", 1, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mText);
        const std::vector<zan_UCodesScan::SFinding> found =
            zan_UCodesScan::FindLiterals("f.cpp", c.mText, declared);
        // An assertion that ends the test, because front() below needs at least one finding when
        // one is expected.
        ASSERT_EQ(static_cast<int>(found.size()), c.mFindings);
        if (c.mFindings > 0) {
            EXPECT_EQ(found.front().mLine, c.mLine);
            EXPECT_EQ(found.front().mFile, "f.cpp");
        }
    }
}

TEST(CodesScan, TellsCodesHeadersAndTheirCodes) {
    EXPECT_TRUE(zan_UCodesScan::IsCodesHeader("app/graphs/model/zo_GraphsCodes.h"));
    EXPECT_TRUE(zan_UCodesScan::IsCodesHeader("framework/ui/zan_UiCodes.h"));
    EXPECT_FALSE(zan_UCodesScan::IsCodesHeader("app/graphs/model/zo_CGraph.h"));
    EXPECT_FALSE(zan_UCodesScan::IsCodesHeader("framework/ui/zan_UiCodes.cpp"));
    // The GRne in a comment and the 710 of a constant without kCmd in its name must both stay out
    // of the result.
    const zan_UCodesScan::SDeclared declared = zan_UCodesScan::Declared(
        "/// 'AXch'\ninline constexpr std::uint32_t zo_kAxisChangedCode = zan_FourCC(\"AXch\");\n"
        "// zan_FourCC(\"GRne\")\ninline constexpr std::uint16_t zo_kCmdInspect = 38983;\n"
        "inline constexpr std::int32_t kListId = 710;\n");
    EXPECT_EQ(declared.mCodes, std::set<std::string>{"AXch"});
    EXPECT_EQ(declared.mCommands, std::set<long>{38983});
}

TEST(CodesScan, ScansTheSourcesOfAFolderAgainstItsCodesHeaders) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "veltra_codes_scan_fixture";
    // Clears what an interrupted earlier run may have left, since a stray source would add
    // findings.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "app/lower/tests");
    std::filesystem::create_directories(root / "app/higher");
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // on disk before the scan reads it.
    auto write = [&](const char* iPath, const char* iText) { std::ofstream(root / iPath) << iText; };
    write("app/lower/zo_LowerCodes.h", "inline constexpr std::uint32_t zo_kRedraw = zan_FourCC(\"GRne\");\n"
                                       "inline constexpr std::uint16_t zo_kCmdInspect = 38983;\n");
    write("app/lower/zo_CSender.cpp", "void zo_CSender::Draw() { BroadcastCode(zo_kRedraw); }\n");
    write(
        "app/higher/zo_CListener.cpp",
        "#include \"x.h\"\n\nconstexpr auto kPlanted = zan_FourCC(\"GRne\");\nbool b = DoCommand(38983);\n");
    write("app/lower/tests/SenderTest.cpp", "EXPECT_EQ(zo_kRedraw, zan_FourCC(\"GRne\"));\n");

    const std::vector<zan_UCodesScan::SFinding> found = zan_UCodesScan::ScanTree(root, {"app"});
    // Removed before the assertions, so that a failing one does not leave the tree behind.
    std::filesystem::remove_all(root);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].mFile, "app/higher/zo_CListener.cpp");
    EXPECT_EQ(found[0].mLine, 3);
    EXPECT_EQ(found[1].mText, "command 38983");
    EXPECT_EQ(found[1].mLine, 4);
}

TEST(CodesScan, EveryCodeIsDeclaredInOneCodesHeader) {
    // Maps each code to the headers declaring it. Declared returns a set, so a code repeated
    // within one header is listed once, and two entries mean two headers.
    std::map<std::string, std::vector<std::string>> headersOfCode;
    for (const std::string& folder : kSubsystemFolders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceDir / folder))
            if (entry.is_regular_file() && zan_UCodesScan::IsCodesHeader(entry.path()))
                for (const std::string& code : zan_UCodesScan::Declared(Read(entry.path())).mCodes)
                    headersOfCode[code].push_back(
                        std::filesystem::relative(entry.path(), kSourceDir).string());
    // The graph's redraw code and the case-data selection code stand for the whole vocabulary.
    EXPECT_EQ(headersOfCode["GRne"], std::vector<std::string>{"app/graphs/model/zo_GraphsCodes.h"});
    // Indexing a code that no header declares adds an empty list, which fails here and again in
    // the loop below. Without these two checks, a scan that read no header would pass.
    EXPECT_EQ(headersOfCode["Tslc"], std::vector<std::string>{"app/data/zo_DataCodes.h"});
    for (const auto& [code, headers] : headersOfCode)
        EXPECT_EQ(headers.size(), 1u) << "'" << code << "' is declared in " << headers.size() << " headers";
}

TEST(CodesScan, NoSubsystemWritesACodeOutsideItsCodesHeader) {
    const std::vector<zan_UCodesScan::SFinding> found =
        zan_UCodesScan::ScanTree(kSourceDir, kSubsystemFolders);
    // Reports each finding as a failure of its own, so one run lists every place to change with
    // its file and line.
    for (const zan_UCodesScan::SFinding& finding : found)
        ADD_FAILURE() << finding.mFile << ":" << finding.mLine << ": " << finding.mText
                      << " belongs in the subsystem's codes header, used there by name";
    EXPECT_TRUE(found.empty());
}

} // namespace
