#pragma once

#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

/// Base of the widgets that show a picture.
class UIBasicSprite : public UIWidget {
 public:
  enum class Style {
    Simple,  ///< Stretched.
    Sliced,  ///< Its border keeps its size and the rest stretches.
    Filled,  ///< Stretched, and shown up to `fillAmount`.
  };
  /// From the left, from the bottom, or clockwise from the top.
  enum class FillDirection { Horizontal, Vertical, Radial360 };
  enum class Flip { Nothing, Horizontally, Vertically, Both };

  /// Scripts and templates know it as `type`.
  Style style() const { return _style; }
  void SetStyle(Style style) { Change(_style, style); }
  Flip flip() const { return _flip; }
  void SetFlip(Flip flip) { Change(_flip, flip); }
  FillDirection fillDirection() const { return _fillDirection; }
  void SetFillDirection(FillDirection direction) { Change(_fillDirection, direction); }
  /// From 0 to 1.
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? std::min(amount, 1.0F) : 0); }
  /// Fills from the other end, or the other way round.
  bool invert() const { return _invert; }
  void SetInvert(bool invert) { Change(_invert, invert); }

 protected:
  struct Picture {
    Rect uv{0, 0, 1, 1};
    /// In the units of `border`.
    Vector2 size{1, 1};
    /// Left, bottom, right and top.
    Vector4 border;
    Color color = kWhite;
  };

  /// Appends the quads that show the picture in this widget's style.
  void FillPicture(UIGeometry& geometry, Picture picture) const;

 private:
  Style _style = Style::Simple;
  Flip _flip = Flip::Nothing;
  FillDirection _fillDirection = FillDirection::Horizontal;
  float _fillAmount = 1;
  bool _invert = false;
};

}  // namespace motte
