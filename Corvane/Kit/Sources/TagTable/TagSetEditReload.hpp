#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"

#include "Platform/Notification.hpp"

#include <optional>

/// The request with which a table of a domain's tag set reloads after the shared tag-set manager's did-edit
/// notification: its latest request with an empty selection, when the edit is of that request's domain; none for
/// another domain or a notification without a domain.
template <class Request>
std::optional<Request> requestAfterTagSetEdit(const platform::Notification& note, const Request& latest) {
    const auto domain = TagSetManager::domain(note);
    if (!domain || *domain != latest.domain)
        return std::nullopt;
    auto request = latest;
    request.selection.clear();
    return request;
}
