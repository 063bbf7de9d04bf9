// Tests of file paths, file-type groups, files and the file sink.
#include "framework/graphics/zan_CBaseFile.h"
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileMapping.h"
#include "framework/graphics/zan_CFileSink.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_CFileTypeGroup.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XPlatformError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives every test a new directory of its own under /tmp and removes it with all its contents
// afterwards, so tests may use the same file names without meeting each other.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must be a writable array, because mkdtemp replaces the trailing X characters in
        // place.
        char pattern[] = "/tmp/veltra-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mDir = pattern;
    }
    void TearDown() override { fs::remove_all(mDir); }

    std::string PathOf(const std::string& iName) const { return (mDir / iName).string(); }
    std::string Make(const std::string& iName, const std::string& iBytes) const {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the path is returned.
        std::ofstream(PathOf(iName), std::ios::binary) << iBytes;
        return PathOf(iName);
    }
    static std::string Contents(const std::string& iPath) {
        std::ifstream in(iPath, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path mDir;
};

// Runs the action and answers the code of the platform error it throws, or 0 if it throws nothing.
// Exceptions of other types pass through. It also checks that the error carries no message.
std::uint32_t CodeOf(const std::function<void()>& iAction) {
    try {
        iAction();
    } catch (const zan_XPlatformError& e) {
        EXPECT_STREQ(e.what(), "");
        return e.GetErrorCode();
    }
    return 0;
}

TEST_F(FileTest, OpeningAMissingFileFailsWithNotFoundAndCreateEmptiesAnExistingOne) {
    EXPECT_EQ(CodeOf([&] { zan_CFile file(zan_CFileSpec(PathOf("none").c_str()), 1, 1, false); }),
              static_cast<std::uint32_t>(ENOENT));

    const std::string path = Make("old", "0123456789");
    {
        // The last argument asks for creation, which cuts an existing file to length 0 as soon as
        // it is opened, before anything is written.
        zan_CFile file(zan_CFileSpec(path.c_str()), zan_CFile::kAccessReadWrite, 3, true);
        EXPECT_EQ(file.GetLength(), 0);
    }
    EXPECT_EQ(fs::file_size(path), 0U);
}

/// Runs the action; should it still run after five seconds, both ends of the FIFO are opened so that an
/// open waiting there for a partner returns. Answers whether that was needed.
bool WaitedForAPartner(const std::string& iFifo, const std::function<void()>& iAction) {
    // Both flags are shared between the two threads. The thread refers to these locals, so it has
    // to be joined before the function returns.
    std::atomic<bool> done{false};
    std::atomic<bool> waited{false};
    std::thread partner([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done)
            return;
        waited = true;
        // A non-blocking open for writing succeeds only if a reader is there, and it then frees an
        // action stuck as reader. If the action is stuck as writer, this open fails and the next
        // one, for reading, frees it. Either handle can therefore be -1.
        const int writer = ::open(iFifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        const int reader = ::open(iFifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // The ends stay open until the action has returned, so that its open does find a partner.
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (const int end : {writer, reader})
            if (end >= 0)
                ::close(end);
    });
    // The action must not throw: the thread would then be destroyed while still joinable, which
    // ends the process. The caller wraps its action in CodeOf for that reason.
    iAction();
    done = true;
    partner.join();
    return waited;
}

TEST_F(FileTest, WhatIsNoRegularFileIsRefusedAtOnceExceptAWrittenDevice) {
    const std::string fifo = PathOf("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // An expected error of 0 means that the open succeeds.
    struct Case {
        std::string path;
        std::int32_t access;
        std::uint32_t error;
    };
    const Case cases[] = {
        {fifo, zan_CFile::kAccessRead, ENXIO},        {fifo, zan_CFile::kAccessWrite, ENXIO},
        {fifo, zan_CFile::kAccessReadWrite, ENXIO},   {mDir.string(), zan_CFile::kAccessRead, EISDIR},
        {"/dev/null", zan_CFile::kAccessRead, ENXIO}, {"/dev/null", zan_CFile::kAccessWrite, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.access));
        std::uint32_t error = 0;
        // A result of false means that the open came back by itself, without the helper thread
        // having to supply a partner.
        EXPECT_FALSE(WaitedForAPartner(fifo, [&] {
            error = CodeOf([&] { zan_CFile file(zan_CFileSpec(c.path.c_str()), c.access, 0, false); });
        }));
        EXPECT_EQ(error, c.error);
    }
    // A device taken for writing blocks as any file does.
    zan_CFile null(zan_CFileSpec("/dev/null"), zan_CFile::kAccessWrite, 0, false);
    // If the flag is set to keep the open from waiting, it must be cleared again before the file
    // is used.
    EXPECT_EQ(::fcntl(null.GetHandle(), F_GETFL) & O_NONBLOCK, 0);
}

TEST_F(FileTest, ReadingPastTheEndDeliversTheRestThenFailsWithNoMoreData) {
    const std::string path = Make("data", "ABCDEFGHIJKLMNOPQRST");
    zan_CFile file(zan_CFileSpec(path.c_str()), 1, 1, false);
    // Of the 20 bytes 4 are left after position 16, while 10 are asked for.
    file.SetPosition(16);
    char buffer[10] = {};
    EXPECT_EQ(CodeOf([&] { file.Read(buffer, 10); }), zan_kNoMoreDataError);
    // The bytes that were there are delivered before the error is thrown, and the position moves
    // past them, so a caller can tell from it how much arrived.
    EXPECT_EQ(std::string(buffer, 4), "QRST");
    EXPECT_EQ(file.GetPosition(), 20);

    // The same through the sink, after a small read has filled its read-ahead buffer.
    file.SetPosition(0);
    zan_CFileSink sink(file);
    char head[2] = {};
    sink.Read(head, 2);
    // The sink's position counts the bytes handed out, not those already fetched into its buffer.
    EXPECT_EQ(sink.GetPosition(), 2);
    // The jump must work whether or not the target lies in the buffer, and the read after it has
    // to end as it does on the file itself.
    sink.SetPosition(16);
    char tail[10] = {};
    EXPECT_EQ(CodeOf([&] { sink.Read(tail, 10); }), zan_kNoMoreDataError);
    EXPECT_EQ(std::string(tail, 4), "QRST");
    EXPECT_EQ(sink.GetPosition(), 20);
    EXPECT_EQ(sink.GetReadableCount(), 0);
}

// A file cut short under its mapping reads as zeros past the cut instead of ending the process.
TEST_F(FileTest, AFileCutShortWhileMappedReadsAsZerosAndIsNoLongerWhole) {
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::string path = Make("cut", std::string(static_cast<std::size_t>(page) * 8, 'x'));
    zan_CFile file(zan_CFileSpec(path.c_str()), 1, 1, false);
    // The mapping starts at the file's position, which is not a multiple of the page size. Byte i
    // of the mapping is byte i + 10 of the file, and its length is 10 less than the file's.
    file.SetPosition(10);
    const zan_CFileMapping mapping(file);
    ASSERT_TRUE(mapping.IsMapped());
    ASSERT_EQ(mapping.GetLength(), page * 8 - 10);
    EXPECT_EQ(mapping.GetBytes()[page * 5], 'x');
    EXPECT_TRUE(mapping.IsWhole());

    // The file keeps its first two pages. Byte page + 10 is still there; the other bytes read
    // below lie past the cut.
    ASSERT_EQ(::truncate(path.c_str(), page * 2), 0);
    // Volatile makes each access a real read of memory, so the compiler cannot reuse the value
    // seen before the cut.
    const volatile std::uint8_t* bytes = mapping.GetBytes();
    EXPECT_EQ(bytes[page], 'x');
    EXPECT_EQ(bytes[page * 5], 0);
    // This page comes before the one just read, so what was done for the later page must not be
    // all that is covered.
    EXPECT_EQ(bytes[page * 3], 0);
    // The last byte of the mapping, byte page * 8 - 1 of the file.
    EXPECT_EQ(bytes[page * 8 - 11], 0);
    EXPECT_FALSE(mapping.IsWhole());
}

// Shrunk within its last page, no read faults, yet the mapping knows the file is shorter.
TEST_F(FileTest, AFileShrunkWithoutAFaultIsNoLongerWhole) {
    const std::string path = Make("shrunk", std::string(100, 'y'));
    zan_CFile file(zan_CFileSpec(path.c_str()), 1, 1, false);
    const zan_CFileMapping mapping(file);
    ASSERT_TRUE(mapping.IsMapped());
    ASSERT_EQ(::truncate(path.c_str(), 50), 0);
    // Byte 75 is past the new end of 50 but in a page the file still reaches, and the system fills
    // the rest of such a page with zeros. The loss can then only be noticed by looking at the
    // file's length.
    EXPECT_EQ(mapping.GetBytes()[75], 0);
    EXPECT_FALSE(mapping.IsWhole());
}

// The guard answers only for its own mappings: a bus error elsewhere still ends the process.
TEST_F(FileTest, ABusErrorOutsideAMappingStillEndsTheProcess) {
    const long page = ::sysconf(_SC_PAGESIZE);
    const std::string path = Make("bus", std::string(static_cast<std::size_t>(page) * 4, 'z'));
    zan_CFile file(zan_CFileSpec(path.c_str()), 1, 1, false);
    // A live mapping is held so that the guard has one to compare the failing address with.
    const zan_CFileMapping mapping(file);
    ASSERT_TRUE(mapping.IsMapped());
    // The statement runs in a child process, so the test itself survives. It cuts its own plainly
    // mapped file to nothing and reads page 3; printing the value keeps the read from being
    // dropped. The empty pattern accepts any output.
    EXPECT_DEATH(
        {
            const std::string other = Make("other", std::string(static_cast<std::size_t>(page) * 4, 'w'));
            const int handle = ::open(other.c_str(), O_RDONLY);
            auto* bytes = static_cast<const volatile std::uint8_t*>(
                ::mmap(nullptr, static_cast<std::size_t>(page) * 4, PROT_READ, MAP_PRIVATE, handle, 0));
            (void)::truncate(other.c_str(), 0);
            std::fprintf(stderr, "read %d\n", bytes[page * 3]);
        },
        "");
}

TEST_F(FileTest, SetLengthKeepsAnEarlierPositionAndOtherwiseMovesToTheNewEnd) {
    const std::string path = Make("len", std::string(200, 'x'));
    zan_CFile file(zan_CFileSpec(path.c_str()), 3, 0, false);
    // Position 150 lies past the new length of 100, so it is brought back to the new end.
    file.SetPosition(150);
    file.SetLength(100);
    EXPECT_EQ(file.GetPosition(), 100);
    EXPECT_EQ(file.GetLength(), 100);
    file.SetPosition(20);
    // The length is set to the value it already has, and position 20, which lies within it, is
    // kept.
    file.SetLength(100);
    EXPECT_EQ(file.GetPosition(), 20);
}

/// A file whose system write moves at most three bytes per call, or fails with an injected error after
/// a number of calls.
class FlakyFile : public zan_CBaseFile {
public:
    // The second argument is the number of calls that succeed before one fails. Calls are counted
    // from 0, so -1 is never reached and no call fails.
    FlakyFile(int iHandle, int iFailAfter, int iError)
        : zan_CBaseFile(iHandle), mFailAfter(iFailAfter), mError(iError) {}
    int mCalls = 0;

protected:
    ssize_t PrivSystemWrite(const void* iBuffer, std::size_t iByteCount) override {
        // The count goes up on the failing call too and is compared before it does. Only the one
        // call with that number fails, with errno set as a real system write would set it.
        if (mCalls++ == mFailAfter) {
            errno = mError;
            return -1;
        }
        return zan_CBaseFile::PrivSystemWrite(iBuffer, std::min<std::size_t>(iByteCount, 3));
    }

private:
    int mFailAfter;
    int mError;
};

TEST_F(FileTest, PartialWritesAreCompletedAndFailedWritesReported) {
    const std::string path = PathOf("out");
    // The test owns this handle. Both file objects below use it in turn, so neither may close it,
    // and the second continues at the position where the first stopped.
    const int handle = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    ASSERT_GE(handle, 0);
    {
        FlakyFile file(handle, -1, 0);
        file.Write("0123456789", 10);
        // Ten bytes at no more than three per call take 3 + 3 + 3 + 1, four calls.
        EXPECT_EQ(file.mCalls, 4);
    }
    EXPECT_EQ(Contents(path), "0123456789");
    {
        // The first call writes "abc" and the second fails. The bytes already written stay in the
        // file, as the comparison after the block shows.
        FlakyFile file(handle, 1, EIO);
        EXPECT_EQ(CodeOf([&] { file.Write("abcdefgh", 8); }), static_cast<std::uint32_t>(EIO));
    }
    ::close(handle);
    EXPECT_EQ(Contents(path), "0123456789abc");

    // This device refuses every write as if the disk were full. It does not exist on every system,
    // hence the check.
    if (fs::exists("/dev/full")) {
        zan_CFile full(zan_CFileSpec("/dev/full"), zan_CFile::kAccessWrite, 2, false);
        zan_CFileSink sink(full);
        // The error has to come out of Write itself; a sink that held the byte back would report
        // nothing here.
        EXPECT_EQ(CodeOf([&] { sink.Write("x", 1); }), static_cast<std::uint32_t>(ENOSPC));
    }
}

TEST_F(FileTest, SinkReadsAheadButWritesAndLeavesTheFileAtItsOwnPosition) {
    const std::string path = Make("mixed", "0123456789");
    zan_CFile file(zan_CFileSpec(path.c_str()), zan_CFile::kAccessReadWrite, 3, false);
    {
        // The sink gets a scope of its own because the file's position is checked after the sink
        // is gone.
        zan_CFileSink sink(file);
        EXPECT_EQ(sink.GetReadableCount(), 10);
        EXPECT_EQ(sink.GetWritableCount(), 2147483647);
        zan_CReadStream in(sink, true);
        // The characters '0' and '1' are 0x30 and 0x31, read high byte first.
        EXPECT_EQ(in.ReadUInt16(), 0x3031);
        EXPECT_EQ(sink.GetPosition(), 2);
        EXPECT_EQ(sink.GetReadableCount(), 8);
        zan_CWriteStream out(sink, true);
        // The read before may have taken the file itself further than position 2. The write still
        // has to land at 2, and later reads must not return stale bytes from the buffer.
        out.WriteBytes("ab", 2);
        EXPECT_EQ(sink.GetPosition(), 4);
        // From 4 the skip leads to 7, where the character '7' is still the original one.
        sink.Skip(3);
        EXPECT_EQ(in.ReadUInt8(), '7');
    }
    // The last read ended at 8. Whatever was read ahead beyond that is given back, so the file can
    // be used directly from there.
    EXPECT_EQ(file.GetPosition(), 8);
    EXPECT_EQ(Contents(path), "01ab456789");

    zan_CFile readOnly(zan_CFileSpec(path.c_str()), zan_CFile::kAccessRead, 1, false);
    zan_CFileSink sink(readOnly);
    // A file opened only for reading offers no room for writing, whereas the writable one above
    // offers the largest 32-bit count.
    EXPECT_EQ(sink.GetWritableCount(), 0);
    // The file has 10 bytes, so skipping 11 fails just as reading them would.
    EXPECT_EQ(CodeOf([&] { sink.Skip(11); }), zan_kNoMoreDataError);
}

TEST_F(FileTest, LargeReadsGoStraightToTheFile) {
    std::string bytes(3 * zan_CFileSink::kBufferSize + 5, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Multiplying by 7 gives a pattern that repeats only every 256 bytes, so a block that is
        // shifted or delivered twice is likely to show.
        bytes[i] = static_cast<char>(i * 7);
    }
    const std::string path = Make("big", bytes);
    zan_CFile file(zan_CFileSpec(path.c_str()), 1, 1, false);
    zan_CFileSink sink(file);
    std::string got(bytes.size(), '\0');
    // The small read leaves a partly used buffer. The next read must first take what is left there
    // and fetch the rest from the file. The three sizes add up to the whole: 3 + 2 buffers + 1
    // buffer + 2.
    sink.Read(got.data(), 3);
    sink.Read(got.data() + 3, 2 * zan_CFileSink::kBufferSize);
    sink.Read(got.data() + 3 + 2 * zan_CFileSink::kBufferSize, zan_CFileSink::kBufferSize + 2);
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(sink.GetReadableCount(), 0);
}

TEST_F(FileTest, PathHelpersFollowPosixPaths) {
    struct Case {
        const char* path;
        const char* name;
        const char* extension;
    };
    // The extension starts at the last dot of the name, so dots in directories do not count and a
    // name that begins with its only dot is all extension.
    const Case cases[] = {
        {"/dir/file.txt", "file.txt", ".txt"}, {"/dir.old/file", "file", ""},
        {"/a.tar.gz", "a.tar.gz", ".gz"},      {"/dir/.profile", ".profile", ".profile"},
        {"/dir/x/../y.csv", "y.csv", ".csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        zan_CFileSpec spec(c.path);
        zan_CString name;
        zan_CString extension;
        spec.GetName(name);
        spec.GetExtension(extension);
        EXPECT_EQ(name, zan_CString(c.name));
        EXPECT_EQ(extension, zan_CString(c.extension));
        EXPECT_TRUE(spec.IsValid());
    }
    zan_CString path;
    // The ".." is resolved on the text alone: neither /dir nor /dir/x has to exist.
    zan_CFileSpec("/dir/x/../y.csv").GetPath(path);
    EXPECT_EQ(path, zan_CString("/dir/y.csv"));
    // A relative path is completed with the current directory.
    zan_CFileSpec("rel/b.txt").GetPath(path);
    EXPECT_EQ(path, zan_CString((fs::current_path() / "rel/b.txt").string()));
    // The qualified call picks the base class's rule, which turns an empty path down, while the
    // static check on the next line accepts it.
    EXPECT_FALSE(zan_CFileSpec("").zan_CFileSysObjSpec::IsValid());
    EXPECT_TRUE(zan_CFileSpec::IsValidPath(zan_CString("")));
    EXPECT_FALSE(zan_CFileSpec::IsValidPath(zan_CString("/dir/")));
    // The length is given explicitly because a plain literal would end at the zero byte, which is
    // the character being tested.
    EXPECT_FALSE(zan_CFileSpec::IsValidPath(zan_CString(std::string_view("/a\0b", 4))));
}

TEST_F(FileTest, ExistenceAndLinks) {
    const std::string path = Make("here.txt", "x");
    EXPECT_TRUE(zan_CFileSpec(path.c_str()).Exists());
    // A directory is there, but it does not count as an existing file.
    EXPECT_FALSE(zan_CFileSpec(mDir.string().c_str()).Exists());
    EXPECT_FALSE(zan_CFileSpec(PathOf("gone").c_str()).Exists());

    fs::create_symlink(path, PathOf("link"));
    zan_CFileSpec link(PathOf("link").c_str());
    EXPECT_TRUE(link.ResolveShortcut());
    zan_CString target;
    link.GetPath(target);
    // The target is compared in canonical form, since the temporary directory may itself be
    // reached through a link.
    EXPECT_EQ(target, zan_CString(fs::canonical(path).string()));

    fs::create_symlink(PathOf("missing"), PathOf("dangling"));
    zan_CFileSpec dangling(PathOf("dangling").c_str());
    // If the target is missing, the answer is false and the path stays that of the link.
    EXPECT_FALSE(dangling.ResolveShortcut());
    dangling.GetPath(target);
    EXPECT_EQ(target, zan_CString(PathOf("dangling")));
}

TEST(FileTypeGroup, ExtensionsTypesAndDefaults) {
    const zan_CFileTypeGroup group(zan_CString("Test"), zan_CString("*.abc;*.ab;*.tar.gz"),
                                   zan_CString("TEXT"));
    struct Case {
        const char* extension;
        bool matches;
    };
    // Letter case is ignored and the whole extension has to match, so neither ".a" nor ".abcd"
    // passes for ".ab" or ".abc". Of "*.tar.gz" only the last part counts, as it does for the
    // extension of a path.
    const Case cases[] = {{".ab", true},   {".a", false}, {".ABC", true},  {".gz", true},
                          {".tar", false}, {"", false},   {".abcd", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(group.MatchesExtension(zan_CString(c.extension)), c.matches);
    }
    EXPECT_TRUE(group.Matches(zan_CFileSpec("/x/data.Ab")));
    EXPECT_FALSE(group.Matches(zan_CFileSpec("/x/data.txt")));

    // The number holds the four characters of "TEXT", the first one in the highest byte.
    EXPECT_TRUE(group.HasType(0x54455854));
    EXPECT_FALSE(group.HasType(0x42494E41));
    const zan_CFileTypeGroup any(zan_CString("All"), zan_CString("*.*"),
                                 zan_CString(std::string_view("\0\0\0\0", 4)));
    // A type of four zero bytes stands for every type.
    EXPECT_TRUE(any.HasType(0x12345678));

    // The default is the extension of the first pattern, without its dot. The earlier text shows
    // whether the call left the string alone, as it does when no pattern offers an extension.
    zan_CString extension("kept");
    zan_CFileTypeGroup(zan_CString("Text"), zan_CString("*.txt;*.htm;*.html"), zan_CString())
        .GetDefaultExtension(extension);
    EXPECT_EQ(extension, zan_CString("txt"));
    extension = "kept";
    zan_CFileTypeGroup(zan_CString("None"), zan_CString("*"), zan_CString()).GetDefaultExtension(extension);
    EXPECT_EQ(extension, zan_CString("kept"));
    // The first pattern has nothing after its dot and the second has no dot, so neither gives a
    // default.
    zan_CFileTypeGroup(zan_CString("Dot"), zan_CString("*.;x"), zan_CString()).GetDefaultExtension(extension);
    EXPECT_EQ(extension, zan_CString("kept"));
}

} // namespace
