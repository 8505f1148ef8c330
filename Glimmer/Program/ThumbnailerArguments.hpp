#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the command line asks: a thumbnail fitted within `size`×`size` pixels (`-s SIZE INPUT OUTPUT`), or a preview
/// at the renderers' own size (`--preview INPUT OUTPUT`).
struct ThumbnailerArguments {
    enum class Mode { thumbnail, preview };

    Mode mode = Mode::thumbnail;
    int size = 0;
    std::filesystem::path input;
    std::filesystem::path output;

    /// The arguments after the program's name; none when they fit neither form.
    static std::optional<ThumbnailerArguments> parse(const std::vector<std::string>& arguments);
    /// The usage text printed for bad arguments.
    static const char* usage();
};
