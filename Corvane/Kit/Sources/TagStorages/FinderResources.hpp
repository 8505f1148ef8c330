#pragma once

#include "Platform/Date.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// The values the file system keeps for a file beside its metadata: the creation date (read-only here), the content
/// modification date and the file's tags (the "user.xdg.tags" extended attribute, names joined by commas, which has
/// no escape for a comma). An absent field is left alone by a write.
struct FinderResources {
    /// A value the file system refused or cannot take; the message names the file.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::optional<platform::Date> createDate;
    std::optional<platform::Date> modifyDate;
    std::optional<std::vector<std::string>> finderTags;

    bool isEmpty() const { return !createDate && !modifyDate && !finderTags; }
    /// The first tag the attribute cannot keep whole: one holding a comma, which would come back as two tags. None
    /// when it keeps them all.
    static std::optional<std::string> unkeptTag(const std::vector<std::string>& tags);

    /// Fills the three fields from the file at the path; throws Error (fields unchanged) when it cannot be examined.
    /// A creation date or tag list that the file system does not keep leaves that field absent.
    void read(const std::filesystem::path& url);
    /// Sets the present fields on the file. A creation date cannot be set on Linux and then throws Error before
    /// anything is written, as do tags of which one is `unkeptTag`, and any refusal of the file system after putting
    /// back what it had set.
    void write(const std::filesystem::path& url) const;
};
