#pragma once

#include <array>
#include <filesystem>
#include <streambuf>
#include <system_error>

namespace habcalc {

// An open file descriptor that is closed when it goes out of scope, or by close(), which says
// whether closing failed (a write that the system delayed can fail there).
class OwnedDescriptor {
  public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~OwnedDescriptor();
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    OwnedDescriptor(OwnedDescriptor&& other) noexcept;
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept;

    int get() const { return descriptor_; }
    std::error_code close();

  private:
    int descriptor_ = -1;
};

// Opens `path` for reading. A directory is refused with "is a directory" even where the system
// would open it. On failure `file` stays closed and the result says why.
std::error_code openForReading(const std::filesystem::path& path, OwnedDescriptor& file);

// Reads a descriptor it does not own through read(2), taking what one read gives, so a pipe or
// a terminal is not waited on for more. A failed read ends the input and is kept in error().
class DescriptorInput : public std::streambuf {
  public:
    explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}
    std::error_code error() const { return error_; }

  protected:
    int_type underflow() override;

  private:
    int descriptor_;
    std::error_code error_;
    std::array<char, 65536> buffer_;  // written before it is read: no need to clear it
};

// When a DescriptorOutput hands its text to the system besides each flush: when its buffer is
// full (a file, written in as few writes as its size needs), or also at each line end (a
// console, whose reader sees every line as soon as it is whole).
enum class Flushing { kWhenFull, kEachLine };

// Writes to a descriptor it does not own through write(2), in chunks of up to 64 KiB, at each
// flush and, by `flushing`, at each line end. The first failed write is kept in error(); from
// then on everything is dropped and the stream reports failure, so a writer that checks its
// stream stops, and one that does not writes nothing more.
class DescriptorOutput : public std::streambuf {
  public:
    explicit DescriptorOutput(int descriptor, Flushing flushing = Flushing::kWhenFull);
    std::error_code error() const { return error_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool writeBuffered();

    int descriptor_;
    Flushing flushing_;
    std::error_code error_;
    std::size_t lineBuffered_ = 0;    // with kEachLine: the characters waiting in buffer_
    std::array<char, 65536> buffer_;  // written before it is read: no need to clear it
};

}  // namespace habcalc
