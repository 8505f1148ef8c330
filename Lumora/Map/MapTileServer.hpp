#pragma once

#include "Lumora/Map/MapTile.hpp"

#include <QString>
#include <QUrl>

#include <optional>

/// The tile server the user named in the settings: an http or https address template holding {z}, {x} and {y},
/// and the credit to show with its tiles. Nothing else is ever fetched, and nothing at all without a template.
struct MapTileServer {
    QString urlTemplate;
    QString attribution;

    /// The server of the settings; none when the template is empty or not a valid http(s) template.
    static std::optional<MapTileServer> fromSettings();
    /// None for a template that is not an http(s) address with a host and the three fields.
    static std::optional<MapTileServer> make(const QString& urlTemplate, const QString& attribution);

    QUrl url(const MapTile& tile) const;
};
