/*
 * Loads maps in the editor's JSON format as templates and checks the nodes, colliders and solid
 * cells that come out. All tests start from one room: its tile layer gives the cells, its object
 * layer fills a container of the root template, and properties set fields of nodes inside the
 * objects. The error test changes one value of the room at a time. A cell is 112 pixels and
 * becomes one unit, and the editor's downward y is turned to point up.
 */
#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/base/Json.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/TileMap.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A small room with rock all round it.
constexpr const char* kRoom = R"({
  "orientation": "orthogonal", "width": 8, "height": 4, "tilewidth": 112, "tileheight": 112,
  "properties": [{"name": "Template", "type": "string", "value": "Fixtures/Root"}],
  "tilesets": [{"firstgid": 1, "source": "../Stages/Tilesets/Cellar.tsj"},
               {"firstgid": 101, "tiles": [
                 {"id": 0, "type": "Fixtures/Post", "image": "Post.svg", "imagewidth": 48, "imageheight": 132}]}],
  "layers": [
    {"name": "Ground", "type": "tilelayer", "data": [10, 10, 10, 10, 10, 10, 10, 10,
                                                     10, 10,  1,  1,  1,  1,  1, 10,
                                                     10,  1,  1,  1,  1,  0,  1, 10,
                                                     10, 10, 10, 10, 10, 10, 10, 10]},
    {"name": "Things", "type": "objectgroup", "objects": [
      {"id": 1, "name": "Inner", "class": "Fixtures/Post", "x": 448, "y": 112, "properties": [
        {"name": "Parent", "type": "object", "value": 2},
        {"name": "Knob:CircleCollider.Radius", "type": "float", "value": 0.25},
        {"name": "Knob:Position", "type": "string", "value": "[0, 2]"}]},
      {"id": 2, "name": "Area", "type": "", "x": 112, "y": 112, "width": 448, "height": 224},
      {"id": 3, "gid": 2147483749, "x": 224, "y": 336, "width": 48, "height": 132}]}]})";

class TiledMapTest : public EngineTest {
 protected:
  // The templates that the room names. Root already holds a Things node, which the layer of that
  // name must fill instead of adding a second one; its Tag tells the two apart.
  TiledMapTest() {
    Content::Override("Fixtures/Root.json", R"({"Children": {"Things": {"Tag": "Container"}}})");
    Content::Override("Fixtures/Post.json", R"({"Children": {"Knob": {"Components": {"CircleCollider": {}}}}})");
  }

  Node* Load(const std::string& text) {
    // Every load gets a new name, so a map cannot be mistaken for an earlier one of the same test.
    // The result is a clone in the scene, or null when the template fails to load.
    const std::string path = "Fixtures/Map" + std::to_string(++maps_);
    Content::Override(path + ".tmj", text);
    const Node* map = Templates::Load(path);
    return map ? map->Clone() : nullptr;
  }

 private:
  int maps_ = 0;
};

TEST_F(TiledMapTest, ObjectsFillTheRootsContainersWhereTheEditorShowsThem) {
  const Node* map = Load(kRoom);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->Find("Things")->Tag, "Container");

  const Node* area = map->Find("Things/Area");
  // Area spans 112 to 560 across and 112 to 336 down, so its centre is (336, 224) in pixels. On a
  // map 448 high that is (336 / 112, (448 - 224) / 112) = (3, 2). Having a size but no class, it
  // gets a box of that size.
  EXPECT_EQ(area->Position(), Vec3(3, 2, 0));
  EXPECT_EQ(area->Get<BoxCollider>()->Size(), Vec2(4, 2));

  // Inner is listed before Area, its parent, so parents can only be looked up once all objects are
  // known.
  const Node* knob = area->Find("Inner/Knob");
  ASSERT_TRUE(knob);
  // Inner's pixels (448, 112) are the world's (4, 3), although it hangs below Area; the Knob's own
  // [0, 2] is added to that.
  EXPECT_EQ(knob->Position(), Vec3(4, 5, 0));
  EXPECT_EQ(knob->Get<CircleCollider>()->Radius(), 0.25f);

  // The object has no name, so it is called after its tile's template and its id. Its gid is 2^31
  // + 101: the top bit mirrors it, hence the scale of -1, and the rest is the first tile of the
  // second tileset.
  const Node* post = map->Find("Things/Post 3");
  ASSERT_TRUE(post && post->Find("Knob"));
  EXPECT_EQ(post->Position(), Vec3(2, 1, 0));
  EXPECT_EQ(post->LocalScale().x, -1);
}

TEST_F(TiledMapTest, TellsSolidCellsWithTheTopRowUppermost) {
  const Node* map = Load(kRoom);
  ASSERT_TRUE(map);
  const TileMap* tiles = map->GetInChildren<TileMap>();
  // The first two points share a column and differ in row: the second row of the data is rock
  // there and the third is floor, so a map read upside down would swap them.
  EXPECT_TRUE(tiles->IsSolid({1.5f, 2.5f}));
  EXPECT_FALSE(tiles->IsSolid({1.5f, 1.5f}));
  // This cell holds 0, no tile at all, and is open; places beyond the map are solid.
  EXPECT_FALSE(tiles->IsSolid({5.5f, 1.5f}));
  EXPECT_TRUE(tiles->IsSolid({-0.5f, 1.5f}));
  // 1e30 fits no int, so it must be found to be outside before it becomes a cell index.
  EXPECT_TRUE(tiles->IsSolid({1e30f, 1.5f}));
}

TEST_F(TiledMapTest, ABodySlidesAlongAWallIntoTheCorner) {
  Load(kRoom);
  Node* ball = Make(R"({"Layer": "Character", "Position": [1.5, 1.5],
                        "Components": {"Body": {}, "CircleCollider": {"Radius": 0.3}}})");
  for (int frame = 0; frame < 150; ++frame) {
    // Set anew each frame, so the ball keeps pressing into both walls. In 2.5 seconds it could
    // cover 6.25 across, more than the 5.2 it needs.
    ball->Get<Body>()->SetVelocity({2.5f, -3});
    Step();
  }
  // The open cells end at x = 7 and y = 1, and the radius of 0.3 keeps the centre at (6.7, 1.3).
  // Area's box lies round the starting point and does not hold the ball back.
  EXPECT_NEAR(ball->Position().x, 6.7f, 0.03f);
  EXPECT_NEAR(ball->Position().y, 1.3f, 0.03f);
}

TEST_F(TiledMapTest, AFaultyMapGivesOneErrorWithItsPlace) {
  // Where is a JSON pointer into the room, Value what is put there, and Error a part of the
  // message. Parent 1 is Inner's own id, the shortest ring, and 32 cells are the 8 by 4 of the
  // map.
  const struct {
    const char* Where;
    Json Value;
    const char* Error;
  } cases[] = {
      {"/width", 100000, "width: expected a number from 1"},
      {"/tilewidth", 0, "tilewidth: expected a number from 1"},
      {"/infinite", true, "infinite"},
      {"/tilesets/0/source", "../../Outside.tsj", "tilesets[0].source"},
      {"/layers/0/data", Json::array({1, 2}), "layers[0].data: expected 32 cells"},
      {"/layers/0/data", "AQAAAA==", "CSV"},
      {"/layers/0/data/5", 99, "layers[0].data[5]: no tileset"},
      {"/layers/0/data/5", -1, "layers[0].data[5]"},
      {"/layers/1/type", "group", "layers[1]"},
      {"/layers/1/objects/0/name", "Area", "objects[1]: another object"},
      {"/layers/1/objects/0/class", "Fixtures/Nothing", "/Things/Inner: its Class \"Fixtures/Nothing\" is no template"},
      {"/tilesets/1/tiles/0/type", "Fixtures/Nothing", "/Things/Nothing 3: its tile's Type \"Fixtures/Nothing\" is no"},
      {"/layers/1/objects/0/properties/0/value", 1, "/Things/Inner: its parents form a ring"},
      {"/layers/1/objects/0/properties/0/value", 7, "/Things/Inner: its Parent 7 is no object of this layer"},
      {"/layers/1/objects/0/properties/1/name", "Knob:CircleCollider.Girth", "Inner/Knob"},
      {"/layers/1/objects/0/properties/1/name", std::string(5000, '.'), "properties[1]"},
      {"/layers/1/objects/0/properties/2/name", "Knob:CircleCollider.Radius.X", "properties[2]"},
      {"/layers/1/objects/0/properties/2/value", "[0,", "properties[2].value"},
  };
  for (const auto& [where, value, error] : cases) {
    // Parsed again for each case, so that every map has just one fault. Assigning through the
    // pointer also adds a key the room lacks, such as "infinite".
    Json map = Json::parse(kRoom);
    map[Json::json_pointer(where)] = value;
    EXPECT_FALSE(Load(map.dump())) << where;
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".tmj"), HasSubstr(error)))) << where;
  }
}

}  // namespace
}  // namespace engine
