#include "Lumora/Kestrel/Views/UserNotificationCenter.hpp"

#include "Platform/BundleInfo.hpp"

#include <QDBusMessage>
#include <QVariantMap>

UserNotificationCenter& UserNotificationCenter::current() {
    static UserNotificationCenter center = [] {
        const auto info = platform::BundleInfo::main();
        const auto name = info.find("CFBundleName");
        const auto executable = info.find("CFBundleExecutable");
        return UserNotificationCenter(QDBusConnection::sessionBus(),
                                      name == info.end() ? std::string("Lumora") : name->second,
                                      executable == info.end() ? std::string("lumora") : executable->second);
    }();
    return center;
}

UserNotificationCenter::UserNotificationCenter(QDBusConnection connection, std::string applicationName,
                                               std::string desktopEntry)
    : connection_(std::move(connection))
    , applicationName_(std::move(applicationName))
    , desktopEntry_(std::move(desktopEntry)) {}

bool UserNotificationCenter::add(const UserNotificationRequest& request) const {
    if (!connection_.isConnected())
        return false;
    std::string body = request.content.subtitle;
    if (!request.content.body.empty())
        body += (body.empty() ? "" : "\n") + request.content.body;
    auto message = QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                  "org.freedesktop.Notifications", "Notify");
    QVariantMap hints;
    hints.insert("desktop-entry", QString::fromStdString(desktopEntry_));
    message << QString::fromStdString(applicationName_) << 0u << QString()
            << QString::fromStdString(request.content.title) << QString::fromStdString(body) << QStringList() << hints
            << -1;
    // Asynchronous: the answer (the notification's number, or an error) is not waited for.
    return connection_.send(message);
}
