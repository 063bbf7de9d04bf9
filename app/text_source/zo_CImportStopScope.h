// zo_CImportStopScope: an import that the user stops with Escape, seen by every thread that works for it.
#pragma once

#include <cstdint>

class zan_CProgressDialog;

/// Made on the thread that runs an import, for the import's time. Its work calls Poll at short intervals
/// (a few hundred microseconds of work apart at most): on that thread Poll looks for an Escape press
/// (zan_PollEscapeKey, at most once every 20 ms) and, once one came, throws zo_XImportStopped on every
/// thread that calls it. Scopes nest; outside every scope Poll does nothing, so that imports made without
/// a user (tests, pasted data read by a command) are never stopped. An import that has a progress window
/// gives it to its scope: Poll shows it once the import has run a while and moves its bar to the last
/// progress reported.
class zo_CImportStopScope {
public:
    zo_CImportStopScope();
    ~zo_CImportStopScope();
    zo_CImportStopScope(const zo_CImportStopScope&) = delete;
    zo_CImportStopScope& operator=(const zo_CImportStopScope&) = delete;

    /// Throws zo_XImportStopped once the user stopped the import; polls the keyboard on the import's thread.
    static void Poll();
    /// True once the user stopped the import of the scope that runs now; for threads that may not throw.
    [[nodiscard]] static bool IsStopped() noexcept;
    /// The progress window of the scope that runs now, kept until the outermost scope ends; null for none.
    static void SetProgressWindow(zan_CProgressDialog* iWindow);
    /// How far the import's thread has come, `iDone` of `iTotal`; shown at a later Poll.
    static void SetProgress(std::int64_t iDone, std::int64_t iTotal) noexcept;
};
