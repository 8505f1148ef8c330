/*
 * Builds a step's view and fixes the order in which a subclass's hooks run on it.
 */
#include "Lumora/ValueEditors/StepViewController.hpp"

#include <QString>
#include <QWidget>

QWidget* StepViewController::makeView() {
    QWidget* view = makeInterface();
    view->setObjectName(QString::fromStdString(defaultNibName()));
    setupComponents();
    startObservations();
    reloadComponents();
    return view;
}
