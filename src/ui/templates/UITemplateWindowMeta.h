#pragma once

#include "host/core/Asset.h"
#include "ui/templates/UISrcTemplateData.h"
#include "ui/templates/UITemplateItemMeta.h"

namespace motte {

/// Which component templates a window is built from. It is data for authoring tools; the running game does not read it.
class UITemplateWindowMeta : public Asset {
 public:
  const Ref<DictionaryKStringVUITemplateItemMeta> uiCustomTemplateMap = New<DictionaryKStringVUITemplateItemMeta>();
  const Ref<DictionaryKStringVUISrcTemplateData> uiTemplateMap = New<DictionaryKStringVUISrcTemplateData>();
};

}  // namespace motte
