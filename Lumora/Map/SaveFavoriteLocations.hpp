#pragma once

/// Saves the shared saved locations to the defaults; a failure is written to the debugging log and the change stays
/// in memory.
void saveFavoriteLocations();
