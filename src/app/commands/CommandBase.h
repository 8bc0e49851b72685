#pragma once

#include <map>

#include "app/commands/AppFrame.h"
#include "host/core/List.h"

namespace motte {

/// One module of the game-server protocol. Make it with `New`: the router keeps it alive while its default handlers are
/// registered. Main thread only.
class CommandBase : public Object {
 public:
  using SendHandler = AppFrame::SendHandler;
  /// The steps into a decoded body: keys of hash tables and indices of lists.
  using FieldPath = List<Value>;

  explicit CommandBase(int moduleId) : _moduleId(moduleId) {}

  /// Registers the two handlers with the router, the default one in place of each that is missing.
  virtual void RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt, SendHandler sendHandler);
  virtual void DefaultSendHandler(Instruction& /*instruction*/) {}
  virtual void DefaultReceiveHandler(Instruction& /*instruction*/) {}

  /// Tells `SocketJsonVO` where the command's replies hold an embedded text (`parms`), and where the marker that says
  /// whether that is compressed (`marks`).
  void SetCustomDecompress(int cmd, Ref<FieldPath> marks, Ref<FieldPath> parms);
  // Empty when nothing was set.
  static Ref<FieldPath> getCustomDecompress(int moduleId, int cmd);
  static Ref<FieldPath> customDecompressMarks(int moduleId, int cmd);

 protected:
  const int _moduleId;

 private:
  /// By module and command.
  using PathTable = std::map<std::pair<int, int>, Ref<FieldPath>>;

  /// The handler, in a form that owns this object.
  SendHandler Owning(const SendHandler& handler);

  static inline PathTable _customDecompressParms;
  static inline PathTable _customDecompressMarks;

  const SendHandler _defaultSendHandler{this, &CommandBase::DefaultSendHandler};
  const SendHandler _defaultReceiveHandler{this, &CommandBase::DefaultReceiveHandler};
};

}  // namespace motte
