#pragma once

#include "host/core/Callback.h"
#include "host/core/OrderedMap.h"
#include "host/core/Pattern.h"

namespace motte {

inline namespace host {
class SceneObject;
}

class RichLineMap;
class UIFont;
class RichEDataVO;

/// What all rich labels share: the markup's patterns, the scripts' replacements and link handlers, the base data's
/// colours and emoji, measuring, and the caches. Main thread only.
class RichLabelManager : public Object {
 public:
  using Replacement = Callback<Value(std::string_view key, const Value& info)>;
  using LinkHandler = Callback<void(std::string_view key, const std::optional<std::string>& dataObj,
                                    Handle<SceneObject> labelObj, const Value& addInfo)>;

  static constexpr int kDefaultFontSize = 20;

  static inline Pattern colorReg{R"(\[#C[0-9]{1,3}\])"};
  static inline Pattern colorEndReg{R"(\[#CEND\])"};
  /// The groups are the id with its closing parenthesis, and the text.
  static inline Pattern linkReg{R"(\[#LINK\((.+\))\](.*)\[#LEND\])"};
  static inline Pattern linkStarReg{R"(\[#LINK\])"};
  static inline Pattern linkEndReg{R"(\[#LEND\])"};
  static inline Pattern emojReg{R"(\[#\s{0,2}[0-9]+\s{0,2}\])"};
  static inline Pattern brReg{R"(\[#BR\])"};
  static inline Pattern nReg{R"(\n)"};
  static inline Pattern sharpReg{R"(\s*＃\s*)"};
  static inline Pattern widgetCodeReg{
      R"(\[c\]|\[b\]|\[i\]|\[u\]|\[s\]|\[sup\]|\[sub\]|\[url=.+?\]|\[-\]|\[/c\]|\[/b\]|\[/i\]|\[/u\]|\[/s\]|)"
      R"(\[/sup\]|\[/sub\]|\[/u\]|\[/url\]|\[([0-9]|[A-F]|[a-f]){6}\])"};

  static RichLabelManager& intance() { return Singleton<RichLabelManager>(); }

  // The first registration of a key stands, until its script state is closed.

  /// `TransString` puts what the replacement gives, for the key and the information, in place of the key.
  void RegisterTransKeyValues(std::string_view key, Replacement replacement);
  /// A click on a link with this key calls the handler with the key, the link's "params", the clicked label's object
  /// and the rich label's `addInfo`.
  void RegisterLinkKeyHandler(std::string_view key, LinkHandler handler);
  /// Applies the replacements in the order they were registered, each again while its key is left, 31 times at most.
  std::string TransString(std::string value, const Value& info = {});
  void SendLinkKeyHandler(std::string_view key, const std::optional<std::string>& dataObj, Handle<SceneObject> clicked,
                          const Value& addInfo) const;

  // Both give six hexadecimal digits.
  /// The id may be a whole tag. White when the base data lacks it.
  std::string GetColorById(std::string_view id) const;
  std::string ColorToColorString(Color defaultColor) const;
  /// The marker's size and names, in a new record; empty when the base data lacks it. Throws `Error` for a malformed
  /// size.
  Ref<RichEDataVO> FindEmoji(std::string_view marker) const;

  /// Turns the colour and line-break markup of a plain label into its own codes. The object needs an `ExtendLabel`.
  void ForMatColor(SceneObject& labelObject) const;
  /// Removes the formatting codes of plain labels.
  std::string FormatWidgetCode(std::string_view value) const { return widgetCodeReg.Replace(value, ""); }
  /// Removes the colour markup: the first 21 tags of each kind, wherever they occur.
  std::string FormatColorCode(std::string_view value) const;

  /// Empty on a miss.
  Ref<RichLineMap> GetStringMapFromCache(std::string text, int textWidth, int fontSize = kDefaultFontSize,
                                         Handle<UIFont> font = {}, int iconHeight = 0) const;
  /// Does nothing once the cache holds 201 layouts.
  void AddStringToCache(std::string text, Ref<RichLineMap> lineMap, int textWidth, int fontSize = kDefaultFontSize,
                        Handle<UIFont> font = {}, int iconHeight = 0);
  /// The width of a text on one line. Without a font, in the default typeface.
  int GetTextWidth(std::string_view value, int fontSize, Ref<UIFont> font);

  void ClearAllCache();
  /// Also forgets the link handlers.
  void ClearAll();

  /// The hidden measuring label; made when it is needed.
  Handle<SceneObject> labelObj;

 private:
  /// All that a layout depends on.
  struct LayoutKey {
    std::string text;
    int width, fontSize;
    Handle<UIFont> font;
    int iconHeight;

    bool operator==(const LayoutKey&) const = default;
  };
  struct HashOfText {
    size_t operator()(const LayoutKey& key) const { return TextHash()(key.text); }
  };

  void DropDeadReplacements();

  static inline TextMap<std::string> _cacheFormat;

  std::vector<std::pair<std::string, Replacement>> _valuesMap;
  TextMap<LinkHandler> _linkMap;
  std::unordered_map<LayoutKey, Ref<RichLineMap>, HashOfText> _cacheValueMap;
};

}  // namespace motte
