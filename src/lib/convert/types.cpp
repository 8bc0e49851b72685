/*
 * Registers the conversion helpers with the host's type table under one dotted name, with a
 * constructor that takes no arguments.
 */
#include "host/core/Describe.h"
#include "lib/convert/SamePropertyObjectUtil.h"

namespace motte {

void DescribeLibConvert(Types& types) {
  using Util = SamePropertyObjectUtil;
  // A C++ default argument is not part of a function pointer's type, so each `Defaults(false)`
  // repeats the header's `isLongToString = false`; the two must change together.
  types.Class<Util>("GameFrameWork.SamePropertyObjectUtil")
      .Constructor<>()
      .StaticMethod("CopyObjToJson", &Util::CopyObjToJson)
      .StaticMethod("HashtableToJson", &Util::HashtableToJson)
      .StaticMethod("ArrayToJson", &Util::ArrayToJson)
      .StaticMethod("CopyJsonToHashtable", &Util::CopyJsonToHashtable)
      .Defaults(false)
      .StaticMethod("CopyJsonValue", &Util::CopyJsonValue)
      .Defaults(false)
      .StaticMethod("CopyHashtableToLO", &Util::CopyHashtableToLO)
      .StaticMethod("CloneObject", &Util::CloneObject)
      .StaticMethod("GetStringForBytes", &Util::GetStringForBytes);
}

}  // namespace motte
