#pragma once

#include "Corvane/Kit/Sources/TagTable/GenericTableContent.hpp"

#include "Platform/Notification.hpp"

#include <concepts>
#include <memory>
#include <optional>
#include <string>

/// A table model: it keeps the last request handed to it and a snapshot built from a request, rebuilds the
/// snapshot in the background and announces each rebuild with a will-reload and a did-reload notification on the
/// main thread, both carrying the kind of the reload.
template <class T>
concept GenericTable = GenericTableContent<typename T::TableContent> && std::copyable<typename T::TableReloadType> &&
    requires(T& table, const T& constTable, const typename T::TableContent::TableRequest& request,
             const platform::Notification& note) {
    { constTable.content() } -> std::same_as<std::shared_ptr<const typename T::TableContent>>;
    { constTable.latestRequest() } -> std::same_as<typename T::TableContent::TableRequest>;
    table.reload(request);
    { T::willReloadNotification() } -> std::convertible_to<const std::string&>;
    { T::didReloadNotification() } -> std::convertible_to<const std::string&>;
    { T::reloadTypeKey() } -> std::convertible_to<const std::string&>;
    { T::reloadType(note) } -> std::same_as<std::optional<typename T::TableReloadType>>;
};
