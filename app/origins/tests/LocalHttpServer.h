// A small HTTP server on 127.0.0.1 for the download tests: one connection at a time, on its own thread.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace origintest {

class CLocalHttpServer {
public:
    /// A fixed answer: status line, extra header lines, body.
    struct SAnswer {
        int mStatus = 200;
        std::string mHeaders;
        std::string mBody;
    };
    /// Streams a body: called with a send function until it answers false or the client is gone.
    using Streamer = std::function<bool(const std::function<bool(const std::string&)>&)>;

    CLocalHttpServer() {
        mListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(mListener, 8);
        socklen_t length = sizeof address;
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
    }
    ~CLocalHttpServer() { Stop(); }

    void Answer(const std::string& iPath, SAnswer iAnswer) { mAnswers[iPath] = std::move(iAnswer); }
    void Stream(const std::string& iPath, Streamer iStreamer) { mStreamers[iPath] = std::move(iStreamer); }
    /// Sends the prefix (empty: not even a status line), then keeps the connection silent until the client
    /// goes away or the server stops.
    void Hold(const std::string& iPath, std::string iPrefix) { mHeld[iPath] = std::move(iPrefix); }
    void Start() {
        mThread = std::thread([this] { PrivServe(); });
    }
    void Stop() {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        if (mListener >= 0)
            ::close(mListener);
        mListener = -1;
    }
    [[nodiscard]] std::string Url(const std::string& iPath) const {
        return "http://127.0.0.1:" + std::to_string(mPort) + iPath;
    }
    [[nodiscard]] int Requests() const { return mRequests; }

private:
    void PrivServe() {
        while (!mStop) {
            pollfd wait{mListener, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const int client = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            PrivHandle(client);
            ::close(client);
        }
    }
    void PrivHandle(int iClient) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd wait{iClient, POLLIN, 0};
            if (::poll(&wait, 1, 2000) <= 0)
                return;
            const ssize_t count = ::recv(iClient, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            request.append(buffer, static_cast<std::size_t>(count));
        }
        ++mRequests;
        const std::size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        auto send = [iClient](const std::string& iText) {
            std::size_t done = 0;
            while (done < iText.size()) {
                const ssize_t sent = ::send(iClient, iText.data() + done, iText.size() - done, MSG_NOSIGNAL);
                if (sent <= 0)
                    return false;
                done += static_cast<std::size_t>(sent);
            }
            return true;
        };
        if (auto held = mHeld.find(path); held != mHeld.end()) {
            if (!send(held->second))
                return;
            while (!mStop) {
                pollfd wait{iClient, POLLIN, 0};
                if (::poll(&wait, 1, 20) > 0 && ::recv(iClient, buffer, sizeof buffer, 0) <= 0)
                    return;
            }
            return;
        }
        if (auto streamer = mStreamers.find(path); streamer != mStreamers.end()) {
            if (!send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"))
                return;
            (void)streamer->second([&](const std::string& iText) { return !mStop && send(iText); });
            return;
        }
        SAnswer answer{404, "", "not here"};
        if (auto found = mAnswers.find(path); found != mAnswers.end())
            answer = found->second;
        send("HTTP/1.1 " + std::to_string(answer.mStatus) + " X\r\nContent-Length: " +
             std::to_string(answer.mBody.size()) + "\r\nConnection: close\r\n" + answer.mHeaders + "\r\n" +
             answer.mBody);
    }

    int mListener = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::atomic<int> mRequests{0};
    std::thread mThread;
    std::map<std::string, SAnswer> mAnswers;
    std::map<std::string, Streamer> mStreamers;
    std::map<std::string, std::string> mHeld;
};

} // namespace origintest
