// CCrashLog: appends a report of a fatal signal or an unhandled exception to a log next to the program.
#include "CCrashLog.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <link.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <typeinfo>
#include <ucontext.h>
#include <unistd.h>

namespace {

// Writes a report of a crash to a log file and then passes control to whatever handler was there
// before. The constructors fill the one global gState with paths, modules, zone offset and stack
// bounds while ordinary calls are still allowed; PrivInstall then hooks the fatal signals and
// std::terminate. A signal enters UnhandledExceptionFilter and a C++ termination enters
// TerminateHandler. Both use WriteReport, and two atomic flags keep one crash from being reported
// twice. Report lines are built in fixed buffers and sent with raw writes, because a signal
// handler must not allocate.
constexpr std::size_t kPathSize = 4096;
constexpr int kMaxModules = 192;
constexpr int kMaxSegments = 12;
constexpr int kMaxStackDepth = 64;
// The handler and all it calls must fit in this space when it runs on the alternate stack; each
// live CLine takes a little over 1 KiB of it.
constexpr std::size_t kAltStackSize = 64 * 1024;
// The position of a signal here is also its index in SState::mPrevious, which installing,
// restoring and chaining rely on.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT};
constexpr int kSignalCount = static_cast<int>(sizeof(kSignals) / sizeof(kSignals[0]));

// Segment starts are relative to mBase, as in the ELF program headers, so an address must have the
// base subtracted before it is compared with them.
struct SModule {
    std::uintptr_t mBase = 0;
    int mSegmentCount = 0;
    std::uintptr_t mStart[kMaxSegments] = {};
    std::uintptr_t mSize[kMaxSegments] = {};
    char mPath[512] = {};
};

// Held globally because a signal handler receives no object pointer, and with fixed arrays so that
// reading it during a crash needs no heap.
struct SState {
    CCrashLog* mInstalled = nullptr;
    char mLogPath[kPathSize] = {};
    char mProgramPath[kPathSize] = {};
    struct sigaction mPrevious[kSignalCount] = {};
    SModule mModules[kMaxModules];
    int mModuleCount = 0;
    std::uintptr_t mStackLow = 0;
    std::uintptr_t mStackHigh = 0;
    long mZoneOffset = 0;
    alignas(16) unsigned char mAltStack[kAltStackSize] = {};
    // Taken with exchange, so only the first of several threads or nested signals writes a report.
    std::atomic<bool> mReporting{false};
    // Tells the SIGABRT that follows a reported termination that its crash is already in the log.
    std::atomic<bool> mTerminateReported{false};
};

SState gState;

/// A line of the report, formatted by hand (no printf in a signal handler) and cut at 1024 characters.
class CLine {
public:
    explicit CLine(int iFile) noexcept : mFile(iFile) {}
    // The line is written when the object dies. A temporary therefore writes at the end of its
    // statement, while a named one needs a closing scope to fix its place in the output.
    ~CLine() { Flush(); }
    CLine(const CLine&) = delete;
    CLine& operator=(const CLine&) = delete;

    CLine& Str(const char* iText) noexcept {
        for (; iText != nullptr && *iText != 0; ++iText) {
            Put(*iText);
        }
        return *this;
    }
    // Pads with zeros to at least iDigits but never cuts a longer value. Digits are produced from
    // the lowest up and then put out in reverse: 0x2B with 4 digits stores B, 2, adds two zeros
    // and prints 002B.
    CLine& Hex(std::uint64_t iValue, int iDigits) noexcept {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        char digits[16];
        int count = 0;
        do {
            digits[count++] = kDigits[iValue & 0xF];
            iValue >>= 4;
        } while (iValue != 0 && count < 16);
        for (int i = count; i < iDigits; ++i) {
            Put('0');
        }
        while (count > 0) {
            Put(digits[--count]);
        }
        return *this;
    }
    CLine& Dec(long iValue, int iDigits) noexcept {
        char digits[20];
        int count = 0;
        // A negative value is printed as 0; the unsigned type then keeps the digit arithmetic free
        // of signs.
        unsigned long value = iValue < 0 ? 0 : static_cast<unsigned long>(iValue);
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0 && count < 20);
        for (int i = count; i < iDigits; ++i) {
            Put('0');
        }
        while (count > 0) {
            Put(digits[--count]);
        }
        return *this;
    }
    void Flush() noexcept {
        std::size_t done = 0;
        // write may accept only part of the buffer, so the loop goes on from the first byte not
        // yet written. An error or a count of zero drops the rest, since an endless retry would
        // hang the crashing process.
        while (done < mLength) {
            const ssize_t written = ::write(mFile, mBuffer + done, mLength - done);
            if (written <= 0) {
                break;
            }
            done += static_cast<std::size_t>(written);
        }
        mLength = 0;
    }

private:
    void Put(char iChar) noexcept {
        if (mLength < sizeof(mBuffer)) {
            mBuffer[mLength++] = iChar;
        }
    }
    int mFile;
    char mBuffer[1024];
    std::size_t mLength = 0;
};

/// Module, segment (numbered from 1) and offset of an address, from the snapshot of the loaded modules.
bool GetLogicalAddress(std::uintptr_t iAddress, const char*& oModule, unsigned& oSection,
                       std::uintptr_t& oOffset) noexcept {
    // The outputs are set first, so an address outside every module still prints as an empty name,
    // section 0 and offset 0.
    oModule = "";
    oSection = 0;
    oOffset = 0;
    for (int m = 0; m < gState.mModuleCount; ++m) {
        const SModule& module = gState.mModules[m];
        if (iAddress < module.mBase) {
            continue;
        }
        // With a base of 0x1000 and a first segment starting at 0x200, address 0x1250 becomes
        // 0x250 relative to the base, and so section 1, offset 0x50.
        const std::uintptr_t relative = iAddress - module.mBase;
        for (int s = 0; s < module.mSegmentCount; ++s) {
            if (module.mStart[s] <= relative && relative <= module.mStart[s] + module.mSize[s]) {
                oModule = module.mPath;
                oSection = static_cast<unsigned>(s + 1);
                oOffset = relative - module.mStart[s];
                return true;
            }
        }
    }
    return false;
}

// Callback of dl_iterate_phdr, called once per loaded module; a nonzero result ends the iteration,
// here when the table is full. It copies what a later lookup needs, so that a crash does not have
// to query the loader.
int CollectModule(dl_phdr_info* iInfo, std::size_t /*iSize*/, void* /*iData*/) {
    if (gState.mModuleCount >= kMaxModules) {
        return 1;
    }
    SModule& module = gState.mModules[gState.mModuleCount];
    module = SModule{};
    module.mBase = static_cast<std::uintptr_t>(iInfo->dlpi_addr);
    for (int i = 0; i < iInfo->dlpi_phnum && module.mSegmentCount < kMaxSegments; ++i) {
        const ElfW(Phdr)& header = iInfo->dlpi_phdr[i];
        // Only loadable segments are mapped at run time. The section number thus counts these and
        // is not the index in the program header table.
        if (header.p_type == PT_LOAD) {
            module.mStart[module.mSegmentCount] = static_cast<std::uintptr_t>(header.p_vaddr);
            module.mSize[module.mSegmentCount] = static_cast<std::uintptr_t>(header.p_memsz);
            ++module.mSegmentCount;
        }
    }
    const char* name = iInfo->dlpi_name;
    // The loader reports the main program with an empty name, so the path read at start-up stands
    // in. That path must be set before the modules are collected.
    if (name == nullptr || *name == 0) {
        name = gState.mProgramPath;
    }
    const std::size_t length = std::min(std::strlen(name), sizeof(module.mPath) - 1);
    std::memcpy(module.mPath, name, length);
    module.mPath[length] = 0;
    // Counted last, once the entry is complete.
    ++gState.mModuleCount;
    return 0;
}

/// Local date and time from the real-time clock and the zone offset taken at installation.
void WriteDate(int iFile) noexcept {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long local = static_cast<long long>(now.tv_sec) + gState.mZoneOffset;
    long long days = local / 86400;
    long long seconds = local % 86400;
    // Division rounds toward zero, so a time before the epoch needs a correction: -1 second gives
    // day 0 and second -1, which becomes day -1 and second 86399.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    days += 719468;
    // The shifted count starts at 1 March of year 0 and is split into eras of 400 years, or 146097
    // days. Starting years in March puts the leap day at the end. Day 0 becomes 719468: era 4, day
    // of era 135080, year of era 369, day of year 306.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // From March on, five months always take 153 days, which this formula inverts. Day of year 306
    // gives month index 10 and day 1; index 10 is month 1, which belongs to the next civil year,
    // so 369 + 1600 + 1 makes 1970.
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    CLine(iFile)
        .Str("Date: ")
        .Dec(static_cast<long>(month), 2)
        .Str("/")
        .Dec(static_cast<long>(day), 2)
        .Str("/")
        .Dec(static_cast<long>(year), 4)
        .Str("  Time: ")
        .Dec(static_cast<long>(seconds / 3600), 2)
        .Str(":")
        .Dec(static_cast<long>(seconds / 60 % 60), 2)
        .Str(":")
        .Dec(static_cast<long>(seconds % 60), 2)
        .Str("\n");
}

// A common form for both processor types, so that the report code need not know ucontext_t. What a
// branch of ReadRegisters does not fill stays 0; this holds for mDs and mEs on both.
struct SRegisters {
    std::uint64_t mGeneral[16] = {};  // RAX RBX RCX RDX RSI RDI R8 .. R15, RBP and RSP apart
    std::uint64_t mIp = 0, mSp = 0, mBp = 0, mFlags = 0;
    unsigned mCs = 0, mSs = 0, mDs = 0, mEs = 0, mFs = 0, mGs = 0;
};

SRegisters ReadRegisters(const void* iContext) noexcept {
    SRegisters registers;
    if (iContext == nullptr) {
        return registers;
    }
#if defined(__x86_64__)
    const auto* context = static_cast<const ucontext_t*>(iContext);
    const greg_t* g = context->uc_mcontext.gregs;
    // The order must match kNames in WriteRegisters, which labels the values by position alone.
    const int order[] = {REG_RAX, REG_RBX, REG_RCX, REG_RDX, REG_RSI, REG_RDI, REG_R8,  REG_R9,
                         REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15};
    for (int i = 0; i < 14; ++i) {
        registers.mGeneral[i] = static_cast<std::uint64_t>(g[order[i]]);
    }
    registers.mIp = static_cast<std::uint64_t>(g[REG_RIP]);
    registers.mSp = static_cast<std::uint64_t>(g[REG_RSP]);
    registers.mBp = static_cast<std::uint64_t>(g[REG_RBP]);
    registers.mFlags = static_cast<std::uint64_t>(g[REG_EFL]);
    // Four 16-bit selectors share this one register slot, from the low end: CS, GS, FS, SS. A
    // value of 0x002B000000000033 yields CS 0033, SS 002B and zero for the other two.
    const auto segments = static_cast<std::uint64_t>(g[REG_CSGSFS]);
    registers.mCs = static_cast<unsigned>(segments & 0xFFFF);
    registers.mGs = static_cast<unsigned>((segments >> 16) & 0xFFFF);
    registers.mFs = static_cast<unsigned>((segments >> 32) & 0xFFFF);
    registers.mSs = static_cast<unsigned>((segments >> 48) & 0xFFFF);
#elif defined(__aarch64__)
    const auto* context = static_cast<const ucontext_t*>(iContext);
    for (int i = 0; i < 14; ++i) {
        registers.mGeneral[i] = context->uc_mcontext.regs[i];
    }
    registers.mIp = context->uc_mcontext.pc;
    registers.mSp = context->uc_mcontext.sp;
    registers.mBp = context->uc_mcontext.regs[29];
    registers.mFlags = context->uc_mcontext.pstate;
#endif
    return registers;
}

// Every row is its own CLine and is written before the next begins, so the rows already out remain
// in the log if the report breaks off.
void WriteRegisters(int iFile, const SRegisters& iRegisters) noexcept {
    static const char* const kNames[] = {"RAX", "RBX", "RCX", "RDX", "RSI", "RDI", "R8 ",
                                         "R9 ", "R10", "R11", "R12", "R13", "R14", "R15"};
    CLine(iFile).Str("\nRegisters:\n");
    for (int i = 0; i < 14; ++i) {
        CLine(iFile).Str(kNames[i]).Str(":").Hex(iRegisters.mGeneral[i], 16).Str("\n");
    }
    CLine(iFile).Str("CS:RIP:").Hex(iRegisters.mCs, 4).Str(":").Hex(iRegisters.mIp, 16).Str("\n");
    CLine(iFile)
        .Str("SS:RSP:")
        .Hex(iRegisters.mSs, 4)
        .Str(":")
        .Hex(iRegisters.mSp, 16)
        .Str("  RBP:")
        .Hex(iRegisters.mBp, 16)
        .Str("\n");
    CLine(iFile)
        .Str("DS:")
        .Hex(iRegisters.mDs, 4)
        .Str("  ES:")
        .Hex(iRegisters.mEs, 4)
        .Str("  FS:")
        .Hex(iRegisters.mFs, 4)
        .Str("  GS:")
        .Hex(iRegisters.mGs, 4)
        .Str("\n");
    CLine(iFile).Str("Flags:").Hex(iRegisters.mFlags, 8).Str("\n");
}

/// The call stack through the system's unwinder, from the faulting address on; 0 lines when it gives none.
int WalkStackWithUnwinder(int iFile, std::uintptr_t iFaultAddress) noexcept {
    void* frames[kMaxStackDepth];
    const int count = ::backtrace(frames, kMaxStackDepth);
    if (count <= 0) {
        return 0;
    }
    // Frames of the handler itself come first: start at the faulting address when it is among them.
    int first = 0;
    for (int i = 0; i < count; ++i) {
        if (reinterpret_cast<std::uintptr_t>(frames[i]) == iFaultAddress) {
            first = i;
            break;
        }
    }
    CLine(iFile).Str("\nCall stack:\n").Str("Address           Logical addr           Function\n");
    int lines = 0;
    for (int i = first; i < count; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
        const char* module = "";
        unsigned section = 0;
        std::uintptr_t offset = 0;
        GetLogicalAddress(address, module, section, offset);
        {
            // The inner scope ends the line before backtrace_symbols_fd writes straight to the
            // same file; without it the symbol would come before its address. That function is
            // used because it does not allocate, unlike backtrace_symbols, and it ends the row
            // with a newline.
            CLine line(iFile);
            line.Hex(address, 16).Str("  ").Hex(section, 4).Str(":").Hex(offset, 16).Str(" ");
        }
        ::backtrace_symbols_fd(&frames[i], 1, iFile);
        ++lines;
    }
    CLine(iFile).Str("\n");
    return lines;
}

}  // namespace

CCrashLog::CCrashLog() {
    char program[kPathSize] = {};
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof(program) - 1);
    if (length > 0) {
        // readlink adds no terminating zero, which is why one byte of the buffer was held back.
        program[length] = 0;
        std::memcpy(gState.mProgramPath, program, static_cast<std::size_t>(length) + 1);
        if (!MakeLogPath(program, gState.mLogPath, sizeof(gState.mLogPath))) {
            // An empty log path switches reporting off: both handlers test for it and go straight
            // on to chaining.
            gState.mLogPath[0] = 0;
        }
    }
    PrivInstall();
}

CCrashLog::CCrashLog(const char* iLogPath) {
    const ssize_t length = ::readlink("/proc/self/exe", gState.mProgramPath, sizeof(gState.mProgramPath) - 1);
    // A failed readlink leaves an empty program path. The log path is taken as given, cut to 4095
    // characters if longer.
    gState.mProgramPath[length > 0 ? length : 0] = 0;
    std::strncpy(gState.mLogPath, iLogPath, sizeof(gState.mLogPath) - 1);
    PrivInstall();
}

// Order matters here: everything the handlers read is prepared first, and the handlers themselves
// are installed last. Both constructors must have set the paths before calling this, since
// collecting the modules uses the program path.
void CCrashLog::PrivInstall() noexcept {
    gState.mInstalled = this;
    gState.mReporting = false;
    gState.mTerminateReported = false;
    RefreshModules();

    // Load the unwinder now: its first use allocates, which a signal handler must not do.
    void* warmUp[2];
    (void)::backtrace(warmUp, 2);

    // The zone offset is taken now because localtime_r is not allowed in a signal handler. A later
    // change of the zone or of daylight saving time does not reach the report.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) != nullptr) {
        gState.mZoneOffset = local.tm_gmtoff;
    }

    // These are the bounds of the thread that installs the log. WalkFrameChain reads only between
    // them, so without them, or on another thread's stack, it gives no lines.
    pthread_attr_t attributes;
    if (::pthread_getattr_np(::pthread_self(), &attributes) == 0) {
        void* stackAddress = nullptr;
        std::size_t stackSize = 0;
        if (::pthread_attr_getstack(&attributes, &stackAddress, &stackSize) == 0) {
            gState.mStackLow = reinterpret_cast<std::uintptr_t>(stackAddress);
            gState.mStackHigh = gState.mStackLow + stackSize;
        }
        ::pthread_attr_destroy(&attributes);
    }

    // After a stack overflow the normal stack has no room for a handler. The alternate stack has
    // to be in place before the SA_ONSTACK handlers, and it applies to the calling thread only.
    stack_t altStack{};
    altStack.ss_sp = gState.mAltStack;
    altStack.ss_size = sizeof(gState.mAltStack);
    altStack.ss_flags = 0;
    ::sigaltstack(&altStack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = &CCrashLog::UnhandledExceptionFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        ::sigaction(kSignals[i], &action, &gState.mPrevious[i]);
    }
    mPreviousTerminate = std::set_terminate(&CCrashLog::TerminateHandler);
}

CCrashLog::~CCrashLog() {
    // Only the object installed last may put the saved handlers back; any other leaves the process
    // as it is.
    if (gState.mInstalled != this) {
        return;
    }
    for (int i = 0; i < kSignalCount; ++i) {
        ::sigaction(kSignals[i], &gState.mPrevious[i], nullptr);
    }
    std::set_terminate(mPreviousTerminate);
    gState.mInstalled = nullptr;
}

const char* CCrashLog::GetLogPath() const noexcept {
    return gState.mLogPath;
}

bool CCrashLog::MakeLogPath(const char* iProgramPath, char* oLogPath, std::size_t iSize) noexcept {
    if (iSize == 0) {
        return false;
    }
    oLogPath[0] = 0;
    const std::size_t length = std::strlen(iProgramPath);
    const char* slash = std::strrchr(iProgramPath, '/');
    const std::size_t nameStart = slash == nullptr ? 0 : static_cast<std::size_t>(slash - iProgramPath) + 1;
    std::size_t dot = length;
    for (std::size_t i = length; i > nameStart + 1; --i) {  // a leading dot names a hidden file
        if (iProgramPath[i - 1] == '.') {
            dot = i - 1;
            break;
        }
    }
    std::size_t keep = length;
    const char* ending = ".log";
    if (dot < length && length - dot - 1 >= 3) {
        keep = dot + 1;
        ending = "log";
    }
    const std::size_t endingLength = std::strlen(ending);
    // The 1 is for the terminating zero. The test precedes the copying, so a path that does not
    // fit is refused, not cut.
    if (keep + endingLength + 1 > iSize) {
        return false;
    }
    std::memcpy(oLogPath, iProgramPath, keep);
    std::memcpy(oLogPath + keep, ending, endingLength + 1);
    return true;
}

// Maps a signal and its si_code to a code in the style of Windows exceptions, so the report can
// name the cause more exactly than the signal does. SIGABRT has no case and keeps its own number.
std::uint32_t CCrashLog::GetExceptionCode(int iSignal, int iCode, bool iNearStack) noexcept {
    switch (iSignal) {
        case SIGSEGV:
            return iNearStack ? kStackOverflow : kAccessViolation;
        case SIGFPE:
            switch (iCode) {
                case FPE_INTDIV: return kIntDivideByZero;
                case FPE_INTOVF: return kIntOverflow;
                case FPE_FLTDIV: return kFltDivideByZero;
                case FPE_FLTOVF: return kFltOverflow;
                case FPE_FLTUND: return kFltUnderflow;
                case FPE_FLTRES: return kFltInexactResult;
                case FPE_FLTINV: return kFltInvalidOperation;
                case FPE_FLTSUB: return kArrayBoundsExceeded;
                default: return kFltInvalidOperation;
            }
        case SIGILL:
            return iCode == ILL_PRVOPC || iCode == ILL_PRVREG ? kPrivInstruction : kIllegalInstruction;
        case SIGBUS:
            return iCode == BUS_ADRALN ? kDatatypeMisalignment : kInPageError;
        case SIGTRAP:
            return iCode == TRAP_TRACE ? kSingleStep : kBreakpoint;
        default:
            return static_cast<std::uint32_t>(iSignal);
    }
}

const char* CCrashLog::GetExceptionName(std::uint32_t iCode, int iSignal) noexcept {
    struct SName {
        std::uint32_t mCode;
        const char* mName;
    };
    static constexpr SName kNames[] = {
        {0x80000001u, "GUARD_PAGE"},
        {0x80000002u, "DATATYPE_MISALIGNMENT"},
        {0x80000003u, "BREAKPOINT"},
        {0x80000004u, "SINGLE_STEP"},
        {0xC0000005u, "ACCESS_VIOLATION"},
        {0xC0000006u, "IN_PAGE_ERROR"},
        {0xC0000008u, "INVALID_HANDLE"},
        {0xC000001Du, "ILLEGAL_INSTRUCTION"},
        {0xC0000025u, "NONCONTINUABLE_EXCEPTION"},
        {0xC0000026u, "INVALID_DISPOSITION"},
        {0xC000008Cu, "ARRAY_BOUNDS_EXCEEDED"},
        {0xC000008Du, "FLT_DENORMAL_OPERAND"},
        {0xC000008Eu, "FLT_DIVIDE_BY_ZERO"},
        {0xC000008Fu, "FLT_INEXACT_RESULT"},
        {0xC0000090u, "FLT_INVALID_OPERATION"},
        {0xC0000091u, "FLT_OVERFLOW"},
        {0xC0000092u, "FLT_STACK_CHECK"},
        {0xC0000093u, "FLT_UNDERFLOW"},
        {0xC0000094u, "INT_DIVIDE_BY_ZERO"},
        {0xC0000095u, "INT_OVERFLOW"},
        {0xC0000096u, "PRIV_INSTRUCTION"},
        {0xC00000FDu, "STACK_OVERFLOW"},
        {0xE06D7363u, "unhandled C++ exception"},
    };
    // The table is asked first; a code that is a plain signal number matches no row and gets the
    // system's description below.
    for (const SName& name : kNames) {
        if (name.mCode == iCode) {
            return name.mName;
        }
    }
    // The system's text for the signal; sigdescr_np reads a constant table.
    const char* text = ::sigdescr_np(iSignal);
    return text != nullptr ? text : "Unknown signal";
}

void CCrashLog::RefreshModules() noexcept {
    gState.mModuleCount = 0;
    ::dl_iterate_phdr(&CollectModule, nullptr);
}

// Follows saved frame pointers: the first word at a frame is the caller's frame, the second the
// return address into the caller. It returns the number of rows, which is 0 when the first frame
// cannot be read. Code built without frame pointers ends the walk early.
int CCrashLog::WalkFrameChain(int iFile, std::uintptr_t iAddress, std::uintptr_t iFrame,
                              std::uintptr_t iStackLow, std::uintptr_t iStackHigh) noexcept {
    constexpr std::uintptr_t kWord = sizeof(std::uintptr_t);
    CLine(iFile).Str("\nCall stack:\n").Str("Address           Frame             Logical addr      Module\n");
    const auto readable = [&](std::uintptr_t iAt) {
        // Both words must be aligned and lie inside the stack, and the last test catches an
        // address that wraps around. For a stack from 0x1000 to 0x1100 with 8-byte words, 0x10F0
        // is accepted and 0x10F8 is not.
        return iAt % kWord == 0 && iAt >= iStackLow && iAt + 2 * kWord <= iStackHigh && iAt + 2 * kWord > iAt;
    };
    if (!readable(iFrame)) {
        return 0;
    }
    int lines = 0;
    std::uintptr_t address = iAddress;
    std::uintptr_t frame = iFrame;
    while (lines < 1024) {
        const char* module = "";
        unsigned section = 0;
        std::uintptr_t offset = 0;
        GetLogicalAddress(address, module, section, offset);
        CLine(iFile)
            .Hex(address, 16)
            .Str("  ")
            .Hex(frame, 16)
            .Str("  ")
            .Hex(section, 4)
            .Str(":")
            .Hex(offset, 16)
            .Str(" ")
            .Str(module)
            .Str("\n");
        ++lines;
        const auto* words = reinterpret_cast<const std::uintptr_t*>(frame);
        const std::uintptr_t next = words[0];
        address = words[1];
        // The stack grows downward, so a caller's frame must lie higher. A link that points to
        // itself or back would otherwise make the walk circle until the row limit.
        if (next <= frame || !readable(next)) {
            break;
        }
        frame = next;
    }
    return lines;
}

// Puts the facts that need the least work first and the stack walk last, so a second fault during
// the walk costs only the end of the report.
void CCrashLog::WriteReport(int iFile, std::uint32_t iCode, int iSignal, const char* iDetail,
                            std::uintptr_t iFaultAddress, const void* iContext) noexcept {
    CLine(iFile).Str("\n//=====================================================\n");
    WriteDate(iFile);
    {
        CLine line(iFile);
        line.Str("Exception code: ").Hex(iCode, 8).Str(" ").Str(GetExceptionName(iCode, iSignal));
        if (iDetail != nullptr && *iDetail != 0) {
            line.Str(": ").Str(iDetail);
        }
        line.Str("\n");
    }
    const char* module = "";
    unsigned section = 0;
    std::uintptr_t offset = 0;
    GetLogicalAddress(iFaultAddress, module, section, offset);
    CLine(iFile)
        .Str("Fault address:  ")
        .Hex(iFaultAddress, 16)
        .Str(" ")
        .Hex(section, 2)
        .Str(":")
        .Hex(offset, 16)
        .Str(" ")
        .Str(module)
        .Str("\n");
    const SRegisters registers = ReadRegisters(iContext);
    WriteRegisters(iFile, registers);
    // The frame chain is the fallback for an unwinder that yields nothing. Both start at the
    // instruction pointer from the context, so the first row is the place of the crash.
    if (WalkStackWithUnwinder(iFile, static_cast<std::uintptr_t>(registers.mIp)) == 0) {
        WalkFrameChain(iFile, static_cast<std::uintptr_t>(registers.mIp),
                       static_cast<std::uintptr_t>(registers.mBp), gState.mStackLow, gState.mStackHigh);
    }
}

void CCrashLog::UnhandledExceptionFilter(int iSignal, siginfo_t* iInfo, void* iContext) {
    const bool first = !gState.mReporting.exchange(true);
    // After TerminateHandler has reported an exception, its abort raises SIGABRT; this test keeps
    // that signal from adding a second report.
    const bool alreadyReported = iSignal == SIGABRT && gState.mTerminateReported.load();
    if (first && !alreadyReported && gState.mLogPath[0] != 0) {
        // Opened for appending, so earlier reports stay. A symbolic link at the path makes the
        // open fail, and a new file is readable and writable by its owner only.
        const int file = ::open(gState.mLogPath, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0) {
            const SRegisters registers = ReadRegisters(iContext);
            const auto faultAddress = static_cast<std::uintptr_t>(registers.mIp);
            const auto dataAddress = reinterpret_cast<std::uintptr_t>(iInfo != nullptr ? iInfo->si_addr : nullptr);
            const std::uintptr_t distance =
                dataAddress > registers.mSp ? dataAddress - registers.mSp : registers.mSp - dataAddress;
            // An access less than 64 KiB from the stack pointer, on either side, is taken as a
            // stack overflow: a distance of 65535 counts, 65536 does not. It is an estimate, so
            // another bad access near the stack pointer gets the same name.
            const bool nearStack = iSignal == SIGSEGV && registers.mSp != 0 && distance < 64 * 1024;
            WriteReport(file, GetExceptionCode(iSignal, iInfo != nullptr ? iInfo->si_code : 0, nearStack),
                        iSignal, nullptr, faultAddress, iContext);
            ::close(file);
        }
    }
    PrivChain(iSignal, iInfo, iContext);
}

void CCrashLog::PrivChain(int iSignal, siginfo_t* iInfo, void* iContext) noexcept {
    int index = 0;
    while (index < kSignalCount && kSignals[index] != iSignal) {
        ++index;
    }
    if (index == kSignalCount) {
        return;
    }
    // Copied and put back before it is called, so a repetition of the signal goes to the previous
    // action and not through this handler again.
    const struct sigaction previous = gState.mPrevious[index];
    ::sigaction(iSignal, &previous, nullptr);
    // The flag decides which member of the union is valid and how many arguments the handler
    // expects.
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(iSignal, iInfo, iContext);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(iSignal);
        return;
    }
    // The default action ends the process once this handler returns and the signal is unblocked.
    struct sigaction fallback {};
    // An action that ignored the signal ends up here too, so the process stops instead of running
    // on after a fatal fault.
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(iSignal, &fallback, nullptr);
    ::raise(iSignal);
}

void CCrashLog::TerminateHandler() {
    const char* detail = "";
    char text[256] = {};
    if (const std::exception_ptr current = std::current_exception()) {
        // The type of the active exception is only known by throwing it again. The text is copied
        // because the report needs it after the catch block; 255 characters fit, and the zeroed
        // buffer keeps it terminated.
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& exception) {
            std::strncpy(text, exception.what(), sizeof(text) - 1);
            detail = text;
        } catch (...) {
            detail = "unknown type";
        }
    }
    const bool first = !gState.mReporting.exchange(true);
    if (first && gState.mLogPath[0] != 0) {
        const int file = ::open(gState.mLogPath, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0) {
            // No signal supplied a context, so the registers are captured on the spot. They show
            // the terminate handler, not the place of the throw, whose message is in the detail
            // text.
            ucontext_t context{};
            ::getcontext(&context);
            const SRegisters registers = ReadRegisters(&context);
            WriteReport(file, kCppException, 0, detail, static_cast<std::uintptr_t>(registers.mIp), &context);
            ::close(file);
        }
        gState.mTerminateReported = true;
    }
    // Cleared so that a fault inside the previous terminate handler can still be reported, while
    // mTerminateReported silences the SIGABRT from the end of this function.
    gState.mReporting = false;
    std::terminate_handler previous =
        gState.mInstalled != nullptr ? gState.mInstalled->mPreviousTerminate : nullptr;
    // Calling this handler through the saved pointer would recurse without end. If the previous
    // handler returns or there is none, abort ends the process.
    if (previous != nullptr && previous != &CCrashLog::TerminateHandler) {
        previous();
    }
    ::abort();
}
