#pragma once

#include "Tagwright/Kit/ExifTool/ETCharset.hpp"
#include "Tagwright/Kit/ExifTool/ETLanguage.hpp"
#include "Tagwright/Kit/ExifTool/ETPathFilter.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class ETProcess;

/// The request of one tool job: its arguments (without the closing texts the runner adds), where the tool prints its
/// progress, and three callbacks.
struct ETInput {
    /// Turns the typed options of one tool command into arguments, in a fixed order.
    struct ArgumentsMaker {
        std::vector<std::string> additional;
        std::optional<ETLanguage> language;
        std::optional<ETCharset> charset = ETCharset::utf8;
        bool recurseSubfolders = false;
        std::optional<ETPathFilter> filePathFilter;
        bool enableSeparator = true;
        bool enableShortTags = false;
        bool enableRawValues = false;
        bool disableComposite = false;
        bool enableCorrection = false;
        bool ignoreMinorErrors = false;
        /// The command replaces each file it changes by renaming the tool's complete new copy over it, and keeps the
        /// file's modification date ("-overwrite_original", "-P"): a file is never rewritten in place.
        bool overwriteInPlace = false;
        bool forceRawLocation = false;
        bool addDefaultSettings = true;
        /// The command's warnings reach standard error: the maker gives no "-q" of its own, and the one on the
        /// fixed command line, which applies to the first command only, hides no warning.
        bool showsWarnings = false;
        bool extractsEmbedded = true;
        bool extractsBinaries = true;
        bool forceExecute = false;
        std::optional<std::string> password;
        /// A file or folder; made absolute against the host's working folder.
        std::optional<std::filesystem::path> sourceURL;
        /// More files or folders of the same command, after `sourceURL`; made absolute the same way.
        std::vector<std::filesystem::path> sourceURLs;
        std::optional<std::string> sourcePath;

        /// The arguments; reads the extra arguments of the shared settings once.
        std::vector<std::string> make() const;
    };

    using Handler = std::function<void(ETProcess&)>;

    std::vector<std::string> arguments;
    /// The tool prints this job's progress lines on standard output, as it does for commands that write files and
    /// for reads without "-j" or "-b": the runner takes them out of the output and reports them as progress.
    bool progressOnStandardOutput = false;
    Handler onStartHandler;
    Handler onProgressHandler;
    Handler onEndHandler;

    /// Appends the arguments of one maker with the defaults, changed by the block.
    void addArguments(const std::function<void(ArgumentsMaker&)>& block);

    /// Appends, in element order, the arguments of one fresh maker per element, each changed by the block.
    /// The block is called as block(element, maker).
    template <class Element, class Block> void addArguments(const std::vector<Element>& elements, Block&& block) {
        std::vector<std::string> collected;
        for (const auto& element : elements) {
            ArgumentsMaker maker;
            block(element, maker);
            const auto made = maker.make();
            collected.insert(collected.end(), made.begin(), made.end());
        }
        arguments.insert(arguments.end(), collected.begin(), collected.end());
    }
};
