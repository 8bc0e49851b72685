#include "host/core/Describe.h"
#include "ui/extended/ExtendLabel.h"

namespace motte {

void DescribeUiExtended(Types& types) {
  types.Class<BaseUI, Component>("GameFrameWork.BaseUI");

  types.Class<ExtendLabel, BaseUI>("GameFrameWork.ExtendLabel")
      .Unlisted()
      .Method("SetText", &ExtendLabel::SetText)
      .Method("ChangeFileAndKey", &ExtendLabel::ChangeFileAndKey)
      .Method("ChangeKey", &ExtendLabel::ChangeKey)
      .Method("SetTextByParms", &ExtendLabel::SetTextByParms)
      .Field("defaultColor", &ExtendLabel::defaultColor, kScript | kStored);
}

}  // namespace motte
