#pragma once

/// The kind of a reload of the preset editor: the rows rebuilt, or only the selection changed.
enum class PresetEditionTableReloadType { entries, selection };
