#pragma once

#include "host/core/Callback.h"
#include "resources/downloads/RequestErorr.h"
#include "resources/versions/ResVO.h"

namespace motte {

/// One job of the background download thread.
struct DyanamicDownVO {
  /// Gets the absolute path of the downloaded file.
  using Complete = Callback<void(const Ref<ResVO>& resVO, const std::string& fileName)>;
  using Progress = Callback<void(const Ref<ResVO>& resVO)>;
  using Failure = Callback<void(const Ref<ResVO>& resVO, const RequestErorr& error)>;

  DyanamicDownVO(std::string address, Ref<ResVO> record);

  /// The absolute path of the temporary file, fixed when the job is made.
  const std::string& GetFileName() const { return _fileName; }
  /// Marks the job as failed for good.
  void DoError(std::string wwwError = {}, std::string selfErorr = {});

  std::string url;
  Ref<ResVO> resVO;
  /// How often it has been tried again.
  int errorCount = 0;
  Complete complete;
  /// The thread reports no progress.
  Progress progress;
  Failure error;
  bool isError = false;
  RequestErorr requestError;

 private:
  std::string _fileName;
};

}  // namespace motte
