#include "host/core/Describe.h"
#include "resources/reporting/BigDataManager.h"
#include "resources/reporting/LogUpLoadManager.h"

namespace motte {

void DescribeResourcesReporting(Types& types) {
  types.Class<BigDataManager>("BigDataManager")
      .StaticProperty("instance", &BigDataManager::instance)
      .StaticField("GAME_ID", &BigDataManager::GAME_ID)
      .Method("Send", &BigDataManager::Send)
      .Method("SendSetupRegisterData", &BigDataManager::SendSetupRegisterData)
      .Method("SendDownSpeedReport", &BigDataManager::SendDownSpeedReport)
      .Method("StopThread", &BigDataManager::StopThread)
      .Method("AbortThread", &BigDataManager::AbortThread)
      .Method("CreatePostHttpResponse", &BigDataManager::CreatePostHttpResponse)
      .StaticMethod("BigDataManagerCheckValidationResult", &BigDataManager::BigDataManagerCheckValidationResult);

  types.Class<LogUpLoadManager>("LogUpLoadManager")
      .StaticProperty("instance", &LogUpLoadManager::instance)
      .Method("UpLoadLog", &LogUpLoadManager::UpLoadLog)
      .Defaults("")
      .Method("UpLoadInfo", &LogUpLoadManager::UpLoadInfo)
      .StaticMethod("GetNowTime", &LogUpLoadManager::GetNowTime)
      .StaticMethod("CopyStream", &LogUpLoadManager::CopyStream);

  types.Class<MemoryStream>("GameFrameWork.MemoryStream")
      .Constructor<Bytes>()
      .Defaults("")
      .Method("Read", &MemoryStream::Read)
      .Method("Write", &MemoryStream::Write)
      .Method("ToArray", &MemoryStream::ToArray);
}

}  // namespace motte
