#pragma once

#include <string>

/// The application's last announcement, so that the windows below the shell can keep their state: the shell posts it
/// on the default centre just before the program quits, once every quit question is answered.
struct ApplicationTermination {
    ApplicationTermination() = delete;

    static const std::string& willTerminateNotification();
};
