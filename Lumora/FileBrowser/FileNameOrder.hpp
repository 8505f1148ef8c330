#pragma once

#include <unicode/uversion.h>

#include <memory>
#include <string_view>

U_NAMESPACE_BEGIN
class Collator;
U_NAMESPACE_END

/// The order of file names as people read them, in the current locale: letter case, accents and character width
/// make no difference, and runs of digits compare as numbers ("img2" before "IMG10"). Not thread-safe: one per
/// thread.
class FileNameOrder {
public:
    FileNameOrder();
    ~FileNameOrder();
    FileNameOrder(const FileNameOrder&) = delete;
    FileNameOrder& operator=(const FileNameOrder&) = delete;

    /// Below zero when the first name comes first, zero when the names count as equal, above zero otherwise.
    int compare(std::string_view first, std::string_view second) const;
    bool operator()(std::string_view first, std::string_view second) const { return compare(first, second) < 0; }

private:
    std::unique_ptr<icu::Collator> collator_;
};
