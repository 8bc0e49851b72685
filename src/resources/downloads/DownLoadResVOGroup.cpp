/*
 * Turns the progress of a group's files into one figure for the whole group. Adding a record
 * clears the shares, and the next `curProgress` has `InitFileSize` work them out again.
 */
#include "resources/downloads/DownLoadResVOGroup.h"

namespace motte {

void DownLoadResVOGroup::AddDownLoadResVO(const Ref<ResVO>& record) {
  if (!downLoadMap.Add(record->name, record)) return;
  progressMap[record->name] = 0;
  fileSizeMap.clear();
}

void DownLoadResVOGroup::InitFileSize() {
  if (!fileSizeMap.empty()) return;
  const auto total = static_cast<float>(totalSize());
  for (const auto& [name, record] : downLoadMap) {
    // Sizes of 300 and 100 bytes give shares of 0.75 and 0.25, so with the first file half done
    // and the second not begun `curProgress` is 0.375.
    fileSizeMap[name] =
        total > 0 ? static_cast<float>(record->size) / total : 1 / static_cast<float>(downLoadMap.size());
  }
}

float DownLoadResVOGroup::curProgress() {
  InitFileSize();
  float sum = 0;
  for (const auto& [name, progress] : progressMap) {
    if (const float* weight = fileSizeMap.Find(name)) sum += *weight * progress;
  }
  return sum;
}

int64_t DownLoadResVOGroup::totalSize() const {
  int64_t total = 0;
  for (const auto& [name, record] : downLoadMap) total += record->size;
  return total;
}

std::string DownLoadResVOGroup::GetAllDownName() const {
  std::string listing = "加载的状态：" + Value(isBackground).ToString() + ",";
  for (const auto& [name, record] : downLoadMap) listing += "resName:" + name + "\n";
  return listing;
}

}  // namespace motte
