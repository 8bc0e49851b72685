#include "app/boot/GameManager.h"
#include "app/boot/GameStart.h"

namespace motte {

/// Gives the framework below the sniper mode's frame pass and what its soft restart forgets.
void ConnectSniper() {}

}  // namespace motte
