#pragma once

#include "app/commands/AppFrame.h"
#include "net/replies/CustomDecompress.h"

namespace motte {

/// One module of the game-server protocol. Make it with `New`: the router keeps it alive while its default handlers are
/// registered. Main thread only.
class CommandBase : public Object {
 public:
  using SendHandler = AppFrame::SendHandler;
  using FieldPath = CustomDecompress::FieldPath;

  explicit CommandBase(int moduleId) : _moduleId(moduleId) {}

  /// Registers the two handlers with the router, the default one in place of each that is missing.
  virtual void RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt, SendHandler sendHandler);
  virtual void DefaultSendHandler(Instruction& /*instruction*/) {}
  virtual void DefaultReceiveHandler(Instruction& /*instruction*/) {}

  /// Tells `SocketJsonVO` where the command's replies hold an embedded text (`parms`), and where the marker that says
  /// whether that is compressed (`marks`).
  void SetCustomDecompress(int cmd, Ref<FieldPath> marks, Ref<FieldPath> parms) {
    CustomDecompress::Set(_moduleId, cmd, std::move(marks), std::move(parms));
  }
  // Empty when nothing was set.
  static Ref<FieldPath> getCustomDecompress(int moduleId, int cmd) { return CustomDecompress::Parms(moduleId, cmd); }
  static Ref<FieldPath> customDecompressMarks(int moduleId, int cmd) { return CustomDecompress::Marks(moduleId, cmd); }

 protected:
  const int _moduleId;

 private:
  /// The handler, in a form that owns this object.
  SendHandler Owning(const SendHandler& handler);

  const SendHandler _defaultSendHandler{this, &CommandBase::DefaultSendHandler};
  const SendHandler _defaultReceiveHandler{this, &CommandBase::DefaultReceiveHandler};
};

}  // namespace motte
