/*
 * Describes the diagnostic classes to the host's type registry, so that scripts can place sample
 * markers and reach the singleton.
 */
#include "app/diagnostics/CSUpdateManager.h"
#include "app/diagnostics/ClientProfiler.h"
#include "app/diagnostics/Debugger.h"
#include "host/core/Describe.h"

namespace motte {

void DescribeAppDiagnostics(Types& types) {
  types.Class<Debugger, Component>("GameFrameWork.Debugger")
      .Unlisted()
      .Field("OnMemoryGUI", &Debugger::OnMemoryGUI, kStored);

  // The overloads share one name, so `Overload` gives the parameter types that pick each of them.
  // Without it the member's address would be ambiguous.
  types.Class<ClientProfiler>("ClientProfiler")
      .Constructor<>()
      .StaticMethod("BeginSample", Overload<int>(&ClientProfiler::BeginSample))
      .StaticMethod("BeginSample", Overload<int, std::string_view>(&ClientProfiler::BeginSample))
      .StaticMethod("BeginSample", Overload<std::string_view>(&ClientProfiler::BeginSample))
      .StaticMethod("EndSample", &ClientProfiler::EndSample);

  types.Class<CSUpdateManager>("GameFrameWork.CSUpdateManager")
      .Constructor<>()
      .StaticProperty("instance", &CSUpdateManager::instance);
}

}  // namespace motte
