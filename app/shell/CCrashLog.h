// CCrashLog: appends a report of a fatal signal or an unhandled exception to a log next to the program.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <exception>

/// The program's crash log. One instance is installed for the whole run: it catches the fatal signals
/// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, on an alternate stack so that a stack overflow is
/// caught too) and unhandled C++ exceptions, appends a report (date, exception code and name, fault
/// address, registers, call stack) to the log file and then hands the fault on to whatever was installed
/// before it. The handler uses only async-signal-safe calls; everything it needs (the log path, the
/// loaded modules, the stack bounds, the time-zone offset) is prepared when the log is installed.
class CCrashLog {
public:
    /// Exception codes of the report, in the numbering the report has always used.
    enum : std::uint32_t {
        kGuardPage = 0x80000001u,
        kDatatypeMisalignment = 0x80000002u,
        kBreakpoint = 0x80000003u,
        kSingleStep = 0x80000004u,
        kAccessViolation = 0xC0000005u,
        kInPageError = 0xC0000006u,
        kIllegalInstruction = 0xC000001Du,
        kArrayBoundsExceeded = 0xC000008Cu,
        kFltDenormalOperand = 0xC000008Du,
        kFltDivideByZero = 0xC000008Eu,
        kFltInexactResult = 0xC000008Fu,
        kFltInvalidOperation = 0xC0000090u,
        kFltOverflow = 0xC0000091u,
        kFltUnderflow = 0xC0000093u,
        kIntDivideByZero = 0xC0000094u,
        kIntOverflow = 0xC0000095u,
        kPrivInstruction = 0xC0000096u,
        kStackOverflow = 0xC00000FDu,
        kCppException = 0xE06D7363u
    };

    /// Installs the log next to the program (see `MakeLogPath`).
    CCrashLog();
    /// Installs the log at the given path.
    explicit CCrashLog(const char* iLogPath);
    /// Removes the log and gives the previous handlers back.
    ~CCrashLog();
    CCrashLog(const CCrashLog&) = delete;
    CCrashLog& operator=(const CCrashLog&) = delete;

    /// The log path for a program path: the extension of the program's file name is replaced by "log"
    /// (a longer extension is cut to these three letters); a file name without an extension of at least
    /// three characters gets ".log" appended. Only the file name is looked at, never the folders.
    /// False (and an empty result) when the result does not fit into iSize bytes.
    static bool MakeLogPath(const char* iProgramPath, char* oLogPath, std::size_t iSize) noexcept;

    /// The exception code for a signal and its si_code; iNearStack tells a SIGSEGV at the stack's edge.
    [[nodiscard]] static std::uint32_t GetExceptionCode(int iSignal, int iCode, bool iNearStack) noexcept;
    /// The name of an exception code; for a code outside the table the system's text for iSignal.
    [[nodiscard]] static const char* GetExceptionName(std::uint32_t iCode, int iSignal) noexcept;

    /// Takes a new snapshot of the loaded modules (after plug-ins were loaded), so that their addresses
    /// are named in a report.
    static void RefreshModules() noexcept;

    /// Writes the call stack by following the chain of frame pointers from iFrame, reading only frames
    /// inside [iStackLow, iStackHigh); answers the number of lines written.
    static int WalkFrameChain(int iFile, std::uintptr_t iAddress, std::uintptr_t iFrame,
                              std::uintptr_t iStackLow, std::uintptr_t iStackHigh) noexcept;

    [[nodiscard]] const char* GetLogPath() const noexcept;

private:
    void PrivInstall() noexcept;
    static void UnhandledExceptionFilter(int iSignal, siginfo_t* iInfo, void* iContext);
    static void TerminateHandler();
    static void WriteReport(int iFile, std::uint32_t iCode, int iSignal, const char* iDetail,
                            std::uintptr_t iFaultAddress, const void* iContext) noexcept;
    static void PrivChain(int iSignal, siginfo_t* iInfo, void* iContext) noexcept;

    std::terminate_handler mPreviousTerminate = nullptr;
};
