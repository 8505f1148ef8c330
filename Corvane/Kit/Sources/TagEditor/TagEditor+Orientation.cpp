#include "Corvane/Kit/Sources/TagEditor/TagEditor+Orientation.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"

namespace {

// The orientation operations of one tag family.
struct OrientationFamily {
    int (*originalValue)(const TagEditor&);
    int (*value)(const TagEditor&);
    ExifOrientation (*originalOrientation)(const TagEditor&);
    ExifOrientation (*orientation)(const TagEditor&);
    void (*setValue)(TagEditor&, int);
    void (*setOrientation)(TagEditor&, ExifOrientation);
    void (*horizontalFlip)(TagEditor&);
    void (*verticalFlip)(TagEditor&);
    void (*rotateLeft)(TagEditor&);
    void (*rotateRight)(TagEditor&);
};

const OrientationFamily& family(const TagEditor& editor) {
    static const OrientationFamily quicktime{originalQuicktimeOrientationValue,  quicktimeOrientationValue,
                                             originalQuicktimeOrientation,       quicktimeOrientation,
                                             setQuicktimeOrientationValue,       setQuicktimeOrientation,
                                             horizontalFlipQuicktimeOrientation, verticalFlipQuicktimeOrientation,
                                             rotateLeftQuicktimeOrientation,     rotateRightQuicktimeOrientation};
    static const OrientationFamily exif{originalExifOrientationValue,  exifOrientationValue,
                                        originalExifOrientation,       exifOrientation,
                                        setExifOrientationValue,       setExifOrientation,
                                        horizontalFlipExifOrientation, verticalFlipExifOrientation,
                                        rotateLeftExifOrientation,     rotateRightExifOrientation};
    return prefersQuicktime(editor) ? quicktime : exif;
}

} // namespace

int originalOrientationValue(const TagEditor& editor) {
    return family(editor).originalValue(editor);
}

int orientationValue(const TagEditor& editor) {
    return family(editor).value(editor);
}

ExifOrientation originalOrientation(const TagEditor& editor) {
    return family(editor).originalOrientation(editor);
}

ExifOrientation orientation(const TagEditor& editor) {
    return family(editor).orientation(editor);
}

void setOrientationValue(TagEditor& editor, int value) {
    family(editor).setValue(editor, value);
}

void setOrientation(TagEditor& editor, ExifOrientation orientation) {
    family(editor).setOrientation(editor, orientation);
}

void horizontalFlipOrientation(TagEditor& editor) {
    family(editor).horizontalFlip(editor);
}

void verticalFlipOrientation(TagEditor& editor) {
    family(editor).verticalFlip(editor);
}

void rotateLeftOrientation(TagEditor& editor) {
    family(editor).rotateLeft(editor);
}

void rotateRightOrientation(TagEditor& editor) {
    family(editor).rotateRight(editor);
}
