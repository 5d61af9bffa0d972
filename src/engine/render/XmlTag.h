#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One tag of an XML text. It points into that text.
struct XmlTag {
  enum class Kind { Open, Close, Empty };

  // Every element tag in order. Throws std::runtime_error when the text isn't well formed.
  static std::vector<XmlTag> Scan(std::string_view text);

  // Empty when the attribute is absent.
  std::string_view Get(std::string_view name) const;
  std::vector<float> Numbers(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  std::string ToString() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  Kind Type = Kind::Open;
  int Line = 1;
  std::string_view Name;
  std::vector<std::pair<std::string_view, std::string>> Attributes;
};

}  // namespace engine
