#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"

#include <functional>
#include <string>
#include <vector>

/// One of the document stores the application loads at launch: its load, what follows a successful load, the
/// texts of the alert shown when the load fails (message, informative text, the Quit and Reset buttons) and the reset.
struct StoreLoader {
    /// Gives one line per entry of the store that it left out, naming it and why.
    std::function<std::vector<std::string>()> load;
    std::function<void()> followUp;
    std::string messageText;
    std::string informativeText;
    std::string quitTitle;
    std::string resetTitle;
    std::function<void()> reset;

    /// The set a domain's tag tables show until the user makes one: the images' when the build supports images,
    /// else the videos'.
    static TagSet builtInTagSet();

    /// The stores in launch order: tag sets, presets, keywords, Photos remote profiles, locations.
    static std::vector<StoreLoader> launchLoaders();

    /// Loads the stores one after the other. A store that fails logs its error (when logging is on) and asks the
    /// user, in an alert modal to the application: Quit calls `quit` and loads nothing more; Reset resets the store
    /// (its errors dropped) and goes on. A store that left entries out names them in an alert, then the next loads.
    /// `finished` runs after the last store.
    static void loadAll(std::vector<StoreLoader> loaders, std::function<void()> quit, std::function<void()> finished);
};
