/*
 * Gives a test a disk that fills up by running the same test again in a child process whose folder
 * is a tmpfs of limited size. A test asks folder() first: a path means it is the child and works
 * there, none means it is the parent and calls runCurrentTest. Without that question the child
 * would start a child of its own.
 */
#include "Support/SmallFileSystem.hpp"

#include "Support/Command.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace testsupport {

namespace {

constexpr const char* folderVariable = "LUMORA_SMALL_FOLDER";
// The child's status when the tmpfs could not be mounted.
constexpr int noMount = 77;

} // namespace

std::optional<std::filesystem::path> SmallFileSystem::folder() {
    const char* value = std::getenv(folderVariable);
    // An empty value counts as unset, so it never becomes an empty path.
    return value && *value ? std::optional<std::filesystem::path>(value) : std::nullopt;
}

std::optional<int> SmallFileSystem::runCurrentTest(const std::filesystem::path& folder, std::size_t bytes) {
    std::filesystem::create_directories(folder);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const ScopedEnvironment inside(folderVariable, folder.c_str());
    // The folder and the program go in as arguments: $1 is the folder, and after shift the program
    // and its filter are left for exec. The link is resolved here because in the child it would
    // name another program.
    const auto result =
        runCommand({"unshare", "--map-root-user", "--mount", "--propagation", "private", "sh", "-c",
                    "mount -t tmpfs -o size=" + std::to_string(bytes) + " tmpfs \"$1\" || exit " +
                        std::to_string(noMount) + "; shift; exec \"$@\"",
                    "sh", folder.string(), std::filesystem::read_symlink("/proc/self/exe").string(), filter});
    // A failing test still prints to standard output, so a failure without output means that the
    // test never started.
    if (result.status == noMount || (result.status != 0 && result.out.empty())) {
        std::cout << "no small file system here: " << result.err << "\n";
        return std::nullopt;
    }
    std::cout << result.out << result.err;
    return result.status;
}

} // namespace testsupport
