/*
 * Generates Perl code that replaces ExifTool's Exists, Open and Rename routines with wrappers
 * which can halt the tool at one chosen moment of its write to one file. The constructor makes the
 * two FIFOs first and then writes that same code into two configurations, one standing alone and
 * one run after the settings' own. A halted tool writes its process number to the first FIFO,
 * which waitUntilStopped() reads, and then blocks on the second until open() puts a line there.
 * The destructor opens the gate before it closes the descriptors, so a tool still waiting gets its
 * line.
 */
#include "ToolGate.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolCopy.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tasktest {

namespace {

/// A Perl string literal of the text.
std::string perlString(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        // In a single-quoted Perl literal just the quote and the backslash need escaping: it's
        // becomes 'it\'s', and $ or @ in a path stays plain text.
        if (c == '\'' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

const char* pointName(ToolGate::Point point) {
    switch (point) {
    case ToolGate::Point::beforeCheck:
        return "beforeCheck";
    case ToolGate::Point::beforeCopy:
        return "beforeCopy";
    case ToolGate::Point::copyMade:
        return "copyMade";
    case ToolGate::Point::beforeRename:
        return "beforeRename";
    }
    // Reached only for a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new point lacks its name.
    return "";
}

/// The gate in Perl, for the copy of one file. Rename lives in the writer's module, loaded with the first write:
/// it is wrapped as the tool makes its first copy.
std::string gateCode(const std::filesystem::path& copy, ToolGate::Point point, const std::filesystem::path& stopped,
                     const std::filesystem::path& release) {
    // The four values go in as quoted literals ahead of fixed Perl text. `$passed` is set before
    // anything is written, so one process stops at most once however often a wrapper runs.
    // `$wrapped++` is false on the first copy alone, which keeps Rename from being wrapped around
    // its own wrapper.
    return "{\n    no warnings 'redefine';\n    my ($copy, $point, $stopped, $release) = (" +
           perlString(copy.string()) + ", " + perlString(pointName(point)) + ", " + perlString(stopped.string()) +
           ", " + perlString(release.string()) + R"perl();
    my $passed;
    my $gate = sub {
        my ($at, $file) = @_;
        return if $passed or $at ne $point or $file ne $copy;
        $passed = 1;
        open(my $tell, '>', $stopped) or return;
        print $tell "$$\n";
        close $tell;
        open(my $wait, '<', $release) or return;
        my $go = <$wait>;
        close $wait;
    };
    my $exists = \&Image::ExifTool::Exists;
    *Image::ExifTool::Exists = sub ($$) {
        &$gate('beforeCheck', $_[1]);
        return &$exists(@_);
    };
    my $wrapped;
    my $open = \&Image::ExifTool::Open;
    *Image::ExifTool::Open = sub ($*$;$) {
        my $writes = defined $_[3] && $_[3] eq '>';
        &$gate('beforeCopy', $_[2]) if $writes;
        my $opened = &$open(@_);
        return $opened unless $opened and $writes;
        &$gate('copyMade', $_[2]);
        unless ($wrapped++) {
            my $rename = \&Image::ExifTool::Rename;
            *Image::ExifTool::Rename = sub ($$$) {
                &$gate('beforeRename', $_[1]);
                return &$rename(@_);
            };
        }
        return $opened;
    };
}

1;
)perl";
}

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    // The mode is set explicitly, since the umask could otherwise leave the file unreadable for
    // another user.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
}

/// A FIFO opened for reading and writing, which never blocks the opening: the test holds both ends.
int heldFifo(const std::filesystem::path& path) {
    EXPECT_EQ(mkfifo(path.c_str(), 0666), 0);
    // mkfifo applies the umask to its mode, so a umask of 022 would give 0644 and shut out a tool
    // of another user; chmod sets the full 0666.
    chmod(path.c_str(), 0666);
    return ::open(path.c_str(), O_RDWR | O_CLOEXEC);
}

} // namespace

ToolGate::ToolGate(const std::filesystem::path& folder, const std::filesystem::path& file, Point point)
    : configuration_(folder / "other.config")
    , binaries_(folder / "binaries") {
    std::filesystem::create_directories(binaries_);
    // The tool may run as another user.
    for (const auto& made : {folder, binaries_})
        std::filesystem::permissions(made, std::filesystem::perms::all);
    // Both FIFOs exist and are held before a configuration names them, so the tool's own open
    // calls find a partner and do not block.
    stopped_ = heldFifo(folder / "stopped");
    release_ = heldFifo(folder / "release");
    // The gate compares whole path strings, so it has to be given the very path of the copy that
    // the tool will use for this file.
    const auto code = gateCode(ETToolCopy::copyURL(file), point, folder / "stopped", folder / "release");
    writeText(configuration_, code);
    const auto ours = ETSettings::shared().binariesFolderURL();
    for (const char* name : {"perl", "exiftool", "perllib", "atomicparsley"})
        std::filesystem::create_symlink(ours / name, binaries_ / name);
    // The settings' configuration runs first, by its absolute path; if it yields no true value,
    // the load dies with Perl's error instead of going on without it.
    writeText(binaries_ / ".ExifTool_config",
              "do " + perlString((ours / ".ExifTool_config").string()) + " or die $@ || $!;\n" + code);
}

ToolGate::~ToolGate() {
    open();
    for (const int fd : {stopped_, release_})
        if (fd >= 0)
            ::close(fd);
}

std::optional<pid_t> ToolGate::waitUntilStopped() {
    // The descriptor is open for writing too, so a read would never see an end of file; polling
    // with a limit of 120,000 ms is what ends the wait when no tool comes.
    pollfd told{stopped_, POLLIN, 0};
    if (::poll(&told, 1, 120'000) != 1)
        return std::nullopt;
    std::array<char, 32> line{};
    // Reading one byte less than the array holds leaves a terminating zero for atol, which stops
    // at the newline: "4711\n" gives 4711. The line is consumed, so another call waits for another
    // stop.
    if (::read(stopped_, line.data(), line.size() - 1) <= 0)
        return std::nullopt;
    return static_cast<pid_t>(std::atol(line.data()));
}

void ToolGate::open() {
    // Kept in the FIFO while the test holds it: ends the tool's wait whether it waits already or comes later.
    if (!opened_)
        opened_ = ::write(release_, "go\n", 3) == 3;
}

} // namespace tasktest
