#include "resources/reporting/LogUpLoadManager.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "host/device/DeviceInfo.h"
#include "host/http/WebRequest.h"
#include "host/render/Display.h"
#include "host/scene/Clock.h"
#include "host/scene/Component.h"
#include "lib/logging/LogManager.h"
#include "lib/util/Zlib.h"
#include "platform/PlatformManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/reporting/CrashReporter.h"

namespace motte {
namespace {

/// Waits for the request, and logs its error behind the caption.
Routine Finish(Ref<WebRequest> request, std::string caption) {
  while (!request->isDone()) co_await Wait::NextFrame();
  if (request->failed()) LogManager::instance().LogNormal(caption + request->error());
}

Bytes ReadRest(MemoryStream& stream) {
  MemoryStream rest;
  LogUpLoadManager::CopyStream(stream, rest);
  return rest.ToArray();
}

}  // namespace

void LogUpLoadManager::UpLoadLog(std::string_view /*url*/, std::string_view id, std::string_view date,
                                 std::string_view log, std::string_view /*keyStr*/) const {
  if (!id.empty() && !date.empty() && !log.empty()) CrashReporter::ReportException(id, date, log);
}

void LogUpLoadManager::UpLoadInfo(std::string url, const Ref<WebForm>& newForm) const {
  if (url.empty()) return;
  Component& runner = *AssetManager::gameStartMono;
  newForm->AddField("uuid", PlatformManager::instance().getHardWareUniqueCode());
  runner.StartRoutine(Finish(WebRequest::Post(std::move(url), *newForm), "上报信息接口WWWUpLoadInfo："));
}

Routine LogUpLoadManager::UpLoad(std::string url, std::string id, std::string date, Bytes logByte) {
  WebForm form;
  form.AddField("userId", id);
  form.AddField("phoneInfo", fmt::format("{}|{}-{}", DeviceInfo::model(), DeviceInfo::name(), Display::deviceName()));
  form.AddField("time", std::move(date));
  form.AddFile("log", std::move(logByte), fmt::format("{}_{}.log", id, Clock::Now().Format("yyyy-MM-dd")));
  form.AddField("platform", std::to_string(PlatformManager::instance().loginType()));
  Routine upload = Finish(WebRequest::Post(std::move(url), form), "上报日志接口UpLoad：");
  co_await std::move(upload);
}

std::string LogUpLoadManager::GetNowTime() {
  constexpr int64_t kWhole = DateTime::kTicksPerMillisecond;
  const int64_t ticks = Clock::UtcNow().ticks - DateTime::kUnixEpochTicks;
  const int64_t milliseconds = ticks / kWhole;
  const int64_t twiceTheRest = 2 * (ticks % kWhole);
  const bool roundsUp = twiceTheRest > kWhole || (twiceTheRest == kWhole && milliseconds % 2 != 0);
  return std::to_string(roundsUp ? milliseconds + 1 : milliseconds);
}

void LogUpLoadManager::CopyStream(MemoryStream& input, MemoryStream& output) {
  constexpr int kPieceSize = 2000;
  if (&input == &output) throw Error("A stream cannot be copied into itself");
  for (Bytes piece = input.Read(kPieceSize); !piece.empty(); piece = input.Read(kPieceSize)) output.Write(piece);
}

Bytes LogUpLoadManager::compressBytes(std::string_view bytes) { return Zlib::Deflate(bytes); }

Bytes LogUpLoadManager::deCompressBytes(std::string_view bytes) { return Zlib::Inflate(bytes); }

Ref<MemoryStream> LogUpLoadManager::compressStream(MemoryStream& stream) {
  return New<MemoryStream>(compressBytes(ReadRest(stream)));
}

Ref<MemoryStream> LogUpLoadManager::deCompressStream(MemoryStream& stream) {
  return New<MemoryStream>(deCompressBytes(ReadRest(stream)));
}

}  // namespace motte
