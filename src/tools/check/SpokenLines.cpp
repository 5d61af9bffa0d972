#include "tools/check/SpokenLines.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/render/Camera.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "tables/RowEx.h"
#include "tables/localisation/Fonts.h"
#include "tables/localisation/RowText.h"
#include "tools/check/EachRow.h"
#include "ui/widgets/UISpeechBubble.h"
#include "world/camera/DCamera.h"
#include "world/characters/APoint.h"

namespace check {
namespace {

// The bubble that characters in the world speak through, and the dungeon's camera.
constexpr std::string_view kBubble = "UI/Hud/SpeechBubble";
constexpr std::string_view kCamera = "Actors/Camera";
constexpr table::Language kLanguages[] = {table::Language::US, table::Language::KR, table::Language::JP};

// How high on the canvas the hero's bubbles hang while the camera follows him: the highest anchor of any costume.
// Answers nothing when there is no camera or no costume to go by; their own checks say why.
std::optional<float> HeroAnchorHeight(const table::RowContainer& rows) {
  const engine::Node* camera = engine::Templates::Load(kCamera);
  const auto* lens = camera ? camera->GetInChildren<engine::Camera>(engine::Inactive::Include) : nullptr;
  if (!lens) return std::nullopt;
  std::optional<float> highest;
  for (const table::RowCostume& costume : table::RowEx::GetRowCostumes(&rows)) {
    const engine::Node* hero = engine::Templates::Load(costume.Actor);
    const auto* anchor = hero ? hero->GetInChildren<actor::AUINode>(engine::Inactive::Include) : nullptr;
    if (!anchor) continue;
    // The camera stands at the hero's feet plus its offset.
    const engine::Vec2 fromCamera =
        engine::Vec2(anchor->GetNode()->World().Origin - hero->World().Origin) - engine::Vec2(doing::DCamera{}.Offset);
    const float y = lens->WorldToScreen(engine::Vec2(lens->GetNode()->World().Origin) + fromCamera).y;
    highest = std::max(highest.value_or(y), y);
  }
  return highest;
}

// A copy of the bubble, out of any scene, in which each line is laid out as the game lays it out.
class Bubble {
 public:
  Bubble() {
    if (const engine::Node* authored = engine::Templates::Load(kBubble)) node_ = engine::Cloner::Copy(*authored);
    bubble_ = node_ ? node_->Get<ui::UISpeechBubble>() : nullptr;
    if (bubble_ && (!bubble_->Text || !bubble_->Balloon)) bubble_ = nullptr;
  }

  explicit operator bool() const { return bubble_ != nullptr; }

  // The balloon's height with the key's text in that language, in its typeface, as the bubble shows it.
  float HeightOf(std::string_view key, table::Language language, const table::RowContainer& rows) {
    table::RowText::SetLanguage(language);
    bubble_->Text->SetFont(table::Fonts::GetTMFont());
    bubble_->Text->SetText(table::RowEx::GetString(&rows, key));
    engine::Canvas::LayOut(*node_);
    return engine::Rect::Of(bubble_->Balloon).Size().y;
  }

  float TallestOver(float anchorHeight) const { return bubble_->TallestBalloonOver(anchorHeight); }

 private:
  std::unique_ptr<engine::Node> node_;
  ui::UISpeechBubble* bubble_ = nullptr;
};

}  // namespace

void CheckSpokenLines(const Context& context) {
  Bubble bubble;
  if (!bubble) return;  // the bubble's own check names what it lacks
  const table::Language shown = table::RowText::GetLanguage();
  const auto lines = context.Rows.GetRows<table::RowSpeechBubble>();
  std::set<std::string_view> measured;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].IsValid() || !measured.insert(lines[i].Key).second) continue;
    for (const table::Language language : kLanguages) {
      context.Judge(RowPlace(i, lines[i]) + ".Key", [&]() -> std::optional<std::string> {
        const std::optional<float> anchor = HeroAnchorHeight(context.Rows);
        const float height = bubble.HeightOf(lines[i].Key, language, context.Rows);
        if (!anchor || height <= bubble.TallestOver(*anchor)) return std::nullopt;
        return fmt::format(
            "\"{}\" in {} makes a balloon {:.0f} high, and over the hero only {:.0f} stand whole below the bars",
            lines[i].Key, engine::EnumName(language), height, bubble.TallestOver(*anchor));
      });
    }
  }
  table::RowText::SetLanguage(shown);
}

}  // namespace check
