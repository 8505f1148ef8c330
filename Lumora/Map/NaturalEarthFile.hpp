#pragma once

#include "Lumora/Map/GeoShape.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A Natural Earth file of the base map (".pn2", big-endian): a header (version 2, a record count that may exceed
/// the records, a colour flag) and records of shapes whose nodes carry detail points as small offsets. Bad bytes
/// end the file: the records before them are kept and `error` says what was wrong.
struct NaturalEarthFile {
    struct Record {
        std::uint8_t type = 0;
        std::uint32_t id = 0;
        std::optional<std::uint8_t> colour;
        std::vector<GeoShape> shapes;
    };

    std::uint32_t declaredCount = 0;
    bool coloured = false;
    std::vector<Record> records;
    std::optional<std::string> error;

    /// Every node and detail point of every record.
    std::size_t pointCount() const;

    static NaturalEarthFile decode(std::string_view bytes);
    /// A file that cannot be read has only an error.
    static NaturalEarthFile read(const std::filesystem::path& path);
};
