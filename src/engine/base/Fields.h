#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/FieldSink.h"
#include "engine/base/FieldSource.h"
#include "engine/base/Handle.h"

namespace engine {

// What a text field names, so that the content check can follow it: a template's resource path, a key of the text
// table, an icon of the catalogue, a sound key ("Click" is the template "Sound/Click"), an Ogg file's resource path
// or a typeface of "Fonts/Faces.json".
enum class Refers { Nothing, Template, TextKey, Icon, Sound, Audio, Font };

class Fields;
// Is given the fields of each record inside a field, with its place: "" for the field itself, "[2]" for an element.
using InnerRecords = std::function<void(const std::string& place, const Fields& fields)>;

template <class T>
void ReadField(const FieldSource& in, T& value);
template <class T>
void WriteField(FieldSink out, const T& value);
template <class T>
void CopyField(const T& from, T& to);
template <class T>
void VisitInner(const T& value, const InnerRecords& visit, const std::string& place = {});

// The authored fields of a component, a row or a record, which lists them once, in `void Describe(Fields& f)`:
//
//   f("Speed", Speed);
//   f("ChildPath", ChildPath, engine::Refers::Template);
//
// A field is a bool, int, float, string, Vec2, Vec3, Color or DateTime; an enumeration (see Enum.h); a Handle to
// a node or a component (whose type must be complete here); a vector or deque of fields; a struct with a Describe
// of its own; or a copyable type with `void ReadField(const FieldSource&)`.
class Fields {
 public:
  struct Kind {
    const std::type_info& Type;
    void (*Read)(const FieldSource&, void*);
    void (*Write)(FieldSink, const void*);
    void (*Copy)(const void*, void*);
    void (*Inner)(const void*, const InnerRecords&);
  };
  struct Field {
    std::string_view Name;
    void* Value;
    const Kind* Is;
    Refers Names;
  };

  template <class T>
  static Fields Of(const T& record) {
    Fields fields;
    const_cast<T&>(record).Describe(fields);  // describing only takes addresses
    return fields;
  }

  template <class T>
  void operator()(std::string_view name, T& value, Refers refers = Refers::Nothing) {
    static constexpr Kind kKind{
        typeid(T), [](const FieldSource& in, void* to) { ReadField(in, *static_cast<T*>(to)); },
        [](FieldSink out, const void* from) { WriteField(out, *static_cast<const T*>(from)); },
        [](const void* from, void* to) { CopyField(*static_cast<const T*>(from), *static_cast<T*>(to)); },
        [](const void* from, const InnerRecords& visit) { VisitInner(*static_cast<const T*>(from), visit); }};
    Add(name, &value, kKind, refers);
  }

  const std::vector<Field>& All() const { return fields_; }
  // The field of that name, or of that name in any letter case, or null.
  const Field* Find(std::string_view key, bool anyCase) const;
  // Fields that the object does not mention keep their values.
  void Read(const FieldSource& object) const;
  void Write(FieldSink object) const;
  void CopyFrom(const Fields& source) const;

 private:
  void Add(std::string_view name, void* value, const Kind& kind, Refers refers);
  std::vector<Field> fields_;
};

namespace detail {

template <class T>
concept Described = requires(T value, Fields fields) {
  value.Describe(fields);
};
template <class T>
concept List =
    std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, std::deque<typename T::value_type>>;
template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Handle<T>> = true;

int ReadEnum(const FieldSource& in, EnumTable names);
// The node that a reference names, or that node's first component which `fits`.
Object* ReadReference(const FieldSource& in, bool (*fits)(Object*));

}  // namespace detail

template <class T>
void ReadField(const FieldSource& in, T& value) {
  if constexpr (requires { value.ReadField(in); }) {
    value.ReadField(in);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (requires { EnumNames(value); })
      value = static_cast<T>(detail::ReadEnum(in, EnumNames(value)));
    else
      value = static_cast<T>(in.Get<int>());
  } else if constexpr (detail::kIsHandle<T>) {
    using Target = std::remove_pointer_t<decltype(value.Get())>;
    value = dynamic_cast<Target*>(
        detail::ReadReference(in, [](Object* object) { return dynamic_cast<Target*>(object) != nullptr; }));
  } else if constexpr (detail::List<T>) {
    value.clear();
    value.resize(in.IsNull() ? 0 : in.Count());
    for (size_t i = 0; i < value.size(); ++i) ReadField(in.At(i), value[i]);
  } else if constexpr (detail::Described<T>) {
    if (!in.IsNull()) Fields::Of(value).Read(in);
  } else {
    in.Read(value);
  }
}

// Only what rows and saved records hold can be written; anything else is left null.
template <class T>
void WriteField([[maybe_unused]] FieldSink out, [[maybe_unused]] const T& value) {
  if constexpr (std::is_enum_v<T>) {
    out.Write(static_cast<int>(value));
  } else if constexpr (detail::List<T>) {
    out.BeginList();
    for (const auto& element : value) WriteField(out.Append(), element);
  } else if constexpr (detail::Described<T>) {
    Fields::Of(value).Write(out);
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    out.Write(std::string(static_cast<std::string_view>(value)));
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, DateTime>) {
    out.Write(value);
  }
}

// A reference into the subtree that is being cloned comes out pointing into the copy.
template <class T>
void CopyField(const T& from, T& to) {
  if constexpr (detail::kIsHandle<T>) {
    auto* target = from.Get();
    to = target && target->Twin() ? dynamic_cast<decltype(target)>(target->Twin()) : target;
  } else if constexpr (detail::List<T>) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i]);
  } else if constexpr (detail::Described<T> && !requires(const FieldSource& in) { to.ReadField(in); }) {
    Fields::Of(to).CopyFrom(Fields::Of(from));
  } else {
    to = from;
  }
}

// Records nest in lists and in each other; a record that reads itself is a value, with nothing inside to visit.
template <class T>
void VisitInner(const T& value, const InnerRecords& visit, const std::string& place) {
  if constexpr (detail::List<T>) {
    for (size_t i = 0; i < value.size(); ++i) VisitInner(value[i], visit, place + "[" + std::to_string(i) + "]");
  } else if constexpr (detail::Described<T> &&
                       !requires(const FieldSource& in) { const_cast<T&>(value).ReadField(in); }) {
    visit(place, Fields::Of(value));
  }
}

}  // namespace engine
