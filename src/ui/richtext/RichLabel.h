#pragma once

#include "ui/richtext/RichLabelManager.h"
#include "ui/richtext/RichLineMap.h"
#include "ui/richtext/RichPieces.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

class UIAtlas;

/// Shows a marked-up text within a fixed width. It is made of pooled child labels and sprites that hang from its top
/// left; a stretch that fills whole lines, one below the other, is one label. A change to its fields shows with the
/// next text. What is not well formed is plain text.
///
///     [#C7] ... [#CEND]                               the "color" of the row of "ChatColor" whose "colorType" is "#C7"
///     [#LINK({"key":"k","params":"p"})] ... [#LEND]   a link to the handler that `RichLabelManager` has for "k"
///     [#12]                                           the emoji of the row of "ChatEmojiSetting" whose
///                                                     "changeUnicodeDec" is "[#12]"
///     [#BR]                                           a line break, like the character
///
/// The rows come from the scripts' `BaseDataManager:getSingleBaseDataByAttr`.
class RichLabel : public UIWidget {
 public:
  const std::string& text() const { return _text; }
  /// Lays the text out at once. Links are underlined and clickable only with an `addInfo`, which their handlers get.
  void SetText(const std::optional<std::string>& value, Value addInfo = {});
  /// Sets `curWidth`; 0 or less stands for 20.
  void SetWidth(int value);

  // The size of the lines that are shown.
  int GetHeight() const { return _curHeight; }
  int GetWidth() const { return _curWidth; }
  /// Including those beyond `maxLine`.
  int GetLineNum() const;
  int fontHeight() const { return fontSize; }
  /// 0 when the text's last line is not shown.
  int lastLineWidth() const { return _lastLineWidth; }
  bool GetOverLastLineWidth(int width) const { return width >= _lastLineWidth; }

  /// Also the least height of a line.
  int fontSize = RichLabelManager::kDefaultFontSize;
  /// Between lines.
  int gap = 4;
  /// -1 shows all lines.
  int maxLine = -1;
  /// The width at which lines are broken.
  int curWidth = kDefaultWidth;
  /// The depths of the text and of the emoji.
  int labelWidget = 0, iconWidget = 0;
  /// Outside colour markup.
  Color textColor = kBlack;
  /// 0 for none, 1 for an outline, 2 for a shadow. It and the next three reach only the labels made from then on.
  int mEffectStyle = 0;
  Color mEffectColor = kBlack;
  /// Only together with an effect.
  float mFloatSpacingX = 0, mFloatSpacingY = 0;
  Ref<UIFont> uiFont;
  Ref<UIAtlas> uiAtlas;
  /// When above 0, the size of every emoji; text then hangs from the top of its line instead of standing on its bottom.
  int iconHeight = 0;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static constexpr int kDefaultWidth = 100;

  Ref<RichLineMap> LayOut(const std::string& value) const;
  void PlaceLines();
  /// The end of the run of lines from `first` on, before `shown`, that one label draws: each holds nothing but a part
  /// of the same stretch from the left edge. `first + 1` when there is none.
  size_t StackEnd(size_t first, size_t shown) const;
  /// Draws the lines from `first` to `end` with one label; false when its codes would read them otherwise.
  bool PlaceStack(size_t first, size_t end, int64_t top);
  int64_t HeightOf(std::span<const RichPiece> pieces) const;
  // `top` and `bottom` are those of the line, downwards from the label's top.
  void Place(const RichStringVO& piece, int64_t top, int64_t bottom);
  void Place(const Ref<RichEDataVO>& emoji, int64_t top, int64_t bottom);
  /// The right edge of a placed piece.
  int64_t RightOf(const RichPiece& piece) const;
  /// Shows a text of the stretch with its top left there; the size is also that of its click box.
  LabelObject ShowText(const RichColorTextVO& stretch, std::string_view text, int x, int64_t down, int width,
                       int height);
  LabelObject MakeLabel() const;
  /// The text with the stretch's colour and link codes.
  std::string DisplayText(const RichColorTextVO& stretch, std::string_view text) const;
  bool IsClickable(const RichColorTextVO& stretch) const;
  void LabelClickHandler(Handle<SceneObject> clicked);

  std::string _text;
  Value _addInfo;
  int _curHeight = 0;
  int _curWidth = 0;
  int _lastLineWidth = 0;
  Ref<RichLineMap> _lineMap;
  RichPiecePool<LabelObject> _labelList;
  RichPiecePool<SpriteObject> _iconList;
  /// Catches scripts that set a text from within the look-ups for another.
  bool _isSettingText = false;
};

}  // namespace motte
