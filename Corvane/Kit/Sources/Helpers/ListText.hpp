#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The text in which the values, presets, tag sets, CSV and sidecar files, the pasteboard and the editors keep the
/// elements of a list tag: the elements joined by ",". Inside an element, "," and "\" are written "\," and "\\", and
/// a blank (tab or space separator) at either end of an element is written after a "\". Blanks around an element
/// without a "\" are not part of it, so "a, b" holds "a" and "b"; a "\" before any other character is itself.
struct ListText {
    /// The elements of a list text, in order; the empty text holds none.
    static std::vector<std::string> elements(std::string_view text);
    /// The list text of the elements.
    static std::string joined(const std::vector<std::string>& elements);
    /// One element as it stands in a list text.
    static std::string escaped(std::string_view element);
    /// The elements of a list text as a reader reads them: each as it is, none escaped, joined by ", ".
    static std::string shown(std::string_view text);
};
