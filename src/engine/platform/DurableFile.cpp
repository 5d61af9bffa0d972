#include "engine/platform/DurableFile.h"

#include <cerrno>

#include "engine/platform/FileDescriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

fs::path Temporary(fs::path file) { return file += ".tmp"; }

std::error_code WriteAndSync(const fs::path& file, std::string_view text) {
  const FileDescriptor output{file, O_WRONLY | O_CREAT | O_TRUNC};
  if (!output) return LastError();
  while (!text.empty()) {
    const ssize_t written = ::write(output.Get(), text.data(), text.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) text.remove_prefix(written);
  }
  return ::fsync(output.Get()) == 0 ? std::error_code{} : LastError();
}

// A second name for the old text, so that there is no moment without `file`.
std::error_code KeepPrevious(const fs::path& file, const fs::path& previous) {
  std::error_code error;
  if (!fs::exists(file, error)) return error;
  const fs::path staged = Temporary(previous);
  fs::remove(staged, error);
  fs::create_hard_link(file, staged, error);
  if (error) fs::copy_file(file, staged, error);  // Some file systems have no links.
  if (!error) fs::rename(staged, previous, error);
  return error;
}

}  // namespace

std::error_code ReplaceDurably(const fs::path& file, const fs::path& previous, std::string_view text) {
  const fs::path staged = Temporary(file);
  std::error_code error = WriteAndSync(staged, text);
  if (!error) error = KeepPrevious(file, previous);
  if (!error) fs::rename(staged, file, error);
  if (error) {
    ::unlink(staged.c_str());
    return error;
  }
  // The new name lasts only once the folder is on disk. Not every file system can sync a folder.
  if (const FileDescriptor folder{file.parent_path(), O_RDONLY | O_DIRECTORY}) ::fsync(folder.Get());
  return {};
}

}  // namespace engine
