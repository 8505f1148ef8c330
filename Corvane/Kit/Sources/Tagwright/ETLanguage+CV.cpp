/*
 * Turns a tool language into the texts shown to the user, and keeps the user's choice in the
 * framework's defaults. A title joins the translated name with the native one, and only the native
 * one resolves `local` to a real language first. The defaults key is state shared by the whole
 * process, so it is reached through a queue.
 */
#include "Corvane/Kit/Sources/Tagwright/ETLanguage+CV.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/AtomicQueue.hpp"
#include "Platform/NotificationCenter.hpp"

namespace {

// `nonAtomicKey` has no protection of its own: read it inside `queue.read` and change it inside
// `queue.write`.
struct UserLanguageKey {
    platform::AtomicQueue queue;
    std::string nonAtomicKey = "LUKUserLanguage";
};

UserLanguageKey& userLanguageKey() {
    static UserLanguageKey key;
    return key;
}

} // namespace

ETLanguage equivalentLanguage(ETLanguage language) {
    if (language != ETLanguage::local)
        return language;
    return ETLanguageFromRaw(TL("LanguageLocalValue")).value_or(ETLanguage::english);
}

std::string name(ETLanguage language) {
    const auto& table = ETLanguageEquivalenceTable();
    const auto entry = table.find(equivalentLanguage(language));
    return entry == table.end() ? "Untitled" : entry->second.name;
}

std::string localizedName(ETLanguage language) {
    // `local` is not resolved here, so its title shows the translation of "LanguageLocal" with the
    // native name of the equivalent language in brackets.
    return TL("Language" + rawValue(language));
}

std::string title(ETLanguage language) {
    return localizedName(language) + " (" + name(language) + ")";
}

std::string ETLanguageUserLanguageKey() {
    auto& key = userLanguageKey();
    // The lambda returns a copy made inside the queue, so a later change of the key cannot touch
    // the caller's text.
    return key.queue.read([&] { return key.nonAtomicKey; });
}

void ETLanguageSetUserLanguageKey(std::string text) {
    auto& key = userLanguageKey();
    key.queue.write([&] { key.nonAtomicKey = std::move(text); });
}

const std::string& ETLanguageWillChangeUserLangageNotification() {
    static const std::string name = "LUKUserLanguageWillChangeNotification";
    return name;
}

const std::string& ETLanguageDidChangeUserLangageNotification() {
    static const std::string name = "LUKUserLanguageDidChangeNotification";
    return name;
}

ETLanguage ETLanguageUserLanguage() {
    const auto stored = KitSettings::shared().userDefaults()->stringForKey(ETLanguageUserLanguageKey());
    return stored ? ETLanguageFromRaw(*stored).value_or(ETLanguage::local) : ETLanguage::local;
}

void ETLanguageSetUserLanguage(ETLanguage language) {
    auto& center = platform::NotificationCenter::defaultCenter();
    // The order matters to observers: during the first notification the defaults still give the
    // old language, during the second the new one.
    center.post(ETLanguageWillChangeUserLangageNotification());
    KitSettings::shared().userDefaults()->setString(ETLanguageUserLanguageKey(), rawValue(language));
    center.post(ETLanguageDidChangeUserLangageNotification());
}
