#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Why a document could not be decoded into a value: the kind, the path of member names (array positions as their
/// decimal text) to the failing place, and a description.
class DecodingError : public std::runtime_error {
public:
    enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

    DecodingError(Kind kind, std::vector<std::string> codingPath, std::string debugDescription);

    Kind kind() const { return kind_; }
    const std::vector<std::string>& codingPath() const { return codingPath_; }
    const std::string& debugDescription() const { return debugDescription_; }

    /// The path as the messages show it: "a.b.0", or "the top level".
    static std::string pathText(const std::vector<std::string>& codingPath);

private:
    Kind kind_;
    std::vector<std::string> codingPath_;
    std::string debugDescription_;
};

} // namespace platform
