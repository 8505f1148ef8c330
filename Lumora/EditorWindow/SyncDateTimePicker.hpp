#pragma once

#include <memory>

class TagNamePickerWindowController;

/// The tag picker of the date synchronisations: only date and time tags are offered, and the tag last chosen (stored
/// under "SyncDateTimeChosenName", by default EXIF DateTimeOriginal) is preselected.
std::shared_ptr<TagNamePickerWindowController> makeSyncDateTimePicker();
