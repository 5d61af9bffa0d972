/*
 * Builds small scenes of coloured boxes, draws them and reads single points back as hex colours,
 * so that what lies in front shows as the colour at a shared point. Other tests count batches and
 * vertices, or convert positions through the camera and the window. Changes to a renderer take
 * effect at the next ColorAt, without a Step in between.
 */
#include "PictureTest.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

class WorldPassTest : public PictureTest {
 protected:
  Node* AddBox(Color color, float y, Node* parent = nullptr) {
    Node* node = Node::Create("Box", parent);
    node->SetLocalPosition({0, y, 0});
    auto* renderer = node->Add<SpriteRenderer>();
    renderer->Sprite = Sprite("Box");
    renderer->Color = color;
    return node;
  }

  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
};

TEST_F(WorldPassTest, SortsByLayerThenOrderThenFeet) {
  // Both boxes cover the origin. With layer and order equal, the one lower down wins; an order of
  // -1 then outweighs its lower feet, and the other's layer outweighs that order in turn.
  auto* low = AddBox(kRed, -0.2f)->Get<Renderer>();
  auto* high = AddBox(kGreen, 0.2f)->Get<Renderer>();
  EXPECT_EQ(ColorAt(0, 0), "ff0000");
  low->Order = -1;
  EXPECT_EQ(ColorAt(0, 0), "00ff00");
  high->SortingLayer = SortingLayer::Shadow;
  EXPECT_EQ(ColorAt(0, 0), "ff0000");
}

TEST_F(WorldPassTest, AGroupSortsAsOneAndLetsGoOfWhatLeavesIt) {
  Node* group = Make(R"({"Position": [0, 0.3], "Components": {"SortingGroup": {}}})");
  // In the world the member is at 0.3 - 0.5 = -0.2, below the green box at 0, and would be in
  // front by itself. It is behind because the group's 0.3 counts for it until it leaves.
  Node* member = AddBox(kRed, -0.5f, group);
  AddBox(kGreen, 0);
  EXPECT_EQ(ColorAt(0, 0), "00ff00");
  member->SetParent(nullptr);
  EXPECT_EQ(ColorAt(0, 0), "ff0000");
}

TEST_F(WorldPassTest, AChildLevelWithItsParentIsInFrontHoweverTheyWereSwitchedOn) {
  Node* parent = Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Box"}},
    "Children": {"Child": {"Components": {"SpriteRenderer": {"Sprite": "Box", "Color": "#0000ff"}}}}})");
  EXPECT_EQ(ColorAt(0, 0), "0000ff");
  parent->Get<Renderer>()->SetEnabled(false);
  parent->Get<Renderer>()->SetEnabled(true);
  EXPECT_EQ(ColorAt(0, 0), "0000ff");
}

TEST_F(WorldPassTest, ACrowdIsOneBatchAndWhatIsOutOfSightIsLeftOut) {
  for (int i = 0; i < 30; ++i) {
    // Alternating blend modes must not split the batch. The boxes at 40 are out of view, so only
    // 30 quads of 4 vertices remain.
    AddBox(kBlue, 0)->Get<Renderer>()->Material.Mode = i % 2 ? DrawMode::Additive : DrawMode::Default;
    AddBox(kBlue, 40);
  }
  ASSERT_EQ(Screen::Draw().Batches.size(), 1u);
  EXPECT_EQ(Screen::Draw().Batches[0].VertexCount, 30 * 4);
}

TEST_F(WorldPassTest, TheCameraAndTheWindowConvertPositions) {
  Camera* camera = Camera::Main();
  camera->GetNode()->SetPosition({10, 20, -10});
  // Size is half the visible height: 8 units over 1280 pixels make 160 a unit. So (11, 18), 1
  // right of the camera and 2 below, is (360 + 160, 640 - 320), with y counted upwards.
  camera->Size = 4;
  EXPECT_EQ(camera->WorldToScreen({11, 18}), Vec2(520, 320));
  EXPECT_EQ(camera->ScreenToWorld({520, 320}), Vec3(11, 18, 0));
  EXPECT_EQ(camera->WorldToViewport({10, 24}), Vec2(0.5f, 1));

  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_TRUE(Window::Open("Test", 1000, 640));
  // The 720 by 1280 canvas fits 640 pixels of height at half size, 360 wide, which leaves bars of
  // 320 on both sides. Window y runs down and canvas y runs up, so the corners swap heights.
  EXPECT_EQ(Window::ToCanvas({320, 0}), Vec2(0, 1280));
  EXPECT_EQ(Window::ToCanvas({680, 640}), Vec2(720, 0));
}

TEST_F(WorldPassTest, ACamerasTextureCanBeShownAsASprite) {
  AddBox(kGreen, 50);
  Make(R"({"Components": {"SpriteRenderer": {}, "RTToSprite": {"TargetRenderer": ".", "RenderCamera": "Eye"}},
    "Children": {"Eye": {"Position": [0, 50], "Components": {"Camera": {"TextureSize": 100, "Size": 0.5}}}}})");
  Screen::Draw();
  Step();
  EXPECT_EQ(ColorAt(0, 0.5f), "00ff00");
  EXPECT_EQ(ColorAt(0, -0.4f), "000000");
}

TEST_F(WorldPassTest, ASpriteWithNoCameraToShowIsReportedAndDrawsNothing) {
  Node* node = Make(R"({"Components": {"SpriteRenderer": {}, "RTToSprite": {"TargetRenderer": "."}}})");
  Screen::Draw();
  Step();
  EXPECT_EQ(ColorAt(0, 0), "000000");
  // A single matcher also demands that the repeated drawing adds no second error.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                testing::AllOf(testing::HasSubstr(node->Path()), testing::HasSubstr("RenderCamera"))));
}
