#pragma once

#include <QDBusConnection>

#include <string>

/// What a user notification says: a title and a line under it, with an optional longer body.
struct UserNotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
};

/// One notification to deliver at once, under an identifier of its own.
struct UserNotificationRequest {
    std::string identifier;
    UserNotificationContent content;
};

/// Posts user notifications to the desktop's notification service (org.freedesktop.Notifications on the session
/// bus). A request is sent without waiting for an answer; one the desktop refuses, or a desktop without the service,
/// is not reported.
class UserNotificationCenter {
public:
    /// The centre on the session bus.
    static UserNotificationCenter& current();
    /// `applicationName` and `desktopEntry` name the sender to the desktop.
    UserNotificationCenter(QDBusConnection connection, std::string applicationName, std::string desktopEntry);

    /// Sends the request (title as the summary; subtitle, then body, as the body); false when it could not be sent.
    bool add(const UserNotificationRequest& request) const;

private:
    QDBusConnection connection_;
    std::string applicationName_;
    std::string desktopEntry_;
};
