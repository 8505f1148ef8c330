#pragma once

#include "Corvane/Kit/Sources/SidecarSupport/SidecarError.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarWriter.hpp"

#include <string>
#include <vector>

/// Writes CSV sidecars: UTF-8 rows of a tag name ("EXIF:Artist") and its value as the tag's converter gives it,
/// fields separated by commas, each row ended by a line feed (the last one too, so that an empty last value reads
/// back), without header; rows in tag-name order.
class CSVSidecarWriter : public SidecarWriter {
public:
    enum class WriteErrorCase { dataEncodingFailed };
    struct WriteErrorMessages {
        static std::string rawValue(WriteErrorCase errorCase);
        static std::vector<WriteErrorCase> allCases();
    };
    /// The errors of the writer; each message is also the case's raw value.
    using WriteError = SidecarError<WriteErrorCase, WriteErrorMessages>;

    /// Throws CSVWriteError when the CSV writer fails.
    std::string data(const TagStorage& storage) const override;
};
