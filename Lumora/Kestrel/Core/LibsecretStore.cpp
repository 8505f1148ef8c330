/*
 * Keeps text secrets by label through libsecret's synchronous calls, which block the calling
 * thread. Writing, reading and removing all use one schema and one "label" attribute, which is how
 * they reach the same item.
 */
#include "Lumora/Kestrel/Core/LibsecretStore.hpp"

#include <libsecret/secret.h>

namespace {

const SecretSchema* schema() {
    // Static because callers receive a pointer to it; the null name ends the attribute list.
    static const SecretSchema lumoraSchema = {
        "com.orvelle.lumora.Password",
        SECRET_SCHEMA_NONE,
        {{"label", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &lumoraSchema;
}

// Takes the error, if any, and tells whether there was none.
bool succeeded(GError* error) {
    if (!error)
        return true;
    g_error_free(error);
    return false;
}

} // namespace

std::optional<std::string> LibsecretStore::read(const std::string& label) {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "label", label.c_str(), nullptr);
    // No error and a null secret means that nothing matched.
    if (!succeeded(error) || !secret)
        return std::nullopt;
    // Copied before libsecret's own buffer is released.
    std::string text(secret);
    secret_password_free(secret);
    return text;
}

bool LibsecretStore::write(const std::string& label, const std::string& secret) {
    GError* error = nullptr;
    const gboolean stored =
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                                   "label", label.c_str(), nullptr);
    return succeeded(error) && stored;
}

bool LibsecretStore::remove(const std::string& label) {
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "label", label.c_str(), nullptr);
    // Clearing an absent label sets no error, so it counts as success.
    return succeeded(error);
}
