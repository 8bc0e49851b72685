#pragma once

namespace motte {

/// The iOS counterpart of `AndroidFrameWorkManager`. It has nothing to do in this build.
class IOSFrameWorkManager {};

}  // namespace motte
