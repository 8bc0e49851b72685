#pragma once

#include "host/core/Object.h"

namespace motte {

/// One parameter of a localized text: a plain value, or a field of a row of the base data.
class LocationParmVO : public Object {
 public:
  LocationParmVO() = default;
  LocationParmVO(std::string name, std::string tableId, std::string tableKyetmp, std::string number)
      : tableName(std::move(name)),
        id(std::move(tableId)),
        tableKey(std::move(tableKyetmp)),
        numberValue(std::move(number)) {}

  std::string tableName;
  std::string id;
  std::string tableKey;
  std::string numberValue;
};

}  // namespace motte
