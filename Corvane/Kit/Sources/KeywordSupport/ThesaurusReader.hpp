#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// Reads thesaurus text: one keyword, "[header]" or "{synonym}" per line, its depth given by leading tabs; a line
/// hangs below the last node made one level up (a synonym belongs to it), lines without such a node are dropped.
/// Lines end at LF; one CR before it is dropped too.
struct ThesaurusReader {
    class ReadingError : public RawDescriptionError {
    public:
        static ReadingError rootItemIsMissing() { return ReadingError("Root item is missing"); }
        static ReadingError lineDoesNotMatchPattern() { return ReadingError("Line does not match pattern"); }
        static ReadingError lineIndentationIsInvalid() { return ReadingError("Line indentation is invalid"); }

    private:
        using RawDescriptionError::RawDescriptionError;
    };

    /// The pattern every line that is not blank must match.
    static const std::string& linePattern();
    /// The deepest indentation read; deeper lines fail with lineIndentationIsInvalid().
    static constexpr std::size_t maximumDepth = 200;

    /// The top-level nodes in text order. Throws lineDoesNotMatchPattern() (the line goes to the debugging log)
    /// or lineIndentationIsInvalid(); nothing is returned then.
    std::vector<KeywordItem::Pointer> read(const std::string& string) const;
    /// Reads the file as text (a UTF-8 byte-order mark is dropped), then as `read`. Throws
    /// std::filesystem::filesystem_error when it cannot be read.
    std::vector<KeywordItem::Pointer> read(const std::filesystem::path& url) const;

    /// The names in the trees that end in "{…}" after other text, as some programs write synonyms on the keyword's
    /// own line ("Cat {Feline}"): this format keeps them in the name. In tree order, nodes deeper than maximumDepth
    /// left out.
    static std::vector<std::string> namesWithInlineSynonyms(const std::vector<KeywordItem::Pointer>& items);
};
