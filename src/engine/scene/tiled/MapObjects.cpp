/*
 * Reads an object layer in two passes. The first turns each object into a loose node with its
 * place in the map, and the second links the objects by their Parent ids. Nest then moves the
 * nodes from that flat list into a tree under the layer's node. Names have to be unique in the
 * whole layer, not just among siblings.
 */
#include "engine/scene/tiled/MapObjects.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "engine/base/Content.h"
#include "engine/scene/TemplateFiles.h"
#include "engine/scene/tiled/MapProperties.h"

namespace engine::tiled {
namespace {

struct MapObject {
  std::string Name;
  std::string Class;       // the template that it extends, or ""
  std::string ClassField;  // where that is in Tiled: "its Type", or "its tile's Type" when the object has none
  Json Node = Json::object();
  Transform World;
  std::vector<size_t> Children;
  // Set by Nest; an object still without it at the end can't be reached from the layer.
  bool Placed = false;
};

// A tile object stands on its anchor, and a shape is the size of its collider and stands on its centre.
MapObject ReadObject(const FieldSource& source, const MapSheet& sheet) {
  if (source.Find("template") || source.Find("polygon") || source.Find("polyline") || source.Find("text"))
    source.Fail("only points, rectangles, ellipses and tiles can be used");

  Vec2 position = sheet.ToWorld({source.At("x").Get<float>(), source.At("y").Get<float>()});
  const Vec2 size = sheet.ToCells({Optional<float>(source, "width"), Optional<float>(source, "height")});
  // Tiled turns clockwise, the world counterclockwise.
  const float rotation = -Optional<float>(source, "rotation");
  Vec2 scale(1);
  std::string base = ClassOf(source);

  MapObject object;
  if (const auto number = source.Find("gid")) {
    const PlacedTile tile = sheet.TileOf(*number);
    if (base.empty()) {
      base = tile.Is.Class;
      object.ClassField = fmt::format("its tile's {}", tile.Is.ClassField);
    }
    // An object of 64 by 32 pixels with a 32 by 32 image gets the scale (2, 1), or (-2, 1) when
    // flipped in x.
    scale = size / tile.Is.Size * Vec2(tile.FlipX ? -1 : 1, tile.FlipY ? -1 : 1);
  } else if (size.x > 0 && size.y > 0) {
    // Moves from the upper left corner to the centre, turned with the shape. With 32 pixel cells
    // and 10 rows, an unrotated 64 by 32 rectangle at (64, 32) has its corner at (2, 9) and its
    // centre at (3, 8.5).
    position = Transform::Of(position, rotation, scale).Apply(size * Vec2(0.5f, -0.5f));
    if (Optional<bool>(source, "ellipse"))
      object.Node["Components"]["CircleCollider"]["Radius"] = size.x / 2;
    else
      object.Node["Components"]["BoxCollider"]["Size"] = {size.x, size.y};
  }

  object.Class = base;
  if (object.ClassField.empty()) object.ClassField = fmt::format("its {}", ClassField(source));
  if (!base.empty()) object.Node["Extends"] = base;
  if (rotation != 0) object.Node["Rotation"] = rotation;
  if (scale != Vec2(1)) object.Node["Scale"] = {scale.x, scale.y};
  // Parent is left to ReadObjectLayer. Written as a property, an object reference would fail in
  // ApplyProperties.
  ApplyProperties(source, "Parent", object.Node);

  object.World = Transform::Of(position, rotation, scale);
  object.Name = Optional<std::string>(source, "name");
  // An unnamed object of class "Enemies/Bat" with id 7 becomes "Bat 7". Without a slash, rfind
  // gives npos, and npos + 1 is 0, so the whole class is used.
  if (object.Name.empty())
    object.Name = fmt::format("{} {}", base.substr(base.rfind('/') + 1), source.At("id").Get<int>());
  return object;
}

// Moves the children's nodes into the parent's. Objects in a ring of parents are never reached.
void Nest(MapObject& parent, std::vector<MapObject>& objects, int depth) {
  constexpr int kDeepest = 16;
  // The layer is at depth 0, so objects are placed down to 16 levels below it; deeper ones stay
  // unplaced and are reported by the caller.
  if (depth == kDeepest) return;
  for (const size_t index : parent.Children) {
    MapObject& child = objects[index];
    const Vec2 position = parent.World.Unapply(child.World.Origin);
    child.Node["Position"] = {position.x, position.y};
    child.Placed = true;
    // Has to come before the move below, since the grandchildren are written into child.Node.
    Nest(child, objects, depth + 1);
    parent.Node["Children"][child.Name] = std::move(child.Node);
  }
}

}  // namespace

Json ReadObjectLayer(const FieldSource& layer, const MapSheet& sheet, std::string_view place) {
  constexpr size_t kMostObjects = 4000;
  const FieldSource sources = layer.At("objects");
  if (sources.Count() > kMostObjects) sources.Fail("too many objects");

  std::vector<MapObject> objects;
  std::map<int, size_t> byId;
  std::set<std::string> names;
  for (size_t i = 0; i < sources.Count(); ++i) {
    const FieldSource source = sources.At(i);
    objects.push_back(ReadObject(source, sheet));
    if (!names.insert(objects.back().Name).second)
      source.Fail(fmt::format("another object is named \"{}\"", objects.back().Name));
    byId[source.At("id").Get<int>()] = i;
  }

  // An object that can't be put in its place is named by its layer and its own name, as a node is.
  const auto misplaced = [&](size_t i, std::string_view problem) {
    return ContentError(fmt::format("{}/{}: {}", place, objects[i].Name, problem));
  };
  for (size_t i = 0; i < objects.size(); ++i)
    if (!objects[i].Class.empty() && !TemplateFiles::Exists(objects[i].Class))
      throw misplaced(i, fmt::format("{} \"{}\" is no template", objects[i].ClassField, objects[i].Class));

  MapObject container;
  container.Node = sheet.LayerNode(layer);
  ApplyProperties(layer, {}, container.Node);
  // Needs the finished byId, because a parent may come later in the list than its child.
  for (size_t i = 0; i < objects.size(); ++i) {
    const int parentId = FindProperty<int>(sources.At(i), "Parent").value_or(0);
    if (parentId != 0 && !byId.contains(parentId))
      throw misplaced(i, fmt::format("its Parent {} is no object of this layer", parentId));
    (parentId == 0 ? container : objects[byId[parentId]]).Children.push_back(i);
  }

  Nest(container, objects, 0);
  // Two objects that name each other as Parent hang under neither the layer nor anything placed,
  // so both are still unplaced here. Nest moves only the nodes, which leaves the names for the
  // message.
  for (size_t i = 0; i < objects.size(); ++i)
    if (!objects[i].Placed) throw misplaced(i, "its parents form a ring, or are too many");
  return std::move(container.Node);
}

}  // namespace engine::tiled
