/*
 * Flattens the typed options of a tool command into a list of argument texts and appends it to a
 * job's request. Each command starts from a fresh maker with its defaults, which the caller's
 * block changes before the list is made, so no option carries over from one command to the next.
 */
#include "Tagwright/Kit/ExifTool/ETInput.hpp"

#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

namespace {

std::string commandPath(const std::filesystem::path& url) {
    std::error_code error;
    auto path = std::filesystem::absolute(url, error);
    // When no absolute path can be made, the path is used as given.
    if (error)
        path = url;
    std::string text = path.string();
    // "/a/b/" becomes "/a/b", while the root "/" keeps its only character.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

// The additional arguments lead and the sources follow the options. Without the default settings,
// a maker given only the source "/a/b" yields "-charset", "UTF8", "-sep", ",", "-ee", "-b",
// "/a/b".
std::vector<std::string> ETInput::ArgumentsMaker::make() const {
    std::vector<std::string> list(additional);
    const auto add = [&](std::initializer_list<std::string> texts) { list.insert(list.end(), texts); };
    if (addDefaultSettings) {
        if (!showsWarnings)
            add({"-q"});
        const auto extra = ETSettings::shared().extraArguments();
        list.insert(list.end(), extra.begin(), extra.end());
    }
    if (language)
        add({"-lang", exifToolValue(*language)});
    if (charset)
        add({"-charset", rawValue(*charset)});
    if (enableSeparator)
        add({"-sep", ","});
    if (enableShortTags)
        add({"-s"});
    if (enableRawValues)
        add({"-n"});
    if (disableComposite)
        add({"-e"});
    if (enableCorrection)
        add({"-F"});
    if (ignoreMinorErrors)
        add({"-m"});
    if (overwriteInPlace)
        add({"-overwrite_original", "-P"});
    if (forceRawLocation)
        add({"-c", "%.6f"});
    if (recurseSubfolders)
        add({"-r"});
    if (extractsEmbedded)
        add({"-ee"});
    if (extractsBinaries)
        add({"-b"});
    if (filePathFilter) {
        const auto filter = filePathFilter->arguments();
        list.insert(list.end(), filter.begin(), filter.end());
    }
    if (password && !password->empty())
        add({"-password", *password});
    if (sourceURL)
        list.push_back(commandPath(*sourceURL));
    for (const auto& url : sourceURLs)
        list.push_back(commandPath(url));
    if (sourcePath)
        list.push_back(*sourcePath);
    // Has to stay last: "-execute" ends the command, and whatever follows belongs to the next one.
    if (forceExecute)
        add({"-execute"});
    return list;
}

void ETInput::addArguments(const std::function<void(ArgumentsMaker&)>& block) {
    ArgumentsMaker maker;
    block(maker);
    const auto made = maker.make();
    // Appended only after the block and the maker have succeeded, so an exception from either
    // leaves the request unchanged.
    arguments.insert(arguments.end(), made.begin(), made.end());
}
