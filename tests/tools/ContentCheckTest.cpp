/*
 * Runs the content checker over the shipped content with small edits made to it, and compares the
 * problems and skipped checks it reports. CheckWith starts a fresh engine, replaces text in the
 * named files through content overrides, then runs one kind of check; the files on disk stay as
 * they are. The edits are found by their exact text, so rewording a shipped row can mean rewording
 * it here. Some tests ask only that the expected message is among the problems, others that the
 * list holds nothing else, which also needs the rest of the shipped content to give no problem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/base/Content.h"
#include "tools/Build.h"
#include "tools/check/ContentCheck.h"

namespace check {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The shipped content with a change made: `from` becomes `to` in `file`.
struct Change {
  const char* File;
  // Must be in the file as written there, spaces and line breaks included. Only the first
  // occurrence is changed, so it has to be long enough to pick out the place that is meant.
  const char* From;
  // An empty text cuts `From` out, as for the spawn points that lose their Parent. Only the
  // pointer is held, so a text built at run time must outlive the Change.
  const char* To;
};

// The shipped content with one fault put in. Only `checked` is looked at: the "tables", the "catalogues", a template,
// or "all".
struct Fault {
  Change Made;
  const char* Checked;
  const char* Found;
};

// At least 400 characters of `line` over and over.
std::string Lengthened(std::string_view line) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character and aren't counted, so the 400 are
  // characters in Japanese too. The US line of 33 characters is put in 13 times (12 give 396), the
  // Japanese one of 12 characters 34 times, although it has 36 bytes. An empty `line` would loop
  // for ever.
  std::string text;
  while (std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }) < 400) text += line;
  return text;
}

class ContentCheckTest : public testing::Test {
 protected:
  // Gives the check after it has run. The reference is to check_, so it holds until the next call
  // or the end of the test; read Problems and Skipped before checking again.
  const ContentCheck& CheckWith(std::initializer_list<Change> changes, std::string_view checked) {
    // The check ends before the engine it ran under, and that engine before a new one starts. The
    // new engine sees the shipped files again, so the last call's changes don't add to this one's.
    check_.reset();
    run_.reset();
    run_.emplace(engine::EngineOptions{.ContentFolder = build::ContentFolder()});
    for (const Change& change : changes) {
      std::string text = engine::Content::Read(change.File).value_or("");
      const size_t at = text.find(change.From);
      // Tells an edit that no longer fits the shipped text apart from a fault that the checker
      // missed.
      if (at == std::string::npos) ADD_FAILURE() << change.File << " holds no " << change.From;
      // Replaces just the bytes of `From`. The overrides have to be in before the check below
      // reads the content.
      engine::Content::Override(change.File, text.replace(at, std::string_view(change.From).size(), change.To));
    }
    ContentCheck& check = check_.emplace();
    // Anything but the three words is taken as a template path, such as "UI/Hud/Tab" or
    // "Stages/Stage1", so a misspelt word would be checked as a template.
    if (checked == "tables")
      check.CheckTables();
    else if (checked == "catalogues")
      check.CheckCatalogues();
    else if (checked == "all")
      check.CheckAll();
    else
      check.CheckTemplate(checked);
    return check;
  }
  const ContentCheck& CheckWith(const Fault& fault) { return CheckWith({fault.Made}, fault.Checked); }

 private:
  // Declared before check_, as members are destroyed in reverse order: the check goes first, while
  // the engine is still there.
  std::optional<engine::Engine> run_;
  std::optional<ContentCheck> check_;
};

// In a message about a row, [0] is its place counted from 0, the parentheses hold the fields of
// its key, and the name after the dot is the field at fault. In a template or map, the path leads
// by node names to the component and its field.
TEST_F(ContentCheckTest, EachKindOfFaultIsFoundWhereItIs) {
  // Both texts are named variables because the cases below keep only their c_str(); a temporary
  // would be gone before the loop runs.
  const std::string longUS = Lengthened("Warm floor... That's not normal. ");
  const std::string longJP = Lengthened("床があったかい…変だな。");
  // Each case makes one edit and expects the message that points at its effect, which may be in
  // another file: a text key renamed in Text.json is reported at the SpeechBubble.json row that
  // uses it, and a wrong picture name in the tileset at the missing picture, with the map that
  // uses it. With stage 2 renumbered to 12, the chain from 1 finds no 2 and goes back, so 12, 3
  // and 4 are not reached. TopInset 400 leaves the shipped text alone and takes away its room
  // instead.
  const Fault faults[] = {
      // Resource paths.
      {"Tables/Monster.json", "Actors/Monster/Slime", "Actors/Monster/Slimy", "tables",
       "Tables/Monster.json: [0] (Id 101, Level 1).Path: there is no template \"Actors/Monster/Slimy\""},
      {"UI/Hud/Tab.json", "Art/UI/TabOff", "Art/UI/TabOf", "UI/Hud/Tab", "Art/UI/TabOf.svg: there is no such sprite"},
      {"UI/Hud/Tab.json", "Animators/UI/Tab", "Animators/UI/Tap", "UI/Hud/Tab",
       "UI/Hud/Tab.json: Tab: Components.Animator.Graph: Animators/UI/Tap.json: no such file"},
      {"Tables/Stage.json", "\"BGM\": \"Cellar\"", "\"BGM\": \"Cellars\"", "tables",
       "Tables/Stage.json: [0] (Id 1).BGM: there is no sound \"Cellars\""},
      {"Sound/Click.json", "Audio/Click", "Audio/Clack", "Sound/Click",
       "Sound/Click.json: Click: Components.AudioSource.Clip: there is no sound file \"Audio/Clack.ogg\""},
      // Tiled draws a map without a tile whose picture is missing, and says nothing.
      {"Stages/Tilesets/Cellar.tsj", "Cellar/FloorA.svg", "Cellar/FloorZ.svg", "Stages/Stage1",
       "Art/Tiles/Cellar/FloorZ.svg: there is no such sprite; used by Stages/Stage1.tmj: Stage1/Floor: "
       "Components.TileMap.Tiles[3].Sprite"},
      {"UI/Hud/TabBar.json", "\"Group\": \"Tabs\"", "\"Group\": \"Tab\"", "UI/Hud/TabBar", "there is no node \"Tab\""},
      {"Tables/Time.json", "{\"SkillLearnSec\": 20},", "null,", "tables", "Tables/Time.json: [0]: expected an object"},
      // A value that can't be read, by the row's key and as written; a name, with the names it may be.
      {"Tables/Monster.json", "\"Health\": 20,", "\"Health\": \"ten\",", "tables",
       "Tables/Monster.json: [0] (Id 101, Level 1).Health: \"ten\" is not a whole number"},
      {"Tables/Skill.json", "\"SkillType\": \"Emit\"", "\"SkillType\": \"Lazer\"", "tables",
       "Tables/Skill.json: [0] (Id 1, Level 1).SkillType: \"Lazer\" is none of None, Emit, Explosion, AttachHit"},
      // A map object's class is its Type in Tiled.
      {"Stages/Stage1.tmj", "\"name\": \"AppleDoor\", \"type\": \"Actors/Stage/Deposit\"",
       "\"name\": \"AppleDoor\", \"type\": \"Actors/Stage/Deposti\"", "Stages/Stage1",
       "Stages/Stage1.tmj: Stage1/Triggers/AppleDoor: its Type \"Actors/Stage/Deposti\" is no template"},
      // Icons, texts, typefaces and glyphs.
      {"Tables/Item.json", "\"Icon\": \"CoinBronze\"", "\"Icon\": \"CoinBrass\"", "tables",
       "Tables/Item.json: [0] (Id 1, Level 1).Icon: the icon \"CoinBrass\" is not in the icon catalogue"},
      {"Tables/Text.json", "{\"Key\": \"SpeechEnterStage1\", \"Language\": \"JP\"",
       "{\"Key\": \"SpeechEnterStage1x\", \"Language\": \"JP\"", "tables",
       "Tables/SpeechBubble.json: [0] (Id 1, SpeechType EnterStage).Key: the text \"SpeechEnterStage1\" is missing in "
       "JP"},
      {"Tables/Skill.json", "\"Icon\": \"SkillKnife\"", "\"Icon\": \"SkillKnives\"", "tables",
       "Tables/Skill.json: [0] (Id 1, Level 1): Icon: the text \"SkillKnives\" is missing in US, KR, JP"},
      {"Tables/Text.json", "이상한데", "이상한데 🐉", "tables", "NanumSquareRound lacks U+1F409"},
      {"UI/Popups/Settings.json", "\"Font\": \"NanumSquareRound\"", "\"Font\": \"Nanum\"", "UI/Popups/Settings",
       "Korean/Caption: Components.Label.Font: there is no typeface \"Nanum\""},
      {"UI/Popups/Settings.json", "\"Font\": \"NanumSquareRound\"", "\"Font\": \"MotoyaLMaru\"", "UI/Popups/Settings",
       "Korean/Caption: Components.Label.Text: MotoyaLMaru lacks U+D55C U+AD6D U+C5B4"},
      {"Catalogues/Fonts.json", "\"Font\": \"NanumSquareRound\"", "\"Font\": \"Nanum\"", "catalogues",
       "Catalogues/Fonts.json: Fonts.Elements[1].Font: there is no typeface \"Nanum\""},
      // A line too long to stand over the hero below the bars.
      {"Tables/Text.json", "Warm floor... That's not normal.", longUS.c_str(), "tables",
       ".Key: \"SpeechEnterStage1\" in US makes a balloon"},
      {"Tables/Text.json", "床があったかい…変だな。", longJP.c_str(), "tables",
       ".Key: \"SpeechEnterStage1\" in JP makes a balloon"},
      {"UI/Hud/SpeechBubble.json", "\"TopInset\": 176", "\"TopInset\": 400", "tables",
       ".Key: \"SpeechEnterStage1\" in KR makes a balloon"},
      // Rows and ids that other rows name.
      {"Tables/Monster.json", "\"Drop\": 10101}", "\"Drop\": 99}", "tables",
       "Tables/Monster.json: [0] (Id 101, Level 1): Drop names the drop table 99"},
      {"Tables/Skill.json", "\"SkillType\": \"Emit\"", "\"SkillType\": \"Laser\"", "tables",
       "Tables/Skill.json: [0] (Id 1, Level 1): there is no laser row with Id 1 and Level 1"},
      {"Tables/CostumeStat.json", "\"FeverSkillId\": 4001", "\"FeverSkillId\": 4099", "tables",
       "Tables/CostumeStat.json: [1] (Id 1001, Level 1): there is no skill row with Id 4099 and Level 1"},
      {"Tables/ItemDrop.json", "\"ItemId\": 1, \"ItemLevel\": 1,", "\"ItemId\": 1, \"ItemLevel\": 9,", "tables",
       "Tables/ItemDrop.json: [0] (Id 10101, DropType Must): there is no item of category Currency with Id 1 and Level "
       "9"},
      {"Tables/SpeechBubble.json", "{\"Id\": 101, \"SpeechType\": \"MonsterAppear\"",
       "{\"Id\": 199, \"SpeechType\": \"MonsterAppear\"", "tables",
       "Tables/SpeechBubble.json: [68] (Id 199, SpeechType MonsterAppear): a MonsterAppear line with Id 199 belongs to "
       "nothing"},
      // A second row with the key of another, which the game never reads.
      {"Tables/Monster.json", "\"Drop\": 10101},", "\"Drop\": 10101},\n{\"Id\": 101, \"Level\": 1, \"Health\": 30},",
       "tables", "Tables/Monster.json: [1] (Id 101, Level 1): the same key as [0], which the game reads instead"},
      {"Tables/Text.json", "{\"Key\": \"SpeechEnterStage1\", \"Language\": \"KR\"",
       "{\"Key\": \"SpeechEnterStage1\", \"Language\": \"US\"", "tables",
       "Tables/Text.json: [1] (Key SpeechEnterStage1, Language US): the same key as [0]"},
      {"Tables/BeginnerQuest.json", "\"QuestType\": \"Login\"", "\"QuestType\": \"DayClear\"", "tables",
       "Tables/BeginnerQuest.json: [1] (Day 1, QuestType DayClear): the same key as [0]"},
      {"Tables/Stage.json", "{\"Id\": 2,", "{\"Id\": 1,", "tables",
       "Tables/Stage.json: [1] (Id 1): the same key as [0]"},
      // Stages are played from 1 on, while the next id has a row.
      {"Tables/Stage.json", "{\"Id\": 2,", "{\"Id\": 12,", "tables",
       "Tables/Stage.json: [1] (Id 12): the ids run on from 1 without a gap, but after stage 1 the chain goes back to "
       "1, "
       "as there is no stage 2: stages 12, 3, 4"},
      {"Tables/Stage.json", "{\"Id\": 1,", "{\"Id\": 0,", "tables",
       "Tables/Stage.json: [0] (Id 0): the ids run on from 1 without a gap, but there is no stage 1, where the chain"},
      // Numbers that the game can't play with, in tables, templates and maps.
      {"Tables/Monster.json", "\"Health\": 20,", "\"Health\": 0,", "tables",
       "Tables/Monster.json: [0] (Id 101, Level 1).Health: 0 is below 1: a monster with no health can't be killed"},
      {"Tables/Monster.json", "\"Speed\": 1000,", "\"Speed\": -1000,", "tables",
       "Tables/Monster.json: [0] (Id 101, Level 1).Speed: -1000 is below 0"},
      {"Tables/Skill.json", "\"Grade\": 1,", "\"Grade\": 6,", "tables",
       "Tables/Skill.json: [0] (Id 1, Level 1).Grade: 6 is above 5"},
      {"Tables/ItemDrop.json", "\"AmountMin\": 3, \"AmountMax\": 5", "\"AmountMin\": 3, \"AmountMax\": 2", "tables",
       "Tables/ItemDrop.json: [0] (Id 10101, DropType Must).AmountMax: 2 is below AmountMin 3"},
      {"Stages/Stage1.tmj", "\"AConsumer.Requirement\", \"type\": \"int\", \"value\": 12}",
       "\"AConsumer.Requirement\", \"type\": \"int\", \"value\": -12}", "Stages/Stage1",
       "Stages/Stage1.tmj: Stage1/Triggers/AppleDoor: Components.AConsumer.Requirement: -12 is below 1"},
      {"Stages/Stage4.tmj", "\"AExchanger.Input.ItemAmount\", \"type\": \"int\", \"value\": 2}",
       "\"AExchanger.Input.ItemAmount\", \"type\": \"int\", \"value\": 0}", "Stages/Stage4",
       "Stage4/Exchangers/Cauldron: Components.AExchanger.Input.ItemAmount: 0 is below 1"},
      {"Stages/Stage4.tmj", "\"AExchanger.TickPerSec\", \"type\": \"float\", \"value\": 0.3}",
       "\"AExchanger.TickPerSec\", \"type\": \"float\", \"value\": -0.3}", "Stages/Stage4",
       "Components.AExchanger.TickPerSec: -0.3 is below 0"},
      // Stage objects and monsters name rows too.
      {"Actors/Monster/Slime.json", "\"Id\": 10101", "\"Id\": 10199", "Actors/Monster/Slime",
       "Slime/Touch: Components.AMonsterAttackColider: RowSkill: there is no hit row with Id 10199 and Level 1"},
      {"Stages/Stage1.tmj", "\"name\": \"ATriggerSpeech.Id\", \"type\": \"int\", \"value\": 11",
       "\"name\": \"ATriggerSpeech.Id\", \"type\": \"int\", \"value\": 911", "Stages/Stage1",
       "Stages/Stage1.tmj: Stage1/Props/Hint1: Components.ATriggerSpeech: there is no Trigger line with Id 911"},
      {"Stages/Stage1.tmj", "\"ASpawnPoint.MonsterId\", \"type\": \"int\", \"value\": 101",
       "\"ASpawnPoint.MonsterId\", \"type\": \"int\", \"value\": 191", "Stages/Stage1",
       "WelcomeSlime1: Components.ASpawnPoint: there is no monster 191 at level 1"},
      // A spawn point outside a spawner sends nothing, and a map object whose parent is missing has no place.
      {"Stages/Stage1.tmj", "{\"name\": \"Parent\", \"type\": \"object\", \"value\": 106}, ", "", "Stages/Stage1",
       "Stages/Stage1.tmj: Stage1/Spawners/WelcomeSlime1: Components.ASpawnPoint: a spawn point needs a spawner"},
      {"Stages/Stage1.tmj", "{\"name\": \"Parent\", \"type\": \"object\", \"value\": 106}",
       "{\"name\": \"Parent\", \"type\": \"object\", \"value\": 999}", "Stages/Stage1",
       "Stages/Stage1.tmj: Stage1/Spawners/WelcomeSlime1: its Parent 999 is no object of this layer"},
      // Parts that need something below them to act on, and would do nothing without a word.
      {"Game/Scenes/Title.json", "\"BaseCamera\": {}, ", "", "Game/Scenes/Title",
       "Game/Scenes/Title.json: Title/GameRoot: Components.GameRoot: a world root needs a camera actor"},
      {"Stages/Stage2.tmj", "{\"name\": \"Parent\", \"type\": \"object\", \"value\": 174}, ", "", "Stages/Stage2",
       "Stage2/Spawners/RatPackRest: Components.ATriggerEventSpawnerPause: a spawner pause needs a spawner"},
      {"Actors/Stage/Ghost.json", "\"UINode\": {\"Position\": [0, 1.35]}",
       "\"UINode\": {\"Position\": [0, 1.35]}, \"Mist\": {\"Components\": {\"SpriteTintGroup\": {}}}",
       "Actors/Stage/Ghost", "Ghost/Mist: Components.SpriteTintGroup: a tint group needs a sprite"},
      {"Props/Mirror.json", "\"TextureSize\": 96", "\"TextureSize\": 0", "Props/Mirror",
       "Mirror/Picture: Components.RTToSprite: a picture needs a RenderCamera with a TextureSize above 0"},
  };
  for (const Fault& fault : faults) {
    // The cases all fail on the same line below, so the trace says which one it was.
    SCOPED_TRACE(fault.Found);
    // One change can bring more than one problem, so the expected one need only be among them.
    EXPECT_THAT(CheckWith(fault).Problems(), testing::Contains(HasSubstr(fault.Found)));
  }
}

// Spoken lines and drop tables are drawn among the rows of a key, and may hold as many as they like.
TEST_F(ContentCheckTest, RowsThatShareAKeyOnPurposeAreNoFault) {
  // The shipped row to the letter, with its closing comma, so that it can be found and put in
  // twice.
  const char* line =
      "{\"Id\": 1, \"SpeechType\": \"EnterStage\", \"Key\": \"SpeechEnterStage1\", \"Duration\": 3000, \"Chance\": "
      "50},";
  const char* drop =
      "{\"Id\": 10101, \"ItemCategory\": \"Currency\", \"DropType\": \"Must\", \"ItemId\": 1, \"ItemLevel\": 1, "
      "\"AmountMin\": 3, \"AmountMax\": 5, \"Chance\": 0, \"Split\": 1},";
  // Each row followed by its own copy: the same key twice in both tables, which in Monster.json or
  // Stage.json would be a fault.
  const std::string lines = std::string(line) + "\n" + line, drops = std::string(drop) + "\n" + drop;
  EXPECT_THAT(
      CheckWith({{"Tables/SpeechBubble.json", line, lines.c_str()}, {"Tables/ItemDrop.json", drop, drops.c_str()}},
                "tables")
          .Problems(),
      testing::IsEmpty());
}

// A picture is read once for each place that uses it, and gives one fault.
TEST_F(ContentCheckTest, ABrokenPictureIsOneFaultThatNamesItsUsers) {
  // The second closing tag makes the SVG unreadable. With "all", the settings popup is met on its
  // own and again inside ModalPopups, yet ElementsAre with one matcher allows a single problem,
  // which has to name both places.
  EXPECT_THAT(CheckWith({{"Art/UI/Bell.svg", "</svg>", "</svg></svg>"}}, "all").Problems(),
              ElementsAre(AllOf(StartsWith("Art/UI/Bell.svg: line "), HasSubstr("; used by "),
                                HasSubstr("UI/Popups/Settings.json: Settings/Window/List/Push/Icon: Components.Image"),
                                HasSubstr("UI/Popups/ModalPopups.json: ModalPopups/Settings/Window/List/Push/Icon"))));
}

// Everything that names a monster would find none in a monster table that did not load.
TEST_F(ContentCheckTest, ATableThatDoesNotLoadGivesOneFaultAndSkipsTheChecksThatNeedIt) {
  // The first change leaves a comma before the closing bracket, and the file doesn't parse. The
  // second still parses, but one unreadable value is enough for the whole table not to load.
  const Fault faults[] = {
      {"Tables/Monster.json", "}\n]", "},\n]", "all", "Tables/Monster.json: parse error at line"},
      {"Tables/Monster.json", "\"Health\": 20,", "\"Health\": \"lots\",", "all",
       "Tables/Monster.json: [0] (Id 101, Level 1).Health: \"lots\" is not a whole number"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.Found);
    const ContentCheck& check = CheckWith(fault);
    // Nothing but the broken table may be reported: a message about a missing monster from some
    // stage would be a second element and fail this.
    EXPECT_THAT(check.Problems(), ElementsAre(HasSubstr(fault.Found)));
    // The count is left open, since it depends on the content, but it must be at least 1, as the
    // pattern allows no leading 0.
    EXPECT_THAT(check.Skipped(), ElementsAre(MatchesRegex("Tables/Monster.json did not load, so [1-9][0-9]* checks "
                                                          "that needed its rows were skipped")));
  }
}

// A rule that needs no row of the table that did not load still gives its fault, though others of the same row or
// part are skipped: a skill's body is in the laser table and its name in the text table; a monster's attack sets off
// an explosion and says a line.
TEST_F(ContentCheckTest, ATableThatDoesNotLoadSkipsOnlyTheFaultsThatNeedItsRows) {
  // Each case pairs a fault with another table that a trailing comma keeps from loading. In the
  // first, the missing laser row is still reported while the skill's name can't be looked up; in
  // the second, the wrong SpeechId is still found though the explosion rows are gone.
  const struct {
    Change Fault, Unloaded;
    const char* Found;
  } cases[] = {
      {{"Tables/Skill.json", "\"SkillType\": \"Emit\"", "\"SkillType\": \"Laser\""},
       {"Tables/Text.json", "}\n]", "},\n]"},
       "Tables/Skill.json: [0] (Id 1, Level 1): there is no laser row with Id 1 and Level 1"},
      {{"Actors/Monster/SporeQueen.json", "\"SpeechId\": 20201", "\"SpeechId\": 29999"},
       {"Tables/Explosion.json", "}\n]", "},\n]"},
       "Actors/Monster/SporeQueen.json: SporeQueen/"},
  };
  for (const auto& [fault, unloaded, found] : cases) {
    SCOPED_TRACE(found);
    // Both changes are made in the same run, so the fault is looked for while the other table is
    // missing.
    const ContentCheck& check = CheckWith({fault, unloaded}, "all");
    const std::string file = unloaded.File;
    // Exactly two problems, in either order: the fault, and the table that didn't parse. A third
    // would be one that rests on the missing rows.
    EXPECT_THAT(check.Problems(), UnorderedElementsAre(StartsWith(found), StartsWith(file + ": parse error")));
    EXPECT_THAT(check.Skipped(), ElementsAre(StartsWith(file + " did not load, so ")));
  }
}

TEST_F(ContentCheckTest, ATableThatNoCheckNeedsSaysSo) {
  // With no check skipped there is no count to give, so this line is worded differently from those
  // of the tables above.
  EXPECT_THAT(CheckWith({{"Tables/Exp.json", "}\n]", "},\n]"}}, "all").Skipped(),
              ElementsAre("Tables/Exp.json did not load; no check needed its rows"));
}

}  // namespace
}  // namespace check
