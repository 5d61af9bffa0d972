/*
 * Reads an XML text into a flat list of tags, with closing tags kept as entries of their own, and
 * writes single tags back. Scan finds each tag and checks the nesting, while ReadTag takes the
 * name and attributes off the front of the remaining text. Names point into the text, which must
 * outlive the tags; attribute values are copies.
 */
#include "engine/render/XmlTag.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Takes from the front of the text up to the first of the given characters.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  // Takes everything when no stop is found, as the position is then larger than any length.
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

void Skip(std::string_view& text, std::string_view characters) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(characters)));
}

bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Reads what follows a "<".
void ReadTag(std::string_view& text, XmlTag& tag) {
  // The type starts as Open. A closing bracket leaves it so, or as Close, and only a slash before
  // the bracket leads to Empty below.
  if (Take(text, "/")) tag.Type = XmlTag::Kind::Close;
  tag.Name = TakeUntil(text, " \t\r\n/>");
  while (true) {
    Skip(text, kBlanks);
    if (Take(text, ">")) return;
    if (Take(text, "/>")) break;
    const std::string_view name = TakeUntil(text, " \t\r\n=<>");
    Skip(text, " \t\r\n=");
    // Remembers which quote opened the value, so that the other kind may stand inside it.
    const std::string_view quote = text.substr(0, 1);
    // Text that ends inside a tag also fails here, which is what ends the loop.
    if (name.empty() || !(Take(text, "\"") || Take(text, "'"))) tag.Fail("has a malformed attribute");
    tag.Attributes.emplace_back(name, TakeUntil(text, quote));
    if (!Take(text, quote)) tag.Fail("has an unfinished attribute");
  }
  tag.Type = XmlTag::Kind::Empty;
}

}  // namespace

std::vector<XmlTag> XmlTag::Scan(std::string_view text) {
  std::vector<XmlTag> tags;
  // Indices rather than pointers, since `tags` moves its elements as it grows.
  std::vector<std::size_t> open;
  const char* counted = text.data();
  int line = 1;
  for (TakeUntil(text, "<"); Take(text, "<"); TakeUntil(text, "<")) {
    if (text.starts_with('!') || text.starts_with('?')) {
      // A comment runs to its own end mark, so tags or brackets inside it aren't read. Without an
      // end, the rest of the text is dropped.
      text.remove_prefix(std::min(text.size(), text.find(text.starts_with("!--") ? "-->" : ">")));
      continue;
    }
    // Counts only the line breaks since the last tag, so the text is gone through once.
    line += static_cast<int>(std::count(std::exchange(counted, text.data()), text.data(), '\n'));
    XmlTag& tag = tags.emplace_back();
    tag.Line = line;
    ReadTag(text, tag);
    if (tag.Type == Kind::Open) open.push_back(tags.size() - 1);
    if (tag.Type != Kind::Close) continue;
    // A closing tag must match the innermost open one: a, b and then the end of a fails.
    if (open.empty() || tags[open.back()].Name != tag.Name) tag.Fail("is closed but isn't open");
    open.pop_back();
  }
  if (!open.empty()) tags[open.back()].Fail("is never closed");
  return tags;
}

std::string_view XmlTag::Get(std::string_view name) const {
  for (const auto& [key, value] : Attributes) {
    if (key == name) return value;
  }
  return {};
}

std::vector<float> XmlTag::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  std::string_view text = Get(name);
  for (float number = 0;; numbers.push_back(number)) {
    Skip(text, " ,");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stops at the first thing that isn't a number, so "1,2 3px" gives 1, 2 and 3, and an absent
    // attribute gives none.
    if (error != std::errc{}) return numbers;
    text.remove_prefix(end - text.data());
  }
}

void XmlTag::Set(std::string_view name, std::string value) {
  // Leaves exactly one attribute of that name, now the last. The name is kept as a view and must
  // outlive the tag.
  std::erase_if(Attributes, [name](const auto& attribute) { return attribute.first == name; });
  Attributes.emplace_back(name, std::move(value));
}

std::string XmlTag::ToString() const {
  std::string text = fmt::format("<{}{}", Type == Kind::Close ? "/" : "", Name);
  for (const auto& [name, value] : Attributes) text += fmt::format(" {}=\"{}\"", name, value);
  return text + (Type == Kind::Empty ? "/>" : ">");
}

void XmlTag::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("line {}: <{}> {}", Line, Name, problem));
}

}  // namespace engine
