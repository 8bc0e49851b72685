#pragma once

#include "host/core/Maths.h"
#include "host/core/Ref.h"

namespace motte::inline host {

class Material;
class Mesh;

enum class OverlayAlignment { UpperLeft, UpperCenter, UpperRight };

struct OverlayStyle {
  int fontSize = 16;
  Color color = kWhite;
  OverlayAlignment alignment = OverlayAlignment::UpperLeft;

  bool operator==(const OverlayStyle&) const = default;
};

/// Diagnostic text in the default font, drawn over everything for as long as the object lives. Main thread only.
class OverlayLabel final : public Object {
 public:
  /// `area` is in screen pixels from the top left. Lines end at "\n" only, and may run out of it.
  void Show(Rect area, std::string_view text, const OverlayStyle& style);
  void Hide() { _text.clear(); }
  /// Empty while it is hidden.
  const std::string& text() const { return _text; }

 private:
  void Draw();
  void BuildMesh();

  Rect _area;
  std::string _text;
  OverlayStyle _style;
  Ref<Mesh> _mesh;
  Ref<Material> _material;
  bool _isStale = true;
  int _builtAtlasVersion = 0;
  int _builtScreenHeight = 0;
};

}  // namespace motte::inline host
