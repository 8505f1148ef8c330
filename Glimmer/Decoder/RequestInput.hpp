#pragma once

#include "Platform/PictureRequest.hpp"

#include <optional>
#include <string>

/// The bytes a request is about: those it carries, or those of its file, taken within bounds (a regular file of at
/// most PictureRequest::maxBytes; a folder, a FIFO or a device is refused without waiting on it).
class RequestInput {
public:
    RequestInput() = delete;

    /// The bytes; none when the file cannot be taken.
    static std::optional<std::string> bytes(const platform::PictureRequest& request);
};
