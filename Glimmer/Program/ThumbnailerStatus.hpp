#pragma once

/// The exit statuses of the thumbnailer.
enum class ThumbnailerStatus {
    written = 0,         ///< the PNG is at OUTPUT
    unsupportedFile = 1, ///< no renderer takes the file
    drawingFailed = 2,   ///< the file was taken but could not be drawn or written
    badArguments = 64,   ///< the command line fits no form
};
