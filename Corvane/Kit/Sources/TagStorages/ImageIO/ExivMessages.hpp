#pragma once

#include <string>
#include <vector>

/// Collects the warnings and errors that exiv2 reports on the calling thread while it lives (captures nest: the
/// innermost one collects). Messages of threads without a capture go to exiv2's default output.
class ExivMessages {
public:
    ExivMessages();
    ~ExivMessages();
    ExivMessages(const ExivMessages&) = delete;
    ExivMessages& operator=(const ExivMessages&) = delete;

    /// The messages so far, without their line ends.
    const std::vector<std::string>& messages() const { return messages_; }
    bool isEmpty() const { return messages_.empty(); }
    /// Forgets the messages so far.
    void clear() { messages_.clear(); }

    /// Routes exiv2's messages through the captures; called once before exiv2 is used.
    static void install();

private:
    friend class ExivMessageHandler;

    std::vector<std::string> messages_;
    ExivMessages* outer_;
};
