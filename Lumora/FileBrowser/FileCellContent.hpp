#pragma once

#include <functional>
#include <memory>
#include <string>

class TagEditor;
struct HistoryEdition;

/// What the file table model keeps and follows for a cell type of the file lists: the text it makes for each file
/// (on the main thread, or on a background queue) and the changes after which the file's cell is drawn again. The
/// model follows the edition manager's flushes and the editors' notifications once for all its cells.
class FileCellContent {
public:
    /// Where the model makes a cell's text.
    enum class TextThread { none, main, background };
    /// The text of a file's cell from the file's editor. Holds all it needs (it may outlive the cell type) and reads
    /// only the editor, so any thread may call it.
    using TextMaker = std::function<std::string(const TagEditor& editor)>;

    virtual ~FileCellContent() = default;

    /// None for a cell that draws from its file alone.
    virtual TextThread textThread() const { return TextThread::none; }
    virtual TextMaker textMaker() const { return {}; }
    /// Whether the flushed history changes what the cell of the editor's file shows.
    virtual bool reloadsAfterFlush(const HistoryEdition&, const std::shared_ptr<TagEditor>&) const { return false; }
    /// Whether the cell shows the editor's source or its folder settings, whose notifications then reload it.
    virtual bool reloadsAfterInfoChange() const { return false; }
    /// Whether the cell shows the file's thumbnail, whose changes then reload it.
    virtual bool showsThumbnail() const { return false; }
};
