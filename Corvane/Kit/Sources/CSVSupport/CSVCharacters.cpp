/*
 * Walks UTF-8 text one CSV character at a time. ICU finds the ends of the grapheme clusters, and
 * next() cuts a cluster further wherever a quote, a line break or a one-scalar separator sits
 * inside it. position_ and clusterEnd_ carry the rest of a cut cluster from one call to the next.
 * The text itself is not copied, so it must outlive the object and the views it hands out. The
 * static tests need no object.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVCharacters.hpp"

#include "Corvane/Kit/Sources/CSVSupport/UTF8Scalars.hpp"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

bool isOneScalar(std::string_view text) {
    // A scalar takes one to four bytes in UTF-8, so longer texts are refused before decoding.
    if (text.empty() || text.size() > 4)
        return false;
    std::size_t offset = 0;
    return nextScalar(text, offset) >= 0 && offset == text.size();
}

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

std::unique_ptr<icu::BreakIterator> characterBreaks(UText* text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_SUCCESS(status))
        breaks->setText(text, status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Character breaks are not available: ") + u_errorName(status));
    return breaks;
}

UText* openUTF8(std::string_view text) {
    // Break positions are int32_t, so a longer text could not be addressed.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw std::length_error("Text too long for character segmentation");
    UErrorCode status = U_ZERO_ERROR;
    UText* opened =
        utext_openUTF8(nullptr, text.empty() ? "" : text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Cannot read text: ") + u_errorName(status));
    return opened;
}

} // namespace

CSVCharacters::CSVCharacters(std::string_view text, const std::vector<std::string>& separators)
    : text_(text)
    , standalone_{"\r\n", "\r", "\n", "\""} {
    for (const auto& separator : separators)
        if (isOneScalar(separator))
            standalone_.push_back(separator);
    utext_ = openUTF8(text_);
    try {
        breaks_ = characterBreaks(utext_);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the UText has to be closed
        // here.
        utext_close(utext_);
        throw;
    }
    breaks_->first();
}

CSVCharacters::~CSVCharacters() {
    // The iterator goes first because it was set to read through the UText.
    breaks_.reset();
    utext_close(utext_);
}

std::optional<std::string_view> CSVCharacters::next() {
    if (position_ >= clusterEnd_) {
        const int32_t end = breaks_->next();
        if (end == icu::BreakIterator::DONE || static_cast<std::size_t>(end) <= position_)
            return std::nullopt;
        clusterEnd_ = std::min(static_cast<std::size_t>(end), text_.size());
    }
    const auto cluster = text_.substr(position_, clusterEnd_ - position_);
    std::size_t found = std::string_view::npos;
    std::size_t foundLength = 0;
    for (const auto& piece : standalone_) {
        const auto at = cluster.find(piece);
        // The earliest piece wins, and at the same place the longest, so CR LF is taken whole and
        // not as a lone CR.
        if (at != std::string_view::npos && (at < found || (at == found && piece.size() > foundLength))) {
            found = at;
            foundLength = piece.size();
        }
    }
    std::size_t length = cluster.size();
    // With a comma separator, a cluster of a comma and U+0301 gives the comma now and the mark on
    // the next call. A piece further in ends this character just before itself.
    if (found == 0)
        length = foundLength;
    else if (found != std::string_view::npos)
        length = found;
    const auto character = cluster.substr(0, length);
    position_ += length;
    return character;
}

bool CSVCharacters::isLineBreak(std::string_view character) {
    return character == "\n" || character == "\r" || character == "\r\n";
}

bool CSVCharacters::isWhitespace(std::string_view character) {
    if (character.empty())
        return false;
    std::size_t offset = 0;
    while (offset < character.size()) {
        const auto scalar = nextScalar(character, offset);
        if (scalar < 0 || !u_isUWhiteSpace(scalar))
            return false;
    }
    return true;
}

bool CSVCharacters::isSingleCharacter(std::string_view text) {
    if (text.empty())
        return false;
    std::unique_ptr<UText, UTextCloser> opened(openUTF8(text));
    const auto breaks = characterBreaks(opened.get());
    breaks->first();
    const int32_t end = breaks->next();
    return end != icu::BreakIterator::DONE && static_cast<std::size_t>(end) == text.size();
}
