#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <filesystem>
#include <functional>
#include <string>

/// Writes the current values of one tag storage as a sidecar of a kind the system writes itself (JSON, CSV). Tags
/// the catalogue lacks, cleared tags and values the tag's converter rejects are left out.
class SidecarWriter {
public:
    virtual ~SidecarWriter() = default;

    /// The sidecar's bytes.
    virtual std::string data(const TagStorage& storage) const = 0;
    /// Creates the missing folders above `url`, then replaces the file with the bytes of data() in one atomic step;
    /// on failure an existing file keeps its content. Throws what the folder creation, data() or the write throws.
    virtual void write(const TagStorage& storage, const std::filesystem::path& url) const;

protected:
    using ValueVisitor =
        std::function<void(const TagName& name, const ValueConverter& converter, const NativeValue& text)>;
    /// Visits the storage's current values in tag-name order, with the converters of their catalogue items; tags
    /// the catalogue lacks and empty texts (cleared tags) are passed over.
    static void forEachCurrentValue(const TagStorage& storage, const ValueVisitor& visit);
};
