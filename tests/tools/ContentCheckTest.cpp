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

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// The shipped content with one fault put in: `from` becomes `to` in `file`. Only `checked` is looked at: the
// "tables", the "catalogues", a template, or "all".
struct Fault {
  const char* File;
  const char* From;
  const char* To;
  const char* Checked;
  const char* Found;
};

// At least 400 characters of `line` over and over.
std::string Lengthened(std::string_view line) {
  std::string text;
  while (std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }) < 400) text += line;
  return text;
}

class ContentCheckTest : public testing::Test {
 protected:
  const ContentCheck& CheckWith(const Fault& fault) {
    check_.reset();
    run_.reset();
    run_.emplace(engine::EngineOptions{.ContentFolder = build::ContentFolder()});
    std::string text = engine::Content::Read(fault.File).value_or("");
    const size_t at = text.find(fault.From);
    if (at == std::string::npos) ADD_FAILURE() << fault.File << " holds no " << fault.From;
    engine::Content::Override(fault.File, text.replace(at, std::string_view(fault.From).size(), fault.To));
    ContentCheck& check = check_.emplace();
    if (fault.Checked == std::string_view("tables"))
      check.CheckTables();
    else if (fault.Checked == std::string_view("catalogues"))
      check.CheckCatalogues();
    else if (fault.Checked == std::string_view("all"))
      check.CheckAll();
    else
      check.CheckTemplate(fault.Checked);
    return check;
  }

 private:
  std::optional<engine::Engine> run_;
  std::optional<ContentCheck> check_;
};

TEST_F(ContentCheckTest, EachKindOfFaultIsFoundWhereItIs) {
  const std::string longUS = Lengthened("Warm floor... That's not normal. ");
  const std::string longJP = Lengthened("床があったかい…変だな。");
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
       "Stages/Stage1.tmj: Stage1/Floor: Components.TileMap.Tiles[3].Sprite: Art/Tiles/Cellar/FloorZ.svg: there is no "
       "such"},
      {"UI/Hud/TabBar.json", "\"Group\": \"Tabs\"", "\"Group\": \"Tab\"", "UI/Hud/TabBar", "there is no node \"Tab\""},
      {"Tables/Time.json", "{\"SkillLearnSec\": 20},", "null,", "tables", "Tables/Time.json: [0]: expected an object"},
      // Icons, texts, typefaces and glyphs.
      {"Tables/Item.json", "\"Icon\": \"CoinBronze\"", "\"Icon\": \"CoinBrass\"", "tables",
       "Tables/Item.json: [0] (Id 1, Level 1).Icon: the icon \"CoinBrass\" is not in the icon catalogue"},
      {"Tables/Text.json", "{\"Key\": \"SpeechEnterStage1\", \"Language\": \"JP\"",
       "{\"Key\": \"SpeechEnterStage1x\", \"Language\": \"JP\"", "tables",
       "Tables/SpeechBubble.json: [0] (Id 1).Key: the text \"SpeechEnterStage1\" is missing in JP"},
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
       "Tables/ItemDrop.json: [0] (Id 10101): there is no item of category Currency with Id 1 and Level 9"},
      {"Tables/SpeechBubble.json", "{\"Id\": 101, \"SpeechType\": \"MonsterAppear\"",
       "{\"Id\": 199, \"SpeechType\": \"MonsterAppear\"", "tables",
       "Tables/SpeechBubble.json: [68] (Id 199): a MonsterAppear line with Id 199 belongs to nothing"},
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
    SCOPED_TRACE(fault.Found);
    EXPECT_THAT(CheckWith(fault).Problems(), testing::Contains(HasSubstr(fault.Found)));
  }
}

// Everything that names a monster would find none in a monster table that did not load.
TEST_F(ContentCheckTest, ATableThatDoesNotLoadGivesOneFaultAndSkipsTheChecksThatNeedIt) {
  const Fault faults[] = {
      {"Tables/Monster.json", "}\n]", "},\n]", "all", "Tables/Monster.json: parse error at line"},
      {"Tables/Monster.json", "\"Health\": 20,", "\"Health\": \"lots\",", "all", "Tables/Monster.json: [0].Health"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.Found);
    const ContentCheck& check = CheckWith(fault);
    EXPECT_THAT(check.Problems(), ElementsAre(HasSubstr(fault.Found)));
    EXPECT_THAT(check.Skipped(),
                ElementsAre(ContainsRegex("^Tables/Monster.json did not load, so the [1-9][0-9]* checks")));
  }
}

}  // namespace
}  // namespace check
