#pragma once

#include "ui/richtext/RichLabelManager.h"
#include "ui/richtext/RichPieces.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace motte {

class UIAtlas;
struct RichLineVO;
struct RichStringVO;

/// Shows a marked-up text within a fixed width. It is made of pooled child labels and sprites that hang from its top
/// left. A change to its fields shows with the next text. What is not well formed is plain text.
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
  int64_t HeightOf(const RichLineVO& line) const;
  // `top` and `bottom` are those of the line, downwards from the label's top. Both give the piece's right edge.
  int64_t Place(const RichStringVO& piece, int64_t top, int64_t bottom);
  int64_t Place(const RichEDataVO& emoji, int64_t top, int64_t bottom);
  LabelObject MakeLabel() const;
  std::string DisplayText(const RichStringVO& piece) const;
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
