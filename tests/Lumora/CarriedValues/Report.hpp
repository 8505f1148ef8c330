#pragma once

#include <optional>
#include <string>
#include <vector>

namespace carriedvalues {

/// What the check found, read as a report: one line per tag that a path changed in a file ("file / path / tag:
/// before → after") and per message a path gave about a file; sorted by file, then path.
class Report {
public:
    /// The change reads "before → after".
    void addDifference(const std::string& file, const std::string& path, const std::string& tag,
                       const std::string& change);
    void addMessage(const std::string& file, const std::string& path, const std::string& message);

    /// A value as the tool's JSON writes a text (quoted, escaped), "none" for no value.
    static std::string quoted(const std::optional<std::string>& value);

    bool empty() const { return lines_.empty(); }
    /// Every line, sorted, with their count first.
    std::string text() const;

private:
    std::vector<std::string> lines_;
};

} // namespace carriedvalues
