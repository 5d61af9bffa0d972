/*
 * Drives a snapping list of costumes and the details of the selected one. Opening, centring a
 * panel, equipping and the end of a donation all pass through OnSelect, which redraws the name,
 * stats, preview, buttons and gauge. A watched video is recorded first and shown afterwards, as
 * flying icons and a filling gauge. A costume won this way waits in prizeWaits_ until WearPrize
 * puts it on, when the gauge has filled or when the popup closes. Meanwhile IsWait holds back any
 * new selection.
 */
#include "ui/popups/UIPopupCostumeList.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SnapList.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/CAds.h"
#include "tables/RowEx.h"
#include "tables/localisation/UILocalize.h"
#include "ui/popups/CostumeDonations.h"
#include "ui/widgets/UICharacter.h"
#include "ui/widgets/UICostume.h"
#include "ui/widgets/UICostumeGuage.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UISkill.h"
#include "ui/widgets/UIStatPages.h"
#include "ui/widgets/UIToastMessage.h"
#include "ui/widgets/Util.h"

namespace ui {

namespace RowEx = table::RowEx;

namespace {

constexpr int kFlyingVideos = 8;

scene::SceneDungeon* Dungeon() { return FrameworkEx::NowScene<scene::SceneDungeon>(); }
int WornCostume() { return FrameworkEx::Inventory()->GetEquipSlot(EquipSlotId::Costume).EquipItem(); }

bool IsQuestPrize(int costumeId) {
  return RowEx::GetRowCost(FrameworkEx::Rows(), costumeId, 1, table::CostCategory::BeginnerQuest).IsValid();
}

}  // namespace

const engine::Registered<UIPopupCostumeList> registered{"UIPopupCostumeList"};

void UIPopupCostumeList::Describe(engine::Fields& f) {
  UIPopupWithPreview::Describe(f);
  f("Prefab", Prefab);
  f("List", List);
  f("button_previous", button_previous);
  f("button_next", button_next);
  f("button_equip", button_equip);
  f("go_equiped", go_equiped);
  f("text_level", text_level);
  f("button_buy_ad", button_buy_ad);
  f("text_ad", text_ad);
  f("button_beginnerQuest", button_beginnerQuest);
  f("text_name", text_name);
  f("text_desc", text_desc);
  f("FeverSkill", FeverSkill);
  f("UIStatGraph", UIStatGraph);
  f("ADIcon", ADIcon);
  f("OR", OR);
}

void UIPopupCostumeList::OnCreate() {
  UIPopupWithPreview::OnCreate();
  // With nothing stored this stays at -1, which OpeningIndex takes as no costume seen yet.
  SelectIndex = engine::Preferences::GetInt("CurrentCostume", SelectIndex);
  BindButtons();
  BuildPanels();
}

void UIPopupCostumeList::BindButtons() {
  UIObjectEx::AddListener(button_equip, [this] {
    SetActiveButton(false);
    Equip();
    PreviewAttack();
    SetActiveButton(true);
  });
  UIObjectEx::AddListener(button_buy_ad, [this] { Donate(); });
  UIObjectEx::AddListener(button_beginnerQuest, [] {
    if (Dungeon()) Dungeon()->OpenBeginnerQuest();
  });
  // Centring a panel clicks already.
  button_previous->OnClick.Add({this, [this] { List->Step(-1); }});
  button_next->OnClick.Add({this, [this] { List->Step(1); }});
  List->OnPanelCentered.Add({this, [this](int index) { OnPanelCentered(index); }});
  FeverSkill->OnSelectSkill = {this, [](int id, int level) {
                                 engine::Log::Info(fmt::format("Select Fever Skill Id:{0}, Level:{1}", id, level));
                               }};
}

void UIPopupCostumeList::BuildPanels() {
  // Panels are added in row order, so one index serves for the list, UICostumes and SelectIndex
  // alike.
  for (const table::RowCostume& row : RowEx::GetRowCostumes(FrameworkEx::Rows())) {
    engine::Node* node = Prefab->GetNode()->Clone(List->Content);
    node->SetActive(true);
    auto* panel = node->Get<UICostume>();
    panel->SetCostumeId(row.Id)->SetStar(row.Grade);
    panel->GetUIItem()->SetAmount(0)->SetGrade(row.Grade)->SetIcon(row.Icon)->HideLevel();
    UICostumes.emplace_back(panel);
    // Looking grants the costumes that are the player's from the start.
    if (FrameworkEx::Inventory()) FrameworkEx::Inventory()->GetCostume(row.Id);
  }
}

void UIPopupCostumeList::OnOpen() {
  UIPopupWithPreview::OnOpen();
  // With no costumes there is no valid index, and `at` in OnSelect would throw.
  if (UICostumes.empty()) return;
  MarkWorn();
  SelectIndex = OpeningIndex();
  List->GoToPanel(SelectIndex);
  // Selects directly instead of leaving it to the centring event, which would also play the attack
  // and the click.
  OnSelect(SelectIndex);
}

// While a video can be watched, the costume nearest to being won; else the one seen last, or the one worn.
int UIPopupCostumeList::OpeningIndex() const {
  const int count = static_cast<int>(UICostumes.size());
  const bool canDonate = CostumeDonations::Cooldown().IsValid() && CostumeDonations::Cooldown().IsFinish();
  int index = SelectIndex, worn = 0, mostDonations = -1;
  for (int i = 0; i < count; ++i) {
    const int id = UICostumes[i]->CostumeId;
    if (id == WornCostume()) worn = i;
    // Compares the videos counted, not those still missing. Starting from -1 lets a costume with
    // no videos qualify. For unowned costumes with counts 0, 2 and 2, the index moves to the first
    // and then the second; the tie leaves it there.
    if (!canDonate || FrameworkEx::Inventory()->HasCostume(id) || CostumeDonations::Count(id) <= mostDonations)
      continue;
    mostDonations = CostumeDonations::Count(id);
    index = i;
  }
  // The clamp covers a stored index that lies beyond the present list. When no panel matches the
  // worn costume, `worn` is still 0, the first panel.
  return core::Math::Clamp(index == -1 ? worn : index, 0, count - 1);
}

void UIPopupCostumeList::OnClose() {
  // Stops the icons still in flight before WearPrize, below, puts on a prize whose animation was
  // cut short.
  videos_.Cancel();
  UIPopupWithPreview::OnClose();
  WearPrize();
  if (UICharacter) UICharacter->Clear();
}

void UIPopupCostumeList::OnFrame() {
  if (!button_buy_ad->GetNode()->IsActive() || !FrameworkEx::HasUser()) return;
  const int wait = CostumeDonations::IsCoolingDown() ? CostumeDonations::Cooldown().RemainSec() : kNoWait;
  // Runs every frame but touches the label only when the value changes: waits of 65, 65 and 64 set
  // the text twice. After a reset the empty optional equals no number, not even kNoWait, so the
  // caption is written again.
  if (std::exchange(shownWait_, wait) == wait) return;
  if (wait == kNoWait)
    UILocalizeEx::Localize(text_ad, "Donation");
  else
    text_ad->SetText(Util::SecToString(wait));
}

engine::Task UIPopupCostumeList::OnPanelCentered(int index) {
  // A panel centred while a video or its reward is being shown waits here. Otherwise SelectCostume
  // could change before the video is credited, and the wrong costume would get it. Closing ends
  // the wait as well, and then nothing is selected.
  co_await engine::While([this] { return IsWait && IsOpened(); });
  if (IsClosed()) co_return;
  OnSelect(index);
  PreviewAttack();
  FrameworkEx::PlayAFX("Click");
}

void UIPopupCostumeList::OnSelect(int index) {
  // Each selection also frees the buttons, and this is what ends the lock after a successful
  // donation.
  SetActiveButton(true);
  SelectIndex = index;
  SelectCostume = UICostumes.at(index)->CostumeId;
  // An arrow that leads nowhere would look broken when it does nothing.
  button_previous->GetNode()->SetActive(index > 0);
  button_next->GetNode()->SetActive(index + 1 < static_cast<int>(UICostumes.size()));
  // The selection is kept even when closed, since WearPrize gets here through Equip after closing.
  // Only the drawing is skipped.
  if (IsClosed()) return;
  const auto costume = RowEx::GetRowCostume(FrameworkEx::Rows(), SelectCostume);
  SetName(costume.Name)->SetDesc(costume.Desc);
  text_level->SetText(fmt::format("Lv.{0}", FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value()));
  ShowStats();
  ShowCostume(SelectCostume);
  ShowWayToOwn();
}

void UIPopupCostumeList::ShowStats() {
  const auto* rows = FrameworkEx::Rows();
  UIStatGraph->Compare(SelectCostume, WornCostume());
  // Read at level 1, so the skill shown does not follow the hero's level.
  const auto fever = RowEx::GetRowCostumeFeverStats(rows, SelectCostume, 1);
  FeverSkill->SetRow(RowEx::GetRowSkill(rows, fever.FeverSkillId, fever.FeverSkillLevel));
}

void UIPopupCostumeList::ShowWayToOwn() {
  const bool owned = FrameworkEx::Inventory()->GetCostume(SelectCostume).IsValid();
  const bool worn = SelectCostume == WornCostume();
  const auto videos = CostumeDonations::Price(SelectCostume);
  // An owned costume shows either the equip button or the worn mark. One that is not owned may
  // offer videos and the quest at the same time.
  button_equip->GetNode()->SetActive(owned && !worn);
  go_equiped->SetActive(owned && worn);
  button_buy_ad->GetNode()->SetActive(!owned && videos.IsValid());
  button_beginnerQuest->GetNode()->SetActive(!owned && IsQuestPrize(SelectCostume));
  OR->SetActive(false);
  shownWait_.reset();  // showing the button again has put its caption back
  // Sets the caption at once instead of a frame later. It has to follow the SetActive calls above,
  // because OnFrame returns early while the video button is hidden.
  OnFrame();

  // An unowned costume shows its videos against the price, such as 2 of 5. One that videos don't
  // win gets an empty gauge, 0 of 1.
  if (owned)
    CostumeGuage->SetMaxStyle();
  else if (videos.IsValid())
    CostumeGuage->SetADGuageStyle()->SetGuage(CostumeDonations::Count(SelectCostume), videos.Cost);
  else
    CostumeGuage->SetPlainGuageStyle()->SetGuage(0, 1);
}

void UIPopupCostumeList::MarkWorn() {
  for (UICostume* panel : UICostumes) panel->SetEquiped(panel->CostumeId == WornCostume());
}

// The inventory changes first, because the reloaded player, OnSelect and MarkWorn all depend on
// what is worn. OnSelect then swaps the equip button for the worn mark.
void UIPopupCostumeList::Equip() {
  FrameworkEx::Inventory()->Equip(EquipSlotId::Costume, SelectCostume);
  if (Dungeon()) Dungeon()->ReloadPlayer();
  FrameworkEx::PlayAFX("Equiped");
  OnSelect(SelectIndex);
  MarkWorn();
  FrameworkEx::GameFramework()->Analytics->EquipCostume(SelectCostume);
}

void UIPopupCostumeList::Donate() {
  if (FrameworkEx::Inventory()->GetCostume(SelectCostume).IsValid()) return engine::Log::Error("이미 구매.");
  if (CostumeDonations::IsCoolingDown()) return UIToastMessage::Show("Wait");
  // A request made during another gets no answer, and only an answer frees the buttons.
  if (!Dungeon() || Dungeon()->CAds->TryAd) return;
  // Locked until the ad answers. A failure unlocks in the callback below; a success unlocks
  // through OnSelect, once the gauge has filled.
  SetActiveButton(false);
  Dungeon()->CAds->ShowRewardAd("costume_donation",
                                {this,
                                 [this](bool succeed) {
                                   if (succeed)
                                     OnDonated();
                                   else
                                     SetActiveButton(true);
                                 }},
                                false);
}

void UIPopupCostumeList::OnDonated() {
  // Recorded before any animation, so closing midway loses neither the video nor the prize. The
  // count is read afterwards and includes this video.
  prizeWaits_ = CostumeDonations::Add(SelectCostume);
  const int count = CostumeDonations::Count(SelectCostume);
  // With the popup closed there is no gauge to fill, so a prize is put on right away.
  if (IsClosed()) return WearPrize();

  // The prize goes on before the redraw. When nothing was won, WearPrize returns at once and
  // OnSelect still refreshes the gauge and frees the buttons.
  const engine::Callback<> charged{this, [this] {
                                     WearPrize();
                                     OnSelect(SelectIndex);
                                     PreviewAttack();
                                   }};
  CostumeGuage->SetSpeed(3);
  AdConsumAnimation(kFlyingVideos,
                    {this, [this, count, charged] { CostumeGuage->SetSpeed(1)->ChargeAnimation(count, charged); }});
}

void UIPopupCostumeList::WearPrize() {
  // The flag is cleared as it is read, so the end of the animation and the closing can both call
  // this and the costume is put on once.
  if (!std::exchange(prizeWaits_, false)) return;
  Equip();
  UIToastMessage::Show("GetCostume");
  if (IsOpened()) Conraturation();
}

void UIPopupCostumeList::SetActiveButton(bool active) {
  button_equip->SetEnabled(active);
  button_buy_ad->SetEnabled(active);
  // OnPanelCentered polls this flag, so it must change together with the buttons.
  IsWait = !active;
}

void UIPopupCostumeList::Conraturation() {
  UIPopupWithPreview::Conraturation();
  FrameworkEx::PlayAFX("Succeed");
}

UIPopupCostumeList* UIPopupCostumeList::SetName(std::string_view name) {
  UILocalizeEx::Localize(text_name, name);
  return this;
}

UIPopupCostumeList* UIPopupCostumeList::SetDesc(std::string_view desc) {
  UILocalizeEx::Localize(text_desc, desc);
  return this;
}

void UIPopupCostumeList::AdConsumAnimation(int count, engine::Callback<> complted) {
  videos_.Fly(
      {.Icon = ADIcon->GetNode(), .Parent = GetNode(), .From = button_buy_ad->GetNode(), .To = CostumeGuage->GetNode()},
      count, std::move(complted));
}

}  // namespace ui
