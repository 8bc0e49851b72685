/*
 * Fixes where a job's temporary file goes and records a failure on the job.
 */
#include "resources/downloads/DyanamicDownVO.h"

#include "host/core/Text.h"
#include "resources/paths/PersistentFileUtil.h"

namespace motte {

// The file name is built from the member `resVO`, since `record` has been moved from.
DyanamicDownVO::DyanamicDownVO(std::string address, Ref<ResVO> record)
    : url(std::move(address)),
      resVO(std::move(record)),
      _fileName(PersistentFileUtil::DYNAMIC_DOWN_PATH() + "/" +
                (resVO->isCustomAsset ? resVO->name : resVO->wwwPath())) {}

void DyanamicDownVO::DoError(std::string wwwError, std::string selfErorr) {
  isError = true;
  // Both texts are searched before the moves below empty them.
  requestError.isOverTime = Text::Contains(wwwError, "timed out") || Text::Contains(selfErorr, "timed out");
  requestError.wwwError = std::move(wwwError);
  requestError.otherErorr = std::move(selfErorr);
}

}  // namespace motte
