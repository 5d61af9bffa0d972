#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "engine/base/Geometry.h"
#include "engine/base/Json.h"

namespace engine {

class Node;

// A JSON value that knows where it stands, so that whatever is wrong with it can be reported by file and place.
// It refers to the source it came from, so keep that in a variable: `auto list = in.At("List"); list.At(0)`.
// Every failure is a ContentError.
class FieldSource {
 public:
  // `place` starts every error. `node` is where references are looked up from, in a template.
  FieldSource(const Json& value, std::string_view place, Node* node = nullptr)
      : value_(&value), key_(place), node_(node) {}

  // Tables and saved records are read leniently: keys match in any letter case, and unknown ones are ignored.
  FieldSource Lenient() const;
  bool IsLenient() const { return lenient_; }
  Node* GetNode() const { return node_; }
  const Json& Value() const { return *value_; }

  bool IsNull() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsList() const;

  // The length of a list, and its elements.
  size_t Count() const;
  FieldSource At(size_t index) const;
  // The size of an object, and its members in order or by key.
  size_t MemberCount() const;
  FieldSource Member(size_t index) const;
  std::optional<FieldSource> Find(std::string_view key) const;
  FieldSource At(std::string_view key) const;
  // The key of a member.
  std::string_view Key() const { return key_; }

  void Read(bool& out) const;
  void Read(int& out) const;
  void Read(float& out) const;
  void Read(std::string& out) const;
  void Read(Vec2& out) const;  // [x, y], or one number for both
  void Read(Vec3& out) const;  // [x, y] or [x, y, z]
  void Read(Color& out) const;
  void Read(DateTime& out) const;
  template <class T>
  T Get() const {
    T value{};
    Read(value);
    return value;
  }

  [[noreturn]] void Fail(std::string_view problem) const;
  // The value as the file has it, shortened: `"ten"`, `2.5`.
  std::string Written() const;

 private:
  FieldSource Child(const Json& value, std::string_view key, size_t index) const;
  std::string Place() const;

  const Json* value_;
  const FieldSource* parent_ = nullptr;
  std::string_view key_;
  size_t index_ = 0;
  Node* node_;
  bool lenient_ = false;
};

}  // namespace engine
