#pragma once

#include <string>
#include <string_view>

/// An RTF document assembled from runs of text, each in one of the comparison's Menlo fonts at a point size. Text is
/// escaped: "\", "{" and "}" get a backslash, line breaks become paragraph ends, tabs tab marks, and every other
/// character outside printable ASCII a Unicode escape with "?" for readers that lack it.
class TagComparatorRTFText {
public:
    enum class Font { menlo, menloBold };

    void append(std::string_view text, Font font, int pointSize);
    /// The whole document.
    std::string rtf() const;

private:
    std::string body_;
};
