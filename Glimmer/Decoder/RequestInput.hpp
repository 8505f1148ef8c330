#pragma once

#include "Platform/PictureRequest.hpp"

#include <optional>
#include <string>

/// The bytes a request is about: those it carries, or those of its file, taken as platform::InputFile takes it.
class RequestInput {
public:
    RequestInput() = delete;

    /// The bytes; none when the file cannot be taken.
    static std::optional<std::string> bytes(const platform::PictureRequest& request);
};
