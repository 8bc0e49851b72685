#pragma once

#include "host/core/Describe.h"

namespace motte {

/// For a types.cpp: lets templates fill and copy a kind of `SerializableDictionary`.
template <class Dictionary>
void DescribeDictionary(Types& types, std::string name) {
  types.Class<Dictionary>(std::move(name))
      .Unlisted()
      .Property("_keys", &Dictionary::storedKeys, &Dictionary::SetStoredKeys, kStored)
      .Property("_values", &Dictionary::storedValues, &Dictionary::SetStoredValues, kStored);
}

}  // namespace motte
