#include "Glimmer/Program/ResourceLimits.hpp"
#include "Glimmer/Program/ThumbnailerCommand.hpp"

#include <QtGlobal>

#include <omp.h>

#include <exception>
#include <iostream>

namespace {

// The program speaks only through its exit status and its own one-line messages.
void dropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv) {
    const auto arguments =
        ThumbnailerArguments::parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!arguments) {
        std::cerr << ThumbnailerArguments::usage();
        return static_cast<int>(ThumbnailerStatus::badArguments);
    }
    qInstallMessageHandler(dropQtMessage);
    // LibRaw's loops on one thread: between them, OpenMP's other threads would spin (its default wait, which a process
    // cannot change once started), for more processor time than they save on one file.
    omp_set_num_threads(1);
    ResourceLimits::apply(arguments->input);
    try {
        return static_cast<int>(runThumbnailer(*arguments, std::cerr));
    } catch (const std::exception& error) {
        std::cerr << "lumora-thumbnailer: " << arguments->input.string() << ": " << error.what() << '\n';
        return static_cast<int>(ThumbnailerStatus::drawingFailed);
    }
}
