#pragma once

#include <memory>

class QMenu;

/// The two menus of the editor window: the open-files menu of the toolbar's open button, and the contextual menu of
/// the file lists (each section gives its views a copy). Their items send their actions through the responder chain
/// and are validated each time the menu opens.
struct EditorWindowMenus {
    EditorWindowMenus() = delete;

    static std::unique_ptr<QMenu> makeOpenFilesMenu();
    static std::unique_ptr<QMenu> makeFileContextualMenu();
};
