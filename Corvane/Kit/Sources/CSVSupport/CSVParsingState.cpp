/*
 * Parses CSV text with a state machine that stores no rows itself. change() takes one character,
 * moves state_ and calls the three callbacks; enumArray() supplies callbacks that fill buffer and
 * fields, feeds the machine from CSVCharacters and adds line numbers to quote errors. array() and
 * enumDict() only reshape the rows it delivers. The text must be split with the same separator the
 * machine compares against, and finish() must be called when the text runs out, or blanks at its
 * end are lost.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVParsingState.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVCharacters.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVParseError.hpp"

#include <utility>

namespace {

[[noreturn]] void misplacedQuote(std::string_view character) {
    throw CSVParseError::quotation("Can't have non-quote here: " + std::string(character));
}

} // namespace

void CSVParsingState::checkTableSize(std::size_t rowCount, std::size_t width) {
    // Dividing avoids an overflow in rowCount times width, and the test for zero guards the
    // division. With width 3 the limit is 1,333,333 rows.
    if (width == 0 || rowCount <= maximumCellCount / width)
        return;
    throw CSVParseError::generic("The table has " + std::to_string(rowCount) + " rows of " + std::to_string(width) +
                                 " fields, more than the " + std::to_string(maximumCellCount) +
                                 " fields a table may hold");
}

CSVParsingState::CSVParsingState(std::string delimiter, std::function<void()> rowFinished,
                                 std::function<void(std::string_view)> characterAppended,
                                 std::function<void()> fieldFinished)
    : delimiter_(std::move(delimiter))
    , rowFinished_(std::move(rowFinished))
    , characterAppended_(std::move(characterAppended))
    , fieldFinished_(std::move(fieldFinished)) {}

bool CSVParsingState::endField(bool isDelimiter, bool isLineBreak) {
    if (isDelimiter)
        fieldFinished_();
    else if (isLineBreak)
        rowFinished_();
    else
        return false;
    state_ = State::startOfField;
    return true;
}

void CSVParsingState::change(std::string_view character) {
    const bool isQuote = character == "\"";
    const bool isDelimiter = character == delimiter_;
    const bool isLineBreak = CSVCharacters::isLineBreak(character);
    switch (state_) {
    case State::startOfField:
        if (isQuote) {
            // Blanks before an opening quote are dropped, so a space followed by "b" gives just b.
            blanks_.clear();
            state_ = State::quotedField;
        } else if (CSVCharacters::isWhitespace(character) && !isDelimiter && !isLineBreak) {
            // Held back until the next character shows whether a quote follows. A delimiter that
            // is itself white space, such as a tab, does not get here.
            blanks_ += character;
            // Past the longest field, the owner refuses them.
            if (blanks_.size() > maximumFieldSize)
                appendBlanks();
        } else {
            appendBlanks();
            if (!endField(isDelimiter, isLineBreak)) {
                characterAppended_(character);
                state_ = State::plainField;
            }
        }
        break;
    case State::plainField:
        if (isQuote)
            state_ = State::plainFieldAfterQuote;
        else if (!endField(isDelimiter, isLineBreak))
            characterAppended_(character);
        break;
    case State::plainFieldAfterQuote:
        // Inside a plain field a quote must be doubled: a""b gives a"b, while a"b throws at the b.
        if (!isQuote)
            misplacedQuote(character);
        characterAppended_("\"");
        state_ = State::plainField;
        break;
    case State::quotedField:
        if (isQuote)
            state_ = State::quotedFieldAfterQuote;
        else
            characterAppended_(character);
        break;
    case State::quotedFieldAfterQuote:
        // A second quote stands for one quote in the field. Anything else means the first one
        // closed it: then blanks are dropped until a delimiter or line break, and other characters
        // throw.
        if (isQuote) {
            characterAppended_("\"");
            state_ = State::quotedField;
        } else if (!endField(isDelimiter, isLineBreak) && !CSVCharacters::isWhitespace(character)) {
            misplacedQuote(character);
        }
        break;
    }
}

void CSVParsingState::finish() {
    appendBlanks();
}

void CSVParsingState::appendBlanks() {
    if (!blanks_.empty())
        characterAppended_(blanks_);
    blanks_.clear();
}

void CSVParsingState::enumArray(std::string_view text, const CSVDelimiter& delimiter, std::int64_t startAt,
                                std::optional<std::int64_t> rowLimit, const std::function<void(Row)>& rowCallback) {
    std::string buffer;
    Row fields;
    std::int64_t rowIndex = 0;
    std::optional<std::int64_t> maximum;
    std::int64_t sum = 0;
    // With startAt 1 and rowLimit 2 the maximum is 3, so rows 1 and 2 are delivered. A sum that
    // overflows leaves no limit.
    if (rowLimit && *rowLimit >= 0 && !__builtin_add_overflow(startAt, *rowLimit, &sum))
        maximum = sum;
    const auto reachedMaximum = [&] { return maximum && rowIndex >= *maximum; };

    const auto separator = delimiter.rawValue();
    CSVParsingState state(
        separator,
        [&] {
            if (rowIndex >= startAt) {
                fields.push_back(std::move(buffer));
                rowCallback(std::move(fields));
            }
            ++rowIndex;
            fields.clear();
            buffer.clear();
        },
        [&](std::string_view character) {
            // Skipped rows still run through the state machine, so that a line break inside their
            // quotes does not count as a row, but nothing of them is stored.
            if (rowIndex < startAt)
                return;
            if (buffer.size() + character.size() > maximumFieldSize)
                throw CSVParseError::generic("A field of row " + std::to_string(rowIndex + 1) + " is longer than " +
                                             std::to_string(maximumFieldSize) + " bytes");
            buffer.append(character);
        },
        [&] {
            if (rowIndex >= startAt) {
                fields.push_back(std::move(buffer));
                buffer.clear();
            }
        });

    CSVCharacters characters(text, {separator});
    // The line where the quoted field being read began, for the error of a quote never closed.
    std::int64_t line = 1;
    std::int64_t quoteLine = 1;
    while (const auto character = characters.next()) {
        // Checked before the character is parsed, so a misplaced quote after the last wanted row
        // raises no error.
        if (reachedMaximum())
            break;
        const bool wasQuoted = state.state() == State::quotedField;
        try {
            state.change(*character);
        } catch (const CSVParseError& error) {
            if (error.kind() != CSVParseError::Kind::quotation)
                throw;
            throw CSVParseError::quotation(std::string(error.what()) + " (line " + std::to_string(line) + ")");
        }
        if (!wasQuoted && state.state() == State::quotedField)
            quoteLine = line;
        // Counted after the parse, so an error at a line break names the line it ends. Breaks
        // inside quotes count too.
        if (CSVCharacters::isLineBreak(*character))
            ++line;
    }
    if (reachedMaximum())
        return;
    // Has to come before buffer is tested, since it may add to it.
    state.finish();
    if (state.state() == State::quotedField)
        throw CSVParseError::quotation("The quote opened on line " + std::to_string(quoteLine) + " is never closed");
    // A last row without a line break is still pending here; after a final line break both are
    // empty and no extra row appears.
    if (!buffer.empty())
        fields.push_back(std::move(buffer));
    if (!fields.empty())
        rowCallback(std::move(fields));
}

std::vector<CSVParsingState::Row> CSVParsingState::array(std::string_view text, const CSVDelimiter& delimiter,
                                                         std::int64_t startAt, std::optional<std::int64_t> rowLimit) {
    std::vector<Row> rows;
    enumArray(text, delimiter, startAt, rowLimit, [&](Row row) { rows.push_back(std::move(row)); });
    return rows;
}

void CSVParsingState::enumDict(const Row& header, std::string_view content, const CSVDelimiter& delimiter,
                               std::optional<std::int64_t> rowLimit, const std::function<void(NamedRow)>& block) {
    // Row 0 is taken as the header line and skipped, so rowLimit counts data rows. Fields beyond
    // the header's width are dropped.
    enumArray(content, delimiter, 1, rowLimit, [&](Row row) {
        NamedRow named;
        for (std::size_t index = 0; index < header.size(); ++index)
            named[header[index]] = index < row.size() ? std::move(row[index]) : std::string();
        block(std::move(named));
    });
}
