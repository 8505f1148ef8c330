#include "Lumora/Kestrel/Views/SymbolImage.hpp"

#include <QFile>

namespace {

std::filesystem::path& symbolImageFolder() {
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void setSymbolImageFolder(std::filesystem::path folder) {
    symbolImageFolder() = std::move(folder);
}

QIcon systemOrNamed(const std::string& name) {
    const auto file = symbolImageFolder() / (name + ".svg");
    if (!name.empty() && !symbolImageFolder().empty() && name.find('/') == std::string::npos &&
        std::filesystem::is_regular_file(file))
        return QIcon(QFile::decodeName(QByteArray(file.c_str())));
    return QIcon::fromTheme(QString::fromStdString(name));
}
