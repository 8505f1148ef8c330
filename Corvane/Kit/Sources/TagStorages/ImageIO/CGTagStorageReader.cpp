/*
 * Turns the image engine's property dictionaries into tag storages. readStorages() first gives the
 * folders bare storages, then passes each file to readStorage(), which translates names with
 * etName and values with the tag's converter, and adds the file system's dates and tags. A
 * ReadError is recorded under the file's path and the loop goes on. The progress and the errors
 * are read and changed inside atomic_ blocks.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageReader.hpp"

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"

double CGTagStorageReader::progress() const {
    return atomic_.read([&] { return nonAtomicProgress_; });
}

TagStorageReader::FileErrors CGTagStorageReader::fileErrors() const {
    return atomic_.read([&] { return nonAtomicFileErrors_; });
}

// A step adds unit / count, 0.25 with four sources; the calls come from loops over the sources, so
// count is not zero. The handler runs after the atomic block has ended, so it can call progress(),
// which enters atomic_ itself.
void CGTagStorageReader::incrementProgress(int unit) {
    const auto count = static_cast<double>(settings_.sources.size());
    atomic_.write([&] { nonAtomicProgress_ += unit / count; });
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
}

TagStorage CGTagStorageReader::readStorage(const TagStorageSource& source) const {
    TagStorage storage(source);
    const auto image = ImageSource::create(source.url());
    if (!image)
        throw ReadError::sourceIsInvalid();
    const auto properties = image->copyProperties();
    if (!properties)
        throw ReadError::metadataAreEmpty();
    for (const auto& [dictionary, values] : properties->dictionaries) {
        for (const auto& [key, value] : values) {
            const auto name = etName(TagName(dictionary, key));
            if (!name)
                continue;
            // Noted before the item lookup, so the stream is recorded even when the tag has no
            // item or its value no text form. Maker streams are all noted under one name.
            storage.addOriginalStream(isMakerStream(name->stream) ? TagStream("MakerNotes") : name->stream);
            const auto* tagItem = item(*name);
            if (!tagItem)
                continue;
            if (auto text = converter(*tagItem)->originalValueFromNativeValue(value))
                storage.fillOriginalValue(*name, std::move(*text));
        }
    }
    FinderResources resources;
    try {
        resources.read(source.url());
    } catch (const std::exception&) {
        // The dates and tags are optional here: a failure leaves them absent and the image's own
        // values are still returned.
        resources = FinderResources();
    }
    storage.storeFinderResourcesValues(resources);
    storage.completeFileResources(source.url());
    return storage;
}

TagStorageReader::Storages CGTagStorageReader::readStorages() {
    if (settings_.onStartHandler)
        settings_.onStartHandler(*this);
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    atomic_.write([&] { nonAtomicFileErrors_.clear(); });
    Storages result;
    for (const auto& source : settings_.sources) {
        if (!source.isFolder())
            continue;
        result.insert_or_assign(source.url(), TagStorage(source));
        incrementProgress(1);
    }
    for (const auto& source : settings_.sources) {
        if (source.isFolder())
            continue;
        try {
            result.insert_or_assign(source.url(), readStorage(source));
            atomic_.write([&] { nonAtomicFileErrors_.erase(source.url()); });
        } catch (const ReadError& error) {
            // A source listed twice may have left a storage from its first read. Dropping it here,
            // as a success drops the earlier error, keeps a path out of both the result and the
            // errors at once.
            result.erase(source.url());
            atomic_.write([&] { nonAtomicFileErrors_.insert_or_assign(source.url(), error.what()); });
        }
        incrementProgress(1);
    }
    if (settings_.onProgressHandler)
        settings_.onProgressHandler(*this);
    if (settings_.onEndHandler)
        settings_.onEndHandler(*this);
    return result;
}
