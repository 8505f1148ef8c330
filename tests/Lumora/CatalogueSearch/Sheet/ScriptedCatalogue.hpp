#pragma once

#include "Platform/Larder/MovieMetadataService.hpp"
#include "Platform/Larder/ShowMetadataService.hpp"
#include "Support/Gate.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace cataloguetest {

/// A catalogue of movies and shows whose answers the test scripts; it records every call and, while the test holds
/// it, keeps each call waiting until the test lets it go. Its languages are "en" (the default), "fr" and "de".
class ScriptedCatalogue : public platform::MovieMetadataService, public platform::ShowMetadataService {
public:
    using SearchOutcome = platform::MetadataOutcome<platform::MetadataResults>;
    using LoadOutcome = platform::MetadataOutcome<std::shared_ptr<const platform::MetadataResult>>;

    struct Call {
        /// "searchMovie", "loadMovie", "searchShow" or "loadShow".
        std::string kind;
        std::string name;
        std::optional<int> season;
        std::optional<int> episode;
        std::string language;
    };

    ScriptedCatalogue(std::string identifier, std::string displayName);

    const std::vector<std::string>& languages() const override;
    std::string languageTitle(const std::string& language) const override;

    /// What searches give (by default no result) and what loads give (by default the result itself).
    void answerSearches(SearchOutcome outcome);
    void answerLoads(std::function<LoadOutcome(const platform::MetadataResult&)> answer);
    /// Keeps every call from now on waiting at the gate it gives, until the test opens it.
    std::shared_ptr<Gate> hold();

    std::vector<Call> calls() const;

    SearchOutcome searchMovie(const std::string& name, const std::string& language) const override;
    LoadOutcome loadMovie(const platform::MetadataResult& result, const std::string& language) const override;
    SearchOutcome searchShow(const std::string& name, std::optional<int> season, std::optional<int> episode,
                             const std::string& language) const override;
    LoadOutcome loadShow(const platform::MetadataResult& result, const std::string& language) const override;

private:
    /// Records the call, waits at the gate held, then gives the scripted answer.
    SearchOutcome search(Call call) const;
    LoadOutcome load(Call call, const platform::MetadataResult& result) const;
    void enter(Call call) const;

    mutable std::mutex mutex_;
    mutable std::vector<Call> calls_;
    std::shared_ptr<Gate> gate_;
    SearchOutcome searchOutcome_ = platform::MetadataResults();
    std::function<LoadOutcome(const platform::MetadataResult&)> loadAnswer_;
};

} // namespace cataloguetest
