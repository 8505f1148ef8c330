#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The general pasteboard: objects of typed data, of which the texts are what the framework reads and writes.
/// Touched only on the main thread. The programs install the desktop clipboard; until then (and in tests) the
/// general pasteboard is an in-memory one.
class Pasteboard {
public:
    /// The type of plain UTF-8 text.
    static constexpr const char* stringType = "text/plain;charset=utf-8";

    virtual ~Pasteboard() = default;

    /// Removes every object of every type.
    virtual void clearContents() = 0;
    /// Adds one object of the type.
    virtual void writeData(const std::string& type, const std::string& data) = 0;
    /// The objects that can be read as texts, in order.
    virtual std::vector<std::string> readStrings() const = 0;

    void writeString(const std::string& text) { writeData(stringType, text); }

    static std::shared_ptr<Pasteboard> general();
    /// Makes `pasteboard` the general one and gives back the previous one.
    static std::shared_ptr<Pasteboard> installGeneral(std::shared_ptr<Pasteboard> pasteboard);
};

/// A pasteboard held in memory.
class MemoryPasteboard : public Pasteboard {
public:
    void clearContents() override { objects_.clear(); }
    void writeData(const std::string& type, const std::string& data) override { objects_.push_back({type, data}); }
    std::vector<std::string> readStrings() const override;
    /// Every object, of every type, in order.
    const std::vector<std::pair<std::string, std::string>>& objects() const { return objects_; }

private:
    std::vector<std::pair<std::string, std::string>> objects_;
};

} // namespace platform
