#pragma once

#include "Lumora/Shared/PresetMenu.hpp"
#include "Lumora/Shared/SectionMenu.hpp"

#include <functional>

class QWidget;

/// Where the menus that list tag sections and presets come from, for the main menu and the toolbars: the
/// subsystems that own them set a factory; until then a plain menu with one disabled item stands in.
class MenuSources {
public:
    using SectionMenuFactory = std::function<SectionMenu*(const QString& title, QWidget* parent)>;
    using PresetMenuFactory = std::function<PresetMenu*(const QString& title, QWidget* parent)>;

    MenuSources() = delete;

    static void setSectionMenuFactory(SectionMenuFactory factory);
    static void setPresetMenuFactory(PresetMenuFactory factory);

    /// A new menu of sections (a SectionMenu once a factory is set).
    static QMenu* makeSectionMenu(const QString& title, QWidget* parent);
    /// A new menu of presets (a PresetMenu once a factory is set).
    static QMenu* makePresetMenu(const QString& title, QWidget* parent);
};
