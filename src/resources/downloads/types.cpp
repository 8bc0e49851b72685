/*
 * Registers the download classes under their "GameFrameWork" names, each with the members that are
 * to be found by name. The function fills the `Types` that it is given and keeps nothing itself.
 * The quoted names are plain text: renaming a C++ member leaves them as they are, and a new member
 * stays unregistered here until a line is added for it.
 */
#include "host/core/Describe.h"
#include "resources/downloads/AsynErrorVO.h"
#include "resources/downloads/AsynProgressVO.h"
#include "resources/downloads/DecompressionAndWriteFileUtil.h"
#include "resources/downloads/ResCompleteVO.h"

namespace motte {

void DescribeResourcesDownloads(Types& types) {
  using Worker = DecompressionAndWriteFileUtil;
  // `AddDecompressFile` is registered with four signatures under one name. The address of an
  // overloaded method is ambiguous in C++, so `Overload` states each parameter list, and a
  // signature that changes in the class has to change here too.
  types.Class<Worker, Component>("GameFrameWork.DecompressionAndWriteFileUtil")
      .StaticProperty("instance", &Worker::instance)
      .StaticField("isNeedToDestory", &Worker::isNeedToDestory)
      .StaticMethod("CreatUtilObj", &Worker::CreatUtilObj)
      .StaticMethod("DestoryUtilObj", &Worker::DestoryUtilObj)
      .Method("AddDecompressFile", Overload<ResVO&, FileCallback>(&Worker::AddDecompressFile))
      .Method("AddDecompressFile", Overload<ResVO&, bool, FileCallback, FileCallback>(&Worker::AddDecompressFile))
      .Defaults(nullptr)
      .Method("AddDecompressFile",
              Overload<std::string_view, std::string, Ref<ResVO>, bool, FileCallback>(&Worker::AddDecompressFile))
      .Method("AddDecompressFile",
              Overload<Bytes, ResVO&, bool, FileCallback, FileCallback, bool, bool>(&Worker::AddDecompressFile))
      .Method("CopyDecompressFile", &Worker::CopyDecompressFile)
      .Defaults(nullptr)
      .Method("AddCustomDecompressFile", &Worker::AddCustomDecompressFile)
      .Method("AddVersionSave", &Worker::AddVersionSave)
      .Method("AddResVOAndWriteFile", &Worker::AddResVOAndWriteFile)
      .Method("AndroidAsstCopy", &Worker::AndroidAsstCopy)
      .Method("StopDecompressionThread", &Worker::StopDecompressionThread);

  // The constructor takes `isEnd` before `allRes`, the reverse of the order in which the fields
  // are declared.
  types.Class<ResCompleteVO>("GameFrameWork.ResCompleteVO")
      .Constructor<bool, int>()
      .Field("allRes", &ResCompleteVO::allRes)
      .Field("isEnd", &ResCompleteVO::isEnd);

  types.Class<AsynProgressVO>("GameFrameWork.AsynProgressVO")
      .Constructor<>()
      .Field("allAsynNum", &AsynProgressVO::allAsynNum)
      .Field("curCompleteAsynNum", &AsynProgressVO::curCompleteAsynNum)
      .Field("curAsynCompleteProgress", &AsynProgressVO::curAsynCompleteProgress)
      .Field("curAsynTotalProgress", &AsynProgressVO::curAsynTotalProgress);

  types.Class<AsynErrorVO>("GameFrameWork.AsynErrorVO").Constructor<>().Field("msg", &AsynErrorVO::msg);
}

}  // namespace motte
