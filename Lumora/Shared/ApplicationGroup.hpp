#pragma once

#include "Platform/UserDefaults.hpp"

#include <memory>
#include <string>

/// The suite shared with the Photos editing extension: "QH7W2RX9LN.group.com.orvelle.lumora".
const std::string& applicationGroupSuiteName();

/// The user defaults of the application group, or the standard ones when that suite cannot be made.
std::shared_ptr<platform::UserDefaults> applicationGroupDefaults();
