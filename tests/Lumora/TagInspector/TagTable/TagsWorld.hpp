#pragma once

#include "EditorWorld.hpp"

#include "Lumora/EditorWindow/EditorTagBarController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <QModelIndex>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TagValueTableView;

namespace tagstest {

/// JPEG files made here with their own exiftool arguments: a name and the arguments that set its tags.
using JpegSpecs = std::vector<std::pair<std::string, std::vector<std::string>>>;

/// An editor window of the test's own showing its tags section over the application's image tag set, with the
/// grid bar and sidebar the test registered (the list bar and none by default); at its end every registration is
/// undone.
class TagsWorld {
public:
    TagsWorld();
    ~TagsWorld();
    TagsWorld(const TagsWorld&) = delete;
    TagsWorld& operator=(const TagsWorld&) = delete;

    editortest::EditorWorld& editor() { return world_; }
    EditorWindowController& window() const { return *world_.window(); }
    MetadataFileList& files() const { return world_.files(); }

    /// Writes the JPEGs into the folder, opens them and shows the tags section with the table of the first file.
    bool open(const JpegSpecs& jpegs);
    /// Selects the files and waits until the bar shows their table.
    bool selectFiles(const platform::IndexSet& files);
    /// Waits until the table has built the content of its latest request and the bar has applied it.
    bool waitForTable() const;

    EditorTagsViewController& section() const;
    EditorTagBarController& bar() const { return *section().tagBarController(); }
    TagValueTableView& table() const;
    /// The row of the tag in the bar's model, or none.
    std::optional<int> row(const TagName& name) const;
    /// The rows of the section headers, in order.
    std::vector<int> headerRows() const;
    /// Clicks the row as the user does (scrolled into view first, by program).
    void click(int row) const;

private:
    editortest::EditorWorld world_;
};

} // namespace tagstest
