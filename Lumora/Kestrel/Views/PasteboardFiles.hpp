#pragma once

#include <filesystem>
#include <vector>

class QMimeData;

/// The local files named by dragged or pasted data (its file URLs), in order.
std::vector<std::filesystem::path> fileURLs(const QMimeData& data);
