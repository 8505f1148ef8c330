#include "Glimmer/Decoder/Module/PictureDecoding.hpp"

#include <QtGlobal>

namespace {

// The decoder speaks only through its answers.
void dropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

/// The module's one entry, which the decoder program finds by name (FrameworkModule::entryName).
extern "C" __attribute__((visibility("default"))) void
lumoraDecoderModuleAnswer(const platform::PictureRequest& request, std::string_view bytes,
                          platform::PictureAnswer& answer) {
    static const bool quiet = (qInstallMessageHandler(dropQtMessage), true);
    (void)quiet;
    answer = PictureDecoding::answer(request, bytes);
}
