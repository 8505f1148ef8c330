/*
 * Answers questions about a file by asking its tag editor each time, keeping no path of its own.
 */
#include "Lumora/FileBrowser/MetadataFile.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"

#include <stdexcept>

MetadataFile::MetadataFile(std::shared_ptr<TagEditor> editor)
    : editor_(std::move(editor)) {
    // The methods below use the editor without a null test and rely on this check.
    if (!editor_)
        throw std::invalid_argument("A file needs an editor");
}

std::filesystem::path MetadataFile::url() const {
    return editor_->source().url();
}

std::string MetadataFile::filename() const {
    return url().filename().string();
}

bool MetadataFile::isFolderReference() const {
    return editor_->isFolder();
}
