#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The capture dates a geotag job places files by instead of those saved in them: the dates the window holds edited
/// and not saved yet (shifted, set), given to the tool as user parameters that the configuration's GeotagCaptureTime
/// reads before the file's own tags.
class GeotagCaptureTimes {
public:
    /// A file's unsaved capture date: the tag with its groups as the tool names it ("EXIF:ExifIFD:DateTimeOriginal"),
    /// its text as the file would hold it and the OffsetTimeOriginal beside it. No tag: the date is removed.
    struct Date {
        std::string tag;
        std::string text;
        std::optional<std::string> offset;

        bool operator==(const Date&) const = default;
    };
    using Dates = std::map<std::filesystem::path, Date>;

    GeotagCaptureTimes() = delete;

    /// The unsaved capture date of a file, where its EXIF or XMP DateTimeOriginal or its EXIF OffsetTimeOriginal is
    /// edited: its current EXIF DateTimeOriginal with the current offset, else its current XMP one, else a date
    /// removed. None where neither is edited (the tool reads the file's own), and for a folder.
    static std::optional<Date> unsaved(const TagStorage& storage);
    /// Those of the editors' files, by path.
    static Dates unsaved(const std::vector<std::shared_ptr<TagEditor>>& editors);
    /// The tool's arguments that give the dates, named after each path's bytes in hexadecimal
    /// ("-userParam", "LumoraCaptureTime2f612e6a7067=EXIF:ExifIFD:DateTimeOriginal 2026:03:01 11:00:00").
    static std::vector<std::string> arguments(const Dates& dates);
};
