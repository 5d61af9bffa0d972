/*
 * Opens a preference store on an arbitrary file and checks that it either takes the file or sets
 * it aside unchanged. Read writes the input, and for one kind a previous file as well, lets a
 * first store open, change and save, then has a second store read the result. A broken expectation
 * is thrown as a Fault; otherwise the outcome is returned. All of it happens in a folder named
 * after the process, so that parallel runs keep apart.
 */
#include "fuzz/PreferencesTarget.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/PreferenceStore.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// The key Previous shows, when found in the store, that this file was loaded.
constexpr const char* kPrevious = R"({"Previous": 1, "S1": "AAAA"})";

std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  // A file that can't be opened gives an empty text, not an error.
  text << std::ifstream{file, std::ios::binary}.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the text is written out before a
// store opens the file.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream{file, std::ios::binary} << text; }

// Every key of a file that the store wrote must be found again, holding the same kind of value.
void ExpectSameValues(const engine::PreferenceStore& store, const fs::path& file) {
  const auto written = nlohmann::json::parse(ReadFile(file));
  for (const auto& [key, value] : written.items()) {
    const auto* found = store.Find(key);
    if (!found || std::holds_alternative<int>(*found) != value.is_number_integer())
      throw Fault("the saved key \"" + key + "\" read back differently");
  }
}

}  // namespace

// Memory is quickest, and the store syncs every file it writes. A container or a chroot may have a /dev/shm that this
// user can't write to, or none at all.
PreferencesTarget::PreferencesTarget()
    : folder_((::access("/dev/shm", W_OK | X_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path()) /
              ("feverdelve-fuzz-" + std::to_string(::getpid()))) {}

PreferencesTarget::~PreferencesTarget() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::vector<Input> PreferencesTarget::Seeds() const {
  const std::string typical =
      R"({"BGM": 1, "S1": "cGxhaW4=", "S2": "{\"Idx\": \"a\", \"Stage\": {\"Id\": 2}}", "Language": -1, "용": "x"})";
  return {{"alone", typical}, {"with previous", typical}, {"alone", "{}"}, {"with previous", R"({"A": 2147483647})"}};
}

std::string PreferencesTarget::Read(const Input& input) {
  // Each input starts from an empty folder, so a file set aside can only come from this one.
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  const fs::path file = folder_ / "preferences.json";
  const fs::path kept = folder_ / "preferences.json.damaged-1";
  WriteFile(file, input.Text);
  const bool withPrevious = input.Kind == "with previous";
  if (withPrevious) WriteFile(folder_ / "preferences.previous.json", kPrevious);

  std::string outcome;
  {
    engine::PreferenceStore store;
    store.Open(folder_);
    const bool refused = fs::exists(kept);
    if (refused && ReadFile(kept) != input.Text) throw Fault("a refused file was not kept as it was");
    if (refused && withPrevious != (store.Find("Previous") != nullptr))
      throw Fault("the previous file was not taken in place of a refused one");
    if (refused != !store.LostFile().empty() && !withPrevious) throw Fault("a loss went unreported");
    // An input that mentions the key itself proves nothing and is passed over.
    if (!refused && store.Find("Previous") && input.Text.find("Previous") == std::string::npos)
      throw Fault("a file that was taken gave way to the previous one");
    outcome = refused ? "refused" : "taken";

    // The change gives Flush something to save, even when the input was taken whole.
    store.Set("Fuzz", 1);
    if (const std::error_code error = store.Flush()) throw Fault("no save after reading: " + error.message());
  }
  engine::PreferenceStore again;
  again.Open(folder_);
  // The first store may have left a damaged-1 behind, so a second refusal shows as damaged-2.
  if (!again.LostFile().empty() || fs::exists(folder_ / "preferences.json.damaged-2"))
    throw Fault("the store refused a file that it wrote itself");
  ExpectSameValues(again, file);
  return outcome;
}

}  // namespace fuzz
