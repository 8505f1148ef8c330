/*
 * Cuts the stream into lines across chunk boundaries and sends each to the progress handler or the
 * line handler. `read` collects bytes and passes complete lines to `completeLine`, which holds
 * back an opened progress line until its ending arrives. Held lines that prove ordinary go out
 * before any later line, so the output keeps its order. The stream must end with `finish`, or the
 * last bytes and held lines never reach a handler.
 */
#include "Tagwright/Kit/ExifTool/ETProgressLines.hpp"

#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <charconv>
#include <optional>

namespace {

constexpr std::string_view progressStart = "======== ";
// Bounds how long a line that merely looks like a progress start delays the output. With 16 lines
// held the 17th is still tried as the ending, so a file name can hold up to 16 line feeds.
constexpr size_t maximumHeldLines = 16;

std::string joined(const std::vector<std::string>& lines, const std::string& last) {
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    return text + last;
}

std::optional<double> decimalNumber(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // ICU's \d also matches digits of other scripts, which from_chars refuses; such text, like a
    // number out of range, counts as no progress.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

bool ETProgressLines::decodeProgress(std::string_view text) const {
    if (text.empty() || text[0] != '=')
        return false;
    // File names may hold any character: "." matches line terminators.
    const auto matches =
        captureMatches(precomposed(decodeUTF8OrMacOSRoman(text)), "^={8}\\s+(.+)\\s+\\[(\\d+)\\/(\\d+)\\]$", true);
    if (matches.empty() || matches.front().size() != 3)
        return false;
    const auto done = decimalNumber(matches.front()[1]);
    const auto total = decimalNumber(matches.front()[2]);
    if (!done || !total)
        return false;
    onProgress_(*done, *total);
    return true;
}

void ETProgressLines::read(std::string_view data) {
    if (data.empty())
        return;
    pendingLine_.append(data);
    size_t lineStart = 0;
    // Searched bytes stay in the buffer, so a carriage return ending one chunk still protects a
    // line feed that opens the next.
    for (size_t i = scanned_; i < pendingLine_.size(); ++i) {
        if (pendingLine_[i] != '\n' || (i > lineStart && pendingLine_[i - 1] == '\r'))
            continue;
        completeLine(pendingLine_.substr(lineStart, i - lineStart));
        lineStart = i + 1;
    }
    pendingLine_.erase(0, lineStart);
    scanned_ = pendingLine_.size();
}

void ETProgressLines::finish() {
    if (!pendingLine_.empty()) {
        if (!heldLines_.empty() && decodeProgress(joined(heldLines_, pendingLine_))) {
            heldLines_.clear();
        } else {
            releaseHeldLines();
            onLine_(pendingLine_, false);
        }
    }
    releaseHeldLines();
    pendingLine_.clear();
    scanned_ = 0;
}

void ETProgressLines::completeLine(const std::string& line) {
    const bool startsProgress = std::string_view(line).starts_with(progressStart);
    if (!heldLines_.empty()) {
        if (!startsProgress) {
            // With "======== a" held, the line "b [3/10]" completes it: 3 of 10 is reported and
            // neither line reaches the line handler.
            if (decodeProgress(joined(heldLines_, line))) {
                heldLines_.clear();
                return;
            }
            if (heldLines_.size() < maximumHeldLines) {
                heldLines_.push_back(line);
                return;
            }
        }
        releaseHeldLines();
    }
    if (startsProgress) {
        if (!decodeProgress(line))
            heldLines_.push_back(line);
        return;
    }
    onLine_(line, true);
}

void ETProgressLines::releaseHeldLines() {
    auto lines = std::move(heldLines_);
    heldLines_.clear();
    for (const auto& line : lines)
        onLine_(line, true);
}
