#pragma once

#include "Corvane/Kit/Sources/SidecarSupport/SidecarError.hpp"
#include "Corvane/Kit/Sources/SidecarSupport/SidecarWriter.hpp"

#include <string>
#include <vector>

/// Writes JSON sidecars: one pretty-printed object of streams, each an object of tag keys and the values as the
/// tags' converters give them in JSON (numbers, booleans, texts, arrays for lists and multi-value numbers).
class JSONSidecarWriter : public SidecarWriter {
public:
    enum class WriteErrorCase { dataEncodingFailed, dataValidationFailed };
    struct WriteErrorMessages {
        static std::string rawValue(WriteErrorCase errorCase);
        static std::vector<WriteErrorCase> allCases();
    };
    /// The errors of the writer; each message is also the case's raw value.
    using WriteError = SidecarError<WriteErrorCase, WriteErrorMessages>;

    /// Throws dataValidationFailed for a number that is not finite, dataEncodingFailed for a text that is not UTF-8.
    std::string data(const TagStorage& storage) const override;
};
