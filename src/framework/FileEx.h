#pragma once

#include <cstdio>
#include <string>

namespace core {

class FileEx {
 public:
  // A file that does not exist is no error.
  static void DeleteFile(const std::string& path) { std::remove(path.c_str()); }
};

}  // namespace core
