/*
 * Measures the process's memory at intervals and shows the figures in an overlay while
 * `OnMemoryGUI` is set. `OnFrame` counts frames and calls `Measure`, which rebuilds the text that
 * the overlay shows.
 */
#include "app/diagnostics/Debugger.h"

#include <fmt/format.h>
#include <malloc.h>

#include "host/render/Screen.h"
#include "lib/script/LuaRuntime.h"
#include "platform/bridges/AndroidBright.h"

namespace motte {

void Debugger::OnFirstFrame() {
  _guiStyleHeader.fontSize = Screen::width() / 25;
  _guiStyleHeader.color = {1, 0, 0, 1};
}

void Debugger::OnFrame() {
  // The count starts at 600, so the first frame already measures, and the next measurement comes
  // 601 frames later.
  if (++_index > kFramesBetween) {
    Measure();
    _index = 0;
  }
  OnMemoryGUI ? _overlay->Show({10, 10, 200, 100}, sUserMemory, _guiStyleHeader) : _overlay->Hide();
}

void Debugger::Measure() {
  constexpr int64_t kMegabyte = 1'000'000;
  // The managed heap is the scripts'.
  const int64_t managed = LuaRuntime::luaSvr ? LuaRuntime::luaSvr->mainState().memoryInUse() : 0;
  const struct mallinfo2 heap = mallinfo2();
  ManagedUsedM = managed / kMegabyte;
  // glibc counts directly mapped blocks in `hblkhd`, apart from `uordblks`, so both are added.
  AllMemory = (managed + static_cast<int64_t>(heap.uordblks + heap.hblkhd)) / kMegabyte;
  Max = std::max(Max, ManagedUsedM);
  sUserMemory = fmt::format("ManagedUsed:{}M\nAllMemory:{}M\nUnUsedReserved:{}M\nMAX!!!!:{}M\n", ManagedUsedM,
                            AllMemory, heap.fordblks / kMegabyte, Max);

  if (!AndroidBright::instance) return;
  const std::vector<int> pss = AndroidBright::instance->getPSSMemory();
  // Replaces the text only; the numeric fields keep the figures from above.
  if (pss.size() >= 2) sUserMemory = fmt::format("totalpps:{}\ndalvikPss:{}", pss[1], pss[0]);
}

}  // namespace motte
