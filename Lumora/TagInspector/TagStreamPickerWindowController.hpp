#pragma once

#include "Lumora/TagInspector/SinglePickerWindowController.hpp"
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"

#include <memory>
#include <optional>
#include <string>

/// The sheet in which the user picks exactly one stream among those of the catalogue, searched by name. The caller
/// sets the title line and optionally a preselected stream, presents it, and reads `selectedTagStream()` after the
/// answer 1 (Apply, enabled once a stream is picked); 0 is Cancel.
class TagStreamPickerWindowController : public SinglePickerWindowController {
public:
    TagStreamPickerWindowController();

    const std::string& instructions() const { return titleText(); }
    void setInstructions(std::string instructions) { setTitleText(std::move(instructions)); }
    /// The picked stream: the result.
    const std::optional<TagStream>& selectedTagStream() const { return selectedTagStream_; }
    /// Picks a stream (none: no pick); the same stream again changes nothing.
    void setSelectedTagStream(std::optional<TagStream> stream);
    const std::shared_ptr<TagStreamSearchEngine>& searchEngine() const { return searchEngine_; }

    bool canApplySheet() const override { return selectedTagStream_.has_value(); }

protected:
    Setup setup() const override;
    void registerSearchCallbacks() override { registerCallbacks(*searchEngine_); }
    std::size_t foundCount() const override { return searchEngine_->foundTagStreams().size(); }
    QVariant foundObjectValue(std::size_t row) const override;
    bool isPickedRow(std::size_t row) const override;
    void pickRow(std::size_t row) override;
    bool isSearching() const override { return searchEngine_->isSearching(); }
    /// The request keeps its streams (all of the catalogue's) and takes the search field's text.
    void searchElements() override;

private:
    std::shared_ptr<TagStreamSearchEngine> searchEngine_;
    std::optional<TagStream> selectedTagStream_;
};
