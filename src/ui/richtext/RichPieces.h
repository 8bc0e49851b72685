#pragma once

#include <deque>
#include <vector>

#include "host/scene/SceneObject.h"

namespace motte {

class UILabel;
class UISprite;
class UIWidget;

/// A child object that shows one piece of a rich label.
class RichPieceObject {
 public:
  /// Hides it by its scale, which is cheaper to undo than deactivating, and takes its click box away.
  void Hide(bool deactivate) const;
  void Show() const;
  /// Gives it a click box of that size, hanging from its top left.
  void SetClickBox(int width, int height) const;

  Handle<SceneObject> object;
  Handle<UIWidget> uiWidget;

 protected:
  RichPieceObject(std::string name, Transform& parent);
};

class LabelObject : public RichPieceObject {
 public:
  static constexpr size_t kMostKeptActive = 7;

  explicit LabelObject(Transform& parent);

  Handle<UILabel> uiLabel;
  /// What it was made with, between the lines of a piece that holds a line break.
  float spacingY = 0;
};

class SpriteObject : public RichPieceObject {
 public:
  static constexpr size_t kMostKeptActive = 5;

  explicit SpriteObject(Transform& parent);

  Handle<UISprite> uiSprite;
};

/// The pieces of one kind that a rich label has made. One that somebody destroyed drops out.
template <class Piece>
class RichPiecePool {
 public:
  /// The piece that has been free longest, or else a new one from `make`. It counts as in use until `ReturnAll`.
  template <class Make>
  Piece Take(Make make) {
    while (!_free.empty() && !_free.front().uiWidget) _free.pop_front();
    if (_free.empty()) _free.push_back(make());
    const Piece piece = _used.emplace_back(_free.front());
    _free.pop_front();
    piece.Show();
    return piece;
  }

  void ReturnAll() {
    for (const Piece& piece : std::exchange(_used, {})) {
      if (!piece.uiWidget) continue;
      piece.Hide(_free.size() >= Piece::kMostKeptActive);
      _free.push_back(piece);
    }
  }

 private:
  std::deque<Piece> _free;
  std::vector<Piece> _used;
};

}  // namespace motte
