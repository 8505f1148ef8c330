#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The name of a hidden file of ours beside a file named `name`: "." + the name + `ending`. Where that, with `room`
/// bytes more, would pass the 255 bytes of a folder entry, the name is cut (never inside a character) and a digest
/// of the whole name follows the cut: two long names keep two names, the same ones in every process.
std::string besideFileName(const std::string& name, std::string_view ending, std::size_t room = 0);

/// The text cut to `longest` bytes at most, never inside a UTF-8 sequence.
std::string cutAtCharacter(std::string text, std::size_t longest);

} // namespace platform
