#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

#include <array>
#include <cstddef>
#include <memory>

namespace testsupport {

/// A distinct editor pointer for each index below 8 with nothing behind it, for tests that only compare editors.
inline std::shared_ptr<TagEditor> editorIdentity(std::size_t index) {
    static std::array<char, 8> slots{};
    return std::shared_ptr<TagEditor>(std::shared_ptr<void>(), reinterpret_cast<TagEditor*>(&slots.at(index)));
}

} // namespace testsupport
