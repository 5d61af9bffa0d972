#include "engine/platform/WebPage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Takes a copy to put in lower case; the browser gets the address as it was written.
bool IsWebAddress(std::string address) {
  if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) return false;
  std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::tolower(c); });
  return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace

void OpenWebPage(std::string_view address) {
  const std::string text{address};
  if (IsWebAddress(text)) {
    Services::Get().Browser->Open(text);
  } else {
    Log::Error("Not a web address: \"" + text + "\"");
  }
}

}  // namespace engine
