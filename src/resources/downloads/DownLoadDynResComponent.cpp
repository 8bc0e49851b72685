/*
 * Takes single records through download and installation, and announces the outcome as an event.
 * The download manager fetches the file, the write worker installs it, and the worker's callbacks
 * lead to the event. Failures of both stages meet in `OnError`. The detail of a completion event
 * is true when the file was there already, and false when it has just been installed.
 */
#include "resources/downloads/DownLoadDynResComponent.h"

#include "lib/events/EventManager.h"
#include "lib/logging/LogManager.h"
#include "resources/downloads/AsynErrorVO.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/downloads/DownLoadResVOGroup.h"
#include "resources/downloads/DynamicDownManager.h"
#include "resources/loading/AssetManager.h"
#include "resources/update/ResManager.h"

namespace motte {
namespace {

void Announce(std::string_view event, const Ref<ResVO>& resVO, const Value& detail) {
  EventManager::instance().SendEvent(std::string(event) + resVO->name, &ResManager::instance(),
                                     {resVO->name, resVO, detail});
}

}  // namespace

void DownLoadDynResComponent::DownLoadAsset(const Ref<ResVO>& resVO) {
  if (AssetManager::CheckResExists(*resVO)) return Announce(DownLoadResVOGroup::kCompleteEvent, resVO, true);
  DynamicDownManager::instance().AddData(GetUrl(*resVO), resVO, {this, &DownLoadDynResComponent::OnComplete},
                                         {this, &DownLoadDynResComponent::OnProgress},
                                         {this, &DownLoadDynResComponent::OnError});
}

std::string DownLoadDynResComponent::GetUrl(const ResVO& resVO) {
  return ResManager::instance().resIPAddress + resVO.serverPath();
}

void DownLoadDynResComponent::OnComplete(const Ref<ResVO>& resVO, const std::string& fileName) {
  // Checked again because the file may have been installed by another route while this download
  // ran.
  if (AssetManager::CheckResExists(*resVO)) return Announce(DownLoadResVOGroup::kCompleteEvent, resVO, true);
  // The flags ask for no version save and mark the job as dynamic, so the worker refuses it if an
  // update has replaced the record, and otherwise keeps it out of the installed list.
  DecompressionAndWriteFileUtil::instance().CopyDecompressFile(fileName, *resVO, false, true,
                                                               {this, &DownLoadDynResComponent::DecompressCallBack},
                                                               {this, &DownLoadDynResComponent::DecompressErrorBack});
}

void DownLoadDynResComponent::OnError(const Ref<ResVO>& resVO, const RequestErorr& error) {
  // Without a record there is no name to build the event from, so the failure is only logged.
  if (!resVO) return LogManager::instance().LogInfo("动态资源下载失败：error:" + error.error());
  const std::string message = error.DescribeOnDemand(resVO.get(), GetUrl(*resVO));
  LogManager::instance().LogInfo(message);
  Announce(DownLoadResVOGroup::kErrorEvent, resVO, New<AsynErrorVO>(message));
}

void DownLoadDynResComponent::DecompressCallBack(const std::string& /*fileName*/, const Ref<ResVO>& resVO) {
  // Cleared before the event, so that a handler does not meet a path cached before the file was
  // installed.
  resVO->ClearRealPathCache();
  Announce(DownLoadResVOGroup::kCompleteEvent, resVO, false);
}

void DownLoadDynResComponent::DecompressErrorBack(const std::string& /*fileName*/, const Ref<ResVO>& resVO) {
  OnError(resVO, RequestErorr("", "解压出现错误"));
}

}  // namespace motte
