/*
 * Looks up content files by name, first among the overrides and then in the folder on disk; both
 * are kept in one state for each run. Reading goes through the same check as asking whether a file
 * exists. Listing looks at the disk alone, so overrides neither add to it nor take from it.
 */
#include "engine/base/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Files {
  fs::path Folder;
  // An entry without text marks the file as missing, which differs from having no entry.
  std::map<std::string, std::optional<std::string>, std::less<>> Overrides;
};

}  // namespace

void Content::SetFolder(std::string folder) { PerRun<Files>().Folder = std::move(folder); }

bool Content::Exists(std::string_view file) {
  const Files& files = PerRun<Files>();
  if (const auto found = files.Overrides.find(file); found != files.Overrides.end()) return found->second.has_value();
  // Joining a path that starts with a slash would drop the folder altogether. Two dots are refused
  // anywhere in the name, even in "a..b.json".
  if (file.starts_with('/') || file.find("..") != std::string_view::npos) return false;
  std::error_code ignored;
  return fs::is_regular_file(files.Folder / file, ignored);
}

std::optional<std::string> Content::Read(std::string_view file) {
  if (!Exists(file)) return std::nullopt;
  const Files& files = PerRun<Files>();
  if (const auto found = files.Overrides.find(file); found != files.Overrides.end()) return found->second;
  const std::ifstream in(files.Folder / file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) {
  const fs::path& root = PerRun<Files>().Folder;
  std::vector<std::string> paths;
  std::error_code ignored;
  // A folder that cannot be opened gives an empty list. The ending is compared with its dot,
  // ".json", and is left off the result.
  for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
    if (entry.path().extension() == ending)
      paths.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
  // Directories are walked in no particular order.
  std::sort(paths.begin(), paths.end());
  return paths;
}

void Content::Override(std::string file, std::optional<std::string> text) {
  PerRun<Files>().Overrides[std::move(file)] = std::move(text);
}

}  // namespace engine
