/*
 * Turns an address template into a tile server and fills in the address of each tile.
 * fromSettings() reads the settings anew on each call and leaves the checks to make().
 */
#include "Lumora/Map/MapTileServer.hpp"

#include "Lumora/Shared/UserDefaultsKeys.hpp"

std::optional<MapTileServer> MapTileServer::fromSettings() {
    return make(QString::fromStdString(UserDefaultsKeys::mapTileServerURLTemplate().read()),
                QString::fromStdString(UserDefaultsKeys::mapTileServerAttribution().read()));
}

std::optional<MapTileServer> MapTileServer::make(const QString& urlTemplate, const QString& attribution) {
    const QString trimmed = urlTemplate.trimmed();
    if (!trimmed.contains("{z}") || !trimmed.contains("{x}") || !trimmed.contains("{y}"))
        return std::nullopt;
    MapTileServer server{trimmed, attribution.trimmed()};
    // Checks the address with its fields filled in, built by the same url() that the fetches use.
    // QUrl gives the scheme in lower case, so HTTPS passes too.
    const QUrl sample = server.url({0, 0, 0});
    if (!sample.isValid() || (sample.scheme() != "http" && sample.scheme() != "https") || sample.host().isEmpty())
        return std::nullopt;
    return server;
}

QUrl MapTileServer::url(const MapTile& tile) const {
    QString address = urlTemplate;
    address.replace("{z}", QString::number(tile.z));
    address.replace("{x}", QString::number(tile.x));
    address.replace("{y}", QString::number(tile.y));
    // Strict parsing makes a malformed address invalid instead of repairing it, which make()
    // relies on.
    return QUrl(address, QUrl::StrictMode);
}
