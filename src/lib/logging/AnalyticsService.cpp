/*
 * Turns an event into one line of JSON with its name, its UTC time in milliseconds and its
 * parameters, and appends it to the event log.
 */
#include "lib/logging/AnalyticsService.h"

#include "host/core/Error.h"
#include "host/files/FileWriter.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "host/scene/Clock.h"
#include "lib/convert/SamePropertyObjectUtil.h"

namespace motte {

void AnalyticsService::SendCustomEvent(std::string_view name, const Ref<Hashtable>& parameters) {
  constexpr int64_t kFullSize = 1 << 20;
  if (name.empty()) throw Error("The event has no name");
  const auto event =
      Hashtable::Of({{"name", name}, {"time", Clock::UtcNow().unixMilliseconds()}, {"parameters", parameters}});
  const std::string line = SamePropertyObjectUtil::HashtableToJson(event)->ToString() + "\n";

  const std::string folder = Roots::persistent + "/Analytics";
  const std::string path = folder + "/Events.log";
  // The size is checked before the append, so the line that crosses the limit still goes into the
  // full file, and the next event starts a new one.
  if (Files::Size(path) >= kFullSize) Files::Move(path, folder + "/Events.old.log");
  FileWriter file(path, FileWriter::Mode::Append);
  file.Write(line);
  file.Commit(FileWriter::Flush::Later);
}

}  // namespace motte
