#pragma once

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class TempDir;

/// Gives every interface test a clean world of its own: a fresh settings folder for the user defaults, an empty
/// in-memory pasteboard and keychain, the real keyboard and mouse, and no leftover scripted answers; checks at its end
/// that every scripted answer was used and that no mouse button is left held (and lets go of it).
class TestSettings : public ::testing::EmptyTestEventListener {
public:
    TestSettings();
    ~TestSettings() override;

    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo& info) override;

private:
    std::unique_ptr<TempDir> folder_;
};

} // namespace testsupport
