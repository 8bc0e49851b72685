#pragma once

#include <vector>

#include "ui/backdrop/TextureInfoData.h"

namespace motte {

/// Stills in the order of their capture. Whatever gives a record gives an empty one when there is none.
class ScreenshotsStack {
 public:
  void Add(Ref<TextureInfoData> info) { _list.push_back(std::move(info)); }
  Ref<TextureInfoData> GetTop() const { return _list.empty() ? nullptr : _list.back(); }
  /// Does not release the texture.
  Ref<TextureInfoData> PopTop();
  bool CheckHasTexture(std::string_view name) const;
  /// Removes the lowest record of that name, and releases its texture.
  void RemoveWithKey(std::string_view name);
  /// Pops and releases what lies above the topmost record of that name, and gives that record.
  Ref<TextureInfoData> PopToKey(std::string_view name);
  /// Pops and releases every record.
  void Clear();
  int Count() const { return static_cast<int>(_list.size()); }

 private:
  /// The top is its end.
  std::vector<Ref<TextureInfoData>> _list;
};

}  // namespace motte
