#pragma once

/// The application-group suite the user-defaults tests read and write.
inline constexpr const char* groupSuite = "QH7W2RX9LN.group.com.orvelle.lumora";
