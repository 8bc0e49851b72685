/*
 * Checks three independent helpers: the memory readout, the profiler's sample depth and the lookup
 * of scene objects by name.
 */
#include "app/diagnostics/ClientProfiler.h"
#include "app/diagnostics/Debugger.h"
#include "host/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

TEST(DiagnosticsTest, TheDebuggerMeasuresAtOnceAndThenEvery601Frames) {
  const Handle<Debugger> debugger = SceneObject::Create("Debugger")->AddComponent<Debugger>();
  RunFrames();
  // Taking the text out leaves it empty, so any later text proves a new measurement: frame 1 fills
  // it, frames 2 to 601 do not, frame 602 does.
  EXPECT_THAT(std::exchange(debugger->sUserMemory, {}), AllOf(HasSubstr("M\nAllMemory:"), HasSubstr("M\nMAX!!!!:")));
  RunFrames(600);
  EXPECT_EQ(debugger->sUserMemory, "");
  RunFrames();
  EXPECT_NE(debugger->sUserMemory, "");
}

TEST(DiagnosticsTest, SamplesOfEveryFormAreCountedAndNeverBelowZero) {
  // The unmatched first end must leave the depth at 0; then three begins and one end give 2.
  Script().Run(R"(
    ClientProfiler.EndSample()
    ClientProfiler.BeginSample(1) ClientProfiler.BeginSample(2, nil) ClientProfiler.BeginSample("three")
    ClientProfiler.EndSample()
  )");
  EXPECT_EQ(ClientProfiler::sampleDepth(), 2);
}

TEST(DiagnosticsTest, OfTwoObjectsWithOneNameTheLaterIsFound) {
  // The root is an entry too, and the later twin replaces the earlier even while inactive, so the
  // count is 2.
  Script().Run(R"(
    local root = Host.SceneObject("Root")
    local first, last = Host.SceneObject("Twin", root.transform), Host.SceneObject("Twin", root.transform)
    last:SetActive(false)
    local objects = GameFrameWork.SceneObjectUtil.GetNameObjHash(root)
    expect(objects.Count, 2) expect(objects.Root, root) expect(objects.Twin, last)
  )");
}

}  // namespace
}  // namespace motte::test
