// zan_CInternetReadSink: the byte sink over the contents of a URL as they download.
#pragma once

#include "zan_CUrl.h"

#include "framework/core/zan_CSink.h"
#include "framework/core/zan_MReceiver.h"

#include <chrono>
#include <cstdint>
#include <vector>

class zan_CProgressDialog;

/// Internet error codes carried by the sink's zan_XPlatformError.
inline constexpr std::uint32_t zan_kInternetTimeout = 12002;
/// The download passed the size bound.
inline constexpr std::uint32_t zan_kInternetTooLarge = 12004;
inline constexpr std::uint32_t zan_kInternetBadUrl = 12005;
/// The scheme (also of a redirect) is not one of http, https, ftp and gopher.
inline constexpr std::uint32_t zan_kInternetBadScheme = 12006;
inline constexpr std::uint32_t zan_kInternetNameNotResolved = 12007;
inline constexpr std::uint32_t zan_kInternetCancelled = 12017;
inline constexpr std::uint32_t zan_kInternetCertificateError = 12055;
inline constexpr std::uint32_t zan_kInternetCannotConnect = 12029;
inline constexpr std::uint32_t zan_kInternetConnectionAborted = 12030;
/// The server answered with an HTTP error status (400 and up).
inline constexpr std::uint32_t zan_kInternetHttpError = 12152;
inline constexpr std::uint32_t zan_kInternetRedirectFailed = 12156;

/// Reads a URL's contents as they arrive, over libcurl on the program's one thread. Only http, https, ftp
/// and gopher are fetched, redirects included; certificates are verified; the size and the time of the
/// whole download are bounded; an HTTP error status is a failure, never data. With a progress dialog,
/// Open shows it with the status of the connection and pumps its messages while it waits; a cancel there
/// stops the download. Every failure throws zan_XPlatformError with an internet error code.
class zan_CInternetReadSink : public zan_CSink, public zan_MReceiver {
public:
    /// The default bounds: 1 GB and ten minutes (at most 2 GB can be read through a sink).
    static constexpr std::int64_t kDefaultSizeLimit = std::int64_t(1) << 30;
    static constexpr std::int64_t kDefaultTimeLimitMs = 10 * 60 * 1000;
    static constexpr std::int64_t kConnectTimeoutMs = 20000;
    /// A transfer slower than one byte a second for this long has stalled and fails as timed out.
    static constexpr long kStallSeconds = 60;
    /// The progress window is pumped at most this often while the download runs.
    static constexpr std::chrono::milliseconds kPumpInterval{30};

    /// The bounds a new sink starts with: the size, the time of the whole download and the stall time.
    struct SBounds {
        std::int64_t mSizeLimit = kDefaultSizeLimit;
        std::int64_t mTimeLimitMs = kDefaultTimeLimitMs;
        long mStallSeconds = kStallSeconds;
    };
    /// Every sink made from now on starts with these bounds (the program keeps the defaults).
    static void SetDefaultBounds(const SBounds& iBounds) noexcept { PrivDefaultBounds() = iBounds; }
    [[nodiscard]] static SBounds GetDefaultBounds() noexcept { return PrivDefaultBounds(); }
    /// Whether the internet library could be set up; tried once, on first use, for the whole run.
    [[nodiscard]] static bool IsLibraryLoaded();

    zan_CInternetReadSink(const zan_CUrl& iUrl, zan_CProgressDialog* iProgress);
    ~zan_CInternetReadSink() override;

    void SetSizeLimit(std::int64_t iBytes) noexcept { mSizeLimit = iBytes; }
    void SetTimeLimit(std::int64_t iMilliseconds) noexcept { mTimeLimitMs = iMilliseconds; }
    /// Set before Open: a transfer below one byte a second for this many seconds fails as timed out.
    void SetStallTime(long iSeconds) noexcept { mStallSeconds = iSeconds; }

    /// Connects and waits for the response: returns once the server's answer has begun to arrive.
    void Open();
    /// Positive until a read has delivered no byte, then 0.
    [[nodiscard]] std::int32_t GetReadableCount() const override;
    [[nodiscard]] std::int32_t ReadableCount() const { return GetReadableCount(); }
    /// Reads what has arrived, waiting for at least one byte: ioCount in is the room, out the bytes read; 0
    /// marks the end.
    void ReadAvailable(void* oBuffer, std::int32_t& ioCount);
    /// Reads exactly iByteCount bytes; the end before that throws zan_XPlatformError (259).
    void Read(void* oBuffer, std::int32_t iByteCount) override;
    /// A download cannot be written: throws zan_XPlatformError.
    void Write(const void* iBuffer, std::int32_t iByteCount) override;
    [[nodiscard]] std::int32_t GetPosition() const override { return static_cast<std::int32_t>(mPosition); }
    /// The HTTP status of the final response; 0 before one arrived.
    [[nodiscard]] long GetHttpStatus() const noexcept { return mHttpStatus; }
    /// The server's last response line: over HTTP the status line of the final response ("HTTP/1.1 404
    /// Not Found"), never a header field; over other protocols the last line the server sent.
    [[nodiscard]] const zan_CString& GetLastResponseText() const noexcept { return mLastResponse; }
    /// The progress dialog is no longer shown or pumped.
    void DetachProgress();
    /// Stops the download: a wait in Open or ReadAvailable ends at once, and they throw as cancelled.
    void Cancel() noexcept { mCancelled = true; }

    /// A cancel of the progress dialog aborts the download.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    static SBounds& PrivDefaultBounds() noexcept {
        static SBounds sBounds;
        return sBounds;
    }
    static std::size_t PrivWrite(char* iData, std::size_t iSize, std::size_t iCount, void* iSink);
    static std::size_t PrivHeader(char* iData, std::size_t iSize, std::size_t iCount, void* iSink);
    static int PrivProgress(void* iSink, std::int64_t iTotal, std::int64_t iNow, std::int64_t, std::int64_t);

    /// Runs the transfer until something new has happened (data, headers, the end); throws on a failure.
    void PrivStep();
    void PrivThrowIfFailed() const;
    void PrivSetStatus(const char* iText);
    void PrivClose() noexcept;

    zan_CUrl mUrl;
    zan_CProgressDialog* mProgress;
    void* mEasy = nullptr;
    void* mMulti = nullptr;
    std::vector<char> mBuffer;
    std::size_t mBufferNext = 0;
    std::int64_t mReceived = 0;
    std::int64_t mPosition = 0;
    std::int64_t mSizeLimit = kDefaultSizeLimit;
    std::int64_t mTimeLimitMs = kDefaultTimeLimitMs;
    long mStallSeconds = kStallSeconds;
    long mHttpStatus = 0;
    int mResult = 0;
    zan_CString mLastResponse;
    std::chrono::steady_clock::time_point mLastPump{};
    bool mOpen = false;
    bool mDone = false;
    bool mHeadersDone = false;
    bool mSawStatusLine = false;
    bool mEnded = false;
    bool mTooLarge = false;
    bool mCancelled = false;
    bool mNameResolved = false;
    bool mReceiving = false;
};

/// The text shown for an internet error: for a malformed URL or scheme (12005, 12006) the accepted forms
/// followed by the server's last response text; otherwise a short description of the failure.
[[nodiscard]] zan_CString zan_GetInternetErrorText(std::uint32_t iCode,
                                                   const zan_CString& iLastResponse = zan_CString());
