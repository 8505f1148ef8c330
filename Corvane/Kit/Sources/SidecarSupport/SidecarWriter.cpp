#include "Corvane/Kit/Sources/SidecarSupport/SidecarWriter.hpp"

#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Platform/AtomicFile.hpp"

void SidecarWriter::write(const TagStorage& storage, const std::filesystem::path& url) const {
    if (url.has_parent_path())
        createIntermediateDirectories(url.parent_path());
    platform::writeFileAtomically(url, data(storage));
}

void SidecarWriter::forEachCurrentValue(const TagStorage& storage, const ValueVisitor& visit) {
    for (const auto& name : storage.currentTagNames()) {
        const auto* tagItem = item(name);
        if (!tagItem)
            continue;
        // An empty text the file holds is a value; a cleared tag and an empty list are none.
        const auto text = storage.currentValue(name);
        if (!text || (text->empty() && (storage.isValueEdited(name) || tagItem->isList)))
            continue;
        // A value held in several groups is named in each, with the value that group holds.
        for (const auto& [place, value] : storage.placedValues(name))
            visit(place.rawValue(), name.key.rawValue, *converter(*tagItem), NativeValue(value));
    }
}
