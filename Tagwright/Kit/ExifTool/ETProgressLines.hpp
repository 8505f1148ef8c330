#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Splits one output stream of the tool into lines and picks out its progress lines ("======== FILE [3/10]"), also
/// those whose file name holds line feeds; every other line goes on with its bytes as they arrived. A line feed ends a
/// line unless a carriage return comes right before it.
class ETProgressLines {
public:
    /// A progress line: the number of the file reached and the number of files of its command.
    using ProgressHandler = std::function<void(double done, double total)>;
    /// Any other line, without its line feed; `terminated` is false for a last line that had none.
    using LineHandler = std::function<void(std::string_view bytes, bool terminated)>;

    ETProgressLines(ProgressHandler onProgress, LineHandler onLine)
        : onProgress_(std::move(onProgress))
        , onLine_(std::move(onLine)) {}

    /// One chunk of the stream.
    void read(std::string_view data);
    /// The end of the stream: the last line and whatever was held.
    void finish();

    /// Reports the text as progress when it is one progress line.
    bool decodeProgress(std::string_view text) const;

private:
    void completeLine(const std::string& line);
    void releaseHeldLines();

    ProgressHandler onProgress_;
    LineHandler onLine_;
    std::string pendingLine_;            // bytes after the last line end seen
    size_t scanned_ = 0;                 // bytes of pendingLine_ already searched for a line end
    std::vector<std::string> heldLines_; // the start of a progress line and what followed it, not yet complete
};
