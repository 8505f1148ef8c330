#pragma once

#include "Lumora/TagInspector/SearchedSinglePicker.hpp"
#include "Lumora/TagInspector/TagStreamSearchEngine.hpp"

#include <memory>
#include <optional>
#include <string>

/// The sheet in which the user picks exactly one stream among those of the catalogue, searched by name. The caller
/// sets the title line and optionally a preselected stream, presents it, and reads `selectedTagStream()` after the
/// answer 1 (Apply, enabled once a stream is picked); 0 is Cancel.
class TagStreamPickerWindowController : public SearchedSinglePicker<TagStreamSearchEngine> {
public:
    TagStreamPickerWindowController();

    const std::string& instructions() const { return titleText(); }
    void setInstructions(std::string instructions) { setTitleText(std::move(instructions)); }
    /// The picked stream: the result.
    const std::optional<TagStream>& selectedTagStream() const { return selectedTagStream_; }
    /// Picks a stream (none: no pick); the same stream again changes nothing.
    void setSelectedTagStream(std::optional<TagStream> stream);

    bool canApplySheet() const override { return selectedTagStream_.has_value(); }

protected:
    Setup sheetSetup() override;
    FileItemTableCellView* makeCellType() const override;
    bool isPicked(const TagStream& stream) const override { return selectedTagStream_ == stream; }
    void pick(const TagStream* stream) override;
    /// The request keeps its streams (all of the catalogue's) and takes the search field's text.
    void searchElements() override;

private:
    std::optional<TagStream> selectedTagStream_;
};
