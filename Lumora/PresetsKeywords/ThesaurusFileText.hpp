#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// The text of a keyword thesaurus file as UTF-8, whatever the file's encoding can be told to be: UTF-8 (a byte-order
/// mark dropped), or UTF-16 or UTF-32 with a byte-order mark. Bytes of any other kind, and files over 16 MiB, are
/// refused, and so is text holding NUL. Safe on any thread.
struct ThesaurusFileText {
    ThesaurusFileText() = delete;

    /// Why a file gave no text; its message is the English description shown to the user.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr std::size_t maximumSize = 16 * 1024 * 1024;

    /// The bytes decoded; throws Error for bytes of no encoding told.
    static std::string decode(std::string_view bytes);
    /// The file's bytes decoded; throws Error, naming the file, when it is no regular file, cannot be read, is too
    /// large or its bytes are of no encoding told.
    static std::string read(const std::filesystem::path& url);
};
