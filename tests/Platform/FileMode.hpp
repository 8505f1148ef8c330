#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

/// The permission bits of a file, with a test failure when it cannot be read.
inline mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}
