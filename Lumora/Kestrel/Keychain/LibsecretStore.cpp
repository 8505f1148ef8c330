/*
 * Keeps passwords in the session's Secret Service through libsecret's blocking calls, finding each
 * item by its "label" attribute under one schema. Every call hands its GError to succeeded(),
 * which frees it, so a failure reaches the caller only as none or false. isAvailable() asks the
 * message bus instead and touches no item.
 */
#include "Lumora/Kestrel/Keychain/LibsecretStore.hpp"

// GLib names struct fields "signals", a word Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

namespace {

// The variadic arguments of the calls below must match this attribute list: the name, a string
// value, then a null that ends them.
const SecretSchema* schema() {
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
    // A lookup that matches no item gives null without setting an error, so both are tested.
    if (!succeeded(error) || !secret)
        return std::nullopt;
    std::string text(secret);
    secret_password_free(secret);
    return text;
}

bool LibsecretStore::write(const std::string& label, const std::string& secret) {
    GError* error = nullptr;
    // The label serves twice: as the item's visible name and as the attribute that finds it.
    // Storing again with the same attribute replaces the item.
    const gboolean stored =
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                                   "label", label.c_str(), nullptr);
    return succeeded(error) && stored;
}

bool LibsecretStore::remove(const std::string& label) {
    GError* error = nullptr;
    // The call's own result is false when nothing matched, so it is ignored: only an error counts,
    // and removing an absent label succeeds.
    secret_password_clear_sync(schema(), nullptr, &error, "label", label.c_str(), nullptr);
    return succeeded(error);
}

bool LibsecretStore::isAvailable() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!succeeded(error) || !bus)
        return false;
    // Running now, or started by the bus on the first call.
    const auto answers = [bus](const char* method, const char* signature, GVariant* arguments) {
        GError* failure = nullptr;
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, arguments,
            G_VARIANT_TYPE(signature), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &failure);
        // Only frees the error; a failed call, or one unanswered after 5000 ms, shows as a null
        // reply.
        succeeded(failure);
        return reply;
    };
    bool available = false;
    if (GVariant* owned = answers("NameHasOwner", "(b)", g_variant_new("(s)", "org.freedesktop.secrets"))) {
        gboolean has = FALSE;
        g_variant_get(owned, "(b)", &has);
        available = has;
        g_variant_unref(owned);
    }
    if (!available)
        if (GVariant* names = answers("ListActivatableNames", "(as)", nullptr)) {
            GVariantIter* iter = nullptr;
            const gchar* name = nullptr;
            g_variant_get(names, "(as)", &iter);
            // "&s" borrows each name from the reply, so no name is freed and the reply is released
            // after the loop.
            while (g_variant_iter_loop(iter, "&s", &name))
                available = available || g_strcmp0(name, "org.freedesktop.secrets") == 0;
            g_variant_iter_free(iter);
            g_variant_unref(names);
        }
    g_object_unref(bus);
    return available;
}
