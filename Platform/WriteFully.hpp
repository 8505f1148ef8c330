#pragma once

#include <string_view>

namespace platform {

/// Writes every byte to the descriptor, going on after interruptions and short writes; false, with errno set, when
/// the system refuses a write.
bool writeFully(int fd, std::string_view bytes);

} // namespace platform
