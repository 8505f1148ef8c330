#pragma once

/// Saves the shared presets to the defaults; a failure is written to the debugging log and the change stays in
/// memory. Every change of a group, a preset or an entry that the interface makes is saved through it at once.
void savePresets();
