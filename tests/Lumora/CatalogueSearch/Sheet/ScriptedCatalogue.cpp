/*
 * Answers catalogue calls with what a test has scripted. The four public look-ups turn their
 * arguments into a Call and pass it to search or load, which record it, wait at the gate if one is
 * held, and then read the answer. Because the answer is read after the wait, one scripted while a
 * call is held is the one that call gives. A single mutex guards the record, the gate and the
 * answers, and it is released during the wait.
 */
#include "ScriptedCatalogue.hpp"

namespace cataloguetest {

// MetadataService is a virtual base shared by the movie and show interfaces, so this most derived
// class has to construct it itself.
ScriptedCatalogue::ScriptedCatalogue(std::string identifier, std::string displayName)
    : MetadataService(std::move(identifier), std::move(displayName), "en") {}

const std::vector<std::string>& ScriptedCatalogue::languages() const {
    // Static, because callers get a reference that must outlive the call.
    static const std::vector<std::string> codes{"en", "fr", "de"};
    return codes;
}

std::string ScriptedCatalogue::languageTitle(const std::string& language) const {
    if (language == "fr")
        return "French";
    if (language == "de")
        return "German";
    return language == "en" ? "English" : language;
}

void ScriptedCatalogue::answerSearches(SearchOutcome outcome) {
    const std::lock_guard lock(mutex_);
    searchOutcome_ = std::move(outcome);
}

void ScriptedCatalogue::answerLoads(std::function<LoadOutcome(const platform::MetadataResult&)> answer) {
    const std::lock_guard lock(mutex_);
    loadAnswer_ = std::move(answer);
}

// Each hold makes a new gate; calls already waiting keep their share of the old one.
std::shared_ptr<Gate> ScriptedCatalogue::hold() {
    const std::lock_guard lock(mutex_);
    gate_ = std::make_shared<Gate>();
    return gate_;
}

std::vector<ScriptedCatalogue::Call> ScriptedCatalogue::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

void ScriptedCatalogue::enter(Call call) const {
    // The gate is copied out so that the wait happens without the lock. Waiting with it would
    // block calls() and the scripting methods.
    std::shared_ptr<Gate> gate;
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        gate = gate_;
    }
    if (gate)
        gate->pass();
}

ScriptedCatalogue::SearchOutcome ScriptedCatalogue::search(Call call) const {
    enter(std::move(call));
    const std::lock_guard lock(mutex_);
    return searchOutcome_;
}

ScriptedCatalogue::LoadOutcome ScriptedCatalogue::load(Call call, const platform::MetadataResult& result) const {
    enter(std::move(call));
    const std::lock_guard lock(mutex_);
    // The answer runs under the lock, so it must not call back into this catalogue.
    if (loadAnswer_)
        return loadAnswer_(result);
    return std::make_shared<const platform::MetadataResult>(result);
}

ScriptedCatalogue::SearchOutcome ScriptedCatalogue::searchMovie(const std::string& name,
                                                                const std::string& language) const {
    return search({"searchMovie", name, std::nullopt, std::nullopt, language});
}

ScriptedCatalogue::LoadOutcome ScriptedCatalogue::loadMovie(const platform::MetadataResult& result,
                                                            const std::string& language) const {
    // A load is recorded without name, season or episode.
    return load({"loadMovie", {}, std::nullopt, std::nullopt, language}, result);
}

ScriptedCatalogue::SearchOutcome ScriptedCatalogue::searchShow(const std::string& name, std::optional<int> season,
                                                               std::optional<int> episode,
                                                               const std::string& language) const {
    return search({"searchShow", name, season, episode, language});
}

ScriptedCatalogue::LoadOutcome ScriptedCatalogue::loadShow(const platform::MetadataResult& result,
                                                           const std::string& language) const {
    return load({"loadShow", {}, std::nullopt, std::nullopt, language}, result);
}

} // namespace cataloguetest
