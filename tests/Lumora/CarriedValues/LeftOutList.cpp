/*
 * Loads a tab-separated list of left-out values once and answers lookups in it. Each usable line
 * becomes an entry that keeps its line number; a malformed one is recorded as a test failure and
 * skipped, so a single run shows them all. Lookups go through the entries in file order and the
 * first match wins.
 */
#include "LeftOutList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace carriedvalues {

const LeftOutList& LeftOutList::shared() {
    static const LeftOutList list(CARRIED_VALUES_LEFT_OUT_LIST);
    return list;
}

LeftOutList::LeftOutList(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        ADD_FAILURE() << "no list of left-out values at " << file;
    std::size_t number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines and `#` comments are skipped, so messages give the line's
        // real position in the file.
        ++number;
        if (line.empty() || line.starts_with("#"))
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        // A tab inside the reason makes a fifth field and rejects the line; a reason missing after
        // the last tab leaves only three.
        if (fields.size() != 4 || fields[3].empty()) {
            ADD_FAILURE() << file.filename() << ":" << number << ": not a path, a file, a name and a reason: " << line;
            continue;
        }
        std::string error;
        auto reason = LeftOutReason::parse(fields[3], error);
        if (!reason) {
            ADD_FAILURE() << file.filename() << ":" << number << ": " << error << ": " << line;
            continue;
        }
        if (fields[1] == "*" && !reason->holdsForEveryFile()) {
            ADD_FAILURE() << file.filename() << ":" << number << ": a reason of its kind names one file: " << line;
            continue;
        }
        entries_.push_back({number, fields[0], fields[1], fields[2], std::move(*reason)});
    }
}

const LeftOutList::Entry* LeftOutList::find(const std::string& path, const std::string& file,
                                            const std::string& name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        // Only the star is cut off, so `EXIF:*` matches names starting with `EXIF:`, colon
        // included.
        const bool isGroup =
            entry.name.ends_with(":*") && name.starts_with(entry.name.substr(0, entry.name.size() - 1));
        return entry.path == path && (entry.file == file || entry.file == "*") && (entry.name == name || isGroup);
    });
    return found == entries_.end() ? nullptr : &*found;
}

} // namespace carriedvalues
