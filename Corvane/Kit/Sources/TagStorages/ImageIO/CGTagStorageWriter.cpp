/*
 * Writes edited tag values into image files. write() walks the storages; writeMetadata() turns a
 * storage's values into one set of property changes and has writeFile() apply it to each of its
 * files, by way of a checked temporary that replaces the file. A failure is recorded under the
 * file's path while the loops go on, and the first one is rethrown at the end, so write() can
 * throw although other files were saved. Progress and errors are read and changed inside atomic_
 * blocks.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivProperty.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageDestination.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageWriteRefusal.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Platform/ExtendedAttributes.hpp"
#include "Platform/FileTimes.hpp"
#include "Platform/ReplacementFile.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <sys/stat.h>

namespace {

// Converts by JSON type, the elements of a list by recursion. Null and objects give none, and
// within a list they are dropped: [1, null, 2] becomes a list of 1 and 2.
std::optional<NativeValue> nativeOf(const nlohmann::json& json) {
    if (json.is_boolean())
        return NativeValue(json.get<bool>());
    // Must come before the signed test: is_number_integer() is true for unsigned numbers too, and
    // one above the int64_t range would lose its value there.
    if (json.is_number_unsigned())
        return NativeValue(json.get<uint64_t>());
    if (json.is_number_integer())
        return NativeValue(json.get<int64_t>());
    if (json.is_number_float())
        return NativeValue(json.get<double>());
    if (json.is_string())
        return NativeValue(json.get<std::string>());
    if (json.is_array()) {
        NativeValueList list;
        for (const auto& element : json)
            if (auto value = nativeOf(element))
                list.push_back(std::move(*value));
        return NativeValue(std::move(list));
    }
    return std::nullopt;
}

std::string describeChanges(const ImagePropertyChanges& changes) {
    std::string text = "{";
    for (const auto& [dictionary, values] : changes) {
        text += " " + dictionary + ": {";
        for (const auto& [key, value] : values)
            text += " " + key + " = " + (value ? value->description() : "null") + ";";
        text += " }";
    }
    return text + " }";
}

// The name a user knows for the subject of a refusal: the tool name that was written for it, else the tool name of
// its property, else the exiv2 key itself.
std::string nameOf(const std::string& exivKey, const TagStorage& storage) {
    const auto* property = exivPropertyOfKey(exivKey);
    if (!property)
        return exivKey;
    const TagName imageName{std::string(property->dictionary), std::string(property->key)};
    // Compares through cgName, the mapping propertyChanges() uses, so the name found is one whose
    // value went to this property.
    for (const auto& [name, text] : storage.writtenValues()) {
        const auto other = cgName(name);
        if (other && other->stream == imageName.stream && other->key.rawValue == imageName.key.rawValue)
            return name.rawValue();
    }
    if (const auto name = etName(imageName))
        return name->rawValue();
    return exivKey;
}

} // namespace

double CGTagStorageWriter::progress() const {
    return atomic_.read([&] { return nonAtomicProgress_; });
}

TagStorageWriter::FileErrors CGTagStorageWriter::fileErrors() const {
    return atomic_.read([&] { return nonAtomicFileErrors_; });
}

// Counts storages, not files: with five storages a step is 0.2, however many files each one names.
void CGTagStorageWriter::incrementProgress(int unit) {
    const auto count = static_cast<double>(settings_.storages.size());
    atomic_.write([&] { nonAtomicProgress_ += unit / count; });
}

// Skips File-stream tags, which writeFile() sets through the file system, and tags without an item
// or an image name. The result depends on the storage alone, not on the file it will be applied
// to.
ImagePropertyChanges CGTagStorageWriter::propertyChanges(const TagStorage& storage) {
    ImagePropertyChanges changes;
    for (const auto& [name, text] : storage.writtenValues()) {
        if (name.stream == TagStream::streamFile())
            continue;
        const auto* tagItem = item(name);
        if (!tagItem)
            continue;
        const auto imageName = cgName(name);
        if (!imageName)
            continue;
        // Stays absent for an empty text only, and an absent value removes the property; the
        // fallback below keeps a text that did not convert from being taken for a removal.
        std::optional<NativeValue> value;
        if (!text.empty()) {
            if (const auto json = converter(*tagItem)->jsonValueFromNativeValue(NativeValue(text)))
                value = nativeOf(*json);
            // A text the tag's converter cannot read (a run of numbers as the tool shows it, "1 0.5 1"; a converted
            // maker-note value, "-0.5") goes to the engine as it is: the engine reads it by the property's own
            // type or fails the file, and never removes the property.
            if (const auto* list = value ? value->get<NativeValueList>() : nullptr; !value || (list && list->empty()))
                value = NativeValue(text);
        }
        // Where two written names map to one property, the one later in writtenValues() wins.
        changes[imageName->stream.rawValue].insert_or_assign(imageName->key.rawValue, std::move(value));
    }
    return changes;
}

void CGTagStorageWriter::writeFile(const std::filesystem::path& url, const TagStorage& storage,
                                   const ImagePropertyChanges& changes) const {
    std::error_code error;
    // Follows symbolic links, so that the rename below replaces the file and not the link; a path
    // that does not exist fails here too.
    const auto target = std::filesystem::canonical(url, error);
    if (error)
        throw WriteError::sourceIsInvalid();
    const auto source = ImageSource::create(target);
    if (!source)
        throw WriteError::sourceIsInvalid();
    const auto type = source->type();
    if (type.empty())
        throw WriteError::typeIsUnknown();
    auto destination = ImageDestination::create(type);
    if (!destination)
        throw WriteError::destinationIsInvalid();
    // The changes are handed over here but reach the disk only with the temporary below; until
    // commit() the target keeps its old content, whichever step throws.
    destination->addImage(*source, changes);
    KitDebugger::shared().log([&] { return "Write at " + url.string() + ": " + describeChanges(changes); });
    try {
        const auto bytes = destination->finalize();
        if (!bytes)
            throw WriteError::finalizeFailed();
        if (bytes->empty())
            throw WriteError::dataAreEmpty();
        struct stat status {};
        // Taken while the old file is still in place: its mode goes to the temporary and its times
        // are applied before the rename.
        if (stat(target.c_str(), &status) != 0)
            throw WriteError::sourceIsInvalid();
        platform::ReplacementFile replacement(target, temporaryKind, status.st_mode);
        // The order matters from here to commit(): writing the bytes moves the modification time,
        // so the old times go on afterwards, and the check comes before the rename so that a copy
        // failing it does not replace the file.
        replacement.write(*bytes);
        platform::writeExtendedAttributes(replacement.path(), platform::readExtendedAttributes(target));
        destination->verify(replacement.path());
        // The new copy takes the file's times to the nanosecond; an edited date is set after.
        platform::FileTimes{status.st_atim, status.st_mtim}.applyTo(replacement.path());
        replacement.commit();
    } catch (const ImageWriteRefusal& refusal) {
        // The refusal names its subject by exiv2 key; the message gets the tool's name for it, and
        // callers see a WriteError like the other failures.
        throw WriteError::refused(refusal.message(nameOf(refusal.subject(), storage)));
    }
    try {
        // Has to follow commit(), which puts a new file with the old times at the path; an edited
        // date or tag list set earlier would go to the file being replaced. The path may be a
        // link: the calls that set the values follow it.
        storage.prepareFinderResourcesValues().write(url);
    } catch (const std::exception&) {
    }
}

void CGTagStorageWriter::writeMetadata(const TagStorage& storage) {
    if (!storage.hasWrittenValues())
        return;
    // Built once, since the same changes go to each of the storage's files.
    const auto changes = propertyChanges(storage);
    std::exception_ptr firstError;
    for (const auto& url : storage.listWriterFileURLs()) {
        try {
            writeFile(url, storage, changes);
        } catch (const std::exception& error) {
            // Kept as an exception_ptr so that the rethrow preserves its type; later failures are
            // found in the error map only.
            if (!firstError)
                firstError = std::current_exception();
            atomic_.write([&] { nonAtomicFileErrors_.insert_or_assign(url, error.what()); });
        }
    }
    // Thrown after the loop, so that one failing file does not keep the storage's other files from
    // being written, while write() still learns that the storage failed.
    if (firstError)
        std::rethrow_exception(firstError);
}

void CGTagStorageWriter::write() {
    if (settings_.onStartHandler)
        settings_.onStartHandler(*this);
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    atomic_.write([&] { nonAtomicFileErrors_.clear(); });
    std::exception_ptr firstError;
    for (const auto& storage : settings_.storages) {
        try {
            writeMetadata(storage);
        } catch (const std::exception&) {
            // With failures in the second and fourth storage, the second one's error is thrown at
            // the end, after the fifth has been tried.
            if (!firstError)
                firstError = std::current_exception();
            continue;
        }
        incrementProgress(1);
        if (settings_.onProgressHandler)
            settings_.onProgressHandler(*this);
    }
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    // Runs before the rethrow, so a failed run reports its end to the handler as well.
    if (settings_.onEndHandler)
        settings_.onEndHandler(*this);
    if (firstError)
        std::rethrow_exception(firstError);
}
