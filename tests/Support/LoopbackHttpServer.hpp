#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

/// A small HTTP/1.1 server on 127.0.0.1, at a port the kernel picks, for the tests of network clients: each
/// connection carries one request, which it records and answers with what the test's handler scripts (by default
/// 404). Answers may hang until the server stops, or announce a longer body than they send.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        /// The request target as sent ("/search/movie?query=a%26b").
        std::string target;
        /// The target's path and query items, percent-decoded ("+" in the query is a blank).
        std::string path;
        std::vector<std::pair<std::string, std::string>> query;
        /// Header fields in their order, names in lower case.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        std::optional<std::string> header(const std::string& lowerCaseName) const;
        std::optional<std::string> queryValue(const std::string& name) const;
    };

    struct Response {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /// Sends this length instead of the body's (a larger one truncates the answer).
        std::optional<std::size_t> announcedLength;
        /// Sends no length at all: the body ends when the connection closes.
        bool unannounced = false;
        /// Answers nothing until the server stops.
        bool hangs = false;

        static Response json(std::string body, int status = 200);
        static Response redirect(std::string location, int status = 302);
    };

    using Handler = std::function<Response(const Request&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:<port>".
    std::string baseURL() const;

    void setHandler(Handler handler);
    /// Every request received so far, in order.
    std::vector<Request> requests() const;
    /// The connections accepted so far.
    std::size_t connectionCount() const { return connections_; }

    /// Decodes "%XX" escapes (and, when `plusIsBlank`, "+" as a blank).
    static std::string percentDecoded(const std::string& text, bool plusIsBlank);

private:
    void acceptLoop();
    void serve(int socket);

    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int port_ = 0;
    std::atomic<std::size_t> connections_{0};
    std::atomic<bool> stopping_{false};

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    Handler handler_;
    std::vector<Request> requests_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace testsupport
