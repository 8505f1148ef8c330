#include "Lumora/Shared/MenuSources.hpp"

#include "Lumora/Shared/TL.hpp"

namespace {

MenuSources::SectionMenuFactory& sectionFactory() {
    static MenuSources::SectionMenuFactory factory;
    return factory;
}

MenuSources::PresetMenuFactory& presetFactory() {
    static MenuSources::PresetMenuFactory factory;
    return factory;
}

// A non-null parent owns and deletes the menu, as with other Qt objects; with a null parent the
// caller has to.
QMenu* standIn(const QString& title, const std::string& emptyText, QWidget* parent) {
    auto* menu = new QMenu(title, parent);
    menu->addAction(QString::fromStdString(emptyText))->setEnabled(false);
    return menu;
}

} // namespace

void MenuSources::setSectionMenuFactory(SectionMenuFactory factory) {
    sectionFactory() = std::move(factory);
}

void MenuSources::setPresetMenuFactory(PresetMenuFactory factory) {
    presetFactory() = std::move(factory);
}

QMenu* MenuSources::makeSectionMenu(const QString& title, QWidget* parent) {
    if (sectionFactory())
        if (QMenu* menu = sectionFactory()(title, parent))
            return menu;
    return standIn(title, TL("SectionMenuUnavailableItem"), parent);
}

QMenu* MenuSources::makePresetMenu(const QString& title, QWidget* parent) {
    if (presetFactory())
        if (QMenu* menu = presetFactory()(title, parent))
            return menu;
    return standIn(title, TL("PresetMenuUnavailableItem"), parent);
}
