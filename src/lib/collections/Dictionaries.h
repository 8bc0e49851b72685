/*
 * Gives each pairing of key and value a class of its own, so that it can be registered under a
 * name that templates refer to. The behaviour all comes from SerializableDictionary; the classes
 * add no members.
 */
#pragma once

#include "host/scene/Transform.h"
#include "lib/collections/SerializableDictionary.h"

// The dictionaries that templates can hold. Keep one in a `Ref`.
namespace motte {

class DictionaryKStringVBool : public SerializableDictionary<std::string, bool> {};
class DictionaryKStringVFloat : public SerializableDictionary<std::string, float> {};
class DictionaryKStringVString : public SerializableDictionary<std::string, std::string> {};
class DictionaryKIntVString : public SerializableDictionary<int32_t, std::string> {};
class DictionaryKComponentVInt : public SerializableDictionary<Handle<Component>, int32_t> {};
class DictionaryKTransVTrans : public SerializableDictionary<Handle<Transform>, Handle<Transform>> {};
// The values are references, so a value missing from the stored lists loads as a null one, not as
// an empty dictionary.
class DictionaryKStringVDictionaryKStringVBool
    : public SerializableDictionary<std::string, Ref<DictionaryKStringVBool>> {};
class DictionaryKStringVDictionaryKIntVString : public SerializableDictionary<std::string, Ref<DictionaryKIntVString>> {
};

}  // namespace motte
