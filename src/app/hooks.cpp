/*
 * Fills the callback slots of `GameControl` and `SocketConnection` with calls into the game
 * manager and the command layer. Those two classes can then trigger a restart or deliver a reply
 * without depending on the classes that do the work.
 */
#include "app/boot/GameManager.h"
#include "app/commands/AppFrame.h"
#include "app/commands/GameCommandBase.h"
#include "lib/control/GameControl.h"
#include "net/connection/SocketConnection.h"

namespace motte {

/// Lends the folders below the game's own control, and the command layer that the replies go to.
void ConnectApp() {
  // Each lambda asks for its singleton when it is called, not while the slots are being filled.
  GameControl::restart = [] { GameManager::instance().RestartGame(); };
  GameControl::restartApplication = [] { GameManager::instance().DllUpdateRestartGame(); };
  GameControl::quit = [] { GameManager::instance().QuitGame(); };
  GameControl::repairAtNextStart = [] { GameManager::instance().BtnFixGame(); };
  GameControl::repair = [](bool restart) { GameManager::instance().FixGame(restart); };
  GameControl::reportStartFailure = [](std::string_view reason) { GameManager::instance().ReportStartFailure(reason); };
  SocketConnection::deliverInstruction = [](Instruction& instruction) {
    AppFrame::instance().SendSocketInstruction(instruction);
  };
  SocketConnection::closeWaitPanels = [] { GameCommandBase::ClearWait(); };
}

}  // namespace motte
