/*
 * Picks the search's starting name from the editors' tags, and packs the chosen values into a task
 * that writes them to those editors.
 */
#include "Lumora/CatalogueSearch/DownloadInfoEdition.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

std::string initialSearchTitle(const TagEditorList& editors) {
    for (const TagItem& item :
         {TagItems::itemQuickTimeName(), TagItems::itemQuickTimeTitle(), TagItems::itemQuickTimeDisplayName()}) {
        const auto values = currentValues(editors, item.name);
        if (!values.empty() && values.begin()->has_value())
            return **values.begin();
    }
    return {};
}

std::vector<DownloadInfoValue> editionValues(std::vector<DownloadInfoValue> values,
                                             const std::optional<std::string>& artworkB64) {
    if (artworkB64)
        values.emplace_back(TagItems::itemQuickTimeCoverArt(), "base64:" + *artworkB64);
    return values;
}

std::shared_ptr<EditionTask> makeEditionTask(TagEditorList editors, std::vector<DownloadInfoValue> values) {
    // The closure owns both lists, so the caller's own may be gone when the task runs.
    return std::make_shared<EditionTask>(std::nullopt, [editors = std::move(editors), values = std::move(values)] {
        std::vector<std::pair<TagName, std::string>> texts;
        // The texts are converted once, before the concurrent part, which then only reads them.
        for (const auto& [item, value] : values)
            if (auto text = converter(item)->stringValueFromNativeValue(NativeValue(value)))
                texts.emplace_back(item.name, std::move(*text));
        // The list is captured by reference and lives in this call, so the edits must be finished
        // before the closure returns.
        editConcurrently(editors, [&texts](TagEditor& editor) {
            for (const auto& [name, text] : texts)
                editor.setValue(text, name);
        });
    });
}
