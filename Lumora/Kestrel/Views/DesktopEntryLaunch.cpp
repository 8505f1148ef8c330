#include "Lumora/Kestrel/Views/DesktopEntryLaunch.hpp"

// GIO's headers name members "signals": no Qt header may come before them in this file.
// GLib names struct fields "signals", a word Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#pragma pop_macro("signals")

#include <memory>

namespace {

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

} // namespace

std::optional<std::string> launchDesktopEntry(const std::filesystem::path& entry,
                                              const std::vector<std::filesystem::path>& files) {
    std::unique_ptr<GDesktopAppInfo, ObjectRelease> info(g_desktop_app_info_new_from_filename(entry.c_str()));
    if (!info)
        return "The application \"" + entry.string() + "\" cannot be read.";
    GList* list = nullptr;
    for (auto file = files.rbegin(); file != files.rend(); ++file)
        list = g_list_prepend(list, g_file_new_for_path(file->c_str()));
    GError* error = nullptr;
    const gboolean launched = g_app_info_launch(G_APP_INFO(info.get()), list, nullptr, &error);
    g_list_free_full(list, g_object_unref);
    if (launched)
        return std::nullopt;
    std::string text = error ? error->message : "The application could not be started.";
    g_clear_error(&error);
    return text;
}
