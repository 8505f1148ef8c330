#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {
struct PhotoAsset;
} // namespace platform

/// Where the metadata of one storage comes from: a file or folder, optionally the Photos item behind the file, and
/// optionally the password that protected files need. Whether it is a folder is asked of the file system once, when
/// the source is made (a path that does not exist is a file).
class TagStorageSource {
public:
    TagStorageSource(std::filesystem::path url, std::shared_ptr<const platform::PhotoAsset> asset,
                     std::optional<std::string> password);

    const std::filesystem::path& url() const { return url_; }
    const std::shared_ptr<const platform::PhotoAsset>& asset() const { return asset_; }
    const std::optional<std::string>& password() const { return password_; }

    bool isFolder() const { return isFolder_; }
    bool isAsset() const { return asset_ != nullptr; }
    /// A non-empty password.
    bool hasPassword() const { return password_ && !password_->empty(); }

    /// A copy with another location, the same password and no asset.
    TagStorageSource with(std::filesystem::path url) const;
    /// A copy with another password, the same location and no asset.
    TagStorageSource withPassword(std::optional<std::string> password) const;

private:
    std::filesystem::path url_;
    std::shared_ptr<const platform::PhotoAsset> asset_;
    std::optional<std::string> password_;
    bool isFolder_ = false;
};
