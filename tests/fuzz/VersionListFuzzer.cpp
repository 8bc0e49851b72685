#include <cstdlib>

#include "host/core/Error.h"
#include "host/files/Path.h"
#include "resources/versions/ResVO.h"

/// A list that is accepted names nothing outside its folders, and survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace motte;
  Serialization list;
  try {
    list = Serialization::FromJson({reinterpret_cast<const char*>(data), size});
  } catch (const Error&) {
    return 0;
  }

  for (const auto& row : list.abList) {
    if (!row) continue;
    if (!Path::StaysInside(row->guidName)) std::abort();
    if (!Path::StaysInside(ResVO::ServerName(row->guidName, row->abHash, 0))) std::abort();
  }
  for (const auto& row : list.notABList) {
    if (row && !Path::StaysInside(row->pathName)) std::abort();
  }
  const std::string text = list.ToJson();
  if (Serialization::FromJson(text).ToJson() != text) std::abort();
  return 0;
}
