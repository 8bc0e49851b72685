#include "host/core/Describe.h"
#include "resources/downloads/AsynProgressVO.h"
#include "resources/install/CustomDataControler.h"
#include "resources/install/ObbDownWin.h"
#include "resources/versions/ResVO.h"
#include "ui/toolkit/controls/UIProgressBar.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte {

void DescribeResourcesInstall(Types& types) {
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

  types.Class<ObbDownWin, Component>("ObbDownWin")
      .Unlisted()
      .Field("LogoSprite", &ObbDownWin::LogoSprite, kStored)
      .Field("ProgressBar", &ObbDownWin::ProgressBar, kStored)
      .Field("DescLabel1", &ObbDownWin::DescLabel1, kStored)
      .Field("DescLabel2", &ObbDownWin::DescLabel2, kStored)
      .Field("DescLabel3", &ObbDownWin::DescLabel3, kStored)
      .Field("DescLabel4", &ObbDownWin::DescLabel4, kStored);
}

}  // namespace motte
