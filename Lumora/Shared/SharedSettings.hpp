#pragma once

/// Hands the user's settings to the frameworks at launch: the backup folder, the QuickTime levels and the
/// accepted media types to Tagwright and Corvane, the application group's suite to Corvane's stores, every engine
/// and the XMP toolkit text.
void setupSharedSettings();

/// Hands the three stored QuickTime levels (keys, item list, user data) to Tagwright.
void pushQuickTimeLevels();
