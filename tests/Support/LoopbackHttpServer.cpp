/*
 * Serves scripted HTTP answers on a loopback port. One thread accepts connections and starts a
 * worker thread for each, which parses a single request, records it, runs the current handler and
 * writes the answer before the socket is closed. The mutex guards the handler, the recorded
 * requests and the worker list. Destruction sets the stop flag, wakes hanging workers through the
 * condition variable and the acceptor through a pipe, then joins the acceptor before the workers.
 */
#include "Support/LoopbackHttpServer.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace testsupport {

namespace {

// The head may pass this by up to one receive buffer, since the size is tested before the new
// bytes are appended.
constexpr std::size_t maximumHeadBytes = 64 * 1024;

std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A send may take only part of the bytes, so it repeats from where the last one stopped.
// MSG_NOSIGNAL turns a client that has closed early into an error return instead of a SIGPIPE,
// which would by default end the test process.
void sendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const auto count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return;
        sent += static_cast<std::size_t>(count);
    }
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Reads the request head and, with a Content-Length, its body; none when the client went away first.
std::optional<LoopbackHttpServer::Request> readRequest(int socket) {
    std::string data;
    char buffer[8192];
    std::size_t headEnd = std::string::npos;
    // The blank line may arrive split over two reads, so the search runs over all the data
    // gathered so far.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const auto count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0 || data.size() > maximumHeadBytes)
            return std::nullopt;
        data.append(buffer, static_cast<std::size_t>(count));
    }
    LoopbackHttpServer::Request request;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < headEnd) {
        auto lineEnd = data.find("\r\n", lineStart);
        const auto line = data.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (first) {
            // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6
            // characters from 4.
            const auto space = line.find(' ');
            const auto secondSpace = line.find(' ', space + 1);
            request.method = line.substr(0, space);
            request.target = line.substr(space + 1, secondSpace - space - 1);
            first = false;
        } else if (const auto colon = line.find(':'); colon != std::string::npos) {
            request.headers.emplace_back(lowerCased(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
        }
    }
    const auto question = request.target.find('?');
    request.path = LoopbackHttpServer::percentDecoded(request.target.substr(0, question), false);
    if (question != std::string::npos) {
        const auto query = request.target.substr(question + 1);
        std::size_t start = 0;
        // Items are split before they are decoded, so an escaped "%26" stays inside its value.
        // With "a=1&" the <= lets the loop run once more and adds an empty item.
        while (start <= query.size()) {
            auto end = query.find('&', start);
            if (end == std::string::npos)
                end = query.size();
            const auto item = query.substr(start, end - start);
            const auto equals = item.find('=');
            request.query.emplace_back(
                LoopbackHttpServer::percentDecoded(item.substr(0, equals), true),
                equals == std::string::npos ? "" : LoopbackHttpServer::percentDecoded(item.substr(equals + 1), true));
            start = end + 1;
        }
    }
    std::size_t length = 0;
    if (const auto declared = request.header("content-length"))
        length = std::stoul(*declared);
    // Body bytes that came in along with the head are already in the data; only the rest is still
    // to be read.
    request.body = data.substr(headEnd + 4);
    while (request.body.size() < length) {
        const auto count = ::recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            return std::nullopt;
        request.body.append(buffer, static_cast<std::size_t>(count));
    }
    return request;
}

} // namespace

// The first field wins when a name occurs more than once. The comparison is exact, so the name
// must be given in lower case, as the stored names are.
std::optional<std::string> LoopbackHttpServer::Request::header(const std::string& lowerCaseName) const {
    for (const auto& [name, value] : headers)
        if (name == lowerCaseName)
            return value;
    return std::nullopt;
}

std::optional<std::string> LoopbackHttpServer::Request::queryValue(const std::string& name) const {
    for (const auto& [itemName, value] : query)
        if (itemName == name)
            return value;
    return std::nullopt;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::json(std::string body, int status) {
    Response response;
    response.status = status;
    response.headers.emplace_back("Content-Type", "application/json");
    response.body = std::move(body);
    return response;
}

LoopbackHttpServer::Response LoopbackHttpServer::Response::redirect(std::string location, int status) {
    Response response;
    response.status = status;
    response.headers.emplace_back("Location", std::move(location));
    return response;
}

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname reads it back below.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    int pipeEnds[2];
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("The loopback server could not listen.");
    port_ = ntohs(address.sin_port);
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];
    handler_ = [](const Request&) { return Response::json("{}", 404); };
    // Started last, as the thread uses the listener, the pipe and the handler set above.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Setting the flag under the lock keeps a hanging worker from testing it, missing the
        // notification and then sleeping for good.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    const char byte = 0;
    static_cast<void>(::write(wakeWrite_, &byte, 1));
    // Once the acceptor has ended, nothing adds to the worker list, so it is walked without the
    // lock, which the workers may still need to finish.
    acceptor_.join();
    for (auto& worker : workers_)
        worker.join();
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

std::string LoopbackHttpServer::baseURL() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpServer::setHandler(Handler handler) {
    const std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::string LoopbackHttpServer::percentDecoded(const std::string& text, bool plusIsBlank) {
    std::string decoded;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // An escape needs two hex digits after the sign; otherwise the sign is kept. "a%26b"
        // becomes "a&b", while "5%" stays as it is.
        if (text[index] == '%' && index + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[index + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[index + 2]))) {
            decoded += static_cast<char>(std::stoi(text.substr(index + 1, 2), nullptr, 16));
            index += 2;
        } else {
            decoded += plusIsBlank && text[index] == '+' ? ' ' : text[index];
        }
    }
    return decoded;
}

void LoopbackHttpServer::acceptLoop() {
    while (true) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0)
            continue;
        // The wake pipe is looked at first, so stopping wins over a connection that is waiting as
        // well.
        if (watched[1].revents != 0)
            return;
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0)
            continue;
        ++connections_;
        const std::lock_guard lock(mutex_);
        workers_.emplace_back([this, socket] {
            serve(socket);
            ::close(socket);
        });
    }
}

void LoopbackHttpServer::serve(int socket) {
    // A client that sends nothing for 5 seconds makes the receive fail, so its worker ends and can
    // be joined.
    timeval limit{5, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    const auto request = readRequest(socket);
    if (!request)
        return;
    Handler handler;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(*request);
        // The handler is copied here and called outside the lock, so it may itself call requests()
        // or setHandler(), and several calls may run at once.
        handler = handler_;
    }
    const auto response = handler(*request);
    if (response.hangs) {
        std::unique_lock lock(mutex_);
        stopped_.wait(lock, [this] { return stopping_.load(); });
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // With a body of 10 bytes and an announced length of 20, the client sees the connection close
    // 10 bytes short.
    if (!response.unannounced)
        head += "Content-Length: " + std::to_string(response.announcedLength.value_or(response.body.size())) + "\r\n";
    head += "Connection: close\r\n\r\n";
    sendAll(socket, head + response.body);
}

} // namespace testsupport
