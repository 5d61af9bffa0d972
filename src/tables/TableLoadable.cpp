/*
 * Turns a list of row types into loaders that fill the application's table store from JSON. Load
 * awaits the request made by LoadRows, whose callback passes the text to OnLoaded, and that calls
 * the virtual Register, where the row type is known. An exception that reaches Load is logged with
 * the path and then goes on to its caller.
 */
#include "tables/TableLoadable.h"

#include "engine/base/Content.h"
#include "framework/BaseScene.h"
#include "framework/Logger.h"
#include "framework/pools/ResourceLoader.h"
#include "tables/AllRows.h"
#include "tables/RowContainer.h"

namespace page {
namespace {

class TableLoader : public ILoadable {
 public:
  explicit TableLoader(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const override { return path_; }

  engine::Task Load() override {
    try {
      co_await LoadRows();
    } catch (const std::exception& error) {
      core::Logger::Error("Table Load Failed: " + path_);
      core::Logger::Error(error.what());
      throw;
    }
  }

 private:
  virtual void Register(table::RowContainer& rows, std::string_view json, std::string_view file) const = 0;

  engine::Task LoadRows() {
    return assetLoader.Load(path_, {this, [this](bool succeed, const std::optional<std::string>& text) {
                                      if (succeed) OnLoaded(text);
                                    }});
  }

  void OnLoaded(const std::optional<std::string>& text) const {
    const std::string file = path_ + ".json";
    if (!text) throw engine::ContentError(file + ": no such file");
    // AddRows is a template of the concrete container and not part of the interface, hence the
    // cast. Without a store of that type nothing is registered.
    if (auto* rows = dynamic_cast<table::RowContainer*>(core::BaseScene::Rows())) Register(*rows, *text, file);
  }

  std::string path_;
  core::ResourceAsyncLoader assetLoader;
};

template <class Row>
class TableLoadable final : public TableLoader {
 public:
  // RowSkill is read from "Tables/Skill".
  TableLoadable() : TableLoader("Tables/" + std::string(core::ShortName<Row>().substr(3))) {}

 private:
  void Register(table::RowContainer& rows, std::string_view json, std::string_view file) const override {
    // Loading the same table again without clearing the store first makes AddRows throw.
    rows.AddRows(core::JsonEx::FromJsonArray<Row>(json, file));
  }
};

// The type_identity argument carries the row types without building a tuple of rows. The comma
// fold runs left to right, so the loaders keep the order of the list.
template <class... Rows>
std::vector<std::unique_ptr<ILoadable>> Make(std::type_identity<std::tuple<Rows...>>) {
  std::vector<std::unique_ptr<ILoadable>> loadables;
  (loadables.push_back(std::make_unique<TableLoadable<Rows>>()), ...);
  return loadables;
}

}  // namespace

std::vector<std::unique_ptr<ILoadable>> MakeTableLoadables() { return Make(std::type_identity<table::AllRows>()); }

}  // namespace page
