#pragma once

#include "Platform/MappedBytes.hpp"
#include "Platform/PictureRequest.hpp"

#include <optional>
#include <string_view>

/// The bytes a request is about: those it carries, or those of its file, taken as platform::InputFile takes it and
/// mapped rather than copied.
class RequestInput {
public:
    /// The input of the request, which must outlive it; none when its file cannot be taken.
    static std::optional<RequestInput> of(const platform::PictureRequest& request);

    std::string_view bytes() const { return mapped_ ? mapped_->view() : carried_; }

private:
    std::string_view carried_;
    std::optional<platform::MappedBytes> mapped_;
};
