/*
 * Reads a JSON text resource a frame after it is asked for.
 */
#include "framework/pools/ResourceLoader.h"

#include "engine/base/Content.h"

namespace core {

// Both arguments are taken by value, since the coroutine outlives the call that passed them.
engine::Task ResourceAsyncLoader::Load(std::string path,
                                       engine::Callback<bool, const std::optional<std::string>&> completed) {
  co_await engine::NextFrame();
  completed(true, engine::Content::Read(path + ".json"));
}

}  // namespace core
