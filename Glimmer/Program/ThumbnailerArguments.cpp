/*
 * Matches the argument count and the first word together to choose a form, so options can be
 * neither reordered nor combined. The size goes through a strict number check, and both paths must
 * be non-empty whichever form was matched.
 */
#include "Glimmer/Program/ThumbnailerArguments.hpp"

#include <charconv>

namespace {

/// A positive decimal number of pixels, digits only.
std::optional<int> pixelCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The parser stops at the first character that is no digit, so "128px" yields 128 with `stop`
    // at the "p" and is refused by `stop != end`. A number too large for an int sets `error`, and
    // "0" falls to the last test.
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ThumbnailerArguments> ThumbnailerArguments::parse(const std::vector<std::string>& arguments) {
    ThumbnailerArguments parsed;
    if (arguments.size() == 4 && arguments[0] == "-s") {
        const auto size = pixelCount(arguments[1]);
        if (!size)
            return std::nullopt;
        parsed.size = *size;
        parsed.input = arguments[2];
        parsed.output = arguments[3];
    } else if (arguments.size() == 3 && arguments[0] == "--preview") {
        parsed.mode = Mode::preview;
        parsed.input = arguments[1];
        parsed.output = arguments[2];
    } else {
        return std::nullopt;
    }
    if (parsed.input.empty() || parsed.output.empty())
        return std::nullopt;
    return parsed;
}

const char* ThumbnailerArguments::usage() {
    return "usage: lumora-thumbnailer -s SIZE INPUT OUTPUT\n"
           "       lumora-thumbnailer --preview INPUT OUTPUT\n"
           "Writes a PNG thumbnail of INPUT (fitted within SIZE x SIZE pixels) or its preview to OUTPUT.\n";
}
