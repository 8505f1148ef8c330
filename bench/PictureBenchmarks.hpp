#pragma once

#include "Report.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// The pictures of files, each run `runs` times in fresh processes: the chain the editor's grid runs (its decoder
/// processes apart from it) against the same decodes in one process, for camera-sized JPEGs, raws and HEIF
/// pictures; and the thumbnailer, one process per file as a file manager runs it, against the desktop's own
/// (gdk-pixbuf-thumbnailer) on the grid's JPEGs and on JPEGs of the sizes cameras take (12 to 24 megapixels).
class PictureBenchmarks {
public:
    /// `self` is this program; `folder` holds the pictures (*.jpg, *.dng, *.heic), and the JPEGs of cameras' sizes in
    /// its folder `camera-sized`; `thumbnailer` is lumora-thumbnailer.
    PictureBenchmarks(std::filesystem::path self, const std::filesystem::path& folder,
                      std::filesystem::path thumbnailer, std::filesystem::path work, int runs);

    void gridChain();
    void thumbnailer();

    const Report& report() const { return report_; }

    /// The body of the fresh process that `gridChain()` runs: the editors of the files listed one a line in
    /// `list`, then their grid pictures, `isolated` through the decoder processes or else decoded in this process;
    /// prints the processor time (of this process and its decoders), the wall time, the peak memory of both together
    /// and how many pictures came.
    static void gridChainChild(const std::filesystem::path& list, bool isolated);

private:
    std::filesystem::path self_;
    std::filesystem::path thumbnailer_;
    std::filesystem::path work_;
    int runs_;
    std::vector<std::pair<std::string, std::vector<std::filesystem::path>>> kinds_;
    std::vector<std::filesystem::path> cameraSized_;
    Report report_;
};

} // namespace bench
