#pragma once

#include "Lumora/Kestrel/Views/Responder.hpp"

#include <QMenu>

#include <functional>

/// A menu that lists the sections of the application's tag set; choosing one sends `applySectionAction` through
/// the responder chain with the chosen item as sender. The tag pickers give the real one (see MenuSources).
class SectionMenu : public QMenu {
public:
    using QMenu::QMenu;

    Selector applySectionAction;
    /// Runs at the end of each rebuild.
    std::function<void()> reloadCompletion;

    /// Rebuilds the section items; ends with `reloadCompletion`.
    virtual void reloadSectionItems() = 0;
};
