/*
 * Links the live captures of a thread through outer_ and appends exiv2's messages to the innermost
 * one. Captures must therefore end in reverse order of their creation, on the thread that made
 * them.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivMessages.hpp"

#include <exiv2/exiv2.hpp>

namespace {

thread_local ExivMessages* current = nullptr;

} // namespace

// exiv2 calls its handler on the thread that does the work.
class ExivMessageHandler {
public:
    static void handle(int level, const char* text) {
        if (!current) {
            Exiv2::LogMsg::defaultHandler(level, text);
            return;
        }
        std::string message = text ? text : "";
        // Strips a whole run of line ends, so "bad tag\r\n" is kept as "bad tag".
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
            message.pop_back();
        current->messages_.push_back(std::move(message));
    }
};

ExivMessages::ExivMessages()
    : outer_(current) {
    current = this;
}

ExivMessages::~ExivMessages() {
    current = outer_;
}

void ExivMessages::install() {
    Exiv2::LogMsg::setHandler(&ExivMessageHandler::handle);
}
