#pragma once

#include "EditorWorld.hpp"

#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace actionstest {

/// Tags the suites edit.
inline const TagName headline("IPTC", "Headline");
inline const TagName artist("EXIF", "Artist");

/// An editor window of the test's own with the sections, sidebar and section menus the program registers, over the
/// application's image tag set; at its end every registration is undone.
class ActionsWorld {
public:
    ActionsWorld();
    ~ActionsWorld();
    ActionsWorld(const ActionsWorld&) = delete;
    ActionsWorld& operator=(const ActionsWorld&) = delete;

    editortest::EditorWorld& editor() { return world_; }
    EditorWindowController& window() const { return *world_.window(); }
    MetadataFileList& files() const { return world_.files(); }
    const std::filesystem::path& folder() const { return world_.folder().path(); }

    /// Writes the JPEGs (a name and its exiftool arguments) into the folder and opens them.
    bool open(const std::vector<std::pair<std::string, std::vector<std::string>>>& jpegs);
    /// Lists `folders` folders (made, "Trip.0" …), then `files` files that hold no value ("IMG_0.jpg" …, never
    /// read).
    void listEmptyItems(std::size_t folders, std::size_t files);
    /// Shows the section and waits for it and for the table.
    bool show(EditorContentSection section);
    /// Waits until the table has built the content of its latest request.
    bool waitForTable() const;
    /// Hands the table a request selecting these rows and waits for it.
    bool selectRows(const platform::IndexSet& rows);
    /// The row of the tag in the table's content, or none.
    std::optional<std::size_t> row(const TagName& name) const;
    bool validates(const Selector& action) const { return world_.validates(action); }
    /// Waits for the tasks, then for the table.
    bool settle() const;

private:
    editortest::EditorWorld world_;
};

/// A Wrenlow edition installed for one scope: the first edition's desktop entry, which starts a command that does
/// nothing, in a data folder of its own (XDG_DATA_HOME).
class InstalledWrenlow {
public:
    InstalledWrenlow();

private:
    testsupport::TempDir data_;
    testsupport::ScopedEnvironment dataHome_;
};

/// The tag's value in the file as exiftool reads it now ("" when it has none).
std::string storedValue(const std::filesystem::path& file, const std::string& tag);

} // namespace actionstest
