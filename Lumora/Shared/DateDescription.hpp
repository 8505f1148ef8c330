#pragma once

#include "Platform/Date.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <unicode/datefmt.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// A tag's date written by a date formatter as the file holds it: a time of no zone that the formatter's zone skips
/// (02:30 as summer time begins) as it is written, a date or time with its own offset on its own clock.
struct DateDescription {
    using FormatterMaker = std::function<std::unique_ptr<icu::DateFormat>()>;

    /// The value read as a date by the item's converter, then written; none when it is no date. The empty text for
    /// no formatter.
    static std::optional<std::string> text(const TagItem& item, const std::optional<std::string>& value,
                                           const FormatterMaker& makeFormatter);
    /// The date written by the formatter, on its own clock when it has an offset; the empty text for no formatter.
    static std::string text(std::unique_ptr<icu::DateFormat> formatter, const platform::Date& date);
};
