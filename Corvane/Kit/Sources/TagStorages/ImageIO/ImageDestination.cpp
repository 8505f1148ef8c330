/*
 * Rebuilds an image file in memory with changed metadata and afterwards checks the file that was
 * written from it. The order of calls is create, addImage, finalize, then verify once the caller
 * has stored the bytes. finalize takes one snapshot of the metadata as read and one as merged;
 * verify compares both with what the written file gives back. Unsuitable input yields nullopt,
 * while a result that would lose or alter metadata is refused by an exception.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageDestination.hpp"

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivMessages.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivPropertyCodec.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageWriteRefusal.hpp"
#include "Platform/ASCIIText.hpp"

#include "Platform/FileContents.hpp"

#include <array>
#include <exiv2/exiv2.hpp>
#include <set>
#include <string_view>

namespace {

using Reason = ImageWriteRefusal::Reason;

// The formats whose metadata exiv2 rewrites in place (raw formats built on TIFF included).
constexpr std::array writableTypes = {"image/jpeg", "image/tiff",  "image/png",         "image/webp",
                                      "image/jp2",  "image/x-exv", "image/x-canon-cr2", "image/x-olympus-orf"};

// The directories of an EXIF block that the tool fills with the values readers require when it makes them.
enum class Directory { ifd0, exifIfd, gps };

// The text is in the form that exiv2's Value::read parses for the key's default type, so the two
// must be changed together.
struct RequiredValue {
    Directory directory;
    const char* key;
    const char* text;
};

// As the tool writes them into a directory it makes.
constexpr RequiredValue requiredValues[] = {
    {Directory::ifd0, "Exif.Image.XResolution", "72/1"},
    {Directory::ifd0, "Exif.Image.YResolution", "72/1"},
    {Directory::ifd0, "Exif.Image.ResolutionUnit", "2"},
    {Directory::ifd0, "Exif.Image.YCbCrPositioning", "1"},
    {Directory::exifIfd, "Exif.Photo.ExifVersion", "48 50 51 50"},
    {Directory::exifIfd, "Exif.Photo.ComponentsConfiguration", "1 2 3 0"},
    {Directory::exifIfd, "Exif.Photo.FlashpixVersion", "48 49 48 48"},
    {Directory::exifIfd, "Exif.Photo.ColorSpace", "65535"},
    {Directory::gps, "Exif.GPSInfo.GPSVersionID", "2 3 0 0"},
};

std::set<Directory> directoriesOf(const Exiv2::ExifData& exif) {
    std::set<Directory> directories;
    for (const auto& datum : exif) {
        // Any entry at all implies the main directory, since the others are reached from it; an
        // image without EXIF gives an empty set.
        directories.insert(Directory::ifd0);
        const auto group = datum.groupName();
        if (group == "Photo" || group == "MakerNote" || group == "Iop" || Exiv2::ExifTags::isMakerGroup(group))
            directories.insert(Directory::exifIfd);
        else if (group == "GPSInfo")
            directories.insert(Directory::gps);
    }
    return directories;
}

// Fills in directories that the merge has just made. If a GPS tag is added to an image that
// already has a main directory, just the GPS row applies; if a Photo tag is added to an image
// without EXIF, the rows of both the main and the EXIF directory do.
void addRequiredValues(Exiv2::ExifData& exif, const std::set<Directory>& existing) {
    const auto directories = directoriesOf(exif);
    for (const auto& [directory, key, text] : requiredValues) {
        const Exiv2::ExifKey exifKey(key);
        // A directory that was there before is left as found, even if it lacks these values, and a
        // value set by the merge is not overridden.
        if (existing.contains(directory) || !directories.contains(directory) || exif.findKey(exifKey) != exif.end())
            continue;
        auto value = Exiv2::Value::create(exifKey.defaultTypeId());
        value->read(text);
        exif.add(exifKey, value.get());
    }
}

// Blanks and NUL characters count as padding, and an empty text is blank as well.
bool isBlankPacket(const std::string& text) {
    for (const char character : text)
        if (!platform::ASCIIText::isSpace(character) && character != 0)
            return false;
    return true;
}

// exiv2 reads straight from the block it is given, so the bytes must outlive the returned image.
// The type is tested first, which keeps exiv2 from opening a format the engine does not serve;
// nullptr stands for that case.
std::unique_ptr<Exiv2::Image> openServed(const std::string& bytes) {
    const auto* data = reinterpret_cast<const Exiv2::byte*>(bytes.data());
    const auto size = static_cast<long>(bytes.size());
    if (!isServedImageType(Exiv2::ImageFactory::getType(data, size)))
        return nullptr;
    return std::unique_ptr<Exiv2::Image>(Exiv2::ImageFactory::open(data, size).release());
}

// exiv2 drops the largest values of an EXIF block that would not fit its segment, one message each.
void refuseMessagesOfWrite(const ExivMessages& messages) {
    if (messages.isEmpty())
        return;
    constexpr std::string_view prefix = "Exif tag ", suffix = " not encoded";
    // All messages are searched for a dropped tag before the general refusal below, so the more
    // precise reason wins. "Exif tag Exif.Photo.UserComment not encoded" gives
    // "Exif.Photo.UserComment" as the detail.
    for (const std::string_view message : messages.messages())
        if (message.size() > prefix.size() + suffix.size() && message.starts_with(prefix) && message.ends_with(suffix))
            throw ImageWriteRefusal(
                Reason::blockTooLarge,
                std::string(message.substr(prefix.size(), message.size() - prefix.size() - suffix.size())));
    throw ImageWriteRefusal(Reason::encodingFailed, {}, messages.messages().front());
}

// An empty result stands for failure, be it of opening or of a short read; finalize turns it into
// nullopt.
std::string contentsOf(Exiv2::BasicIo& io) {
    if (io.open() != 0)
        return {};
    const auto size = io.size();
    std::string result(size, '\0');
    io.seek(0, Exiv2::BasicIo::beg);
    const long read = io.read(reinterpret_cast<Exiv2::byte*>(result.data()), static_cast<long>(size));
    io.close();
    return read == static_cast<long>(size) ? result : std::string();
}

} // namespace

std::optional<ImageDestination> ImageDestination::create(const std::string& type) {
    for (const auto* writable : writableTypes)
        if (type == writable)
            return ImageDestination(type);
    return std::nullopt;
}

// Holds one image: a second call replaces the source and the changes of the first.
void ImageDestination::addImage(const ImageSource& source, ImagePropertyChanges properties) {
    source_ = source;
    properties_ = std::move(properties);
}

std::optional<std::string> ImageDestination::finalize() {
    if (!source_ || source_->type() != type_)
        return std::nullopt;
    const auto bytes = platform::readFileContents(source_->path());
    if (!bytes || bytes->empty())
        return std::nullopt;
    prepareExiv2();
    // Created before the image is opened, so that it is in place for the reading, the merging and
    // the writing alike.
    ExivMessages messages;
    std::unique_ptr<Exiv2::Image> image;
    try {
        image = openServed(*bytes);
        // The type is checked again, now against the bytes just read, because the earlier test
        // relied on what the source reported.
        if (!image || image->mimeType() != type_)
            return std::nullopt;
        readExivMetadata(*image);
        // A packet with content that decoded to no properties would be lost when the XMP is
        // encoded again from the empty data.
        if (!isBlankPacket(image->xmpPacket()) && image->xmpData().empty())
            throw ImageWriteRefusal(Reason::undecodedXmp, {});
        if (!messages.isEmpty())
            throw ImageWriteRefusal(Reason::unreadMetadata, {}, messages.messages().front());
        original_ = ExivMetadataSnapshot::of(*image);
        // Must be taken before the merge; afterwards, new directories could not be told from those
        // the file already had.
        const auto directories = directoriesOf(image->exifData());
        mergeExivProperties(*image, properties_);
        addRequiredValues(image->exifData(), directories);
        // Taken after the required values are added, so that verify expects them in the written
        // file too.
        merged_ = ExivMetadataSnapshot::of(*image);
    } catch (const Exiv2::AnyError&) {
        return std::nullopt;
    }
    try {
        // The image was opened from memory, so this changes the copy and leaves the source file
        // alone. An exiv2 error is a refusal from here on, whereas before it meant nullopt.
        image->writeMetadata();
    } catch (const Exiv2::AnyError& error) {
        throw ImageWriteRefusal(Reason::encodingFailed, {}, error.what());
    }
    // Reading left no messages, or the code would not have got here, so those found now come from
    // the merge or the write.
    refuseMessagesOfWrite(messages);
    auto result = contentsOf(image->io());
    if (result.empty())
        return std::nullopt;
    return result;
}

void ImageDestination::verify(const std::filesystem::path& written) const {
    const auto bytes = platform::readFileContents(written);
    // Without the two snapshots that finalize takes there is nothing to compare with, so calling
    // verify first ends in this refusal.
    if (!original_ || !merged_ || !bytes)
        throw ImageWriteRefusal(Reason::encodingFailed, {}, "the written file cannot be read");
    ExivMessages messages;
    std::optional<ExivMetadataSnapshot> readBack;
    try {
        const auto image = openServed(*bytes);
        if (image) {
            readExivMetadata(*image);
            readBack = ExivMetadataSnapshot::of(*image);
        }
    } catch (const Exiv2::AnyError& error) {
        throw ImageWriteRefusal(Reason::encodingFailed, {}, error.what());
    }
    if (!readBack)
        throw ImageWriteRefusal(Reason::encodingFailed, {}, "the written file is no longer an image of its type");
    // The source was read without a message, so one that appears now concerns the new bytes.
    if (!messages.isEmpty())
        throw ImageWriteRefusal(Reason::encodingFailed, {}, messages.messages().front());
    // A maker note that exiv2 keeps as it found it is only safe where it was: its offsets may count from the file's
    // start.
    if (original_->makerNote && !original_->hasRelocatableMakerNote() &&
        (readBack->makerNote != original_->makerNote || readBack->layout != original_->layout))
        throw ImageWriteRefusal(Reason::makerNote, {});
    if (const auto key = ExivMetadataSnapshot::firstDifference(*merged_, *readBack)) {
        const auto before = original_->values.find(*key), intended = merged_->values.find(*key);
        // Tells a requested change that did not arrive from a side effect on another property. A
        // key counts as written if it was added, removed or given a new value between the
        // snapshots. The first test must stay first: when it is false, both iterators are valid or
        // both are at the end, so the second never dereferences an end iterator.
        const bool wasWritten = (before == original_->values.end()) != (intended == merged_->values.end()) ||
                                (before != original_->values.end() && before->second != intended->second);
        throw ImageWriteRefusal(wasWritten ? Reason::unwrittenProperty : Reason::changedProperty, *key);
    }
}
