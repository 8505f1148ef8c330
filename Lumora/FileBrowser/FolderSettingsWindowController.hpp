#pragma once

#include "Lumora/FileBrowser/OptionsSheetWindowController.hpp"
#include "Tagwright/Kit/ExifTool/ETPathFilter.hpp"

#include <optional>

class QCheckBox;
class TokenField;

/// The sheet of a folder opened as one item: whether the tool also reads its subfolders, and the file-name
/// extensions that count (one token each; none: every file). It edits a copy that the presenter hands in and reads
/// back after the sheet ends with 1 ("applySheet:"); it writes nothing itself. After an apply the filter always
/// exists, with no suffix when the field is empty.
class FolderSettingsWindowController : public OptionsSheetWindowController {
public:
    FolderSettingsWindowController();

    bool recurseSubfolders() const { return recurseSubfolders_; }
    /// Nothing for the same value; otherwise stored and shown when the window is loaded.
    void setRecurseSubfolders(bool recurse);
    const std::optional<ETPathFilter>& filePathFilter() const { return filePathFilter_; }
    /// Nothing when both are none or equal; otherwise stored and shown when the window is loaded.
    void setFilePathFilter(const std::optional<ETPathFilter>& filter);

    /// "applySheet:".
    void applySheet() { confirmSheet(); }

    QCheckBox* recurseSearchButton() const { return recurseSearchButton_; }
    TokenField* filePathsField() const { return filePathsField_; }

protected:
    void addControls(QGridLayout& grid) override;
    void reloadComponents() override;
    void readComponents() override;

private:
    QCheckBox* recurseSearchButton_ = nullptr;
    TokenField* filePathsField_ = nullptr;
    bool recurseSubfolders_ = false;
    std::optional<ETPathFilter> filePathFilter_;
};
