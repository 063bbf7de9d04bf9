// Tests of the crash log: log path, exception names, the frame walk, and reports written by crashing children.
#include "app/shell/CCrashLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer the crash log may take SIGSEGV over from the sanitizer, as in the program.
extern "C" const char* __asan_default_options() {
    return "allow_user_segv_handler=1";
}
#endif

namespace {

TEST(CrashLogTest, LogPathLooksAtTheFileNameOnly) {
    struct SCase {
        const char* mProgram;
        const char* mLog;
    };
    const SCase cases[] = {
        {"/opt/apps/prog.exe", "/opt/apps/prog.log"},
        {"/opt/apps/prog.exee", "/opt/apps/prog.log"},      // a longer extension is cut
        {"/opt/veltra/veltra", "/opt/veltra/veltra.log"},   // no extension: appended
        {"/opt/veltra-1.1/veltra", "/opt/veltra-1.1/veltra.log"},  // the folder's dot is not the name's
        {"/opt/apps/prog.x", "/opt/apps/prog.x.log"},       // too short to replace: never the program itself
        {"/opt/apps/.hidden", "/opt/apps/.hidden.log"},
        {"veltra", "veltra.log"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mProgram);
        char log[256];
        ASSERT_TRUE(CCrashLog::MakeLogPath(c.mProgram, log, sizeof(log)));
        EXPECT_STREQ(log, c.mLog);
    }
    char small[8];
    EXPECT_FALSE(CCrashLog::MakeLogPath("/a/veltra", small, sizeof(small)));
    EXPECT_STREQ(small, "");
}

TEST(CrashLogTest, ExceptionCodesAndNames) {
    struct SCase {
        int mSignal;
        int mCode;
        bool mNearStack;
        const char* mName;
    };
    const SCase cases[] = {
        {SIGSEGV, SEGV_MAPERR, false, "ACCESS_VIOLATION"},
        {SIGSEGV, SEGV_MAPERR, true, "STACK_OVERFLOW"},
        {SIGFPE, FPE_INTDIV, false, "INT_DIVIDE_BY_ZERO"},
        {SIGFPE, FPE_FLTDIV, false, "FLT_DIVIDE_BY_ZERO"},
        {SIGILL, ILL_PRVOPC, false, "PRIV_INSTRUCTION"},
        {SIGILL, ILL_ILLOPC, false, "ILLEGAL_INSTRUCTION"},
        {SIGBUS, BUS_ADRALN, false, "DATATYPE_MISALIGNMENT"},
        {SIGTRAP, TRAP_BRKPT, false, "BREAKPOINT"},
        {SIGTRAP, TRAP_TRACE, false, "SINGLE_STEP"},
        {SIGABRT, 0, false, "Aborted"},  // outside the table: the system's text
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        const std::uint32_t code = CCrashLog::GetExceptionCode(c.mSignal, c.mCode, c.mNearStack);
        EXPECT_STREQ(CCrashLog::GetExceptionName(code, c.mSignal), c.mName);
    }
    EXPECT_EQ(CCrashLog::GetExceptionCode(SIGSEGV, SEGV_MAPERR, false), 0xC0000005u);
    EXPECT_EQ(CCrashLog::GetExceptionCode(SIGFPE, FPE_INTDIV, false), 0xC0000094u);
}

std::string ReadAll(const std::string& iPath) {
    std::ifstream in(iPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t CountOf(const std::string& iText, const std::string& iPart) {
    std::size_t count = 0;
    for (std::size_t at = iText.find(iPart); at != std::string::npos; at = iText.find(iPart, at + 1)) {
        ++count;
    }
    return count;
}

TEST(CrashLogTest, FrameWalkStopsAtACorruptFrame) {
    // Two good frames, then a link that points below the frame it is in.
    alignas(16) std::uintptr_t stack[8] = {};
    const auto base = reinterpret_cast<std::uintptr_t>(stack);
    stack[0] = base + 4 * sizeof(std::uintptr_t);  // frame 0 -> frame 1
    stack[1] = 0x1111;
    stack[4] = base;  // frame 1 -> back down: corrupt
    stack[5] = 0x2222;
    const std::string path = testing::TempDir() + "veltra_framewalk.txt";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    EXPECT_EQ(CCrashLog::WalkFrameChain(file, 0x42, base, base, base + sizeof(stack)), 2);
    // A frame outside the stack or misaligned is not read at all.
    EXPECT_EQ(CCrashLog::WalkFrameChain(file, 0x42, base + 1, base, base + sizeof(stack)), 0);
    EXPECT_EQ(CCrashLog::WalkFrameChain(file, 0x42, 16, base, base + sizeof(stack)), 0);
    ::close(file);
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("0000000000000042  "), std::string::npos);
    EXPECT_NE(text.find("0000000000001111  "), std::string::npos);
    EXPECT_EQ(text.find("0000000000002222  "), std::string::npos);  // the corrupt frame's return
    std::remove(path.c_str());
}

[[gnu::noinline]] void CrashBySegv() {
    int* volatile target = reinterpret_cast<int*>(std::uintptr_t{16});  // unmapped, not null
    *target = 1;
}

[[gnu::noinline]] void CrashByDivision() {
#if defined(__x86_64__)
    // Past the sanitizer's division check: the processor's own division by zero.
    int volatile divisor = 0;
    int value = 7;
    const int zero = divisor;
    asm volatile("cltd\n\tidivl %1" : "+a"(value) : "r"(zero) : "rdx", "cc");
    (void)value;
#else
    ::raise(SIGFPE);
#endif
}

[[gnu::noinline]] void Throw() {
    throw std::runtime_error("lost in the event loop");
}

[[gnu::noinline]] void ThrowThroughNoexcept() noexcept {
    void (*volatile thrower)() = &Throw;
    thrower();
}

bool Crashed(int iStatus) {
    return !(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0);
}

TEST(CrashLogTest, CrashingChildrenAppendReports) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The children run this test again: they find the log's path in the environment the parent set.
    const char* known = std::getenv("VELTRA_TEST_CRASH_LOG");
    std::string path = known != nullptr ? known : "";
    if (path.empty()) {
        path = testing::TempDir() + "veltra_crash_" + std::to_string(::getpid()) + ".log";
        ::setenv("VELTRA_TEST_CRASH_LOG", path.c_str(), 1);
        std::ofstream(path) << "an earlier report\n";
    }

    EXPECT_EXIT(
        {
            CCrashLog log(path.c_str());
            CrashBySegv();
        },
        Crashed, "");
    EXPECT_EXIT(
        {
            CCrashLog log(path.c_str());
            CrashByDivision();
        },
        Crashed, "");
    EXPECT_EXIT(
        {
            CCrashLog log(path.c_str());
            ThrowThroughNoexcept();
        },
        Crashed, "");

    const std::string text = ReadAll(path);
    EXPECT_EQ(text.rfind("an earlier report\n", 0), 0u) << text;
    const std::string separator = "\n//=====================================================\n";
    EXPECT_EQ(CountOf(text, separator), 3u) << text;
    EXPECT_EQ(CountOf(text, "\nDate: "), 3u);
    EXPECT_NE(text.find("Exception code: C0000005 ACCESS_VIOLATION\n"), std::string::npos) << text;
#if defined(__x86_64__)
    EXPECT_NE(text.find("Exception code: C0000094 INT_DIVIDE_BY_ZERO\n"), std::string::npos) << text;
#endif
    EXPECT_NE(text.find("Exception code: E06D7363 unhandled C++ exception: lost in the event loop\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(CountOf(text, "Fault address:  "), 3u);
    EXPECT_EQ(CountOf(text, "\nRegisters:\nRAX:"), 3u);
    EXPECT_EQ(CountOf(text, "CS:RIP:"), 3u);
    EXPECT_EQ(CountOf(text, "\nCall stack:\n"), 3u);
    // The fault lies in this test program, which the fault address line names.
    EXPECT_NE(text.find("app_shell_tests\n"), std::string::npos) << text;
    ::unsetenv("VELTRA_TEST_CRASH_LOG");
    std::remove(path.c_str());
}

}  // namespace
