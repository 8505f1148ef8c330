#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// Thrown when the bytes of a CSV file are not valid in the encoding they are read in.
class CSVTextDecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text of a CSV file read in an ICU encoding ("UTF-8", "UTF-16LE", ...), as UTF-8 without a leading byte-order
/// mark. Throws std::filesystem::filesystem_error when the file cannot be read, CSVTextDecodingError when the bytes
/// are not valid in the encoding.
std::string csvFileText(const std::filesystem::path& url, const std::string& encoding);
