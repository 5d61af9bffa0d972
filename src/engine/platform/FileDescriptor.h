#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace engine {

// An open file or folder, closed with this object. When opening fails it tests false and errno tells why.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags)
      : value_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (value_ >= 0) ::close(value_);
  }

  explicit operator bool() const { return value_ >= 0; }
  int Get() const { return value_; }

 private:
  int value_;
};

}  // namespace engine
