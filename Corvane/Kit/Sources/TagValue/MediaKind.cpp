/*
 * Maps media kinds to their fixed names, back from a name, and to a localised text whose key is
 * built from that name.
 */
#include "Corvane/Kit/Sources/TagValue/MediaKind.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

std::string_view rawValue(MediaKind kind) {
    switch (kind) {
    case MediaKind::audio:
        return "audio";
    case MediaKind::image:
        return "image";
    case MediaKind::movie:
        return "movie";
    case MediaKind::sidecar:
        return "sidecar";
    case MediaKind::other:
        return "other";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "other";
}

std::optional<MediaKind> MediaKindFromRaw(std::string_view text) {
    for (MediaKind kind : MediaKindAllCases())
        if (rawValue(kind) == text)
            return kind;
    return std::nullopt;
}

const std::array<MediaKind, 5>& MediaKindAllCases() {
    static constexpr std::array<MediaKind, 5> cases{MediaKind::audio, MediaKind::image, MediaKind::movie,
                                                    MediaKind::sidecar, MediaKind::other};
    return cases;
}

std::string localizedName(MediaKind kind) {
    std::string name(rawValue(kind));
    // Works only for names that start with a lowercase ASCII letter: "audio" becomes "Audio".
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return TL("MediaKind" + name);
}
