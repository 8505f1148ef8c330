/*
 * Runs exiftool and sorts its output into one listing per file. `read` goes through the JSON line
 * by line instead of parsing it, which keeps each value exactly as the tool wrote it and keeps
 * tags that occur twice. A "SourceFile" line decides which listing the lines after it belong to,
 * and `tagKey` turns each long key into the short one used for lookups. `protectedTags` is
 * independent of this: it asks the tool's Perl modules for their tag tables and keeps the answer.
 */
#include "ToolListing.hpp"

#include "Support/Command.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace carriedvalues {

namespace {

// The family-1 group and name of a key of -G0:1:3:4 ("EXIF:IFD0:Main:Copy1:XResolution" is "IFD0:XResolution", an
// embedded document's "EXIF:IFD0:Doc1:Make" is "Doc1-IFD0:Make"), and its family-0 group; the tool names a group
// once where both families name it alike ("JFIF:Main:JFIFVersion").
std::pair<std::string, std::string> tagKey(const std::string& key) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto colon = key.find(':', start);
        // After the last colon `colon` is npos, and the length then runs past the end, which
        // `substr` cuts to the rest of the key: the tag's name.
        parts.push_back(key.substr(start, colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    std::vector<std::string> groups;
    // Stops before the last part, so a tag's own name is never taken for a copy group. The digit
    // is required so that a group whose name merely starts with "Copy" is kept.
    for (std::size_t index = 0; index + 1 < parts.size(); ++index)
        if (!(parts[index].starts_with("Copy") && parts[index].size() > 4 &&
              std::isdigit(static_cast<unsigned char>(parts[index][4]))))
            groups.push_back(parts[index]);
    // With fewer than two groups there is no document group to take off and still have one left,
    // so the key stays whole and its family empty.
    if (groups.size() < 2)
        return {key, ""};
    // The last group left is the document. For "JFIF:Main:JFIFVersion" the groups are "JFIF" and
    // "Main"; without "Main", "JFIF" is both last and first, which gives "JFIF:JFIFVersion" of
    // family "JFIF".
    const auto document = groups.back();
    groups.pop_back();
    const auto group = document == "Main" ? groups.back() : document + "-" + groups.back();
    return {group + ":" + parts.back(), groups.front()};
}

// The JSON text of the file's name, as the tool writes it on the "SourceFile" line.
std::string sourceLine(const std::filesystem::path& file) {
    // Must equal the tool's text character for character, as `read` finds the file by comparing
    // the two: a"b becomes "a\"b" with its outer quotes.
    std::string text = "\"";
    for (const char c : file.string())
        text += c == '"' || c == '\\' ? std::string{'\\', c} : std::string(1, c);
    return text + "\"";
}

} // namespace

std::map<std::filesystem::path, ToolListing> ToolListing::read(const std::vector<std::filesystem::path>& files) {
    std::map<std::filesystem::path, ToolListing> listings;
    std::map<std::string, std::filesystem::path> bySource;
    for (const auto& file : files) {
        // Creates the empty listing at once, so every file asked for has an entry even if the tool
        // prints nothing about it; `ToolFraction` relies on that with `at`.
        listings[file];
        bySource[sourceLine(file)] = file;
    }
    if (files.empty())
        return listings;
    // One run of two commands, printed values then numbers. The tool writes each tag on a line of its own, its
    // texts escaped, so a line is one tag; "-b" gives binary values whole.
    std::vector<std::string> arguments{"-execute", "-n",         "-common_args",   "-j", "-a", "-G0:1:3:4",
                                       "-b",       "--File:all", "--Composite:all"};
    for (const auto& file : files)
        arguments.push_back(file.string());
    const auto result = testsupport::runCommand([&] {
        std::vector<std::string> argv{"exiftool"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return argv;
    }());
    std::istringstream lines(result.out);
    std::string line;
    int command = 0;
    ToolListing* current = nullptr;
    while (std::getline(lines, line)) {
        // Each command prints one array, whose first line is this one, so the count tells printed
        // values (1) from numbers (2). The current file is dropped until the next "SourceFile"
        // line names one.
        if (line.rfind("[{", 0) == 0) {
            ++command;
            current = nullptr;
            continue;
        }
        const std::string opening = "  \"";
        const auto colon = line.find("\": ");
        if (line.rfind(opening, 0) != 0 || colon == std::string::npos)
            continue;
        // From a line with the key "EXIF:IFD0:Main:XResolution" and the value 72 followed by a
        // comma, the key starts at character 3, after two spaces and a quote, and the value is
        // what follows the quote, colon and space.
        const std::string key = line.substr(opening.size(), colon - opening.size());
        std::string value = line.substr(colon + 3);
        // Only the comma between two tags can stand last; one inside a text comes before its
        // closing quote.
        if (!value.empty() && value.back() == ',')
            value.pop_back();
        if (key == "SourceFile") {
            const auto found = bySource.find(value);
            // A name that was not asked for leaves no current file, so its lines are skipped.
            current = found == bySource.end() ? nullptr : &listings[found->second];
            continue;
        }
        if (current) {
            const auto [tag, family] = tagKey(key);
            // The 72 above is stored under "IFD0:XResolution" in the first command and
            // "IFD0:XResolution#" in the second. Appending keeps repeated tags in their order; the
            // families below are kept without the "#".
            current->tags[tag + (command == 2 ? "#" : "")].push_back(value);
            current->families[tag].insert(family);
            // If one group occurs with several families, the last one read stays.
            current->groupFamilies[tag.substr(0, tag.find(':'))] = family;
        }
    }
    return listings;
}

const std::set<std::string>& ToolListing::protectedTags() {
    // Filled on the first call and kept for the rest of the process, so Perl starts once.
    static const std::set<std::string> tags = [] {
        // Keys made only of capitals and underscores are settings of a table, not tags, and are
        // left out. An entry may be a list of variants, each looked at by itself; one that is no
        // hash has no flag to read. In the first loop, a table without a family-0 group goes by
        // the first part of its name, so "PNG::TextualData" would go under "PNG".
        const auto result = testsupport::runCommand({"perl", "-MImage::ExifTool", "-e", R"perl(
            require Image::ExifTool::Exif;
            require Image::ExifTool::GPS;
            require Image::ExifTool::IPTC;
            require Image::ExifTool::PNG;
            for my $name (qw(Exif::Main GPS::Main JFIF::Main PNG::Main PNG::TextualData IPTC::EnvelopeRecord
                             IPTC::ApplicationRecord)) {
                no strict 'refs';
                my $table = \%{"Image::ExifTool::$name"};
                my $group = $$table{GROUPS}{0} // (split /::/, $name)[0];
                for my $id (grep { !/^[A-Z_]+$/ } keys %$table) {
                    my $info = $$table{$id};
                    for (ref $info eq 'ARRAY' ? @$info : ($info)) {
                        print "$group:$$_{Name}\n" if ref $_ eq 'HASH' && $$_{Protected};
                    }
                }
            }
            # The maker notes' tables by the maker's group, and those of XMP and Photoshop: what the tool keeps
            # there itself (the offsets and lengths of the maker notes' data, the digest of the IPTC block, the
            # marker of an extended XMP packet). A tag of an XMP table may have no name but its id.
            for my $module (qw(Canon Olympus Pentax Ricoh XMP Photoshop)) {
                no strict 'refs';
                require "Image/ExifTool/$module.pm";
                for my $symbol (keys %{"Image::ExifTool::${module}::"}) {
                    my $table = \%{"Image::ExifTool::${module}::$symbol"};
                    next unless $$table{GROUPS};
                    for my $id (grep { !/^[A-Z_]+$/ } keys %$table) {
                        my $info = $$table{$id};
                        for (ref $info eq 'ARRAY' ? @$info : ($info)) {
                            print "$module:", $$_{Name} // $id, "\n" if ref $_ eq 'HASH' && $$_{Protected};
                        }
                    }
                }
            })perl"});
        // A script that fails shows up here with its error text, rather than as a set that is
        // quietly too short.
        EXPECT_EQ(result.status, 0) << result.err;
        std::set<std::string> read;
        // One tag per line; the set drops names printed more than once, as by several variants of
        // a tag.
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);)
            read.insert(line);
        return read;
    }();
    return tags;
}

} // namespace carriedvalues
