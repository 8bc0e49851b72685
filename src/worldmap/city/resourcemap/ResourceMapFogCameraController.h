#pragma once

#include "worldmap/fog/FogCameraController.h"

namespace motte {

/// On the resource map's fog camera: each image that the camera draws becomes the "_MainTex" of `material`, the
/// overlay's, and goes on unchanged.
class ResourceMapFogCameraController : public FogCameraController {};

}  // namespace motte
