/*
 * Searches the list as one text instead of splitting it into lines, so a path that holds line
 * feeds is still found.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileList.hpp"

#include "Platform/FileContents.hpp"

ETFileList ETFileList::contentsOf(const std::filesystem::path& url) {
    return ETFileList(platform::readFileContents(url).value_or(""));
}

// A hit inside a line does not count: "/b/" is not found in "/a/b/c".
bool ETFileList::holdsLineStarting(const std::string& start) const {
    for (size_t at = text_.find(start); at != std::string::npos; at = text_.find(start, at + 1))
        if (at == 0 || text_[at - 1] == '\n')
            return true;
    return false;
}

bool ETFileList::lists(const std::string& path) const {
    return holdsLineStarting(path + "\n");
}

bool ETFileList::listsBelow(const std::string& folder) const {
    return holdsLineStarting(folder + "/");
}
