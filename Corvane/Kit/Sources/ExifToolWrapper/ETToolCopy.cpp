/*
 * Builds the names of a copy and of its record from the file's path by string work alone, and goes
 * to the disk only to remove a leftover or to see what stands under those two names. Removal first
 * needs a hold on the record, while the two questions about what stands there take none, so their
 * answer holds only for the moment of the call.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolCopy.hpp"

#include "Platform/FileHold.hpp"
#include "Platform/FileIdentity.hpp"

#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view copySuffix = "_exiftool_tmp";
constexpr std::string_view recordEnding = ".tool-copy";

} // namespace

std::filesystem::path ETToolCopy::copyURL(const std::filesystem::path& file) {
    return file.string() + std::string(copySuffix);
}

std::size_t ETToolCopy::addedLength() {
    return copySuffix.size();
}

bool ETToolCopy::isCopyName(const std::string& name) {
    // Strictly longer, so that the bare suffix, which would leave an empty file name, does not
    // count.
    return name.size() > copySuffix.size() && name.ends_with(copySuffix);
}

std::filesystem::path ETToolCopy::recordURL(const std::filesystem::path& file) {
    // The copy's name is longer: wherever the copy can be made, its record can be.
    return file.parent_path() / ("." + file.filename().string() + std::string(recordEnding));
}

bool ETToolCopy::isRecordName(const std::string& name) {
    // The extra one is for the leading dot: ".tool-copy" with no name inside is refused.
    return name.size() > recordEnding.size() + 1 && name.front() == '.' && name.ends_with(recordEnding);
}

std::optional<std::filesystem::path> ETToolCopy::recordedFile(const std::filesystem::path& record) {
    const auto name = record.filename().string();
    if (!isRecordName(name))
        return std::nullopt;
    // ".a.jpg.tool-copy" has 16 characters: 16 - 1 - 10 leaves the 5 of "a.jpg", taken from behind
    // the dot.
    return record.parent_path() / name.substr(1, name.size() - 1 - recordEnding.size());
}

bool ETToolCopy::removeLeftover(const std::filesystem::path& file) {
    const auto record = recordURL(file);
    // The record is a second name of the copy, so one hold can be checked against both paths; a
    // different file at the copy's path does not match and stays.
    const platform::FileHold hold(record);
    if (!hold.holds(record))
        return false;
    // The copy goes before its record: until both are gone, no tool of ours makes another copy there.
    if (const auto copy = copyURL(file); hold.holds(copy))
        ::unlink(copy.c_str());
    return ::unlink(record.c_str()) == 0;
}

bool ETToolCopy::stands(const std::filesystem::path& file) {
    return platform::fileIdentity(copyURL(file)).has_value();
}

bool ETToolCopy::isPending(const std::filesystem::path& file) {
    return stands(file) || platform::fileIdentity(recordURL(file)).has_value();
}
