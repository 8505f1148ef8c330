#pragma once

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLocalServer;
class QLocalSocket;

/// Keeps one running instance per user: a later launch hands its documents (none: a request to show the main
/// window) and the photo library folder it names to the running instance over a local socket in a folder only the
/// user can enter, and ends. The running instance takes requests from processes of the same user only, and drops
/// malformed or oversized ones.
class InstanceChannel : public QObject {
public:
    /// What a later launch hands over, all absolute.
    struct Request {
        /// Empty: show the main window.
        std::vector<std::filesystem::path> documents;
        std::optional<std::filesystem::path> photoLibrary;

        bool operator==(const Request&) const = default;
    };
    using Handler = std::function<void(const Request& request)>;

    enum class Role {
        /// A running instance took the documents: this launch ends.
        handedOver,
        /// This launch is the running instance and takes the requests of later ones.
        listening,
        /// A running instance did not answer: this launch ends without doing anything.
        unanswered,
        /// No channel could be set up: this launch runs on its own.
        alone
    };

    /// `<identifier>.instance` in $XDG_RUNTIME_DIR, or in `<temporary folder>/<identifier>-<user id>` (made with
    /// mode 0700) when the variable is unset; none when that folder is not the user's own and private.
    static std::optional<std::filesystem::path> socketPath(const std::string& identifier);

    explicit InstanceChannel(std::optional<std::filesystem::path> socketPath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    /// Hands the request over to the running instance, or becomes it and calls `handler` for each later launch.
    Role start(const Request& request, Handler handler);

    /// How long a later launch waits for the running instance's answer.
    static constexpr int answerTimeoutMilliseconds = 10000;

private:
    bool handOver(const Request& request, bool& answered) const;
    bool listen();
    void accept();

    std::optional<std::filesystem::path> socketPath_;
    Handler handler_;
    QLocalServer* server_ = nullptr;
};
