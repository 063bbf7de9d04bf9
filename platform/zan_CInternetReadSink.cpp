// zan_CInternetReadSink: the byte sink over the contents of a URL as they download.
#include "zan_CInternetReadSink.h"

#include "zan_CProgressDialog.h"

#include "framework/core/zan_XPlatformError.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace {

// Used for the first request and for redirects alike, so a server cannot redirect the download to
// another scheme such as file.
constexpr const char* kProtocols = "http,https,ftp,gopher";

CURL* PrivEasy(void* iHandle) {
    return static_cast<CURL*>(iHandle);
}

CURLM* PrivMulti(void* iHandle) {
    return static_cast<CURLM*>(iHandle);
}

// Codes without a case, such as the write error curl reports when PrivWrite refuses data, become
// zan_kInternetConnectionAborted. PrivThrowIfFailed therefore looks at the sink's own flags before
// it comes here.
std::uint32_t PrivMapError(int iCode) {
    switch (static_cast<CURLcode>(iCode)) {
    case CURLE_URL_MALFORMAT:
        return zan_kInternetBadUrl;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return zan_kInternetBadScheme;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return zan_kInternetNameNotResolved;
    case CURLE_OPERATION_TIMEDOUT:
        return zan_kInternetTimeout;
    case CURLE_COULDNT_CONNECT:
        return zan_kInternetCannotConnect;
    case CURLE_HTTP_RETURNED_ERROR:
        return zan_kInternetHttpError;
    case CURLE_FILESIZE_EXCEEDED:
        return zan_kInternetTooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
        return zan_kInternetCancelled;
    case CURLE_TOO_MANY_REDIRECTS:
        return zan_kInternetRedirectFailed;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return zan_kInternetCertificateError;
    default:
        return zan_kInternetConnectionAborted;
    }
}

} // namespace

bool zan_CInternetReadSink::IsLibraryLoaded() {
    // The static is initialised once, even with several threads calling. A failure is remembered
    // too and not tried again.
    static const bool loaded = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return loaded;
}

zan_CInternetReadSink::zan_CInternetReadSink(const zan_CUrl& iUrl, zan_CProgressDialog* iProgress)
    : mUrl(iUrl), mProgress(iProgress) {
    // The bounds are copied, so a later change of the defaults does not reach a sink that already
    // exists.
    const SBounds bounds = GetDefaultBounds();
    mSizeLimit = bounds.mSizeLimit;
    mTimeLimitMs = bounds.mTimeLimitMs;
    mStallSeconds = bounds.mStallSeconds;
    if (mProgress != nullptr) {
        ListenTo(mProgress, zan_kProgressStopCode);
    }
}

zan_CInternetReadSink::~zan_CInternetReadSink() {
    PrivClose();
}

// The easy handle has to leave the multi handle before either is cleaned up. Each pointer is
// tested and then nulled, so this also works when Open got only one of the two handles, and when
// it is called twice.
void zan_CInternetReadSink::PrivClose() noexcept {
    if (mMulti != nullptr && mEasy != nullptr) {
        curl_multi_remove_handle(PrivMulti(mMulti), PrivEasy(mEasy));
    }
    if (mEasy != nullptr) {
        curl_easy_cleanup(PrivEasy(mEasy));
        mEasy = nullptr;
    }
    if (mMulti != nullptr) {
        curl_multi_cleanup(PrivMulti(mMulti));
        mMulti = nullptr;
    }
}

// Returns once the headers, the first data or the end has arrived. If the wait fails, mOpen stays
// set: a later ReadAvailable does not connect again but throws from the recorded state.
void zan_CInternetReadSink::Open() {
    if (mOpen) {
        return;
    }
    if (!mUrl.IsValid()) {
        throw zan_XPlatformError(mUrl.GetScheme().IsEmpty() ? zan_kInternetBadUrl : zan_kInternetBadScheme);
    }
    if (!IsLibraryLoaded()) {
        throw zan_XPlatformError(zan_kInternetConnectionAborted);
    }
    if (mProgress != nullptr) {
        mProgress->Show();
        PrivSetStatus("Opening Connection");
    }
    mEasy = curl_easy_init();
    mMulti = curl_multi_init();
    if (mEasy == nullptr || mMulti == nullptr) {
        PrivClose();
        throw zan_XPlatformError(zan_kInternetConnectionAborted);
    }
    CURL* easy = PrivEasy(mEasy);
    // curl copies the strings it is given, so this local may go out of scope while the transfer
    // runs.
    const std::string url = mUrl.GetText().ToStdString();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // Three time limits apply: for connecting, for the whole transfer including the time the
    // caller spends between reads, and for a stall below 1 byte a second lasting mStallSeconds.
    // Each ends in zan_kInternetTimeout.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(kConnectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(mTimeLimitMs));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, mStallSeconds);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Makes an HTTP status of 400 or more fail the transfer, so a server's error page is not
    // delivered as the document.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Acts on a size the server announces. PrivWrite also counts the bytes that arrive, for
    // responses that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mSizeLimit));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Veltra");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &zan_CInternetReadSink::PrivWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &zan_CInternetReadSink::PrivHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &zan_CInternetReadSink::PrivProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Without this curl does not call PrivProgress, and then neither the dialog's messages nor a
    // cancellation would be handled during a transfer.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(PrivMulti(mMulti), easy);
    mOpen = true;

    // Data in the buffer ends the wait as well, because a protocol without HTTP headers may never
    // set mHeadersDone.
    while (!mHeadersDone && !mDone && !mCancelled && mBuffer.size() == mBufferNext) {
        PrivStep();
    }
    PrivThrowIfFailed();
    curl_off_t length = -1;
    // The length is -1 when unknown, and the dialog's range is then left alone. A length of
    // 3,000,000,000 is capped at 2,147,483,647 to fit the range's type.
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0 &&
        mProgress != nullptr) {
        mProgress->SetRange(0, static_cast<std::int32_t>(
                                   std::min<curl_off_t>(length, std::numeric_limits<std::int32_t>::max())));
    }
    PrivSetStatus("Response Received");
}

// Moves the transfer on by one round. PrivWrite, PrivHeader and PrivProgress run inside
// curl_multi_perform on the calling thread, so the members they share with the reader need no
// lock.
void zan_CInternetReadSink::PrivStep() {
    CURLM* multi = PrivMulti(mMulti);
    const std::size_t before = mBuffer.size() - mBufferNext;
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            mDone = true;
            mResult = message->data.result;
        }
    }
    // Also ends the loops of the callers if no transfer is running and no message was queued.
    if (running == 0) {
        mDone = true;
    }
    // Waits only if this round brought no data. The limit of 100 ms lets the next round call
    // PrivProgress soon, even when the network is silent.
    if (!mDone && mBuffer.size() - mBufferNext == before) {
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
}

// The order counts: data over the limit reaches curl as a mere write error, and a cancellation may
// be flagged before curl has finished. ReadAvailable calls this before it copies, so after a
// failure bytes still in the buffer are not handed out.
void zan_CInternetReadSink::PrivThrowIfFailed() const {
    if (mTooLarge) {
        throw zan_XPlatformError(zan_kInternetTooLarge);
    }
    if (mCancelled) {
        throw zan_XPlatformError(zan_kInternetCancelled);
    }
    if (mDone && mResult != CURLE_OK) {
        throw zan_XPlatformError(PrivMapError(mResult));
    }
}

std::int32_t zan_CInternetReadSink::GetReadableCount() const {
    if (mBuffer.size() > mBufferNext) {
        return static_cast<std::int32_t>(
            std::min<std::size_t>(mBuffer.size() - mBufferNext, std::numeric_limits<std::int32_t>::max()));
    }
    // Never touches the network. 1 means that more may come, also before Open; 0 is given only
    // after ReadAvailable has met the end.
    return mEnded ? 0 : 1;
}

// Blocks until at least one byte is there and may give fewer than asked; a count of 0 for a
// positive request means the end. With 500 bytes unread, a request for 200 leaves 300, and a
// following one for 400 returns those 300.
void zan_CInternetReadSink::ReadAvailable(void* oBuffer, std::int32_t& ioCount) {
    if (ioCount <= 0) {
        ioCount = 0;
        return;
    }
    if (!mOpen) {
        Open();
    }
    while (mBuffer.size() == mBufferNext && !mDone && !mCancelled) {
        PrivStep();
    }
    PrivThrowIfFailed();
    const std::size_t available = mBuffer.size() - mBufferNext;
    const std::size_t count = std::min<std::size_t>(available, static_cast<std::size_t>(ioCount));
    if (count > 0) {
        std::memcpy(oBuffer, mBuffer.data() + mBufferNext, count);
    }
    mBufferNext += count;
    // Read bytes stay at the front until all are used, then both are reset together. As PrivStep
    // runs only while nothing is unread, the buffer does not pile up the whole download.
    if (mBufferNext == mBuffer.size()) {
        mBuffer.clear();
        mBufferNext = 0;
    }
    mPosition += static_cast<std::int64_t>(count);
    ioCount = static_cast<std::int32_t>(count);
    if (count == 0) {
        mEnded = true;
    }
    if (mProgress != nullptr && count > 0) {
        mProgress->OffsetPosition(static_cast<std::int32_t>(count));
    }
}

// Gives all the bytes or throws. Bytes copied before the end was met are consumed all the same. A
// count of zero or less returns without opening the connection.
void zan_CInternetReadSink::Read(void* oBuffer, std::int32_t iByteCount) {
    auto* target = static_cast<char*>(oBuffer);
    std::int32_t done = 0;
    while (done < iByteCount) {
        std::int32_t count = iByteCount - done;
        ReadAvailable(target + done, count);
        if (count == 0) {
            throw zan_XPlatformError(259);
        }
        done += count;
    }
}

void zan_CInternetReadSink::Write(const void* /*iBuffer*/, std::int32_t /*iByteCount*/) {
    throw zan_XPlatformError(EBADF);
}

// The download goes on without the dialog, which can then no longer cancel it; a cancellation
// already flagged stays in force.
void zan_CInternetReadSink::DetachProgress() {
    if (mProgress != nullptr) {
        StopListeningToAll(mProgress);
        mProgress = nullptr;
    }
}

// Only records what happened, since it can run while PrivProgress pumps messages inside a curl
// call, where the handles must not be closed. A dying dialog is forgotten so that no later call
// uses its pointer.
void zan_CInternetReadSink::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kProgressStopCode) {
        mCancelled = true;
    } else if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
        mProgress = nullptr;
    }
}

std::size_t zan_CInternetReadSink::PrivWrite(char* iData, std::size_t iSize, std::size_t iCount,
                                             void* iSink) {
    auto* sink = static_cast<zan_CInternetReadSink*>(iSink);
    const std::size_t bytes = iSize * iCount;
    // Returning a count other than the one offered makes curl abort. With a limit of 1000 and 900
    // received, a block of 100 is still taken, while one of 101 is refused whole.
    if (sink->mReceived + static_cast<std::int64_t>(bytes) > sink->mSizeLimit) {
        sink->mTooLarge = true;
        return 0;
    }
    sink->mReceived += static_cast<std::int64_t>(bytes);
    sink->mBuffer.insert(sink->mBuffer.end(), iData, iData + bytes);
    return bytes;
}

std::size_t zan_CInternetReadSink::PrivHeader(char* iData, std::size_t iSize, std::size_t iCount,
                                              void* iSink) {
    auto* sink = static_cast<zan_CInternetReadSink*>(iSink);
    const std::size_t bytes = iSize * iCount;
    // curl passes one header line at a time without a terminating null, so the length has to go
    // with it.
    std::string_view line(iData, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    if (!sink->mReceiving) {
        sink->mReceiving = true;
        sink->PrivSetStatus("Receiving Response");
    }
    // A blank line closes the headers of one response. After a 302 another response is expected
    // and Open keeps waiting; a 200 or a 404 ends the wait.
    if (line.empty()) {
        long status = 0;
        curl_easy_getinfo(PrivEasy(sink->mEasy), CURLINFO_RESPONSE_CODE, &status);
        sink->mHttpStatus = status;
        if (status < 300 || status >= 400) {
            sink->mHeadersDone = true;
        }
    } else if (line.starts_with("HTTP/")) {
        // The status line of each response, redirects' included: the last one names the outcome.
        sink->mLastResponse = zan_CString(line);
        sink->mSawStatusLine = true;
    } else if (!sink->mSawStatusLine) {
        sink->mLastResponse = zan_CString(line);
    }
    return bytes;
}

// curl's byte counts are ignored, as ReadAvailable moves the dialog by the bytes actually read.
// The lookup time stays 0 until the name is resolved.
int zan_CInternetReadSink::PrivProgress(void* iSink, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
    auto* sink = static_cast<zan_CInternetReadSink*>(iSink);
    if (!sink->mNameResolved) {
        curl_off_t lookup = 0;
        if (curl_easy_getinfo(PrivEasy(sink->mEasy), CURLINFO_NAMELOOKUP_TIME_T, &lookup) == CURLE_OK &&
            lookup > 0) {
            sink->mNameResolved = true;
            sink->PrivSetStatus("Name Resolved");
        }
    }
    // Pumped by time, not per transfer step: a fast download must not repaint for every packet.
    const auto now = std::chrono::steady_clock::now();
    if (sink->mProgress != nullptr && now - sink->mLastPump >= kPumpInterval) {
        sink->mLastPump = now;
        sink->mProgress->PumpMessages();
    }
    // Read after the pumping, so a stop pressed during it takes effect at once: a nonzero result
    // makes curl end with CURLE_ABORTED_BY_CALLBACK.
    return sink->mCancelled ? 1 : 0;
}

void zan_CInternetReadSink::PrivSetStatus(const char* iText) {
    if (mProgress != nullptr) {
        mProgress->SetStatusText(zan_CString(iText));
    }
}

// The last response is added only for URL and HTTP errors. Codes without a case,
// zan_kInternetRedirectFailed among them, get the text for a lost connection.
zan_CString zan_GetInternetErrorText(std::uint32_t iCode, const zan_CString& iLastResponse) {
    zan_CString text;
    switch (iCode) {
    case zan_kInternetBadUrl:
    case zan_kInternetBadScheme:
        text = "Badly formed URL. Syntax must one of:\n\nhttp://server/path\nftp://server/path\n"
               "gopher://server/path\n";
        text.Append(iLastResponse);
        return text;
    case zan_kInternetTimeout:
        return zan_CString("The connection timed out.");
    case zan_kInternetTooLarge:
        return zan_CString("The document is too large to download.");
    case zan_kInternetNameNotResolved:
        return zan_CString("The server name could not be resolved.");
    case zan_kInternetCannotConnect:
        return zan_CString("The connection to the server could not be made.");
    case zan_kInternetHttpError:
        text = "The server reported an error.\n";
        text.Append(iLastResponse);
        return text;
    case zan_kInternetCertificateError:
        return zan_CString("The server's certificate could not be verified.");
    case zan_kInternetCancelled:
        return zan_CString("The download was cancelled.");
    default:
        return zan_CString("The connection to the server was lost.");
    }
}
