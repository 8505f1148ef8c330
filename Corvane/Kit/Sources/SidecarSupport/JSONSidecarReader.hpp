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

    /// Throws dataDecodingFailed unless the bytes are JSON whose top level is an object of objects.
    SidecarReading readData(std::string_view data) const override;
    /// Throws stringDecodingFailed for text that is not UTF-8, then as readData().
    SidecarReading readString(const std::string& string) const override;
};
