/*
 * Asks the replacement test if one is set, and otherwise the system, where changing a folder's
 * entries needs write and search permission together.
 */
#include "Lumora/Kestrel/Core/FolderAccess.hpp"

#include <unistd.h>

#include <utility>

namespace {

FolderAccess::Test& replacedTest() {
    static FolderAccess::Test test;
    return test;
}

} // namespace

bool FolderAccess::isWritable(const std::filesystem::path& folder) {
    if (const auto& test = replacedTest())
        return test(folder);
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

FolderAccess::Test FolderAccess::setTest(Test test) {
    return std::exchange(replacedTest(), std::move(test));
}
