#pragma once

#include "Platform/Pasteboard.hpp"

/// The desktop clipboard as the general pasteboard. Main thread only.
class QtClipboardPasteboard : public platform::Pasteboard {
public:
    void clearContents() override;
    /// Texts become the clipboard's text (several texts: one per line); other types are stored under their type.
    void writeData(const std::string& type, const std::string& data) override;
    /// The clipboard's text, when it has any.
    std::vector<std::string> readStrings() const override;
};
