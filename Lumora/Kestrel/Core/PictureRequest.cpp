/*
 * Turns a picture request into four text arguments and back. Their order is fixed: kind, size,
 * allocation in megabytes, file. `arguments` and `parse` share `kindNames`, so a change of order
 * or name must suit both.
 */
#include "Lumora/Kestrel/Core/PictureRequest.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace {

// A kind without an entry would be written as an empty name, which `parse` refuses.
constexpr std::array<std::pair<PictureRequest::Kind, const char*>, 5> kindNames{{
    {PictureRequest::Kind::reader, "reader"},
    {PictureRequest::Kind::upright, "upright"},
    {PictureRequest::Kind::covering, "covering"},
    {PictureRequest::Kind::raw, "raw"},
    {PictureRequest::Kind::preview, "preview"},
}};

/// A decimal number of at least zero, digits only.
std::optional<int> count(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The minus test is needed for "-0", which parses to 0; the `stop` test refuses "12px", and a
    // number too large for an int sets `error`.
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::vector<std::string> PictureRequest::arguments() const {
    std::string name;
    for (const auto& [known, text] : kindNames)
        if (known == kind)
            name = text;
    return {name, std::to_string(size), std::to_string(allocationMegabytes), file.string()};
}

std::optional<PictureRequest> PictureRequest::parse(const std::vector<std::string>& arguments) {
    if (arguments.size() != 4 || arguments[3].empty())
        return std::nullopt;
    PictureRequest request;
    bool named = false;
    for (const auto& [known, text] : kindNames)
        if (arguments[0] == text) {
            request.kind = known;
            named = true;
        }
    const auto size = count(arguments[1]);
    const auto allocation = count(arguments[2]);
    // One bad argument refuses the whole request, so no partly filled one is returned; zero is
    // accepted for both numbers.
    if (!named || !size || !allocation)
        return std::nullopt;
    request.size = *size;
    request.allocationMegabytes = *allocation;
    request.file = arguments[3];
    return request;
}
