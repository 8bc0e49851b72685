#pragma once

#include "mapart/Canvas.h"

namespace motte::mapart {

/// The sniper's scope, 256 × 256: a clear round lens with a fine cross and range marks, in a black mask.
Canvas DrawScope();
/// A paper target, 128 × 128: rings of red and white about a bull's eye, on a card.
Canvas DrawTargetFace();

}  // namespace motte::mapart
