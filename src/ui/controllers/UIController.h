#pragma once

#include <span>

#include "host/core/OrderedMap.h"
#include "ui/controllers/UIControllerOper.h"

namespace motte {

/// The named page controllers of a window. Selecting a page has the `UIControllerItem`s bound to that controller show
/// their widgets in the state they keep for it. Of several controllers of one name the first counts, and an unknown
/// name is ignored.
class UIController : public Component {
 public:
  void SetControllerIndex(std::string_view keyName, int index);
  /// Applies the selected page again.
  void RefreshController(std::string_view keyName);
  /// The handles are made at the first call, and here the last of one name counts. Empty for an unknown name.
  Ref<UIControllerOper> GetController(std::string_view keyName);
  /// Binds the items below it that name this component, and applies every selected page.
  void PrepareAll();

  Ref<List<UIControllerPiece>> controllerList = New<List<UIControllerPiece>>();

 protected:
  void OnDestroy() override;

 private:
  std::span<UIControllerPiece> pieces() const;
  UIControllerPiece* Find(std::string_view keyName) const;

  std::optional<TextMap<Ref<UIControllerOper>>> _controllerItems;
};

}  // namespace motte
