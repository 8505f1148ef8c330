#pragma once

#include "Corvane/Kit/Sources/Helpers/RawDescriptionError.hpp"
#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// Reads thesaurus text: one keyword, "[header]" or "{synonym}" per line, its depth given by leading tabs, one a
/// level, or by leading spaces, as many a level as the first indented line has; a line hangs below the last node made
/// one level up (a synonym belongs to it). A line without such a node cannot be placed, and fails the text as a line
/// that does not match; so does a line indented by tabs and spaces, or unlike the lines before it, and one holding a
/// tab after its indentation. Lines end at LF; one CR before it is dropped too.
struct ThesaurusReader {
    /// A line that fails the whole text, with its number (from 1) and why, in English ("Line 2 cannot be placed: …").
    class ReadingError : public RawDescriptionError {
    public:
        static ReadingError rootItemIsMissing() { return ReadingError("Root item is missing", 0); }
        static ReadingError lineDoesNotMatchPattern(std::size_t line);
        /// A line deeper than `maximumDepth` levels, of tabs, or of `spaces` spaces each.
        static ReadingError lineIndentationIsInvalid(std::size_t line, std::size_t spaces = 0);
        /// A keyword or header below the top level with no node made one level up before it; its depth in levels,
        /// of tabs, or of `spaces` spaces each.
        static ReadingError lineHasNoParent(std::size_t line, const std::string& name, std::size_t depth,
                                            std::size_t spaces = 0);
        /// A synonym at the top level, or with no node made one level up before it.
        static ReadingError synonymHasNoKeyword(std::size_t line, const std::string& name, std::size_t depth,
                                                std::size_t spaces = 0);
        /// A line indented by tabs and spaces together.
        static ReadingError lineMixesTabsAndSpaces(std::size_t line);
        /// A line indented by spaces in a text whose line `earlier` is indented by tabs, or the other way round.
        static ReadingError lineIsIndentedUnlikeEarlier(std::size_t line, bool bySpaces, std::size_t earlier);
        /// A line of `count` spaces that are no whole number of levels of `spaces`, the indentation of line
        /// `earlier`, the first indented one.
        static ReadingError lineIndentationIsNoWholeLevel(std::size_t line, std::size_t count, std::size_t spaces,
                                                          std::size_t earlier);
        /// A line holding a tab after its indentation, which no name keeps.
        static ReadingError lineHoldsTab(std::size_t line);

        /// The number of the line at fault, from 1.
        std::size_t line() const { return line_; }

    private:
        ReadingError(const std::string& message, std::size_t line)
            : RawDescriptionError(message)
            , line_(line) {}

        std::size_t line_;
    };

    /// The pattern every line that is not blank must match, once its indentation by spaces is read as tabs.
    static const std::string& linePattern();
    /// The deepest indentation read; deeper lines fail with lineIndentationIsInvalid().
    static constexpr std::size_t maximumDepth = 200;

    /// The top-level nodes in text order. Throws a ReadingError for the first line at fault (a line that does not
    /// match goes to the debugging log); nothing is returned then.
    std::vector<KeywordItem::Pointer> read(const std::string& string) const;
    /// Reads the file as text (a UTF-8 byte-order mark is dropped), then as `read`. Throws
    /// std::filesystem::filesystem_error when it cannot be read.
    std::vector<KeywordItem::Pointer> read(const std::filesystem::path& url) const;

    /// The names in the trees that end in "{…}" after other text, as some programs write synonyms on the keyword's
    /// own line ("Cat {Feline}"): this format keeps them in the name. In tree order, nodes deeper than maximumDepth
    /// left out.
    static std::vector<std::string> namesWithInlineSynonyms(const std::vector<KeywordItem::Pointer>& items);
};
