#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The coarse kind of a supported file format.
enum class MediaKind { audio, image, movie, sidecar, other };

/// The case's name ("audio" ... "other").
std::string_view rawValue(MediaKind kind);
/// The case whose name equals the text exactly (case-sensitive).
std::optional<MediaKind> MediaKindFromRaw(std::string_view text);
/// The five cases in declaration order.
const std::array<MediaKind, 5>& MediaKindAllCases();
/// The user-visible name: the text of "MediaKind" and the capitalised case name ("MediaKindAudio") in Corvane's
/// default localisation table.
std::string localizedName(MediaKind kind);
