#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// How the paths the user chooses in the main window (File > Open…) reach the application as the command line's do:
/// the shell registers its route, which adds preset documents to the presets and takes a tag-set document as the tag
/// set, each after a question, and gives the other paths to the window. Without a route the window opens them itself.
class DocumentRoute {
public:
    using Route = std::function<void(const std::vector<std::filesystem::path>& urls)>;

    DocumentRoute() = delete;

    /// Registers the route and the extensions of the documents it takes beside the window's files ("lupresets");
    /// an empty route unregisters.
    static void registerRoute(Route route, std::vector<std::string> extensions);
    /// Sends the paths along the route; false, sending nothing, without one.
    static bool open(const std::vector<std::filesystem::path>& urls);
    /// The extensions of the documents the route takes, lower-cased, without the dot; none without a route.
    static const std::vector<std::string>& extensions();
};
