#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// An input, and the kind of thing it is to its reader, such as the table it stands for.
struct Input {
  std::string Kind;
  std::string Text;
};

// A reader that kept running but broke one of its promises.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A reader under test. It may refuse an input, but never crash on one or hang. Each input is read in a running engine
// with the shipped content and tables, and no data folder.
class Target {
 public:
  virtual ~Target() = default;
  virtual std::vector<Input> Seeds() const = 0;
  // What the reader made of the input, in a few words: inputs that give new words are worth changing further.
  // Throws Fault.
  virtual std::string Read(const Input& input) = 0;
};

// "preferences", "record", "table", "template" or "map"; null for another name.
std::unique_ptr<Target> MakeTarget(std::string_view name);

// A reader's complaint without its numbers and names, so that one kind of fault reads the same every time.
std::string Gist(std::string_view complaint);

}  // namespace fuzz
