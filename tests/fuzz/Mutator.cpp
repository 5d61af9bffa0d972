/*
 * Alters a text in one to four random steps, each on its JSON values or on its bytes. Mutate
 * tosses a coin for each step, and a text that no longer parses falls back to bytes, so damage
 * done in an early step steers the later ones. All choices come from the one generator behind
 * Below, so adding, removing or moving a draw changes every input that follows from a seed.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

using Json = nlohmann::ordered_json;

// What readers of numbers, texts and lists tend to get wrong.
constexpr std::array<std::string_view, 32> kTokens{"null",
                                                   "true",
                                                   "false",
                                                   "[]",
                                                   "{}",
                                                   "\"\"",
                                                   "0",
                                                   "-1",
                                                   "2147483647",
                                                   "2147483648",
                                                   "-2147483649",
                                                   "4294967296",
                                                   "1e400",
                                                   "-1e400",
                                                   "1.5",
                                                   "1e-400",
                                                   "18446744073709551616",
                                                   "\"\\u0000\"",
                                                   "\"\\ud800\"",
                                                   "\"\\uffff\"",
                                                   "[null]",
                                                   "{\"\":null}",
                                                   "\"Extends\"",
                                                   "\"Children\"",
                                                   "\"Components\"",
                                                   ",",
                                                   ":",
                                                   "\xff\xfe",
                                                   "\"0001-01-01T00:00:00-14:00\"",
                                                   "\"9999-12-31T23:59:59.9999999+14:00\"",
                                                   "\"2030-02-30T24:60:60.99999999Z\"",
                                                   "\"2030-05-01T12:00:00+99:99\""};

// The length is given because the list ends in a zero byte, which a view made from the bare
// literal would leave out.
constexpr std::string_view kBytes{"{}[]\",:.-+0123456789eE\\ntfu \x80\x00", 30};

// Every node down to a depth at which readers have long given up, so that a deep nest does not overflow the walk.
void Collect(Json& node, std::vector<Json*>& nodes, int depth = 0) {
  // The node is added before the depth is checked, so one at depth 65 can still be picked, but
  // nothing below it. The pointers lead into the document and hold only until a container in it
  // changes.
  nodes.push_back(&node);
  if (depth > 64 || !node.is_structured()) return;
  for (Json& child : node) Collect(child, nodes, depth + 1);
}

}  // namespace

std::string Mutator::Mutate(const std::string& input, const std::string& other) {
  std::string text = input;
  for (size_t i = 0, changes = 1 + Below(4); i < changes; ++i) {
    if (Below(2) == 0 && ChangeValue(text)) continue;
    ChangeBytes(text, other);
  }
  // Repeated growth is kept in bounds: a text over 1 MiB is cut to a random length below that.
  if (text.size() > (1 << 20)) text.resize(Below(1 << 20));
  return text;
}

void Mutator::ChangeBytes(std::string& text, const std::string& other) {
  // The added 1 allows the very end as a place, which insert, erase and resize all accept. In an
  // empty text the place is 0.
  const size_t at = Below(text.size() + 1);
  switch (Below(8)) {
    case 0:
      if (!text.empty()) {
        // The bit is drawn before the place, as it always was, so that a seed still gives the same inputs.
        const int bit = 1 << Below(8);
        char& byte = text[Below(text.size())];
        byte = static_cast<char>(byte ^ bit);
      }
      break;
    case 1:
      if (!text.empty()) text[Below(text.size())] = kBytes[Below(kBytes.size())];
      break;
    case 2:
      // A count that runs past the end erases only up to it.
      text.erase(at, 1 + Below(64));
      break;
    case 3:
      text.resize(at);
      break;
    case 4:
      text.insert(at, kTokens[Below(kTokens.size())]);
      break;
    case 5:
      // Below gives 0 for an empty text, and substr accepts a start equal to the size, so this
      // then inserts nothing.
      text.insert(at, text.substr(Below(text.size()), Below(64)));
      break;
    case 6:
      text.insert(at, other.substr(Below(other.size()), Below(256)));
      break;
    default:
      // Up to 19999 opening brackets that nothing closes, to try how deep a reader follows.
      text.insert(at, std::string(Below(20000), Below(2) ? '[' : '{'));
  }
}

bool Mutator::ChangeValue(std::string& text) {
  // With exceptions turned off, a text that is not JSON gives a discarded value, and the caller
  // turns to bytes.
  Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded()) return false;
  std::vector<Json*> nodes;
  Collect(document, nodes);
  Json& target = *nodes[Below(nodes.size())];
  // This has to be a copy: the node may lie inside the target, or be the target, and would change
  // or vanish with it.
  const Json elsewhere = *nodes[Below(nodes.size())];

  if (Below(3) == 0 && target.is_object() && !target.empty()) {
    // Drop a member, or give it a key in another letter case, or one that nothing has.
    const auto member = std::next(target.begin(), static_cast<std::ptrdiff_t>(Below(target.size())));
    // Key and value are copied out first, as the erase ends the life of the member they come from.
    std::string key = member.key();
    Json value = member.value();
    target.erase(key);
    if (Below(3) == 0) return true;
    for (char& c : key) c = static_cast<char>(Below(2) ? std::toupper(c) : std::tolower(c));
    // A new key goes to the end of the ordered object, while one that already exists has its value
    // overwritten.
    target[Below(4) == 0 ? key + "x" : key] = std::move(value);
  } else if (Below(3) == 0 && target.is_array() && !target.empty()) {
    // Drop an element, or repeat one many times.
    const size_t index = Below(target.size());
    if (Below(2) == 0) {
      target.erase(index);
    } else {
      // Adding elements may move the whole array in memory, so the loop works from a copy.
      const Json copy = target[index];
      for (size_t i = 0, times = 1 + Below(100); i < times; ++i) target.push_back(copy);
    }
  } else if (Below(2) == 0 && target.is_number_integer()) {
    // A number near the one there reaches what a reader does with it, not only whether it reads it.
    const int64_t number = std::clamp<int64_t>(target.get<int64_t>(), -(int64_t{1} << 40), int64_t{1} << 40);
    target = std::array<int64_t, 8>{number + 1, number - 1, -number,   number * 10,
                                    0,          INT32_MAX,  INT32_MIN, int64_t{INT32_MAX} + 1}[Below(8)];
  } else {
    switch (Below(9)) {
      case 0:
        target = nullptr;
        break;
      case 1:
        target = Json::array();
        break;
      case 2:
        target = Json::object();
        break;
      case 3:
        target = Below(2) ? "" : "x";
        break;
      case 4:
        // All 64 random bits are kept and read as a signed number, so about half are negative.
        target = static_cast<int64_t>(random_());
        break;
      case 5:
        target = std::array{1e300, -1e300, 0.5, -0.0, 2147483648.0, 1e-300}[Below(6)];
        break;
      case 6:
        target = Below(2) == 0;
        break;
      case 7:
        // Adds one level of nesting: 5 becomes [5].
        target = Json::array({target});
        break;
      default:
        target = elsewhere;
    }
  }
  // Written on one line or indented by two. With the replace handler, a string that is not valid
  // UTF-8 is patched, where the default would throw.
  text = document.dump(Below(2) ? -1 : 2, ' ', false, Json::error_handler_t::replace);
  return true;
}

}  // namespace fuzz
