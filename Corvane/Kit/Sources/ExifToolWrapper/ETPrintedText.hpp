#pragma once

#include "Corvane/Kit/Sources/Converters/NativeValue.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <string>

/// The text of a value in the JSON the tool prints for a read, as the tool printed it: a string's text, a number's
/// or boolean's lexeme ("2.828", "1.10", "3.6e-10"), an array's elements joined by ",", and
/// the compact JSON of an object or null. Text that is not UTF-8, which the tool prints in base64 ("base64:qSAy…"),
/// is decoded as the tool shows it without "-b", each byte that is not UTF-8 read as Windows Latin 1 ("© 2010"
/// where the tool shows "? 2010"); binary data (control characters) stays in base64, and so does every value of a
/// tag whose values are base64 (`keepsBase64`).
std::string printedText(const ETJSONValue& value, bool keepsBase64);

/// A value of a tag as the converters take it from the tool's JSON: its printed text; for a list tag, the printed
/// texts of its elements (the tool prints a list of one element as that element).
NativeValue printedValue(const ETJSONValue& value, const TagItem& item);
