#include "Platform/OpenFileCheck.hpp"

#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

bool isAllDigits(const char* name) {
    if (*name == '\0')
        return false;
    for (; *name != '\0'; ++name)
        if (*name < '0' || *name > '9')
            return false;
    return true;
}

/// Whether one of the process's open files is the file of that device and inode.
bool holdsOpen(const std::string& process, dev_t device, ino_t inode) {
    const std::string folder = "/proc/" + process + "/fd";
    DIR* descriptors = ::opendir(folder.c_str());
    if (!descriptors)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(descriptors)) {
        struct stat opened {};
        if (isAllDigits(entry->d_name) && ::stat((folder + "/" + entry->d_name).c_str(), &opened) == 0 &&
            opened.st_dev == device && opened.st_ino == inode) {
            found = true;
            break;
        }
    }
    ::closedir(descriptors);
    return found;
}

} // namespace

bool isOpenByAnotherProcess(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        return false;
    DIR* processes = ::opendir("/proc");
    if (!processes)
        return false;
    const std::string self = std::to_string(::getpid());
    bool found = false;
    while (const dirent* entry = ::readdir(processes)) {
        if (isAllDigits(entry->d_name) && entry->d_name != self &&
            holdsOpen(entry->d_name, status.st_dev, status.st_ino)) {
            found = true;
            break;
        }
    }
    ::closedir(processes);
    return found;
}

} // namespace platform
