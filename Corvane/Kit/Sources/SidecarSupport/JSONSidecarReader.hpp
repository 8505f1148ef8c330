#pragma once

#include "Corvane/Kit/Sources/SidecarSupport/SidecarError.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarReader.hpp"

#include <string>
#include <vector>

/// Reads JSON sidecars: one object of streams, each an object of tag keys and typed values.
class JSONSidecarReader : public SidecarReader {
public:
    enum class ReadErrorCase { stringDecodingFailed, dataDecodingFailed };
    struct ReadErrorMessages {
        static std::string rawValue(ReadErrorCase errorCase);
        static std::vector<ReadErrorCase> allCases();
    };
    /// The errors of the reader; each message is also the case's raw value.
    using ReadError = SidecarError<ReadErrorCase, ReadErrorMessages>;

    /// Throws dataDecodingFailed, its reason naming the place and kind of the fault, unless the bytes are JSON whose
    /// top level is an object of objects, or for a value holding a NUL character (which no tag keeps). A group or
    /// tag given twice (the last taken) and a value that is an object, or a list's element that is, (left out) are
    /// remarked.
    SidecarReading readData(std::string_view data) const override;
    /// Throws stringDecodingFailed for text that is not UTF-8, then as readData().
    SidecarReading readString(const std::string& string) const override;
};
