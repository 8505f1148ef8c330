/*
 * Swaps a memory pasteboard in on construction and reinstalls the previous one on destruction, so
 * nested instances must end in reverse order.
 */
#include "Corvane/TagEdition/InstalledPasteboard.hpp"

namespace testsupport {

InstalledPasteboard::InstalledPasteboard()
    : memory(std::make_shared<platform::MemoryPasteboard>())
    , previous_(platform::Pasteboard::installGeneral(memory)) {}

InstalledPasteboard::~InstalledPasteboard() {
    platform::Pasteboard::installGeneral(previous_);
}

void InstalledPasteboard::setText(const std::string& text) {
    memory->clearContents();
    memory->writeString(text);
}

} // namespace testsupport
