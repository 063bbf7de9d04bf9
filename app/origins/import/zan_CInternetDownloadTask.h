// zan_CInternetDownloadTask: copies the contents of a URL into a sink, a chunk per step.
#pragma once

#include "framework/core/zan_CTask.h"
#include "framework/core/zan_MReceiver.h"
#include "platform/zan_CUrl.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CInternetReadSink;
class zan_CProgressDialog;
class zan_CSink;

/// Opens the URL at construction behind a progress window with Cancel; each Step moves what has arrived
/// (at most kChunkBytes) into the destination, and the first step that finds the end sets the result 0.
/// A URL that cannot be opened shows "Unable to access the specified address." with the reason and gives
/// the result 1 at once; Cancel gives 2. A read error after the opening leaves Step as
/// zan_XPlatformError. The destination is not owned and must outlive the task.
class zan_CInternetDownloadTask : public zan_CTask, public zan_MReceiver {
public:
    /// The most one step moves; the read sink pumps the progress window while it waits, not per step.
    static constexpr std::int32_t kChunkBytes = 4096;
    static constexpr std::int32_t kNotOpened = 1;
    static constexpr std::int32_t kCancelled = 2;

    zan_CInternetDownloadTask(zan_HWND iOwnerWindow, const zan_CUrl& iUrl, zan_CSink* iDestination);
    ~zan_CInternetDownloadTask() override;

    void Step() override;
    /// 'Pstp' from the progress window: the read sink lets go of it and the result becomes 2.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] const zan_CUrl& GetUrl() const noexcept { return *mUrl; }
    [[nodiscard]] zan_CProgressDialog* GetProgress() const noexcept { return mProgress.get(); }
    [[nodiscard]] zan_CInternetReadSink* GetSource() const noexcept { return mSource.get(); }
    [[nodiscard]] zan_CSink* GetDestination() const noexcept { return mDestination; }

    /// Replaceable report of a failed opening (the alert by default); tests answer it.
    using FailureReport = void (*)(zan_HWND iWindow, const zan_CString& iText);
    static void SetFailureReport(FailureReport iReport);

protected:
    /// Lets the read sink forget the progress window and stops its download, so that a wait for the
    /// server in the opening or in a Step ends at once.
    void DetachProgress();

private:
    zan_HWND mOwnerWindow;
    std::unique_ptr<zan_CUrl> mUrl;
    zan_CSink* mDestination;
    std::unique_ptr<zan_CProgressDialog> mProgress;
    std::unique_ptr<zan_CInternetReadSink> mSource;
    std::vector<char> mChunk;
};
