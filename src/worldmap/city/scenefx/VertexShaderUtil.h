#pragma once

#include <string>

#include "host/scene/Component.h"
#include "lib/collections/Dictionaries.h"

namespace motte {

enum class VertexDirection { X = 0, Y = 1, Z = 2 };

/// Data for the set-up of a vertex shader, carried by the scene for whoever reads it: an axis, whether it runs
/// backwards, the shader's name and its parameters by name.
class VertexShaderUtil : public Component {
 public:
  VertexDirection vertexDirection = VertexDirection::X;
  bool isReversal = false;
  std::string shaderName;
  Ref<DictionaryKStringVString> shaderParmMap = New<DictionaryKStringVString>();
};

}  // namespace motte
