#pragma once

#include "Lumora/Kestrel/Views/WindowController.hpp"

#include <QLineEdit>
#include <QPointer>
#include <QString>

#include <optional>
#include <string>

class FilePanel;

/// The accessory of the geotag import's open panel: the offset between the pictures' clock and the track's, as
/// hours, minutes and seconds, that the tool adds to each picture's time before it looks the time up in the track
/// ("-geosync="). It starts at 00:00:00. An empty field counts 0; the sign, typed in the hour field, belongs to the
/// whole offset; minutes and seconds go from 0 to 59. A field that does not read is marked, and the panel it is
/// installed on cannot be confirmed meanwhile.
class GeotagsSyncViewController : public ViewController {
public:
    GeotagsSyncViewController() = default;

    /// The offset the three texts give ("01:00:00", "-2:15:00", "-00:30:00"), each number of at least two
    /// characters, a minus sign counting as one; none when a text is not a whole number (an hour may carry a sign)
    /// or a minute or second lies beyond 59.
    static std::optional<std::string> offsetValue(const QString& hours, const QString& minutes, const QString& seconds);

    QLineEdit* hhTextField() const { return hhTextField_; }
    QLineEdit* mmTextField() const { return mmTextField_; }
    QLineEdit* ssTextField() const { return ssTextField_; }

    /// The fields' offset, for FolderImportGeotagTask::Settings::geoSyncString; none while a field is refused.
    std::optional<std::string> hhmmssValue() const;

    /// Makes the view the panel's accessory (the panel owns it) and lets the panel be confirmed only while the
    /// offset reads.
    void installOn(FilePanel& panel);

protected:
    QWidget* makeView() override;

private:
    /// Marks the fields that do not read and has the panel check its confirming button again.
    void fieldsDidChange();

    QPointer<QLineEdit> hhTextField_;
    QPointer<QLineEdit> mmTextField_;
    QPointer<QLineEdit> ssTextField_;
    std::weak_ptr<FilePanel> panel_;
};
