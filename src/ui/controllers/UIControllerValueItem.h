#pragma once

#include "ui/controllers/UIControllerPiece.h"

namespace motte {

/// Base of the items that keep one value a page. A page without a value changes nothing.
template <class T>
class UIControllerValueItem : public UIControllerItem {
 public:
  void OnControllerChanged(const UIControllerPiece& piece) override {
    WalkPages(piece, [this](int page) { Save(page); });
    OnSelectedChanged(0, piece.selectedIndex());
  }
  void OnSelectedChanged(int /*last*/, int value) override {
    if (value >= 0 && value < std::ssize(dataList)) Apply(dataList[value]);
  }
  bool IsChanged() override {
    const std::optional<T> now = Current();
    const auto differs = [&](int page) { return page >= 0 && EntryFor(page, *now) != *now; };
    return now && std::ranges::any_of(chosenIndexs, differs);
  }
  void SaveChange() override {
    for (const int page : chosenIndexs) Save(page);
  }

  /// By page.
  std::vector<T> dataList;

 protected:
  /// Nothing when the object lacks the component that holds the value.
  virtual std::optional<T> Current() const = 0;
  virtual void Apply(const T& value) = 0;

 private:
  T& EntryFor(size_t page, const T& filler) {
    if (page >= dataList.size()) dataList.resize(page + 1, filler);
    return dataList[page];
  }
  void Save(int page) {
    if (const std::optional<T> now = Current(); now && page >= 0) EntryFor(page, *now) = *now;
  }
};

}  // namespace motte
