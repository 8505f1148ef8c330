/*
 * Builds a row of hour, minute and second fields and turns them into a signed time offset for a
 * file panel. One set of readers serves everything: offsetValue() formats what they accept, the
 * panel's canConfirm asks whether that gives a value, and each edit marks the fields they refuse
 * before the panel validates again. installOn() connects the two sides and holds the panel weakly.
 */
#include "Lumora/Map/GeotagsSyncViewController.hpp"

#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <charconv>
#include <cstdio>

namespace {

// The sign is kept apart from the value because minus zero hours matters: "-0" with 30 minutes is
// a negative offset.
struct Hours {
    bool negative = false;
    long value = 0;
};

/// Digits only, as a number that fits; an empty text is 0.
std::optional<long> wholeNumber(const std::string& digits) {
    if (digits.empty())
        return 0;
    long value = 0;
    // A number too large for a long is reported as an error here, so it is refused and does not
    // wrap.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0)
        return std::nullopt;
    return value;
}

// An empty field is 0, "+5" is 5 and a sign alone is refused. Just one sign is taken off, so "+-5"
// fails the digit check.
std::optional<Hours> readHours(const QString& text) {
    std::string digits = text.trimmed().toStdString();
    Hours hours;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        hours.negative = digits.front() == '-';
        digits.erase(0, 1);
        if (digits.empty())
            return std::nullopt;
    }
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto value = wholeNumber(digits);
    if (!value)
        return std::nullopt;
    hours.value = *value;
    return hours;
}

/// A minute or a second: 0 to 59, no sign.
std::optional<long> readSexagesimal(const QString& text) {
    // A sign fails the digit check here, and 60 is refused, not carried into the next unit.
    const std::string digits = text.trimmed().toStdString();
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const auto value = wholeNumber(digits);
    if (!value || *value > 59)
        return std::nullopt;
    return value;
}

void mark(QLineEdit& field, bool refused) {
    field.setProperty("refused", refused);
    field.setStyleSheet(refused ? "QLineEdit { border: 2px solid #d70015; border-radius: 3px; }" : QString());
    field.setToolTip(refused ? QString::fromStdString(TL("GeotagsSyncRefusedFieldToolTip")) : QString());
}

QLineEdit* makeField(const char* objectName) {
    auto* field = new QLineEdit("0");
    field->setObjectName(objectName);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(56);
    return field;
}

} // namespace

std::optional<std::string> GeotagsSyncViewController::offsetValue(const QString& hours, const QString& minutes,
                                                                  const QString& seconds) {
    const auto hh = readHours(hours);
    const auto mm = readSexagesimal(minutes);
    const auto ss = readSexagesimal(seconds);
    if (!hh || !mm || !ss)
        return std::nullopt;
    char text[64];
    // "5", "7" and an empty text give "05:07:00"; "-0", "30" and "0" give "-00:30:00", whose minus
    // needs a branch of its own because a long has no negative zero.
    if (hh->negative && hh->value == 0)
        std::snprintf(text, sizeof text, "-00:%02li:%02li", *mm, *ss);
    else
        std::snprintf(text, sizeof text, "%02li:%02li:%02li", hh->negative ? -hh->value : hh->value, *mm, *ss);
    return std::string(text);
}

std::optional<std::string> GeotagsSyncViewController::hhmmssValue() const {
    // Without fields the three empty texts read as 0, so the answer is "00:00:00" and not none,
    // whereas canConfirm refuses in the same case.
    if (!hhTextField_ || !mmTextField_ || !ssTextField_)
        return offsetValue({}, {}, {});
    return offsetValue(hhTextField_->text(), mmTextField_->text(), ssTextField_->text());
}

void GeotagsSyncViewController::installOn(FilePanel& panel) {
    // The view comes first: makeView() sets the fields, and canConfirm copies them as they are at
    // this point. It captures the fields and not the controller, so it does not depend on the
    // controller's lifetime.
    panel.setAccessoryView(view());
    panel_ = panel.weak_from_this();
    panel.canConfirm = [hh = hhTextField_, mm = mmTextField_, ss = ssTextField_] {
        return hh && mm && ss && offsetValue(hh->text(), mm->text(), ss->text()).has_value();
    };
}

// The controller must already be held by a shared_ptr, as shared_from_this() needs one.
QWidget* GeotagsSyncViewController::makeView() {
    auto* view = new QWidget;
    view->setObjectName("GeotagsSyncView");
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(new QLabel(QString::fromStdString(TL("GeotagsSyncOffsetLabel"))));
    hhTextField_ = makeField("GeotagsSyncHours");
    mmTextField_ = makeField("GeotagsSyncMinutes");
    ssTextField_ = makeField("GeotagsSyncSeconds");
    row->addWidget(hhTextField_);
    row->addWidget(new QLabel(":"));
    row->addWidget(mmTextField_);
    row->addWidget(new QLabel(":"));
    row->addWidget(ssTextField_);
    row->addWidget(new QLabel(QString::fromStdString(TL("GeotagsSyncUnitsLabel"))));
    row->addStretch(1);
    layout->addLayout(row);

    auto* explanation = new QLabel(QString::fromStdString(TL("GeotagsSyncExplanation")));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    // The panel owns the view, which may outlive the controller.
    const auto weak = std::weak_ptr(std::static_pointer_cast<GeotagsSyncViewController>(shared_from_this()));
    // The view is the connections' context, so they end with it.
    for (QLineEdit* field : {hhTextField_.data(), mmTextField_.data(), ssTextField_.data()})
        QObject::connect(field, &QLineEdit::textChanged, view, [weak] {
            if (const auto controller = weak.lock())
                controller->fieldsDidChange();
        });
    return view;
}

// Uses the same readers as offsetValue(), so a field is marked exactly when its text keeps the
// offset from having a value.
void GeotagsSyncViewController::fieldsDidChange() {
    mark(*hhTextField_, !readHours(hhTextField_->text()));
    mark(*mmTextField_, !readSexagesimal(mmTextField_->text()));
    mark(*ssTextField_, !readSexagesimal(ssTextField_->text()));
    if (const auto panel = panel_.lock())
        panel->validateConfirmation();
}
