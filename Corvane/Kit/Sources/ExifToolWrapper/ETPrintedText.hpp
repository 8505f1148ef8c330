#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETJSONValue.hpp"

#include <string>

/// The text of a value in the JSON the tool prints for a read, as the tool printed it: a string's text, a number's
/// or boolean's lexeme ("2.828", "1.10", "3.6e-10"), a list's elements joined by "," (the read's separator), and
/// the compact JSON of an object or null. Text that is not UTF-8, which the tool prints in base64 ("base64:qSAy…"),
/// is decoded as the tool shows it without "-b", each byte that is not UTF-8 read as Windows Latin 1 ("© 2010"
/// where the tool shows "? 2010"); binary data (control characters) stays in base64, and so does every value of a
/// tag whose values are base64 (`keepsBase64`).
std::string printedText(const ETJSONValue& value, bool keepsBase64);
