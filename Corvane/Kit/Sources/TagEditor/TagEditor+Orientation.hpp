#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/ValueModels/ExifOrientation.hpp"

// The orientation of one editor's file in the tag its format prefers: QuickTime VideoOrientation where
// `prefersQuicktime` holds (movies), EXIF Orientation otherwise.

int originalOrientationValue(const TagEditor& editor);
int orientationValue(const TagEditor& editor);
/// The case of the number read; `horizontal` for any number outside 1 to 8.
ExifOrientation originalOrientation(const TagEditor& editor);
ExifOrientation orientation(const TagEditor& editor);
/// The number limited to 1 to 8.
void setOrientationValue(TagEditor& editor, int value);
void setOrientation(TagEditor& editor, ExifOrientation orientation);
void horizontalFlipOrientation(TagEditor& editor);
void verticalFlipOrientation(TagEditor& editor);
void rotateLeftOrientation(TagEditor& editor);
void rotateRightOrientation(TagEditor& editor);
