/*
 * Gathers the problems of the whole content folder in one list. The constructor starts listening
 * to the log and then loads the tables, so faults that loaders merely log are caught as well. The
 * checks read those tables through context_ and add to found_, and rules that need an unloaded
 * table are counted for Skipped. CheckAll runs everything and can be replaced by single calls,
 * since the tables are ready once the object exists.
 */
#include "tools/check/ContentCheck.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "game/services/Icons.h"
#include "game/services/Materials.h"
#include "tables/AllRows.h"
#include "tables/localisation/Fonts.h"
#include "tools/check/EachRow.h"
#include "tools/check/Glyphs.h"
#include "tools/check/KeyRules.h"
#include "tools/check/References.h"
#include "tools/check/RowRules.h"
#include "tools/check/SpokenLines.h"
#include "tools/check/TableRanges.h"
#include "tools/check/TableRead.h"
#include "tools/check/TemplateCheck.h"

namespace check {
namespace {

// Folders of content that is not a template.
constexpr std::string_view kNotTemplates[] = {"Tables/", "Animators/", "Catalogues/", "Fonts/"};

// "Stages/Cave.json" is a template; "settings.json", with no folder, and "Tables/Monster.json" are
// not.
bool IsTemplate(std::string_view path) {
  if (path.find('/') == std::string_view::npos) return false;  // the settings and the layer table
  return std::ranges::none_of(kNotTemplates, [path](std::string_view folder) { return path.starts_with(folder); });
}

// A table with any fault is left out, as the game leaves it out.
template <class Row>
void LoadTable(LoadedTables& tables, Problems& found) {
  std::vector<std::string> faults;
  const std::string file = TableFile(core::ShortName<Row>());
  try {
    const auto text = engine::Content::Read(file);
    if (!text) throw engine::ContentError(file + ": no such file");
    std::vector<Row> rows = ReadRows<Row>(*text, file, faults);
    // ReadRows adds to faults instead of stopping at the first, so one bad row is enough to keep
    // the whole table out.
    if (faults.empty()) return tables.AddRows(std::move(rows));
  } catch (const engine::ContentError& error) {
    faults.emplace_back(error.what());
  }
  for (std::string& fault : faults) found.Add(std::move(fault));
  // Marking the table lets checks that need it be skipped, rather than report each of its rows as
  // missing.
  tables.MarkUnloaded(core::ShortName<Row>());
}

template <class Row>
void FollowRows(const Context& context) {
  const auto rows = context.Rows.GetRows<Row>();
  for (size_t i = 0; i < rows.size(); ++i) FollowReferences(engine::Fields::Of(rows[i]), RowPlace(i, rows[i]), context);
}

}  // namespace

// The listener comes before LoadTables, or errors logged during loading would be lost. It holds
// `this`, which is one reason why the class can't be copied.
ContentCheck::ContentCheck() {
  engine::Log::SetListener([this](engine::Log::Level level, std::string_view text) {
    if (level == engine::Log::Level::Error) found_.Add(std::string(text));
  });
  LoadTables();
}

// The listener writes to found_, so it must be gone before the members are destroyed.
ContentCheck::~ContentCheck() { engine::Log::SetListener({}); }

void ContentCheck::LoadTables() {
  // The tuple's values serve only for their types: the fold calls LoadTable once for each row
  // type, in the order of AllRows.
  std::apply([this](auto... rows) { (LoadTable<decltype(rows)>(rows_, found_), ...); }, table::AllRows{});
}

void ContentCheck::CheckTables() {
  std::apply([this](auto... rows) { (FollowRows<decltype(rows)>(context_), ...); }, table::AllRows{});
  CheckKeys(context_);
  CheckTableRanges(context_);
  CheckRowRules(context_);
  CheckTextGlyphs(context_);
  CheckSpokenLines(context_);
}

// The `check::` is needed, because the member of the same name hides the free function.
void ContentCheck::CheckTemplate(std::string_view path) { check::CheckTemplate(path, context_); }

void ContentCheck::CheckAnimator(const std::string& path) {
  engine::Log::Guard([&] { engine::AnimatorGraph::Load(path); });
}

void ContentCheck::CheckCatalogues() {
  // Called only to make the catalogues load; what they log as errors reaches found_ through the
  // listener.
  Icons::Get();
  Materials::Get();
  const std::string fonts = engine::Settings::Get("fontCatalogue") + ".json";
  FollowReferences(engine::Fields::Of(table::Fonts::Current()), fonts + ": Fonts", context_);
  // The rewarded video's clip is a template that only a setting names.
  constexpr std::string_view kVideo = "rewardedAdUnit";
  if (const auto problem = ReferenceProblem(engine::Refers::Template, engine::Settings::Get(kVideo), rows_))
    found_.Add(fmt::format("settings.json: {}", kVideo), *problem);
}

std::vector<std::string> ContentCheck::Skipped() const {
  std::vector<std::string> lines;
  for (const std::string& rowName : rows_.Unloaded()) {
    // With two skipped checks the line reads "Tables/Monster.json did not load, so 2 checks that
    // needed its rows were skipped".
    const auto skipped = found_.Skipped.find(rowName);
    const int count = skipped == found_.Skipped.end() ? 0 : skipped->second;
    if (count == 0)
      lines.push_back(fmt::format("{} did not load; no check needed its rows", TableFile(rowName)));
    else
      lines.push_back(fmt::format("{} did not load, so {} {} that needed its rows {} skipped", TableFile(rowName),
                                  count, count == 1 ? "check" : "checks", count == 1 ? "was" : "were"));
  }
  return lines;
}

int ContentCheck::CheckAll() {
  CheckTables();
  CheckCatalogues();
  // The tables count from the start, loaded or not, because the loop below passes over "Tables/".
  // With 20 tables, 5 animators, 40 templates and 3 maps the answer is 68; catalogues are not
  // counted.
  int files = static_cast<int>(std::tuple_size_v<table::AllRows>);
  for (const std::string& path : engine::Content::List("", ".json")) {
    if (path.starts_with("Animators/")) {
      CheckAnimator(path);
      ++files;
    } else if (IsTemplate(path)) {
      CheckTemplate(path);
      ++files;
    }
  }
  // Maps end in .tmj, so the .json listing above does not contain them.
  for (const std::string& map : engine::Content::List("Stages", ".tmj")) {
    CheckTemplate(map);
    ++files;
  }
  return files;
}

}  // namespace check
