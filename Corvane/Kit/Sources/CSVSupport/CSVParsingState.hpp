#pragma once

#include "Corvane/Kit/Sources/CSVSupport/CSVDelimiter.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The character-by-character CSV parser: a small state machine that reports appended characters, finished fields
/// and finished rows to its owner, plus the entry points that parse a whole text into rows.
class CSVParsingState {
public:
    enum class State { startOfField, plainField, plainFieldAfterQuote, quotedField, quotedFieldAfterQuote };

    using Row = std::vector<std::string>;
    using NamedRow = std::map<std::string, std::string>;

    /// The most fields a table may hold once its rows are padded to one width, and the longest field in bytes: a
    /// small text of one wide row and many short ones would otherwise take gigabytes.
    static constexpr std::size_t maximumCellCount = 4'000'000;
    static constexpr std::size_t maximumFieldSize = 16 * 1024 * 1024;

    /// Throws CSVParseError (generic) for a table of `rowCount` rows of `width` fields past `maximumCellCount`.
    static void checkTableSize(std::size_t rowCount, std::size_t width);

    CSVParsingState(std::string delimiter, std::function<void()> rowFinished,
                    std::function<void(std::string_view)> characterAppended, std::function<void()> fieldFinished);

    /// Feeds one character; throws CSVParseError (quotation) where a quote is misplaced. Blanks that begin a field
    /// are part of it, unless a quote follows them.
    void change(std::string_view character);
    /// Hands over the blanks of a field that the text ends in before anything else came.
    void finish();

    State state() const { return state_; }

    /// Parses the whole text and calls `rowCallback` for each row from index `startAt` on, at most `rowLimit` rows
    /// (none or negative: no limit). Throws CSVParseError, also for a quoted field that the text never closes and
    /// for a field longer than `maximumFieldSize`.
    static void enumArray(std::string_view text, const CSVDelimiter& delimiter, std::int64_t startAt,
                          std::optional<std::int64_t> rowLimit, const std::function<void(Row)>& rowCallback);

    /// The rows enumArray() delivers.
    static std::vector<Row> array(std::string_view text, const CSVDelimiter& delimiter, std::int64_t startAt = 0,
                                  std::optional<std::int64_t> rowLimit = std::nullopt);

    /// Parses `content` from row 1 on and calls `block` with each row keyed by the header's names (a missing field
    /// is the empty text; a repeated name takes its later field).
    static void enumDict(const Row& header, std::string_view content, const CSVDelimiter& delimiter,
                         std::optional<std::int64_t> rowLimit, const std::function<void(NamedRow)>& block);

private:
    /// Finishes the field at a delimiter or the row at a line break and answers whether it did.
    bool endField(bool isDelimiter, bool isLineBreak);

    void appendBlanks();

    State state_ = State::startOfField;
    std::string blanks_;
    std::string delimiter_;
    std::function<void()> rowFinished_;
    std::function<void(std::string_view)> characterAppended_;
    std::function<void()> fieldFinished_;
};
