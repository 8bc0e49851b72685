/*
 * Registers the UI template types with `Types`, giving each a "GameFrameWork." name and, where it
 * has any, the fields marked `kStored`. One function does it all: the data classes and their
 * dictionaries first, then the asset that refers to templates, then the two components. The
 * registered names are string literals apart from the C++ identifiers, so renaming a member in C++
 * alone leaves its registered name as it was.
 */
#include "lib/collections/DescribeDictionary.h"
#include "ui/templates/UITemplate.h"
#include "ui/templates/UITemplateWindowMeta.h"

namespace motte {

void DescribeUiTemplates(Types& types) {
  types.Class<UISrcTemplateData>("GameFrameWork.UISrcTemplateData")
      .Unlisted()
      .Field("index", &UISrcTemplateData::index, kStored)
      .Field("headName", &UISrcTemplateData::headName, kStored);
  DescribeDictionary<DictionaryKStringVUISrcTemplateData>(types, "GameFrameWork.DictionaryKStringVUISrcTemplateData");

  types.Class<UITemplateItemMeta>("GameFrameWork.UITemplateItemMeta")
      .Unlisted()
      .Field("isControlAll", &UITemplateItemMeta::isControlAll, kStored)
      .Field("propertyControlParm", &UITemplateItemMeta::propertyControlParm, kStored)
      .Field("propertyEditParm", &UITemplateItemMeta::propertyEditParm, kStored)
      .Field("componentIndexMap", &UITemplateItemMeta::componentIndexMap, kStored)
      .Field("deleteComponentMap", &UITemplateItemMeta::deleteComponentMap, kStored);
  DescribeDictionary<DictionaryKStringVUITemplateItemMeta>(types, "GameFrameWork.DictionaryKStringVUITemplateItemMeta");

  types.Class<UITemplateWindowMeta, Asset>("GameFrameWork.UITemplateWindowMeta")
      .Unlisted()
      .Field("uiCustomTemplateMap", &UITemplateWindowMeta::uiCustomTemplateMap, kStored)
      .Field("uiTemplateMap", &UITemplateWindowMeta::uiTemplateMap, kStored);

  // Registered without fields, so this description marks nothing in a `UITemplate` as stored,
  // unlike the controler below with its two paths.
  types.Class<UITemplate, Component>("GameFrameWork.UITemplate").Unlisted();
  types.Class<UITemplateControler, Component>("GameFrameWork.UITemplateControler")
      .Unlisted()
      .Field("uiTemplateMetaPath", &UITemplateControler::uiTemplateMetaPath, kStored)
      .Field("lastTemplateMetaPath", &UITemplateControler::lastTemplateMetaPath, kStored);
}

}  // namespace motte
