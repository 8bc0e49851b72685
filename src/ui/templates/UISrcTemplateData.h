#pragma once

#include "host/core/Object.h"
#include "lib/collections/SerializableDictionary.h"

namespace motte {

/// Names one use of a component template in a window.
class UISrcTemplateData : public Object {
 public:
  std::string GUID() const { return headName + "@" + std::to_string(index); }

  int index = -1;
  std::string headName;
};

class DictionaryKStringVUISrcTemplateData : public SerializableDictionary<std::string, Ref<UISrcTemplateData>> {};

}  // namespace motte
