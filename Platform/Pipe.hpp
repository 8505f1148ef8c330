#pragma once

#include <string>

namespace platform {

/// An operating-system pipe whose two ends are closed on exec and when the object goes.
class Pipe {
public:
    /// Which end we keep: the other one goes to a child. The end we read from never blocks.
    enum class Use { childWrites, childReads };

    /// Throws std::system_error when the system has no descriptors left.
    explicit Pipe(Use use = Use::childWrites);
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return read_; }
    int writeEnd() const { return write_; }
    void closeReadEnd();
    void closeWriteEnd();

    /// Reads what the read end holds now, up to `limit` bytes: empty at end of file or when nothing is there.
    /// `atEnd` tells the two apart (true at end of file or on a read error).
    std::string readAvailable(bool& atEnd, size_t limit = 65536) const;

private:
    int read_ = -1;
    int write_ = -1;
};

} // namespace platform
