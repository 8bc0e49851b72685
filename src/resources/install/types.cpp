/*
 * Describes one class to the host's type registry, pairing each member with a text name.
 */
#include "host/core/Describe.h"
#include "resources/downloads/AsynProgressVO.h"
#include "resources/install/CustomDataControler.h"
#include "resources/versions/ResVO.h"

namespace motte {
void DescribeResourcesInstall(Types& types) {
  // The texts are separate from the C++ names: after a member is renamed its text can stay,
  // whereas a changed text changes the name that lookups must use.
  types.Class<CustomDataControler>("CustomDataControler")
      .Constructor<>()
      .StaticProperty("instance", &CustomDataControler::instance)
      .Method("StartCustomDataCheck", &CustomDataControler::StartCustomDataCheck)
      .Method("StartInit", &CustomDataControler::StartInit)
      .Method("FileEnd", &CustomDataControler::FileEnd)
      .StaticMethod("AudioFileConfusion", &CustomDataControler::AudioFileConfusion)
      .StaticMethod("AudioFileUnConfusion", &CustomDataControler::AudioFileUnConfusion)
      .StaticMethod("GetAliasLen", &CustomDataControler::GetAliasLen)
      .StaticMethod("GetAliasNameExt", &CustomDataControler::GetAliasNameExt);
}

}  // namespace motte
