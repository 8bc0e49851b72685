/*
 * Registers the comparers and the dictionaries of this folder with the type registry, under names
 * that begin with "GameFrameWork.". The comparers can be constructed by name, while the
 * dictionaries go through DescribeDictionary, which exposes their two stored lists.
 */
#include "lib/collections/CommomCompare.h"
#include "lib/collections/DelegateCompare.h"
#include "lib/collections/DescribeDictionary.h"
#include "lib/collections/Dictionaries.h"
#include "lib/collections/HastableCompare.h"

namespace motte {

void DescribeLibCollections(Types& types) {
  types.Class<CommomCompare, Comparer>("GameFrameWork.CommomCompare").Constructor<>();
  types.Class<HastableCompare, Comparer>("GameFrameWork.HastableCompare").Constructor<>();
  // It is constructed without a function; whoever creates it assigns `fun` before sorting with it.
  types.Class<DelegateCompare, Comparer>("GameFrameWork.DelegateCompare")
      .Constructor<>()
      .Field("fun", &DelegateCompare::fun);

  // Each class in Dictionaries.h has its call here. The name is plain text that the compiler does
  // not compare with the class.
  DescribeDictionary<DictionaryKStringVBool>(types, "GameFrameWork.DictionaryKStringVBool");
  DescribeDictionary<DictionaryKStringVFloat>(types, "GameFrameWork.DictionaryKStringVFloat");
  DescribeDictionary<DictionaryKStringVString>(types, "GameFrameWork.DictionaryKStringVString");
  DescribeDictionary<DictionaryKIntVString>(types, "GameFrameWork.DictionaryKIntVString");
  DescribeDictionary<DictionaryKComponentVInt>(types, "GameFrameWork.DictionaryKComponentVInt");
  DescribeDictionary<DictionaryKTransVTrans>(types, "GameFrameWork.DictionaryKTransVTrans");
  DescribeDictionary<DictionaryKStringVDictionaryKStringVBool>(
      types, "GameFrameWork.DictionaryKStringVDictionaryKStringVBool");
  DescribeDictionary<DictionaryKStringVDictionaryKIntVString>(types,
                                                              "GameFrameWork.DictionaryKStringVDictionaryKIntVString");
}

}  // namespace motte
