#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>

/// Reading and writing the JSON documents and stored values of the framework's stores: parsing with a nesting limit
/// (a crafted deep file fails instead of exhausting the stack of the decoders), pretty-printed writing that keeps
/// the order of the members, and whole-file reads and atomic writes.
struct DocumentJSON {
    /// The deepest nesting of arrays and objects a document may have.
    static constexpr int maximumDepth = 512;

    /// Parses the text; text that is not JSON, or nests deeper than `maximumDepth`, throws
    /// platform::DecodingError (dataCorrupted).
    static nlohmann::json parse(const std::string& text);
    /// The member `key` of an object when it is a string; none for anything else (a lenient description).
    static std::optional<std::string> optionalString(const nlohmann::json& document, const std::string& key);
    /// The whole file; throws std::filesystem::filesystem_error when it cannot be read.
    static std::string readFile(const std::filesystem::path& url);
    /// Pretty-printed with two blanks, members in their order; invalid UTF-8 is replaced.
    static std::string dump(const nlohmann::ordered_json& document);
    /// Replaces the file with the bytes atomically, keeping an old file's permissions; throws std::system_error,
    /// leaving an existing file as it was.
    static void writeFile(const std::filesystem::path& url, const std::string& bytes);
};
