// zan_CInternetDownloadTask: copies the contents of a URL into a sink, a chunk per step.
#include "zan_CInternetDownloadTask.h"

#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_XPlatformError.h"
#include "platform/zan_CInternetReadSink.h"
#include "platform/zan_CProgressDialog.h"

namespace {

void PrivDefaultReport(zan_HWND /*iWindow*/, const zan_CString& iText) {
    zo_GetComponentDialogs().mAlertInfo(iText);
}

// The function-local static is built on first use and shared by all tasks; returning a reference
// lets SetFailureReport assign through it.
zan_CInternetDownloadTask::FailureReport& PrivReport() {
    static zan_CInternetDownloadTask::FailureReport sReport = &PrivDefaultReport;
    return sReport;
}

} // namespace

void zan_CInternetDownloadTask::SetFailureReport(FailureReport iReport) {
    // Null restores the default alert, so the constructor can call the report without a check.
    PrivReport() = iReport != nullptr ? iReport : &PrivDefaultReport;
}

zan_CInternetDownloadTask::zan_CInternetDownloadTask(zan_HWND iOwnerWindow, const zan_CUrl& iUrl,
                                                     zan_CSink* iDestination)
    : mOwnerWindow(iOwnerWindow), mUrl(std::make_unique<zan_CUrl>(iUrl)), mDestination(iDestination),
      mProgress(std::make_unique<zan_CProgressDialog>()) {
    // Listening starts before Open, so a Cancel during the connection reaches ReceiveNotification
    // while this constructor is still running.
    ListenTo(mProgress.get(), zan_kProgressStopCode);
    std::uint32_t code = 0;
    zan_CString lastResponse;
    try {
        // Held in the member before Open, so that DetachProgress can cancel it and the handler
        // below can ask it for the server's last response.
        mSource = std::make_unique<zan_CInternetReadSink>(*mUrl, mProgress.get());
        mSource->Open();
        return;
    } catch (const zan_XPlatformError& error) {
        code = error.GetErrorCode();
        if (mSource)
            lastResponse = mSource->GetLastResponseText();
    } catch (const std::exception&) {
        // With code 0 the message goes out without a reason line.
        code = 0;
    }
    // A cancel while connecting has set the result already; it needs no message.
    if (!IsPending())
        return;
    zan_CString text("Unable to access the specified address.");
    if (code != 0) {
        text.Append("\n");
        text.Append(zan_GetInternetErrorText(code, lastResponse));
    }
    PrivReport()(mOwnerWindow, text);
    Finish(kNotOpened);
}

zan_CInternetDownloadTask::~zan_CInternetDownloadTask() {
    StopListeningToAllNotifiers();
    mSource.reset();
    mProgress.reset();
}

void zan_CInternetDownloadTask::Step() {
    if (!IsPending() || !mSource)
        return;
    // For example, 10000 bytes that arrive in full chunks take steps of 4096, 4096 and 1808; a
    // fourth step finds nothing left and sets 0.
    if (mSource->ReadableCount() <= 0) {
        SetResult(0);
        return;
    }
    mChunk.resize(static_cast<std::size_t>(kChunkBytes));
    // Passed in as the room in the buffer, and read afterwards as the number of bytes received.
    std::int32_t count = kChunkBytes;
    try {
        mSource->ReadAvailable(mChunk.data(), count);
    } catch (const zan_XPlatformError&) {
        // A cancel or the end of the target while the read waited has ended the task already.
        if (!IsPending())
            return;
        throw;
    }
    // A Cancel may also come during a read that returns normally; its chunk is dropped, so nothing
    // is written once the result is set.
    if (!IsPending())
        return;
    if (count > 0)
        mDestination->Write(mChunk.data(), count);
}

void zan_CInternetDownloadTask::DetachProgress() {
    if (mSource) {
        // The source is only cancelled, not destroyed, because this can run inside its own Open or
        // ReadAvailable.
        mSource->DetachProgress();
        mSource->Cancel();
    }
}

void zan_CInternetDownloadTask::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() != zan_kProgressStopCode)
        return;
    DetachProgress();
    SetResult(kCancelled);
}
