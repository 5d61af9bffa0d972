/*
 * Loads content as Json and reports a missing file, excessive nesting or bad syntax as a
 * ContentError that starts with the file's name. LoadJson hands its text to ParseJson, which
 * measures the depth before the recursive parser may run.
 */
#include "engine/base/Json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"

namespace engine {
namespace {

// Whatever walks a document does so by recursion, which a hostile depth would take off the stack.
bool IsTooDeep(std::string_view text) {
  constexpr int kDeepest = 96;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepest) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view file) {
  if (IsTooDeep(text)) throw ContentError(fmt::format("{}: nested too deeply", file));
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    const std::string_view what = error.what();
    // The library's messages open with a bracketed tag; only what follows it is kept.
    throw ContentError(fmt::format("{}: {}", file, what.substr(what.find("] ") + 2)));
  }
}

Json LoadJson(std::string_view file) {
  const auto text = Content::Read(file);
  if (!text) throw ContentError(fmt::format("{}: no such file", file));
  return ParseJson(*text, file);
}

}  // namespace engine
