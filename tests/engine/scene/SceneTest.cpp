/*
 * Checks the life of nodes and components: the order of callbacks, scene changes, handles,
 * cloning, templates and transforms. Most tests build a tree from JSON whose Witness components
 * write each callback into a diary kept for the run, and then compare the diary with the expected
 * order. A Witness can also change the tree from within a callback, which is how the awkward
 * moments are reached. Reading the diary empties it, so each check covers just what happened since
 * the last one.
 */
#include "engine/base/Content.h"
#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, since PerRun finds its value by type.
struct Diary : std::vector<std::string> {};

// Writes its callbacks into the diary, and does to `Target` what its fields say.
class Witness : public Component {
 public:
  Handle<Node> Target;
  std::vector<Handle<Witness>> Friends;
  std::string OnCreateDo, OnFrameDo;
  int Number = 0;

  void Describe(Fields& f) override {
    f("Target", Target);
    f("Friends", Friends);
    f("OnCreateDo", OnCreateDo);
    f("OnFrameDo", OnFrameDo);
    f("Number", Number);
  }

 private:
  void OnCreate() override { Note("create", OnCreateDo); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame() override { Note("frame", OnFrameDo); }

  // Acts first and writes afterwards, so whatever the action sets off stands in the diary before
  // the callback that caused it. The name is read after a possible Destroy of the own node, so
  // node and component must stay readable until the callback returns. An action needs Target to be
  // set, as it is not checked.
  void Note(const std::string& what, const std::string& action = "") {
    if (action == "deactivate") Target->SetActive(false);
    if (action == "destroy") Target->Destroy();
    if (action == "keep") Target->KeepAcrossScenes();
    PerRun<Diary>().push_back(what + " " + GetNode()->Name);
  }
};
const Registered<Witness> registered{"Witness"};

class SceneGraph : public EngineTest {
 protected:
  static std::vector<std::string> Read() { return std::exchange(PerRun<Diary>(), {}); }
};

TEST_F(SceneGraph, CreatesChildrenFirstEvenWhenDeactivatedMeanwhileAndInactiveNodesLater) {
  Node* root = Make(R"({"Components": {"Witness": {}}, "Children": {
    "A": {"Components": {"Witness": {"Target": "B", "OnCreateDo": "deactivate"}}},
    "B": {"Components": {"Witness": {}}},
    "C": {"Active": false, "Components": {"Witness": {}}}}})");
  // The whole tree is created before anything is enabled. A switches B off during its own
  // creation: B is still created, but not enabled. C was inactive from the start and gets neither
  // call until it is switched on.
  EXPECT_THAT(Read(), ElementsAre("create A", "create B", "create Made1", "enable A", "enable Made1"));
  root->Find("B")->SetActive(true);
  root->Find("C")->SetActive(true);
  EXPECT_THAT(Read(), ElementsAre("enable B", "create C", "enable C"));
}

TEST_F(SceneGraph, DestroysTheOldSceneFirstAndKeepsWhatAsksToBeKept) {
  Content::Override("One.json", R"({"Children": {"Old": {"Components": {"Witness": {}}},
    "Kept": {"Components": {"Witness": {"Target": ".", "OnCreateDo": "keep"}}}}})");
  Content::Override("Two.json", R"({"Children": {"New": {"Components": {"Witness": {}}}}})");
  ASSERT_TRUE(Scene::Load("One"));
  // Drops the entries from loading the first scene.
  Read();
  // A failed load leaves the current scene alone: Old is disabled only once Two loads, as the
  // diary shows below.
  EXPECT_FALSE(Scene::Load("Nowhere"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere.json")));
  ASSERT_TRUE(Scene::Load("Two"));
  // Kept is missing here because it is neither disabled, destroyed nor created again; it moves on
  // under the new root.
  EXPECT_THAT(Read(), ElementsAre("disable Old", "destroy Old", "create New", "enable New"));
  EXPECT_TRUE(Scene::Root().Find("Kept"));
  EXPECT_EQ(Scene::Name(), "Two");
}

TEST_F(SceneGraph, AComponentMayDestroyItsOwnNodeAndHandlesReadNullForGood) {
  // Made1 is the root that Make returns, so A destroys its parent, itself and B from its own frame
  // callback.
  const Handle<Node> root = Make(R"({"Children": {"A": {"Components": {"Witness": {"Target": "Made1",
    "OnFrameDo": "destroy"}}}, "B": {"Components": {"Witness": {}}}}})");
  const Handle<Witness> child = root->Find("B")->Get<Witness>();
  Read();
  Step(2);
  // Everything is disabled before anything is destroyed. "frame A" comes last because Note writes
  // after acting, and B gets no frame since it was gone before its turn.
  EXPECT_THAT(Read(), ElementsAre("disable A", "disable B", "destroy A", "destroy B", "frame A"));
  // New nodes may take over the freed places; the old handles must read null all the same and not
  // find the newcomers.
  for (int i = 0; i < 10; ++i) Node::Create("reuses the slots");
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
}

TEST_F(SceneGraph, ACloneOfALiveSubtreePointsIntoItselfAndOutOfItselfAsBefore) {
  Node* root = Make(R"({"Children": {"Outside": {"Components": {"Witness": {}}},
    "Part": {"Components": {"Witness": {"Target": "Inner", "Friends": ["Inner", "Outside"]}},
             "Children": {"Inner": {"Components": {"Witness": {}}}}}}})");
  // Set on the live component, so a copy made from the template instead of the current state would
  // show 0.
  root->Find("Part")->Get<Witness>()->Number = 7;
  Node* copy = root->Find("Part")->Clone();
  const Witness& witness = *copy->Get<Witness>();
  EXPECT_EQ(witness.Number, 7);
  // References into the cloned part are turned to the copy's own nodes, in single fields and in
  // lists alike; the one that leads out of it still means the original Outside.
  EXPECT_EQ(witness.Target, copy->Find("Inner"));
  EXPECT_EQ(witness.Friends[0]->GetNode(), copy->Find("Inner"));
  EXPECT_EQ(witness.Friends[1]->GetNode(), root->Find("Outside"));
}

TEST_F(SceneGraph, TemplatesExtendOverrideAndRemove) {
  Content::Override("Base.json", R"({"Tag": "Base", "Components": {"Witness": {"Number": 1, "Target": "A"}},
    "Children": {"A": {"Position": [1, 2], "Scale": 2}, "B": {}}})");
  Node* root = Make(R"({"Extends": "Base", "Components": {"Witness": {"Number": 2}},
    "Children": {"A": {"Scale": 3}, "B": null, "C": {"Extends": "Base"}}})");
  // Objects merge field by field: Number is replaced while Target is inherited, and A takes the
  // new scale but keeps its position. A null removes the inherited child.
  EXPECT_EQ(root->Get<Witness>()->Number, 2);
  EXPECT_EQ(root->Get<Witness>()->Target, root->Find("A"));
  EXPECT_EQ(root->Find("A")->LocalPosition(), Vec3(1, 2, 0));
  EXPECT_EQ(root->Find("A")->LocalScale().x, 3);
  EXPECT_FALSE(root->Find("B"));
  // Base is used twice in this tree, and its "A" is looked up within each use, so C points to C/A
  // and not to the root's A.
  EXPECT_EQ(root->Find("C")->Get<Witness>()->Target, root->Find("C/A"));
}

TEST_F(SceneGraph, AFaultyTemplateGivesOneErrorThatNamesFileAndPlace) {
  // Each pair is a template and a part of its expected message. Some are less plain than they
  // look: 1e30 is a valid number but fits no int, and Friends names a node that exists but has no
  // Witness on it.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"Tag\": }", "line 2"},
      {"[]", "expected an object"},
      {std::string(5000, '['), "nested too deeply"},
      {R"({"Extends": "Bad"})", "extends itself"},
      {R"({"Children": {"A": {"Extends": "../Nowhere"}}})", "Children.A.Extends"},
      {R"({"Children": {"A": {"Components": {"Nope": {}}}}})", "Bad/A: Components.Nope: unknown component"},
      {R"({"Components": {"Witness": {"Nope": 1}}})", "Witness.Nope: unknown field"},
      {R"({"Components": {"Witness": {"Number": 1e30}}})", "Witness.Number"},
      {R"({"Components": {"Witness": {"Target": "Nope"}}})", "there is no node \"Nope\""},
      {R"({"Components": {"Witness": {"Friends": ["A"]}}, "Children": {"A": {}}})", "Friends[0]"},
      {R"({"Layer": "Nope"})", "unknown layer"}};
  for (const auto& [json, problem] : cases) {
    // Starts the engine afresh, so that nothing loaded or reported for one case reaches the next.
    engine_.emplace(options_);
    Content::Override("Bad.json", json);
    EXPECT_FALSE(Templates::Load("Bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr(problem))));
  }
}

TEST_F(SceneGraph, TransformsFollowTheirParentsEvenAtAScaleOfZero) {
  Node* parent = Make(R"({"Position": [10, 0], "Rotation": 90, "Scale": 2, "Children": {"A": {"Position": [1, 0]}}})");
  Node* child = parent->Find("A");
  // The local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved to (10, 2).
  EXPECT_LT(Distance(child->Position(), {10, 2, 0}), 1e-5);
  child->SetPosition({6, 0, 0});
  // The way back: (6, 0) is (-4, 0) from the parent, turned back (0, 4), halved (0, 2).
  EXPECT_LT(Distance(child->LocalPosition(), {0, 2, 0}), 1e-5);
  parent->SetLocalScale({0, 2, 0});
  child->SetPosition({8, 5, 0});
  // With the parent turned by 90 degrees, its flattened x axis is the world's y. No local position
  // can reach y = 5 any more, so the child stays on the line y = 0, while x still gets to 8. The
  // inverse must not divide by that zero.
  EXPECT_LT(Distance(child->Position(), {8, 0, 0}), 1e-5);
}

}  // namespace
}  // namespace engine
