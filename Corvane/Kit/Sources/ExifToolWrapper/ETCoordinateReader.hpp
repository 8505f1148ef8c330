#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorageSource.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

/// Reads the GPS position of files with one ExifTool job: one entry per source, in order, none for a file without
/// a position or that the tool could not read.
struct ETCoordinateReader {
    class ReadError : public std::runtime_error {
    public:
        static ReadError noFileProvided() { return ReadError("No file provided"); }
        static ReadError invalidData() { return ReadError("Invalid Data"); }
        static ReadError emptyOutput() { return ReadError("Empty output"); }
        static ReadError notParsableOutput() { return ReadError("Not parsable output"); }

    private:
        using std::runtime_error::runtime_error;
    };

    bool ignoreMinorErrors = false;
    std::vector<TagStorageSource> storageSources;

    /// Throws `noFileProvided` without sources, the tool's errors (other than those about single files) as an
    /// ETError, `invalidData` for output that is no text and `emptyOutput` for none.
    std::vector<std::optional<Coordinate>> read() const;

    /// The coordinate of one printed line: exactly two signed decimal numbers, latitude first.
    static std::optional<Coordinate> coordinate(std::string_view line);
};
