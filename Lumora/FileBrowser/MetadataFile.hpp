#pragma once

#include <filesystem>
#include <memory>
#include <string>

class TagEditor;

/// One file, folder or Photos item opened in an editor window: the handle of its tag editor, which holds the
/// metadata and every edit made to it. A file is only ever equal to itself (two files made for one location are two
/// files); the list and its views hold files by std::shared_ptr and compare the pointers.
class MetadataFile {
public:
    explicit MetadataFile(std::shared_ptr<TagEditor> editor);
    virtual ~MetadataFile() = default;
    MetadataFile(const MetadataFile&) = delete;
    MetadataFile& operator=(const MetadataFile&) = delete;

    /// The file's editor, owned for the file's whole life; never null.
    const std::shared_ptr<TagEditor>& editor() const { return editor_; }

    /// The location the metadata is read from (the editor's source, read each time: it may change).
    virtual std::filesystem::path url() const;
    /// The last component of `url()`.
    virtual std::string filename() const;
    /// Whether the item is a folder, as the file system told when its source was made.
    virtual bool isFolderReference() const;

private:
    const std::shared_ptr<TagEditor> editor_;
};
