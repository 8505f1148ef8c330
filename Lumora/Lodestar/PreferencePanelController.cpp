#include "Lumora/Lodestar/PreferencePanelController.hpp"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolBar>

namespace {

QWidget* flexibleSpace() {
    auto* space = new QWidget;
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return space;
}

} // namespace

QWidget* PreferencePanelController::makeWindow() {
    setupInitialPanels();
    auto* window = new QMainWindow;
    toolbar_ = new QToolBar;
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(28, 28));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    window->addToolBar(toolbar_);
    stack_ = new QStackedWidget;
    window->setCentralWidget(stack_);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window,
                     &QWidget::close);

    if (showToolbarAsControl)
        toolbar_->addWidget(flexibleSpace());
    auto* group = new QActionGroup(toolbar_);
    group->setExclusive(true);
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        const auto& panel = panels_[index];
        auto* action = toolbar_->addAction(panel->panelIcon(), QString::fromStdString(panel->panelTitle()));
        action->setToolTip(QString::fromStdString(panel->panelToolTip()));
        action->setObjectName(QString::fromStdString(panel->panelIdentifier()));
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, window, [this, index] { selectPanel(index); });
        stack_->addWidget(panel->panelView());
    }
    if (showToolbarAsControl)
        toolbar_->addWidget(flexibleSpace());
    if (!panels_.empty()) {
        window->setWindowTitle(QString::fromStdString(panels_.front()->panelTitle()));
        group->actions().front()->setChecked(true);
        selected_ = 0;
    }
    return window;
}

void PreferencePanelController::selectPanel(std::size_t index) {
    QWidget* shown = window();
    if (!shown || index >= panels_.size())
        return;
    selected_ = index;
    stack_->setCurrentIndex(static_cast<int>(index));
    shown->setWindowTitle(QString::fromStdString(panels_[index]->panelTitle()));
    for (QAction* action : toolbar_->actions())
        if (action->objectName() == QString::fromStdString(panels_[index]->panelIdentifier()))
            action->setChecked(true);
}
