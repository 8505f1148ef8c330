#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// Writes keyword trees as thesaurus text: every level sorted by name (code points of the composed text, stable),
/// headers in brackets, synonyms sorted in braces one tab deeper, every line ending with LF. Persons are not kept.
struct ThesaurusWriter {
    class WritingError : public RawDescriptionError {
    public:
        static WritingError dataAreEmpty() { return WritingError("Data are empty"); }

    private:
        using RawDescriptionError::RawDescriptionError;
    };

    /// The text of the nodes and their subtrees, starting `indent` tabs deep.
    std::string string(const std::vector<KeywordItem::Pointer>& items, std::size_t indent = 0) const;
    /// The text as UTF-8; throws dataAreEmpty() when a name is not valid UTF-8.
    std::string data(const std::vector<KeywordItem::Pointer>& items) const;
    /// Writes data() atomically; throws dataAreEmpty() or std::system_error, leaving an existing file as it was.
    void write(const std::vector<KeywordItem::Pointer>& items, const std::filesystem::path& url) const;
};
