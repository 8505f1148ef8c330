#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include "Lumora/Shared/MainBundle.hpp"

#include <QFile>

#include <filesystem>

QIcon systemOrNamed(const std::string& name) {
    const auto file = mainBundleFolder() / "Icons" / (name + ".svg");
    if (!name.empty() && name.find('/') == std::string::npos && std::filesystem::is_regular_file(file))
        return QIcon(QFile::decodeName(QByteArray(file.c_str())));
    return QIcon::fromTheme(QString::fromStdString(name));
}
