/*
 * Joins a later launch to a running one through a lock file and a local socket beside it. start()
 * holds the lock while it tries to hand its request over and, when nobody accepts the connection,
 * while it becomes the listener. On the listening side, accept() checks the peer's user, gathers
 * bytes until they decode as one whole request, answers with a single byte and then calls the
 * handler. The decoders return none for bytes that may still be completed and throw for bytes that
 * cannot become valid, so the receiver waits in the first case and aborts in the second.
 */
#include "Lumora/Shell/InstanceChannel.hpp"

#include "Platform/FileLock.hpp"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 magic = 0x4C4D4932; // "LMI2"
constexpr quint32 maximumDocuments = 65536;
constexpr quint32 maximumPathBytes = 4096;
// Caps the whole buffer, and bites long before 65536 paths of full length would: 4092 documents of
// 4096 bytes and no library folder take 12 + 4092 * 4100 = 16777212 bytes, four below the cap.
constexpr qint64 maximumRequestBytes = 16 * 1024 * 1024;
constexpr char answer = 'k';

// A folder that only this user can enter: a directory (not a link) owned by the effective user, mode 0700 or less.
bool isPrivateFolder(const std::filesystem::path& folder) {
    // lstat does not follow a link, so a link to a private directory fails S_ISDIR. The mask tests
    // the group and other bits: 0755 leaves 055 and is refused, 0700 leaves 0.
    struct stat info {};
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

std::optional<std::filesystem::path> privateRuntimeFolder(const std::string& identifier) {
    // An absolute XDG_RUNTIME_DIR settles the matter: if that folder is not private the result is
    // none, without trying the temporary folder. An empty or relative value counts as unset.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
        return isPrivateFolder(runtime) ? std::optional<std::filesystem::path>(runtime) : std::nullopt;
    const char* temporary = std::getenv("TMPDIR");
    const std::filesystem::path base = temporary && *temporary == '/' ? temporary : "/tmp";
    const auto folder = base / (identifier + "-" + std::to_string(geteuid()));
    // EEXIST is the normal case after the first launch. Since mkdir then says nothing about who
    // made the folder or with what mode, the check below decides.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    return isPrivateFolder(folder) ? std::optional(folder) : std::nullopt;
}

// Writes a count, then a byte length and the raw bytes for each path, with no text conversion. The
// integers are big-endian, QDataStream's default: the list holding only "/a" becomes 00000001
// 00000002 2F61.
void encodePaths(QDataStream& out, const std::vector<std::filesystem::path>& paths) {
    out << static_cast<quint32>(paths.size());
    for (const auto& path : paths) {
        const std::string& text = path.native();
        out << static_cast<quint32>(text.size());
        out.writeRawData(text.data(), static_cast<int>(text.size()));
    }
}

// The documents, then the photo library folder as a list of none or one.
QByteArray encodeRequest(const InstanceChannel::Request& request) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << magic;
    encodePaths(out, request.documents);
    encodePaths(out, request.photoLibrary ? std::vector{*request.photoLibrary} : std::vector<std::filesystem::path>());
    return bytes;
}

// A list of at most `maximum` absolute paths; none while it is incomplete; throws for a malformed one.
struct MalformedRequest {};
std::optional<std::vector<std::filesystem::path>> decodePaths(QDataStream& in, quint32 maximum) {
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    // The count and each length are checked before they are used, so a forged number cannot drive
    // the loop or the allocation below.
    if (count > maximum)
        throw MalformedRequest{};
    std::vector<std::filesystem::path> paths;
    for (quint32 index = 0; index < count; ++index) {
        quint32 size = 0;
        in >> size;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        if (size == 0 || size > maximumPathBytes)
            throw MalformedRequest{};
        std::string text(size, '\0');
        // A short read means the rest of the path has not arrived yet, which is not an error.
        if (in.readRawData(text.data(), static_cast<int>(size)) != static_cast<int>(size))
            return std::nullopt;
        if (text.front() != '/' || text.find('\0') != std::string::npos)
            throw MalformedRequest{};
        paths.emplace_back(std::move(text));
    }
    return paths;
}

// A whole request; none while it is incomplete; throws for a malformed one.
std::optional<InstanceChannel::Request> decodeRequest(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint32 head = 0;
    in >> head;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    if (head != magic)
        throw MalformedRequest{};
    auto documents = decodePaths(in, maximumDocuments);
    if (!documents)
        return std::nullopt;
    auto library = decodePaths(in, 1);
    if (!library)
        return std::nullopt;
    // A connection carries one request, so bytes after the library list make it malformed.
    if (!in.atEnd())
        throw MalformedRequest{};
    InstanceChannel::Request request{std::move(*documents), std::nullopt};
    if (!library->empty())
        request.photoLibrary = library->front();
    return request;
}

// Asks the kernel for the credentials of the process at the other end, so nothing the peer sends
// can influence the result.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == geteuid();
}

} // namespace

std::optional<std::filesystem::path> InstanceChannel::socketPath(const std::string& identifier) {
    const auto folder = privateRuntimeFolder(identifier);
    if (!folder)
        return std::nullopt;
    return *folder / (identifier + ".instance");
}

InstanceChannel::InstanceChannel(std::optional<std::filesystem::path> socketPath, QObject* parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath)) {}

InstanceChannel::~InstanceChannel() = default;

InstanceChannel::Role InstanceChannel::start(const Request& request, Handler handler) {
    if (!socketPath_)
        return Role::alone;
    // Stored before listening begins, because accept() reads it for each request.
    handler_ = std::move(handler);
    try {
        // Two launches at once: the second waits until the first listens, then hands over to it.
        const platform::FileLock lock(socketPath_->string() + ".lock");
        bool answered = false;
        // False means no connection was made, and only then may this launch take over the socket.
        // A connected but silent instance still owns it, hence unanswered instead of listening.
        if (handOver(request, answered))
            return answered ? Role::handedOver : Role::unanswered;
        return listen() ? Role::listening : Role::alone;
    } catch (const std::system_error&) {
        return Role::alone;
    }
}

// Returns whether a connection was made; `answered` is set only in that case. The waits block the
// caller, up to 2 seconds to connect and then answerTimeoutMilliseconds for the answer.
bool InstanceChannel::handOver(const Request& request, bool& answered) const {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(socketPath_->string()));
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(encodeRequest(request));
    socket.flush();
    answered = socket.waitForReadyRead(answerTimeoutMilliseconds) && socket.read(1) == QByteArray(1, answer);
    socket.disconnectFromServer();
    return true;
}

bool InstanceChannel::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = QString::fromStdString(socketPath_->string());
    // Nobody answered on the socket (the lock is held): it is left from an instance that ended without removing it.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        // Back to null, so that server_ is set only while this instance listens.
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] { accept(); });
    return true;
}

void InstanceChannel::accept() {
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        // A request that does not complete in time is dropped.
        QTimer::singleShot(answerTimeoutMilliseconds, socket, [socket] { socket->abort(); });
        // The bytes may come in several pieces. The buffer is shared with the lambda, lives as
        // long as the connection, and is decoded from its start again after each piece.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            try {
                if (buffer->size() > maximumRequestBytes)
                    throw MalformedRequest{};
                const auto request = decodeRequest(*buffer);
                if (!request)
                    return;
                // The answer goes out before the handler runs, so the later launch need not wait
                // for the handler's work.
                socket->write(QByteArray(1, answer));
                socket->flush();
                socket->disconnectFromServer();
                if (handler_)
                    handler_(*request);
            } catch (const MalformedRequest&) {
                // Closing without the answer byte makes the sender's handOver() report no answer.
                socket->abort();
            }
        });
    }
}
