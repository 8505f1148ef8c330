#include "Lumora/Shell/Preferences/ChoicePopUp.hpp"

QComboBox* ChoicePopUp::popUp() {
    if (!popUp_) {
        popUp_ = new QComboBox;
        popUp_->setObjectName(QString::fromStdString(keyName_));
        // `activated` comes from the user's choice only, never from showing a value.
        QObject::connect(popUp_, &QComboBox::activated, popUp_,
                         [change = change_, popUp = popUp_.data()] { change(*popUp); });
    }
    return popUp_;
}

void ChoicePopUp::fill() {
    fill_(*popUp());
}

void ChoicePopUp::show() {
    show_(*popUp());
}

void ChoicePopUp::change() {
    change_(*popUp());
}

void ChoicePopUp::restore() {
    restore_();
}
