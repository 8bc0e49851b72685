#pragma once

#include "host/scene/Component.h"

namespace motte {

/// The iOS counterpart of `AndroidBright`. This build does not make one, and its device calls have fixed answers.
class IosBright : public Component {
 public:
  static inline Handle<IosBright> instance;

  /// Runs one of the five device calls below by its name, and drops the result.
  void CallSDKHandler(std::string_view funName, std::string_view data);

  void OpenAlbum() const {}
  void SetTextToClipboard(std::string_view /*content*/) const {}
  /// A JSON object with "value" and "platform".
  std::string GetLanguageAndCountry() const;
  std::string GetAdId() const;
  /// Sets the UI's top inset to 0, and gives it.
  int DoNotchScreen() const;

  // The device's messages: a name and its data, joined by "_".
  void SDKEvent(std::string_view param);
  void CustomEvent(std::string_view param);
  void yarlEventError(std::string_view param, std::string_view desText);

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace motte
