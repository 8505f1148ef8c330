#pragma once

#include "Platform/Date.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <unicode/datefmt.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// A tag's date written by a date formatter as the file holds it: a time of no zone that the formatter's zone skips
/// (02:30 as summer time begins) as it is written, a date or time with its own offset on its own clock, a day without
/// a time of day without one.
struct DateDescription {
    /// A formatter of the tag's styles, without its time style when `withTime` is false.
    using FormatterMaker = std::function<std::unique_ptr<icu::DateFormat>(bool withTime)>;

    /// The value read as a date by the item's converter, then written; none when it is no date. A day held without a
    /// time is written without one, a year or a month alone as it is held. The empty text for no formatter.
    static std::optional<std::string> text(const TagItem& item, const std::optional<std::string>& value,
                                           const FormatterMaker& makeFormatter);
    /// The date written by the formatter, on its own clock when it has an offset; the empty text for no formatter.
    static std::string text(std::unique_ptr<icu::DateFormat> formatter, const platform::Date& date);
};
