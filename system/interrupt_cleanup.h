#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace habcalc {

// A temporary file that SIGINT, SIGTERM and SIGHUP remove before they end the process as they
// would have: made by mkstemp from a pattern ending in "XXXXXX", and either renamed into place or
// removed. A signal the process ignores stays ignored. A SIGKILL still leaves the file behind.
// POSIX systems only; one such file at a time.
class InterruptibleTemporary {
  public:
    // Makes the file from `pattern`, which becomes its name. The handlers are in place before the
    // file exists and the name is noted before any handler may read it: an ending signal that
    // arrives meanwhile, on this thread or any other, waits until then, so none can fall between
    // the two.
    explicit InterruptibleTemporary(std::string pattern);
    ~InterruptibleTemporary();
    InterruptibleTemporary(const InterruptibleTemporary&) = delete;
    InterruptibleTemporary& operator=(const InterruptibleTemporary&) = delete;

    // The open file, or -1 when it could not be made (then error() says why). The caller closes
    // it.
    int descriptor() const { return descriptor_; }
    std::error_code error() const { return error_; }
    const std::string& path() const { return path_; }

    // Renames the file to `target`; on failure it is removed. Either way it is no longer this
    // object's to remove, and is forgotten only after the rename.
    std::error_code renameTo(const std::string& target);

  private:
    void forget(bool remove);

    std::string path_;
    int descriptor_ = -1;
    std::error_code error_;
    bool pending_ = false;  // made, and neither renamed nor removed yet
    bool noted_ = false;    // where a signal handler finds it
};

// The most bytes of text an EndingSignalText keeps.
inline constexpr std::size_t kLongestEndingText = 1024;

// Text written to standard error if SIGINT, SIGTERM or SIGHUP ends the process while this object
// lives, before the signal ends it as it would have (and beside the removal of an
// InterruptibleTemporary's file): what takes away a line that would otherwise stay on a terminal,
// say. The text is kept in a fixed buffer and written with write(2), so a handler can write it
// whole at any moment, on any thread. A signal the process ignores stays ignored. POSIX systems
// only; elsewhere nothing is written. One at a time.
class EndingSignalText {
  public:
    // Puts the handlers in place, with no text yet.
    EndingSignalText();
    // Drops the text and puts back the handlers that were there.
    ~EndingSignalText();
    EndingSignalText(const EndingSignalText&) = delete;
    EndingSignalText& operator=(const EndingSignalText&) = delete;

    // Replaces the text; its first kLongestEndingText bytes are kept. A signal that arrives
    // meanwhile, on this thread or any other, writes the old text or the new, never a mix.
    void set(std::string_view text);
};

}  // namespace habcalc
