// Tests of URLs and of the download sink against a server the test runs on 127.0.0.1.
#include "platform/zan_CInternetReadSink.h"
#include "platform/zan_CProgressDialog.h"
#include "platform/zan_CUrl.h"
#include "platform/zan_CWinProgressHelper.h"
#include "platform/zan_CWinDynamicLoadLibrary.h"

#include "framework/core/zan_XPlatformError.h"

#include <QLabel>
#include <QProgressBar>
#include <QDialog>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A small HTTP server on 127.0.0.1 that answers one connection at a time from a table of paths.
class LoopbackServer {
public:
    // Port 0 lets the system pick a free port, which is read back once the socket is bound, so
    // tests do not compete for a fixed number. The thread starts last, when the socket already
    // listens, so a client may connect as soon as the constructor returns.
    LoopbackServer() {
        mSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(mSocket, 8);
        socklen_t length = sizeof address;
        ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        mThread = std::thread([this] { PrivServe(); });
    }
    // The order matters: the flag ends the serving loop, the join waits for it, and only then is
    // the socket closed, so the thread does not use a closed descriptor. Afterwards nothing
    // listens on the port.
    ~LoopbackServer() {
        mStop = true;
        mThread.join();
        ::close(mSocket);
    }
    std::string Url(const char* iPath) const { return "http://127.0.0.1:" + std::to_string(mPort) + iPath; }

private:
    // Clients here hang up early on purpose. MSG_NOSIGNAL turns writing to a closed connection
    // into an error result instead of a signal that would end the test program.
    static void Send(int iClient, const std::string& iText) {
        ::send(iClient, iText.data(), iText.size(), MSG_NOSIGNAL);
    }

    void PrivAnswer(int iClient, const std::string& iPath) {
        if (iPath == "/data.txt") {
            const std::string body = Body();
            Send(iClient, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
        } else if (iPath == "/moved") {
            // The target is a bare path, so the client has to resolve it against this server and
            // ask again on a new connection.
            Send(iClient, "HTTP/1.1 302 Found\r\nLocation: /data.txt\r\nContent-Length: 0\r\nConnection: "
                          "close\r\n\r\n");
        } else if (iPath == "/to-file") {
            Send(iClient, "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n"
                          "Connection: close\r\n\r\n");
        } else if (iPath == "/endless") {
            // Without a Content-Length the client cannot know the size in advance, so a size limit
            // can act only as the data arrives. The loop ends when the client hangs up or the
            // server is stopped.
            Send(iClient, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            const std::string chunk(16384, 'z');
            while (!mStop && ::send(iClient, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
            }
        } else if (iPath == "/stall") {
            // The header promises 100 bytes but only five follow. The connection is then held open
            // for 300 waits of 10 ms, at least three seconds, unless the server is stopped sooner.
            Send(iClient, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nbegin");
            for (int i = 0; i < 300 && !mStop; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        } else {
            Send(iClient,
                 "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
        }
    }

    void PrivServe() {
        while (!mStop) {
            pollfd waiting{mSocket, POLLIN, 0};
            // The wait is bounded to 50 ms so that the loop keeps coming back to the stop flag. A
            // blocking accept would leave the destructor waiting in its join.
            if (::poll(&waiting, 1, 50) <= 0) {
                continue;
            }
            const int client = ::accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            std::string request;
            char buffer[1024];
            // One receive may bring only part of the request, so reading goes on until the blank
            // line that ends the header, or until the client closes or fails.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
                if (count <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(count));
            }
            // For "GET /data.txt HTTP/1.1" the first space is at 3, so the path starts at 4 and
            // runs 9 characters to the space at 13. With no space at all, npos + 1 wraps to 0, and
            // an empty request gets the 404 answer.
            const std::size_t start = request.find(' ') + 1;
            PrivAnswer(client, request.substr(start, request.find(' ', start) - start));
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }

public:
    // The server and the tests build the body from the same function, so they agree on each byte.
    // It is 18890 bytes long: 12000 for the fixed parts of 2000 lines and 6890 digits.
    static std::string Body() {
        std::string body;
        for (int i = 0; i < 2000; ++i) {
            body += "line " + std::to_string(i) + "\n";
        }
        return body;
    }

private:
    int mSocket = -1;
    int mPort = 0;
    // The destructor sets this flag while the serving thread reads it, so it has to be atomic.
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

// 0 stands for an action that finished without an error. Exceptions of other types pass through
// and fail the test.
std::uint32_t CodeOf(const std::function<void()>& iAction) {
    try {
        iAction();
    } catch (const zan_XPlatformError& e) {
        return e.GetErrorCode();
    }
    return 0;
}

std::string ReadAll(zan_CInternetReadSink& ioSink) {
    std::string text;
    char buffer[1000];
    while (ioSink.GetReadableCount() > 0) {
        // The count goes in as the room in the buffer and comes back as the bytes delivered, so it
        // is set again in each round.
        std::int32_t count = sizeof buffer;
        ioSink.ReadAvailable(buffer, count);
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

TEST(Url, CanonicalTextsBaseNamesAndValidity) {
    struct Case {
        const char* text;
        bool valid;
        const char* canonical;
        const char* baseName;
    };
    // The rows show what the canonical text changes: a missing scheme becomes http, scheme and
    // host turn to lower case, and an empty path becomes "/". A base name is decoded and loses its
    // last extension only, so "file.tar.gz" gives "file.tar".
    const Case cases[] = {
        {"http://www.example.org/data/survey%20results.txt", true,
         "http://www.example.org/data/survey%20results.txt", "survey results"},
        {"www.example.org/a/b.csv", true, "http://www.example.org/a/b.csv", "b"},
        {"HTTPS://Example.org", true, "https://example.org/", ""},
        {"ftp://ftp.example.org/pub/file.tar.gz", true, "ftp://ftp.example.org/pub/file.tar.gz", "file.tar"},
        {"gopher://gopher.example.org/1/x", true, "gopher://gopher.example.org/1/x", "x"},
        {"file:///etc/passwd", false, "", "file:///etc/passwd"},
        {"javascript://alert", false, "", "alert"},
        {"http://", false, "", "http:/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const zan_CUrl url{zan_CString(c.text)};
        EXPECT_EQ(url.IsValid(), c.valid);
        EXPECT_EQ(url.GetText(), zan_CString(c.canonical));
        // An invalid URL has an empty canonical text, and its base name is not compared.
        if (c.valid) {
            EXPECT_EQ(url.GetBaseName(), zan_CString(c.baseName));
        }
    }
    const zan_CUrl secret{zan_CString("http://user:pw@host.example/a%20b")};
    // The text for display leaves out the user name and password and decodes "%20" to a space.
    EXPECT_EQ(secret.GetDisplayText(), zan_CString("http://host.example/a b"));

    EXPECT_TRUE(zan_CUrl::LooksLikeUrl(zan_CString("http://x")));
    // A two-letter scheme is not taken for a URL, and neither is a text with a tab in it, even
    // when it starts like one.
    EXPECT_FALSE(zan_CUrl::LooksLikeUrl(zan_CString("ab://x")));
    EXPECT_FALSE(zan_CUrl::LooksLikeUrl(zan_CString("http://x\ty")));
    EXPECT_FALSE(zan_CUrl::LooksLikeUrl(zan_CString("just text")));
}

TEST(InternetReadSink, DownloadsOverHttpWithProgress) {
    LoopbackServer server;
    zan_CProgressDialog progress;
    // The sink starts at the redirect, so the status 200 and the body checked below can only come
    // from the page it leads to.
    zan_CInternetReadSink sink(zan_CUrl(zan_CString(server.Url("/moved"))), &progress);
    sink.Open();
    EXPECT_EQ(sink.GetHttpStatus(), 200);
    ASSERT_NE(progress.GetWindowHandle(), nullptr);
    EXPECT_EQ(progress.GetWindowHandle()->findChild<QLabel*>(QStringLiteral("4100"))->text(),
              QStringLiteral("Response Received"));
    const std::string body = LoopbackServer::Body();
    // The range of the progress bar is the body size, which the server announced in its
    // Content-Length.
    EXPECT_EQ(progress.GetHelper().GetProgressControl()->maximum(), static_cast<int>(body.size()));
    char head[5] = {};
    // An exact read takes the first five bytes. The rest must follow on from there without loss or
    // repetition, which the comparison with the body from offset 5 checks.
    sink.Read(head, 5);
    EXPECT_EQ(std::string(head, 5), "line ");
    EXPECT_EQ(ReadAll(sink), body.substr(5));
    EXPECT_EQ(sink.GetReadableCount(), 0);
    EXPECT_EQ(sink.GetPosition(), static_cast<std::int32_t>(body.size()));
    // Asking for a byte past the end is an error with code 259, not a short read.
    EXPECT_EQ(CodeOf([&] { sink.Read(head, 1); }), 259U);
}

TEST(InternetReadSink, ErrorsRedirectsAndBoundsAreFailures) {
    LoopbackServer server;
    struct Case {
        const char* path;
        std::uint32_t code;
    };
    const Case cases[] = {{"/missing", zan_kInternetHttpError}, {"/to-file", zan_kInternetBadScheme}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A sink works without a progress dialog; null stands for none.
        zan_CInternetReadSink sink(zan_CUrl(zan_CString(server.Url(c.path))), nullptr);
        EXPECT_EQ(CodeOf([&] { sink.Open(); }), c.code);
    }
    // The alert's last line is the server's status, not one of the header fields after it.
    zan_CInternetReadSink missing(zan_CUrl(zan_CString(server.Url("/missing"))), nullptr);
    ASSERT_EQ(CodeOf([&] { missing.Open(); }), zan_kInternetHttpError);
    EXPECT_EQ(missing.GetLastResponseText().ToStdString(), "HTTP/1.1 404 Not Found");
    const zan_CString alert = zan_GetInternetErrorText(zan_kInternetHttpError, missing.GetLastResponseText());
    EXPECT_EQ(alert.ToStdString(), "The server reported an error.\nHTTP/1.1 404 Not Found");

    zan_CInternetReadSink endless(zan_CUrl(zan_CString(server.Url("/endless"))), nullptr);
    // The server sends pieces of 16384 bytes. Six of them make 98304 and still fit, and the
    // seventh brings 114688 and breaks the limit. Opening and reading run in the same action, so
    // the error counts wherever it is raised.
    endless.SetSizeLimit(100000);
    EXPECT_EQ(CodeOf([&] {
                  endless.Open();
                  (void)ReadAll(endless);
              }),
              zan_kInternetTooLarge);

    // The time bound stops a server that stops sending.
    zan_CInternetReadSink stalled(zan_CUrl(zan_CString(server.Url("/stall"))), nullptr);
    // 300 ms is far below the three seconds the server holds the connection, so the timeout comes
    // from this bound and not from the server closing.
    stalled.SetTimeLimit(300);
    EXPECT_EQ(CodeOf([&] {
                  stalled.Open();
                  (void)ReadAll(stalled);
              }),
              zan_kInternetTimeout);

    // The stall bound alone stops it too, long before the whole-download bound.
    zan_CInternetReadSink slow(zan_CUrl(zan_CString(server.Url("/stall"))), nullptr);
    // This bound is in seconds, while the time limit above is in milliseconds.
    slow.SetStallTime(1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CodeOf([&] {
                  slow.Open();
                  (void)ReadAll(slow);
              }),
              zan_kInternetTimeout);
    // The server would close after three seconds at the earliest. Finishing in less than 2.9 shows
    // that the stall bound ended the download.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));

    zan_CInternetReadSink file(zan_CUrl(zan_CString("file:///etc/hostname")), nullptr);
    EXPECT_EQ(CodeOf([&] { file.Open(); }), zan_kInternetBadScheme);

    // Nothing listens on the port of a closed server.
    std::string closedUrl;
    {
        // The server lives only inside this block. Its destructor closes the socket, which leaves
        // a well-formed URL whose port refuses connections.
        LoopbackServer gone;
        closedUrl = gone.Url("/data.txt");
    }
    zan_CInternetReadSink refused(zan_CUrl(zan_CString(closedUrl)), nullptr);
    EXPECT_EQ(CodeOf([&] { refused.Open(); }), zan_kInternetCannotConnect);
}

TEST(InternetReadSink, NewSinksStartWithTheDefaultBounds) {
    const zan_CInternetReadSink::SBounds saved = zan_CInternetReadSink::GetDefaultBounds();
    EXPECT_EQ(saved.mSizeLimit, std::int64_t(1) << 30);
    EXPECT_EQ(saved.mTimeLimitMs, 10 * 60 * 1000);
    EXPECT_EQ(saved.mStallSeconds, 60);
    LoopbackServer server;
    zan_CInternetReadSink::SetDefaultBounds({100000, 300, 60});
    zan_CInternetReadSink endless(zan_CUrl(zan_CString(server.Url("/endless"))), nullptr);
    zan_CInternetReadSink stalled(zan_CUrl(zan_CString(server.Url("/stall"))), nullptr);
    // The old defaults return before either sink is opened. Both must still fail by the small
    // bounds, which shows that a sink takes its bounds when it is made. Restoring them at once
    // also keeps the small values away from later tests.
    zan_CInternetReadSink::SetDefaultBounds(saved);
    EXPECT_EQ(CodeOf([&] {
                  endless.Open();
                  (void)ReadAll(endless);
              }),
              zan_kInternetTooLarge);
    EXPECT_EQ(CodeOf([&] {
                  stalled.Open();
                  (void)ReadAll(stalled);
              }),
              zan_kInternetTimeout);
    // Made after the defaults came back, a sink reads the whole body.
    zan_CInternetReadSink whole(zan_CUrl(zan_CString(server.Url("/data.txt"))), nullptr);
    whole.Open();
    EXPECT_EQ(ReadAll(whole), LoopbackServer::Body());
}

TEST(InternetReadSink, ErrorTextsAndTheLibrary) {
    const zan_CString bad = zan_GetInternetErrorText(zan_kInternetBadUrl, zan_CString("500 Oops"));
    EXPECT_EQ(bad.View().substr(0, 39), "Badly formed URL. Syntax must one of:\n\n");
    // The server's response is the last part of the message, so its eight characters are found at
    // the very end.
    EXPECT_EQ(bad.View().substr(bad.GetLength() - 8), "500 Oops");
    EXPECT_TRUE(zan_GetInternetLibrary().IsLoaded());
    EXPECT_NE(zan_GetInternetLibrary().GetProcAddress("curl_easy_init"), nullptr);
    // Each call returns the same library object, so its functions stay loaded between uses.
    EXPECT_EQ(&zan_GetInternetLibrary(), &zan_GetInternetLibrary());
    // A library that cannot be found is not an exception: the object reports that it is not loaded
    // and gives null for any function name.
    zan_CWinDynamicLoadLibrary missing("libveltra-missing.so.9");
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.GetProcAddress("x"), nullptr);
}

} // namespace
