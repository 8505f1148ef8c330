#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorTable.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Writes a comparison to a file as fixed-width text, RTF in Menlo fonts, or a table whose fields are separated by
/// "; " (a field holding ";", a double quote or a line break is quoted). Each file is replaced atomically; a write
/// that fails throws std::system_error and leaves any earlier file in place.
class TagComparatorExporter {
public:
    enum class Format { txt, rtf, csv };
    static const std::vector<Format>& allFormats();

    explicit TagComparatorExporter(std::shared_ptr<const TagComparatorTable> tagsTable)
        : tagsTable_(std::move(tagsTable)) {}

    const std::shared_ptr<const TagComparatorTable>& tagsTable() const { return tagsTable_; }

    void export_(Format format, const std::filesystem::path& url) const;
    void exportAsTXT(const std::filesystem::path& url) const;
    void exportAsRTF(const std::filesystem::path& url) const;
    void exportAsCSV(const std::filesystem::path& url) const;

private:
    std::shared_ptr<const TagComparatorTable> tagsTable_;
};

/// "txt", "rtf" or "csv".
std::string rawValue(TagComparatorExporter::Format format);
/// The file extension: the raw value.
std::string pathExtension(TagComparatorExporter::Format format);
/// Exactly the three raw values; anything else (also "TXT") is none.
std::optional<TagComparatorExporter::Format> TagComparatorExporterFormatFromRaw(std::string_view text);
