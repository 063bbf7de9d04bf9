// Text files imported into collections as one undo step, and collections exported as text.
#include "ImportDocumentTestSupport.h"

#include "app/collections/zo_CDefaultCollectionOrigin.h"
#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_CTextSource.h"
#include "app/text_source/zo_XImportStopped.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/origins/import/zo_CImportCasesCommand.h"
#include "app/origins/import/zo_CImportResults.h"
#include "app/origins/import/zo_CTextParser.h"
#include "app/origins/import/zo_UFileImport.h"
#include "app/origins/import/zo_UTextParserRegistry.h"
#include "app/origins/zo_CTextFileImportOrigin.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_UEscapePoll.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <bit>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Table = std::vector<std::vector<std::string>>;

// These tests call the import and export functions directly, without a drop. They mostly look at
// four things together: the cases, the content's origin, the undo history and the alerts collected
// in mAlerts. An import that fails has to leave the first three as they were.
class FileImportTest : public origintest::CImportDocumentTest {};

TEST_F(FileImportTest, AnImportIsOneUndoStepThatAlsoRestoresTheOrigin) {
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionContent& content = *component.GetCollectionContent();
    zo_CCollection& collection = content.GetCollection();
    // Kept to compare addresses later: the undo must put back this same object.
    zo_CCollectionOrigin* before = &content.GetOrigin();
    const std::string path = File("heights.csv", "Name,Height\r\nAnn,150\r\nBob,162\r\n");

    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &component, content));
    EXPECT_EQ(origintest::Rows(collection), (Table{{"Ann", "150"}, {"Bob", "162"}}));
    EXPECT_EQ(NameOf(collection), "heights");
    auto* origin = dynamic_cast<zo_CTextFileImportOrigin*>(&content.GetOrigin());
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->GetFileSpec().GetPathText().ToStdString(), path);
    EXPECT_EQ(UndoText(), "&Undo Import");
    EXPECT_TRUE(mAlerts.empty());

    mDocument.GetUndoHistory()->Undo();
    EXPECT_EQ(collection.GetCaseCount(), 0);
    EXPECT_EQ(&content.GetOrigin(), before);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
    mDocument.GetUndoHistory()->Redo();
    // The redo must bring back the very origin object the import made, so the command has to keep
    // it alive while it is undone.
    EXPECT_EQ(&content.GetOrigin(), origin);
    EXPECT_EQ(collection.GetCaseCount(), 2);

    // Run again: replacing keeps two cases, appending doubles them; without a command owner the file is
    // not read at all.
    File("heights.csv", "Name,Height\r\nCy,170\r\n");
    content.GetOrigin().Run(nullptr, &component);
    EXPECT_EQ(origintest::Rows(collection), (Table{{"Cy", "170"}}));
    // With replacing off, the file's one row is added to the one case already there, which makes
    // two.
    content.GetOrigin().SetReplaceCases(false);
    content.GetOrigin().Run(nullptr, &component);
    EXPECT_EQ(collection.GetCaseCount(), 2);
    std::filesystem::remove(path);
    // The file has just been removed, so the missing alert proves that nobody looked for it. The
    // same call with an owner reports it as not found.
    content.GetOrigin().Run(nullptr, nullptr);
    EXPECT_TRUE(mAlerts.empty());
    EXPECT_EQ(collection.GetCaseCount(), 2);
    content.GetOrigin().Run(nullptr, &component);
    ASSERT_EQ(mAlerts.size(), 1u);
    EXPECT_EQ(mAlerts[0], "Cannot find file " + path);
    EXPECT_EQ(collection.GetCaseCount(), 2);
}

namespace {

/// A file of the size that holds no data blocks.
std::string SparseFile(const std::filesystem::path& iPath, std::int64_t iSize) {
    // The stream is a temporary that closes at the end of the statement, so the file exists before
    // it is resized. Extending it only sets its length; the gap reads as zeros and takes no room
    // on the disk.
    std::ofstream(iPath, std::ios::binary).flush();
    std::filesystem::resize_file(iPath, static_cast<std::uintmax_t>(iSize));
    return iPath.string();
}

/// While it lives, the thread opens files as a user without privileges, so that even root meets a file's
/// permissions.
class CUnprivilegedFiles {
public:
    // Remembers whether the process runs as root. For any other user both constructor and
    // destructor do nothing, since file permissions apply to them anyway.
    CUnprivilegedFiles() : mRoot(::geteuid() == 0) {
        if (mRoot)
            (void)::setfsuid(65534);
    }
    // Gives the thread its file rights back, also when a failed assertion leaves the scope early.
    ~CUnprivilegedFiles() {
        if (mRoot)
            (void)::setfsuid(0);
    }
    // Copying is ruled out because the destructor of a copy would restore root's rights while the
    // original still needs them dropped.
    CUnprivilegedFiles(const CUnprivilegedFiles&) = delete;
    CUnprivilegedFiles& operator=(const CUnprivilegedFiles&) = delete;

private:
    bool mRoot;
};

} // namespace

TEST_F(FileImportTest, FilesWithoutCasesChangeNothingAndOnlyRegularFilesAreRead) {
    const std::string fifo = (mFolder / "pipe.txt").string();
    // Opening a pipe to read normally waits for a writer, and none ever comes here. An import that
    // opened it like a plain file would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string unreadable = File("unreadable.csv", "Name,Height\r\nAnn,150\r\n");
    std::filesystem::permissions(unreadable, std::filesystem::perms::none);
    const auto error = [](const std::string& iPath) {
        return "An error occured in attempting to import from " + iPath + ".";
    };
    struct SCase {
        std::string mPath;
        std::string mAlert;
        // Set for the file whose permissions are taken away; root could read it in spite of them.
        bool mUnprivileged = false;
    };
    // Only where no file is, or a folder, is the file not found; a file there that cannot be read is an
    // error.
    const std::vector<SCase> cases = {
        {File("empty.txt", ""), "No importable data found."},
        {File("blank.txt", "\n\n\t\n"), "No importable data found."},
        {(mFolder / "missing.txt").string(), "Cannot find file " + (mFolder / "missing.txt").string()},
        {(mFolder / "empty.txt" / "x.txt").string(),
         "Cannot find file " + (mFolder / "empty.txt" / "x.txt").string()},
        {mFolder.string(), "Cannot find file " + mFolder.string()},
        {unreadable, error(unreadable), true},
        {fifo, error(fifo)},
        {"/dev/zero", error("/dev/zero")},
        {SparseFile(mFolder / "huge.csv", zo_kMaxImportFileBytes + 1),
         "Cannot import from " + (mFolder / "huge.csv").string() +
             "\nThe file is larger than 1 GB, the most a text import reads."},
    };
    // One collection serves all the cases, since each must leave it empty and with the origin it
    // had.
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollectionContent& content = *component.GetCollectionContent();
    zo_CCollectionOrigin* before = &content.GetOrigin();
    for (const SCase& test : cases) {
        mAlerts.clear();
        // Filled only when needed and destroyed at the end of the round, so the next file is tried
        // with normal rights again.
        std::optional<CUnprivilegedFiles> unprivileged;
        if (test.mUnprivileged) {
            unprivileged.emplace();
            // Makes sure that the file really cannot be opened here; if it could, the alert
            // expected below would say nothing about permissions.
            const int fd = ::open(test.mPath.c_str(), O_RDONLY);
            if (fd >= 0)
                ::close(fd);
            ASSERT_LT(fd, 0) << test.mPath << " is readable";
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(
            zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(test.mPath.c_str()), &component, content))
            << test.mPath;
        // The limit catches an import that waits on the pipe, never finishes /dev/zero or reads
        // through the huge file before refusing it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << test.mPath;
        // Comparing the whole list asks for exactly one alert, with exactly this text.
        EXPECT_EQ(mAlerts, std::vector<std::string>{test.mAlert}) << test.mPath;
        EXPECT_EQ(&content.GetOrigin(), before);
        EXPECT_EQ(content.GetCollection().GetCaseCount(), 0);
        EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo()) << test.mPath;
    }
}

TEST_F(FileImportTest, AnExportedCollectionImportsBackIdentically) {
    zo_CCollectionComponent& source = NewCollection();
    // The note of the first case holds a tab inside quotes, and Bob has no height. The export has
    // to quote the tab again and leave the gap empty for the copy to match.
    const std::string text = "Name\tHeight\tNote\r\nAnn\t150.5\t\"a\tb\"\r\nBob\t\tx y\r\n";
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("s.txt", text).c_str()), &source,
                                                *source.GetCollectionContent()));
    zo_CCollection& original = source.GetCollectionContent()->GetCollection();
    const std::string exported = (mFolder / "out.txt").string();
    zo_WriteCasesTextFile(original, exported);
    // The export goes by way of a temporary file beside the target, named with a leading dot, the
    // process id and ".tmp". After a successful export it must be gone.
    EXPECT_FALSE(std::filesystem::exists(mFolder / (".out.txt." + std::to_string(::getpid()) + ".tmp")));

    zo_CCollectionComponent& copy = NewCollection();
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(exported.c_str()), &copy,
                                                *copy.GetCollectionContent()));
    zo_CCollection& back = copy.GetCollectionContent()->GetCollection();
    EXPECT_EQ(origintest::Names(back), origintest::Names(original));
    EXPECT_EQ(origintest::Rows(back), origintest::Rows(original));
    EXPECT_EQ(origintest::Rows(back), (Table{{"Ann", "150.5", "a\tb"}, {"Bob", "", "x y"}}));

    // A file that cannot be written leaves an existing one as it was.
    EXPECT_THROW(zo_WriteCasesTextFile(original, (mFolder / "no" / "such.txt").string()), zan_XPlatformError);
    std::ofstream(mFolder / "keep.txt") << "old";
    // A folder that already has the temporary file's name makes the export fail before it touches
    // the target, so keep.txt must still hold "old".
    std::filesystem::create_directory(mFolder / (".keep.txt." + std::to_string(::getpid()) + ".tmp"));
    EXPECT_THROW(zo_WriteCasesTextFile(original, (mFolder / "keep.txt").string()), zan_XPlatformError);
    std::ifstream kept(mFolder / "keep.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old");

    // A name as long as the folder takes.
    const std::string longest = (mFolder / (std::string(246, 'L') + ".txt")).string();
    // 246 letters and ".txt" make 250 characters. The dots, the process id and ".tmp" of the usual
    // temporary name would take it past 255, the common limit for a Linux file name, so the export
    // has to manage without that name.
    zo_WriteCasesTextFile(original, longest);
    std::ifstream written(longest, std::ios::binary);
    std::ifstream first(exported, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}),
              std::string(std::istreambuf_iterator<char>(first), {}));

    // The proposed name is a file of the folder chosen, also for a collection named with a "/".
    for (const auto& [collection, file] :
         {std::pair{"Cars", "Cars.txt"}, {"Maths 7A/7B", "Maths 7A-7B.txt"}, {"/a//b/", "-a--b-.txt"}}) {
        // Each slash becomes a hyphen, two in a row become two: "/a//b/" gives "-a--b-.txt".
        EXPECT_EQ(zo_ExportFileProposal(zan_CString(collection)), file);
        // Writing under the proposed name shows that the file lands in the chosen folder itself
        // and not in a subfolder that a slash would have meant.
        zo_WriteCasesTextFile(original, (mFolder / zo_ExportFileProposal(zan_CString(collection))).string());
        EXPECT_TRUE(std::filesystem::is_regular_file(mFolder / file)) << collection;
    }
}

TEST_F(FileImportTest, AnExportWritesThroughALinkAndKeepsTheOldFilesPermissions) {
    namespace fs = std::filesystem;
    zo_CCollectionComponent& source = NewCollection();
    const std::string text = "Name\tHeight\r\nAnn\t150\r\n";
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("s.txt", text).c_str()), &source,
                                                *source.GetCollectionContent()));
    zo_CCollection& cases = source.GetCollectionContent()->GetCollection();
    // Keeps only the permission bits and drops the file type. It follows links, so for a link it
    // gives the target's mode, and a missing file gives -1, which matches no mode.
    const auto modeOf = [](const fs::path& iPath) {
        struct stat status {};
        return ::stat(iPath.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
    };
    const auto contents = [](const fs::path& iPath) {
        std::ifstream in(iPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // 0444 is the telling one: a file that even its owner may not write still gets the new text
    // and keeps its mode.
    for (const int mode : {0600, 0444, 0640}) {
        SCOPED_TRACE(mode);
        const fs::path old = mFolder / "old.txt";
        std::ofstream(old) << "old";
        ::chmod(old.c_str(), static_cast<mode_t>(mode));
        zo_WriteCasesTextFile(cases, old.string());
        EXPECT_EQ(contents(old), text);
        EXPECT_EQ(modeOf(old), mode);
        // Removed so that the next round can create it afresh; an ordinary user could not open the
        // 0444 file to write "old" into it.
        fs::remove(old);
    }

    // A link in another folder, relative to its own: the target is written, the link stays a link.
    const fs::path target = mFolder / "target.txt";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0600);
    fs::create_directories(mFolder / "links");
    const fs::path link = mFolder / "links" / "link.txt";
    // The link's text is read from the folder the link lies in, so "../target.txt" means the file
    // in mFolder. Taken from the working folder it would lead elsewhere.
    fs::create_symlink("../target.txt", link);
    zo_WriteCasesTextFile(cases, link.string());
    // symlink_status looks at the link itself, where a plain status would follow it and report the
    // regular file behind it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(contents(target), text);
    EXPECT_EQ(modeOf(target), 0600);
    // The link is the only entry in its folder, so no temporary file was left next to it.
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder / "links"), fs::directory_iterator()), 1);

    // A new file gets the permissions of any new file.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const fs::path fresh = mFolder / "new.txt";
    zo_WriteCasesTextFile(cases, fresh.string());
    // The process's mask can only be read by setting another, which is why it is set and put
    // straight back above. A mask of 022 gives 0666 & ~022 = 0644.
    EXPECT_EQ(modeOf(fresh), static_cast<int>(0666 & ~mask));
}

TEST_F(FileImportTest, AnExportOfManyBlocksIsTheTextItWasImportedFrom) {
    // Written as the export writes: names, tabs, CR LF, shortest numbers, empty missing values.
    std::string text = "Name\tx\ty\r\n";
    // Large enough for any double, whose shortest text takes at most 24 characters.
    char number[32];
    for (int i = 0; i < 60000; ++i) {
        // Every fifth name is missing and every seventh y. In rows 0, 35, 70 and so on both are,
        // which leaves only x between two tabs.
        text += i % 5 == 0 ? "" : "n" + std::to_string(i);
        text += '\t';
        // to_chars writes the shortest text that reads back as the same double, with no zero at
        // the end, so the pointer it returns marks where the number stops. The added 1e-7 keeps x
        // from being whole; for whole numbers the export can differ, as with 100000 against 1e+05.
        text.append(number, std::to_chars(number, number + sizeof number, i * 0.1 + 1e-7).ptr);
        text += '\t';
        // This also skips row 0, the only one where y would be a whole number, -1.
        if (i % 7 != 0)
            text.append(number, std::to_chars(number, number + sizeof number, -1.0 / (i + 1)).ptr);
        text += "\r\n";
    }
    zo_CCollectionComponent& source = NewCollection();
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("many.txt", text).c_str()),
                                                &source, *source.GetCollectionContent()));
    ASSERT_EQ(source.GetCollectionContent()->GetCollection().GetCaseCount(), 60000);
    const std::string exported = (mFolder / "many-out.txt").string();
    zo_WriteCasesTextFile(source.GetCollectionContent()->GetCollection(), exported);
    std::ifstream in(exported, std::ios::binary);
    // Compared as a plain truth value, so a mismatch does not print two texts of megabytes.
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == text);
    EXPECT_FALSE(std::filesystem::exists(mFolder / (".many-out.txt." + std::to_string(::getpid()) + ".tmp")));
}

/// Every value of the cases: numbers by their bits, texts as they are, "" for missing.
std::vector<std::vector<std::string>> ExactRows(zo_CCaseDataNode& ioCases) {
    // Starts from the texts as shown and replaces each number by its 64 bits, because two doubles
    // that differ in the last bit may show the same text. The "#" keeps a number from equalling a
    // text of the same digits.
    std::vector<std::vector<std::string>> rows = origintest::Rows(ioCases);
    // The column count comes from the first row; without cases it is 0 and the loops do nothing.
    const std::size_t columns = rows.empty() ? 0 : rows.front().size();
    for (int32_t i = 0; i < ioCases.GetCaseCount(); ++i)
        for (std::size_t c = 0; c < columns; ++c) {
            const zo_CAttributeValue value = origintest::Value(ioCases, i, static_cast<int32_t>(c));
            if (value.IsNumber())
                rows[static_cast<std::size_t>(i)][c] =
                    "#" + std::to_string(std::bit_cast<std::uint64_t>(value.GetDouble()));
        }
    return rows;
}

TEST_F(FileImportTest, FilesOfOtherProgramsExportAndImportBackAsTheSameDoublesAndNames) {
    // A file as another program writes it, with the names and numbers it must give. The numbers
    // are a selection: the NA in case 1 of r.csv, for example, is simply not listed.
    struct SFixture {
        const char* mName;
        std::string mText;
        std::vector<std::string> mNames;
        std::vector<std::pair<int32_t, double>> mNumbers; // (case, value) of the second attribute
    };
    // A column without a name of its own, such as R's row names, is expected as "Attr1". The last
    // page really has that name in its header, which must then count as a name given and not as a
    // missing one.
    const SFixture fixtures[] = {
        // R's write.csv: quoted names, row names under an empty name, NA.
        {"r.csv",
         "\"\",\"weight\",\"group\"\n\"1\",1000000.2,\"ctrl\"\n\"2\",NA,\"trt1\"\n\"3\",4.17,NA\n"
         "\"4\",0.30000000000000004,\"a,b\"\n",
         {"Attr1", "weight", "group"},
         {{0, 1000000.2}, {2, 4.17}, {3, 0.30000000000000004}}},
        // A spreadsheet's CSV: byte-order mark, CR LF, quoted commas, quotes and line breaks.
        {"sheet.csv",
         "\xEF\xBB\xBFName,Score,Note\r\n\"Smith, John\",1234567890.12,\"say \"\"hi\"\"\"\r\n"
         "Lee,-0.000123456789012345,\"two\r\nlines\"\r\nKim,,plain\r\n",
         {"Name", "Score", "Note"},
         {{0, 1234567890.12}, {1, -0.000123456789012345}}},
        // Tab text of numbers at the ends of the double's range and past the integers.
        {"edges.txt",
         "Attr1\tx\r\na\t5e-324\r\nb\t1.7976931348623157e308\r\nc\t2.2250738585072014e-308\r\n"
         "d\t123456789012345680\r\ne\t-2147483648\r\nf\t2147483648\r\ng\t0.1\r\n",
         {"Attr1", "x"},
         {{0, 5e-324},
          {1, 1.7976931348623157e308},
          {2, 2.2250738585072014e-308},
          {3, 123456789012345680.0},
          {4, -2147483648.0},
          {5, 2147483648.0},
          {6, 0.1}}},
        // R's write.table with spaces: quoted names one fewer than the fields, row names, varying widths.
        {"r-space.txt",
         "\"weight\" \"group\"\n\"1\" 4.17 \"ctrl\"\n\"2\" 5.58 \"ctrl\"\n\"3\" 4.5 \"trt1\"\n"
         "\"4\" 1000000.2 \"trt2\"\n",
         {"Attr1", "weight", "group"},
         {{0, 4.17}, {2, 4.5}, {3, 1000000.2}}},
        // A saved web page: named, decimal and hex references, a break in a header, minus signs.
        {"page.html",
         "<html><body><table><tr><th>Town</th><th>Change<br>m</th></tr>"
         "<tr><td>S&atilde;o Jo&#227;o</td><td>&minus;5.25</td></tr>"
         "<tr><td>Z&#xFC;rich</td><td>1234567.891</td></tr></table></body></html>\n",
         {"Town", "Change_m"},
         {{0, -5.25}, {1, 1234567.891}}},
        // A page whose header names its first column as a default name would.
        {"defaults.html",
         "<table><tr><th>Attr1</th><th>Attr2</th></tr><tr><td>a</td><td>1.5</td></tr></table>\n",
         {"Attr1", "Attr2"},
         {{0, 1.5}}},
    };
    for (const SFixture& fixture : fixtures) {
        SCOPED_TRACE(fixture.mName);
        zo_CCollectionComponent& source = NewCollection();
        ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr,
                                                    zan_CFileSpec(File(fixture.mName, fixture.mText).c_str()),
                                                    &source, *source.GetCollectionContent()));
        zo_CCollection& original = source.GetCollectionContent()->GetCollection();
        EXPECT_EQ(origintest::Names(original), fixture.mNames);
        // Compared for equality and not within a tolerance, since reading must give the nearest
        // double exactly, down to 5e-324.
        for (const auto& [index, number] : fixture.mNumbers)
            EXPECT_EQ(origintest::Value(original, index, 1).GetDouble(), number) << "case " << index;

        // The export is tab text whatever the fixture was, so the comma-delimited files and web
        // pages come back in another format than they arrived in.
        const std::string exported = (mFolder / (std::string(fixture.mName) + ".out.txt")).string();
        zo_WriteCasesTextFile(original, exported);
        zo_CCollectionComponent& copy = NewCollection();
        ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(exported.c_str()), &copy,
                                                    *copy.GetCollectionContent()));
        zo_CCollection& back = copy.GetCollectionContent()->GetCollection();
        EXPECT_EQ(origintest::Names(back), fixture.mNames);
        // The original and the copy must agree bit for bit, including the columns and cases not
        // listed in the fixture.
        EXPECT_EQ(ExactRows(back), ExactRows(original));
    }
}

TEST_F(FileImportTest, AColumnNamedDisplayKeepsItsValuesAndTheCasesTheirIcons) {
    // Every case carries the hidden appearance attribute "Display": the column took its place, its values
    // were shown nowhere and the box showed no case.
    zo_CCollectionComponent& target = NewCollection();
    const std::string text = "name\tDisplay\tdisplay_\r\nAnn\t6.1\tx\r\nBob\t5.8\ty\r\n";
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("d.txt", text).c_str()), &target,
                                                *target.GetCollectionContent()));
    zo_CCollection& cases = target.GetCollectionContent()->GetCollection();
    // "Display" is taken by the hidden attribute and gets an underscore. That makes it equal to
    // the third column's "display_" when case is ignored, so that one gets another underscore and
    // becomes "display__".
    EXPECT_EQ(origintest::Names(cases), (std::vector<std::string>{"name", "Display_", "display__"}));
    EXPECT_EQ(origintest::Rows(cases), (Table{{"Ann", "6.1", "x"}, {"Bob", "5.8", "y"}}));
    zo_CAttributeReference x;
    // The hidden attributes are still found and a case still has its place, so the imported column
    // has not pushed them out.
    EXPECT_TRUE(cases.GetAppearances().FindOriginX(x));
    EXPECT_EQ(cases.GetAppearances().GetCaseGeometry(1), zan_SPoint(88, 24));
}

TEST_F(FileImportTest, ALockedCollectionTakesNoImport) {
    zo_CCollectionComponent& component = NewCollection();
    // The lock refuses the import itself, so besides the missing cases there must be no undo step
    // either.
    component.GetCollectionContent()->GetCollection().SetLocked(true);
    EXPECT_FALSE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("a.txt", "x\n1\n").c_str()),
                                                 &component, *component.GetCollectionContent()));
    EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 0);
    EXPECT_FALSE(mDocument.GetUndoHistory()->CanUndo());
}

TEST_F(FileImportTest, FieldsBeyondTheAttributeBoundAreReportedOnce) {
    std::string row;
    // Five cells more than the bound of 10,000, in both rows of the table. The surplus occurs
    // twice but must give one alert.
    for (int i = 0; i < 10005; ++i)
        row += "<td>1</td>";
    const std::string page =
        "<html><body><table><tr>" + row + "</tr><tr>" + row + "</tr></table></body></html>";
    zo_CCollectionComponent& component = NewCollection();
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("wide.html", page).c_str()),
                                                &component, *component.GetCollectionContent()));
    EXPECT_EQ(mAlerts,
              std::vector<std::string>{"Only the first 10,000 attributes of each case were imported."});
    // Both rows arrive as cases, cut to the bound but not dropped.
    EXPECT_EQ(component.GetCollectionContent()->GetCollection().GetCaseCount(), 2);
}

TEST_F(FileImportTest, ALargeFileArrivesWhole) {
    // Megabytes are read in parts at once: every row, the ones across the parts' seams included.
    std::string text = "k,v\n";
    int32_t rows = 0;
    // 19 shifted by 19 is 9,961,472 bytes, about 9.5 MB.
    while (text.size() < (std::size_t{19} << 19)) {
        // Both fields follow from the row number, row 5 being "5,1000008", so a row that is lost,
        // doubled or split at a seam shows as a wrong value.
        text += std::to_string(rows) + "," + std::to_string(1000003 + rows) + "\n";
        ++rows;
    }
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollection& collection = component.GetCollectionContent()->GetCollection();
    ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("large.csv", text).c_str()),
                                                &component, *component.GetCollectionContent()));
    // The count must hold before the loop below asks for the value of each case.
    ASSERT_EQ(collection.GetCaseCount(), rows);
    zo_CAttributeReference k;
    zo_CAttributeReference v;
    ASSERT_TRUE(collection.FindAttribute(zan_CString("k"), k, false));
    ASSERT_TRUE(collection.FindAttribute(zan_CString("v"), v, false));
    int32_t wrong = 0;
    // Mismatches are counted and checked once, which spares a check for each of the many rows and
    // a flood of messages if all are shifted.
    for (int32_t i = 0; i < rows; ++i)
        wrong += k.GetAttribute()->AsCaseAttribute()->GetDouble(i) == i &&
                         v.GetAttribute()->AsCaseAttribute()->GetDouble(i) == 1000003 + i
                     ? 0
                     : 1;
    EXPECT_EQ(wrong, 0);
}

namespace {

/// Lines of one attribute each of numbers, blanks, NA, quoted numbers, texts, exponents and whole numbers
/// past the integers, many enough to be read in blocks.
std::string MixedFields(int32_t iLines) {
    std::string text = "n,x,label\n";
    const char* const kinds[] = {"-12.5", "", "NA", "\"7\"", "abc", "1e3", "4294967296", " 8 ", "0.1"};
    for (int32_t i = 0; i < iLines; ++i)
        text += std::to_string(i) + "," + kinds[i % 9] + "," + kinds[(i / 9) % 9] + "\n";
    return text;
}

/// A text of exactly one page of the system's, whose last line has no line end.
std::string OnePageText() {
    // Rows of six bytes are added while they leave room for at least one more byte, and nines fill
    // the rest. With a page of 4096 bytes, 682 rows bring the text to 4094 and the last line is
    // "99". A mapped file normally has zeros after its end up to the page's edge; here there are
    // none, so a reader must stop by the length.
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::string text = "v\n";
    while (text.size() + 6 < page)
        text += "12345\n";
    text.append(page - text.size(), '9');
    return text;
}

} // namespace

TEST_F(FileImportTest, AFileImportsAsItsBytesInMemoryDo) {
    // The file's pages are read where they are when they are UTF-8; other encodings are decoded first.
    std::u16string wide = u"\uFEFFk\tv\r\n\u00e9\t2\r\n";
    // The UTF-16 text is passed as the raw bytes of its characters, led by its byte-order mark.
    // The text with the zero byte needs its length of 14 given, since a plain literal would end at
    // the zero.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"plain", "a,b\n1,2.5\n3,\n"},
        {"byte-order mark", "\xEF\xBB\xBFx,y\r\n1,2\r\n"},
        {"UTF-16", std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * 2)},
        {"windows-1252", "name,w\n\xE9t\xE9,3\n"},
        {"zero bytes", std::string("a,b\n1\0x,2\n3,4\n", 14)},
        {"quoted line breaks", "n,t\n1,\"two\nlines\"\n2,\"x\"\"y\"\n"},
        {"one page", OnePageText()},
        {"blocks of mixed fields", MixedFields(40000)},
    };
    for (const auto& [label, text] : texts) {
        SCOPED_TRACE(label);
        zo_CCollectionComponent& fromFile = NewCollection();
        zo_CCollection& file = fromFile.GetCollectionContent()->GetCollection();
        ASSERT_TRUE(zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(File("t.txt", text).c_str()),
                                                    &fromFile, *fromFile.GetCollectionContent()));
        // The same bytes take the other way: straight to the parsers and then by a posted command,
        // with no file involved. The file's import must not differ from this.
        zo_CCollectionComponent& fromMemory = NewCollection();
        zo_CCollection& memory = fromMemory.GetCollectionContent()->GetCollection();
        auto results = std::make_unique<zo_CImportResults>();
        zo_ImportTextWithBestParser(text, *results);
        // The results are moved into the command next, so they are looked at before that.
        ASSERT_TRUE(results->HasCases());
        (void)(new zo_CImportCasesCommand(&fromMemory, memory, std::move(results)))->Post(true);
        // Asked for because two empty collections would also compare equal.
        EXPECT_GT(file.GetCaseCount(), 0);
        EXPECT_EQ(origintest::Names(file), origintest::Names(memory));
        EXPECT_EQ(origintest::Rows(file), origintest::Rows(memory));
        EXPECT_TRUE(mAlerts.empty());
    }
}

namespace {

/// A parser that wins every text that begins "#cut". Its first parse cuts its file short and reads the
/// text past the cut; each parse hands over the cases of the comma-delimited text after the first line, as
/// far as the first zero byte.
class CCuttingParser : public zo_CTextParser {
public:
    // Takes the path of the file to cut and the number of bytes that are to remain.
    CCuttingParser(std::string iPath, off_t iKeep) : mPath(std::move(iPath)), mKeep(iKeep) {}
    void Prepare(zo_CTextSource&) override {}
    // Steps aside while its own Parse is running. Parse calls zo_ImportTextWithBestParser, which
    // asks the registered parsers again, and winning there too would make it call itself without
    // end.
    double GetConfidence(zo_CTextSource& ioSource) override {
        return !mInside && ioSource.GetText().substr(0, 4) == "#cut" ? 1.0e6 : 0.0;
    }
    void Parse(zo_CTextSource& ioSource, zo_CImportResults& ioResults) override {
        // Only the first parse cuts the file, after the source was opened and before the text is
        // read. A later parse meets the file as it now is.
        if (mParses++ == 0) {
            EXPECT_EQ(::truncate(mPath.c_str(), mKeep), 0);
        }
        std::string_view text = ioSource.GetText();
        // After the cut the text still has its old length, with zeros from the cut on, so the
        // first zero byte ends what is usable. Without one the whole text is kept.
        text = text.substr(0, text.find('\0'));
        // Drops the "#cut" line, so that the names "k,v" come first for the parser called below.
        text.remove_prefix(text.find('\n') + 1);
        zo_CImportResults scratch;
        mInside = true;
        zo_ImportTextWithBestParser(text, scratch);
        mInside = false;
        ioResults.ReplaceWith(scratch);
    }
    int mParses = 0;

private:
    std::string mPath;
    off_t mKeep;
    bool mInside = false;
};

} // namespace

TEST_F(FileImportTest, AFileCutShortWhileItIsReadImportsWhatItStillHolds) {
    // Pages of rows, cut after the hundredth: the pages past the cut read as zeros instead of ending the
    // program, and the file is read again as it now is.
    std::string text = "#cut\nk,v\n";
    // Becomes the length up to and including row 99. The two leading lines take 9 bytes and the
    // hundred rows 635, so the cut falls at 644, well inside the first page.
    std::size_t keep = 0;
    // Four pages of text make sure that whole pages lie past the cut, not just the rest of the
    // page it falls in.
    for (int32_t i = 0; static_cast<long>(text.size()) < 4 * ::sysconf(_SC_PAGESIZE); ++i) {
        text += std::to_string(i) + "," + std::to_string(2 * i) + "\n";
        if (i == 99)
            keep = text.size();
    }
    const std::string path = File("cut.csv", text);
    zo_CTextParserList& parsers = zo_GetTextParserList();
    parsers.push_back(std::make_unique<CCuttingParser>(path, static_cast<off_t>(keep)));
    // The list owns the parser now; this reference is good until it is popped.
    auto& parser = static_cast<CCuttingParser&>(*parsers.back());
    zo_CCollectionComponent& component = NewCollection();
    zo_CCollection& collection = component.GetCollectionContent()->GetCollection();
    const bool imported = zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &component,
                                                          *component.GetCollectionContent());
    // Copied before the pop, which destroys the parser. The pop comes before the assertions so
    // that a failure does not leave this parser in the shared list for later tests.
    const int parses = parser.mParses;
    parsers.pop_back();
    ASSERT_TRUE(imported);
    // One parse on the file as it was cut and one after it was read again. A single parse would
    // mean that the shortening went unnoticed.
    EXPECT_EQ(parses, 2);
    Table rows;
    for (int32_t i = 0; i < 100; ++i)
        rows.push_back({std::to_string(i), std::to_string(2 * i)});
    EXPECT_EQ(origintest::Rows(collection), rows);
    EXPECT_TRUE(mAlerts.empty());
}

/// An Escape press waiting for the program, as the keyboard leaves it.
void PressEscape(QObject& ioReceiver) {
    // Qt takes over the posted event and deletes it, but the receiver must live until it is
    // delivered. The poll clock is reset so that the next poll looks for the key at once.
    QCoreApplication::postEvent(&ioReceiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    zan_ResetEscapePollClock();
}

TEST_F(FileImportTest, AnEscapeStopsTheReadingWithoutAWordAndLeavesTheCollectionAsItWas) {
    std::string csv = "k,v,w\n";
    std::string page = "<html><body><table><tr><th>k</th><th>v</th></tr>\n";
    // Many rows, so that the reading comes to a poll before it is done. The two formats go through
    // different parsers, and both must stop.
    for (int i = 0; i < 40000; ++i) {
        csv += std::to_string(i) + "," + std::to_string(i % 17) + ",t" + std::to_string(i % 5) + "\n";
        page += "<tr><td>" + std::to_string(i) + "</td><td>" + std::to_string(i % 17) + "</td></tr>\n";
    }
    page += "</table></body></html>";
    QObject receiver;
    for (const auto& [name, text] : {std::pair{"big.csv", csv}, std::pair{"big.html", page}}) {
        const std::string path = File(name, text);
        zo_CCollectionComponent& component = NewCollection();
        zo_CCollectionContent& content = *component.GetCollectionContent();
        zo_CCollectionOrigin* before = &content.GetOrigin();
        mAlerts.clear();
        // Compared with the state before and not with false, since the whole import at the end of
        // the first round leaves a step to undo.
        const bool undoable = mDocument.GetUndoHistory()->CanUndo();
        // The key is already waiting when the import starts, so the stop does not depend on
        // timing.
        PressEscape(receiver);
        EXPECT_FALSE(
            zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &component, content))
            << name;
        EXPECT_EQ(content.GetCollection().GetCaseCount(), 0) << name;
        EXPECT_EQ(&content.GetOrigin(), before) << name;
        EXPECT_EQ(mDocument.GetUndoHistory()->CanUndo(), undoable) << name;
        EXPECT_TRUE(mAlerts.empty()) << name;
        // The Escape is spent: the same file imports whole next.
        ASSERT_TRUE(
            zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &component, content))
            << name;
        EXPECT_EQ(content.GetCollection().GetCaseCount(), 40000) << name;
    }
}

/// A parser that wins every text with "#fails" in it, hands over the cases of a comma-delimited text of two
/// rows when asked to, then throws as a parser meeting an error part-way would.
class CFailingParser : public zo_CTextParser {
public:
    // The flag decides whether cases are handed over before the error or the parser fails with
    // nothing done.
    explicit CFailingParser(bool iHandOverFirst) : mHandOverFirst(iHandOverFirst) {}
    void Prepare(zo_CTextSource&) override {}
    // Declines while its own nested parse is running, so that the ordinary parsers handle the
    // small text.
    double GetConfidence(zo_CTextSource& ioSource) override {
        if (mInside)
            return 0.0;
        return ioSource.GetText().find("#fails") != std::string_view::npos ? 1.0e6 : 0.0;
    }
    void Parse(zo_CTextSource&, zo_CImportResults& ioResults) override {
        if (mHandOverFirst) {
            zo_CImportResults scratch;
            mInside = true;
            zo_ImportTextWithBestParser("k,v\n1,2\n3,4\n", scratch);
            mInside = false;
            // The results belong to the caller, so what is put into them here outlives the
            // exception thrown below.
            ioResults.ReplaceWith(scratch);
        }
        throw std::runtime_error("part-way");
    }

private:
    bool mHandOverFirst;
    bool mInside = false;
};

TEST_F(FileImportTest, AnErrorPartWayIsReportedAndKeepsTheWholeCasesHandedOverBeforeIt) {
    const std::string path = File("broken.txt", "#fails\n");
    const std::string alert = "An error occured in attempting to import from " + path + ".";
    for (const bool handOver : {true, false}) {
        zo_CTextParserList& parsers = zo_GetTextParserList();
        // Joins the shared list for this round only and is popped before the checks, so it cannot
        // meet the texts of other tests.
        parsers.push_back(std::make_unique<CFailingParser>(handOver));
        zo_CCollectionComponent& component = NewCollection();
        zo_CCollectionContent& content = *component.GetCollectionContent();
        zo_CCollection& collection = content.GetCollection();
        zo_CCollectionOrigin* before = &content.GetOrigin();
        const bool undoable = mDocument.GetUndoHistory()->CanUndo();
        mAlerts.clear();
        const bool imported =
            zo_ImportTextFileIntoCollection(nullptr, zan_CFileSpec(path.c_str()), &component, content);
        parsers.pop_back();
        EXPECT_EQ(mAlerts, std::vector<std::string>{alert}) << handOver;
        // The alert comes in both rounds, but the import counts as done only when cases had been
        // handed over.
        EXPECT_EQ(imported, handOver);
        // With nothing handed over, the failed import must leave no trace: no cases, the old
        // origin and the undo history as it was.
        if (!handOver) {
            EXPECT_EQ(collection.GetCaseCount(), 0);
            EXPECT_EQ(&content.GetOrigin(), before);
            EXPECT_EQ(mDocument.GetUndoHistory()->CanUndo(), undoable);
            continue;
        }
        EXPECT_EQ(origintest::Rows(collection), (Table{{"1", "2"}, {"3", "4"}}));
        EXPECT_EQ(UndoText(), "&Undo Import");
        // One undo takes every case and the origin back.
        mDocument.GetUndoHistory()->Undo();
        EXPECT_EQ(collection.GetCaseCount(), 0);
        EXPECT_EQ(&content.GetOrigin(), before);
    }
}

TEST_F(FileImportTest, AStoppedImportStopsEveryThreadWorkingForItUntilItEnds) {
    QObject receiver;
    // Outside an import an Escape is left to the program.
    PressEscape(receiver);
    EXPECT_NO_THROW(zo_CImportStopScope::Poll());
    EXPECT_FALSE(zo_CImportStopScope::IsStopped());
    // Delivers the Escape left waiting, which takes it out of the queue. Otherwise it would stop
    // the import scope opened next.
    QCoreApplication::processEvents();
    {
        // The scope's lifetime stands for an import: polls look for an Escape only while one is
        // open.
        const zo_CImportStopScope import;
        // Resetting the clock makes this poll really look, so passing it means that no Escape was
        // found and not that the look was put off.
        zan_ResetEscapePollClock();
        EXPECT_NO_THROW(zo_CImportStopScope::Poll());
        PressEscape(receiver);
        EXPECT_THROW(zo_CImportStopScope::Poll(), zo_XImportStopped);
        EXPECT_TRUE(zo_CImportStopScope::IsStopped());
        // A plain bool is enough, because joining the thread orders its write before the read.
        bool thrown = false;
        std::thread worker([&] {
            // The exception must be caught inside the thread; leaving the thread's function with
            // it would end the program.
            try {
                zo_CImportStopScope::Poll();
            } catch (const zo_XImportStopped&) {
                thrown = true;
            }
        });
        worker.join();
        EXPECT_TRUE(thrown);
        {
            // A scope inside a stopped one does not start anew: it is stopped as well, and its end
            // does not lift the stop of the outer one.
            const zo_CImportStopScope nested;
            EXPECT_THROW(zo_CImportStopScope::Poll(), zo_XImportStopped);
        }
        EXPECT_TRUE(zo_CImportStopScope::IsStopped());
    }
    // The end of the outermost scope clears the stop, and polling outside an import is harmless
    // again.
    EXPECT_FALSE(zo_CImportStopScope::IsStopped());
    EXPECT_NO_THROW(zo_CImportStopScope::Poll());
    // A later import starts unstopped, so one Escape ends one import and not those after it.
    const zo_CImportStopScope next;
    zan_ResetEscapePollClock();
    EXPECT_NO_THROW(zo_CImportStopScope::Poll());
}

} // namespace
