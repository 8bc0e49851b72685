/*
 * Owns one Lua state, binds the described classes to it and runs scripts by path. The binding is a
 * routine on a proxy scene object, and the native libraries are opened only after its last frame,
 * just before complete is called. Running a script goes through loadFile and Compile to RunChunk,
 * and then calls the main that the chunk left behind. The byte cache is static and so outlives a
 * single runtime until ClearFileBuff.
 */
#include "lib/script/LuaSvr.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/core/Log.h"
#include "host/scene/FrameLoop.h"
#include "host/scene/SceneObject.h"
#include "lib/logging/LogManager.h"
#include "lib/script/BindCustom.h"
#include "lib/script/Lua3rdDLL.h"

namespace motte {
namespace {

constexpr size_t kBindingFrames = 2;

Routine BindClasses(Ref<LuaState> state, Callback<void(int)> progress, Action complete) {
  const std::vector<const Type*> types = BindCustom::GetBindList();
  // With 5 classes, frame 1 binds 5 * 1 / 2 = 2 and reports 50, and frame 2 binds the other 3 and
  // reports 100.
  for (size_t frame = 1, bound = 0; frame <= kBindingFrames; ++frame) {
    co_await Wait::NextFrame();
    // The state may have been closed during the wait; the routine then ends without calling
    // complete.
    if (!state->isOpen()) co_return;
    while (bound < types.size() * frame / kBindingFrames) state->Bind(*types[bound++]);
    progress(static_cast<int>(100 * frame / kBindingFrames));
  }
  Lua3rdDLL::open(*state);
  complete();
}

struct ChunkOutcome {
  Value returned;
  Ref<LuaFunction> main;
};

/// Runs the chunk. One without a "main" of its own must not get that of the file before it, which is therefore hidden
/// meanwhile: behind false, since scripts may guard against new globals.
ChunkOutcome RunChunk(LuaFunction& chunk, LuaTable& globals) {
  const Value earlier = globals.GetRaw("main"), hidden = false;
  if (!earlier.isNone()) globals.Set("main", hidden);
  const auto takeMain = [&]() -> Ref<LuaFunction> {
    const Value main = globals.GetRaw("main");
    // If the global is still false, the chunk defined no main: the earlier one is put back, and
    // false, being no function, gives an empty reference.
    if (main == hidden) globals.Set("main", earlier);
    return main.As<LuaFunction>();
  };
  try {
    // Braced initialisers run from left to right, so the chunk has finished before takeMain reads
    // the global.
    return {chunk.CallOrThrow(), takeMain()};
  } catch (const std::exception&) {
    takeMain();
    throw;
  }
}

/// Leaving through `os.exit` must still run the quit hooks and join the threads.
void QuitFromScript(const Value& code) { FrameLoop::Quit(code.isNumber() ? code.AsInt32() : code == Value(false)); }

}  // namespace

LuaSvr::LuaSvr() : _mainState(New<LuaState>()) {
  _mainState->SetLoader(loadFile);
  // A number becomes the exit code, so os.exit(3) quits with 3; os.exit(false) quits with 1 and
  // os.exit(true) with 0.
  _mainState->globals()->GetTable("os")->Set("exit", ToValue(Callback<void(const Value&)>(QuitFromScript)));
}

LuaSvr::~LuaSvr() { _mainState->Close(); }

void LuaSvr::init(Callback<void(int)> progress, Action complete) {
  const Handle<SceneObject> proxy = SceneObject::Create(std::string(kProxyName));
  proxy->KeepAcrossLoads();
  proxy->transform().StartRoutine(BindClasses(_mainState, std::move(progress), std::move(complete)));
}

Value LuaSvr::start(std::string_view path) {
  Value result;
  LogFailureOf([&] { result = StartOrThrow(path); });
  return result;
}

Value LuaSvr::StartOrThrow(std::string_view path) {
  const Ref<LuaFunction> main = RunChunk(*Compile(path), *_mainState->globals()).main;
  // What the chunk itself returned is dropped here, unlike in StartComponentScript.
  return main ? main->CallOrThrow() : Value();
}

Value LuaSvr::StartComponentScript(std::string_view path) {
  const auto [returned, main] = RunChunk(*Compile(path), *_mainState->globals());
  return main ? main->CallOrThrow() : returned;
}

Ref<LuaFunction> LuaSvr::Compile(std::string_view path) {
  const std::optional<Bytes> chunk = loadFile(std::string(path));
  if (!chunk) throw Error(fmt::format("Can't find {}", path), "");
  return _mainState->Compile(*chunk, path);
}

std::optional<Bytes> LuaSvr::loadFile(const std::string& fn) {
  // Kept bytes win over loaderDelegate, whose own results are not kept.
  if (const auto cached = _bytesFilePathMap.find(fn); cached != _bytesFilePathMap.end()) return cached->second;
  try {
    if (loaderDelegate) return loaderDelegate(fn);
    std::optional<Bytes> bytes = readAsset(fn);
    // An empty result is kept as well, so a listed path that gave nothing is not read again before
    // ClearFileBuff; a read that throws is tried anew.
    if (cacheLuaBytes.contains(fn)) _bytesFilePathMap.emplace(fn, bytes);
    return bytes;
  } catch (const std::exception& failure) {
    LogManager::instance().LogWarning(MessageAndTrace(failure));
    return std::nullopt;
  }
}

void LuaSvr::ClearFileBuff() {
  _bytesFilePathMap.clear();
  cacheLuaBytes.clear();
}

}  // namespace motte
