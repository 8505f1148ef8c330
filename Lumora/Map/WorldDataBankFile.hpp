#pragma once

#include "Platform/LocationCoordinate2D.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A World Data Bank II file of the base map (".PNT", little-endian triples of 16-bit numbers: a code, the
/// latitude and the longitude in arc-minutes; a code of 1000 or more starts a line, 1 to 5 continue it). Bad bytes
/// end the file: the lines before them are kept and `error` says what was wrong.
struct WorldDataBankFile {
    std::vector<std::vector<platform::LocationCoordinate2D>> lines;
    std::optional<std::string> error;

    std::size_t pointCount() const;

    static WorldDataBankFile decode(std::string_view bytes);
    static WorldDataBankFile read(const std::filesystem::path& path);
};
