#pragma once

namespace testsupport {

/// Waits until the program's base map is read, and has the shown maps redraw.
void waitForBaseMap();

} // namespace testsupport
