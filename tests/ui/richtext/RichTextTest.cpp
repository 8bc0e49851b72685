/*
 * Follows rich text from markup to pixels and clicks. The first tests feed RichLineBreaker
 * directly and compare a compact sketch of its lines, so they need neither fonts nor scene. The
 * others lay text out in a RichLabel, whose colours, emoji, replacements and link handlers come
 * from a script through RichLabelManager. The manager is shared and caches layouts, which is why
 * some tests clear it or put its patterns back. Pieces are pooled below the label, so the helpers
 * have to tell shown pieces from idle ones.
 */
#include <fmt/format.h>

#include "host/core/Text.h"
#include "support/Heap.h"
#include "support/InteractiveUI.h"
#include "support/Pixels.h"
#include "support/ScriptRuntime.h"
#include "ui/extended/ExtendLabel.h"
#include "ui/richtext/RichLabel.h"
#include "ui/richtext/RichLineBreaker.h"
#include "ui/richtext/RichLinkTextVO.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace motte::test {
namespace {

/// Lines of `width` characters, parted by "|". Each character is 1 wide, except that "W" is 9; "[#1]" is an emoji of 2,
/// shown as "@" and its place. A link is shown as <id text>, and a colour's tag before its text.
std::string Sketch(std::string_view markup, int width = 100) {
  // Width is counted in UTF-16 units, so a character outside the basic plane, such as 😀, is 2
  // wide. An emoji sets only its height, and its advance of 2 follows from that.
  const RichLineBreaker::Options options{.width = width,
                                         .measure =
                                             [](std::string_view text) {
                                               return Text::Utf16Length(text) +
                                                      8 * static_cast<int>(std::ranges::count(text, 'W'));
                                             },
                                         .findEmoji =
                                             [](std::string_view marker) {
                                               auto emoji = New<RichEDataVO>();
                                               emoji->height = 2;
                                               return marker == "[#1]" ? emoji : nullptr;
                                             }};
  const Ref<RichLineMap> lines = RichLineBreaker::Break(markup, options);
  std::vector<std::string> sketch;
  for (const RichLineVO& line : lines->lines) {
    std::string& drawn = sketch.emplace_back();
    for (const RichPiece& piece : lines->PiecesOf(line)) {
      if (const auto* text = std::get_if<RichStringVO>(&piece)) {
        const auto link = text->otherInfo.As<RichLinkTextVO>();
        // The colour still has its marker form, so `[#C1]` gives `C1` from its third character on.
        if (!text->otherInfo->color.empty()) drawn += text->otherInfo->color.substr(2, 2) + ":";
        drawn += link ? fmt::format("<{} {}>", link->linkId, text->str()) : std::string(text->str());
      } else {
        drawn += fmt::format("@{}", std::get<Ref<RichEDataVO>>(piece)->startX);
      }
    }
  }
  return Text::Join(sketch, "|");
}

TEST(RichLayoutTest, ReadsMarkup) {
  // A repeated colour within a stretch is dropped, while a different one before `[#CEND]` stays as
  // text. A leading break makes no line, but a trailing one makes an empty line. A link cut by a
  // break keeps its id and colour on both lines. The id includes the closing parenthesis. A second
  // link stays text unless `[#CEND]` comes between, and so does a link that is never closed.
  const std::pair<const char*, const char*> cases[] = {
      {"a[#C1]b[#C1]c[#C2]d[#CEND]e", "aC1:bc[#C2]de"},
      {"a[#CEND]b[#C2]c", "abC2:c"},
      {"[#BR]a[#BR][#BR]b[#BR]", "a||b|"},
      {"a\nb[#BR]c", "a|b|c"},
      {"[#C1]a[#LINK(x)]b[#BR]c[#LEND]d", "C1:aC1:<x) b>|C1:<x) c>C1:d"},
      {"[#LINK(x)]a[#LEND]b[#LINK(y)]c[#LEND]", "<x) a>b[#LINK(y)]c[#LEND]"},
      {"[#LINK(x)]a[#LEND][#CEND][#LINK(y)]c[#LEND]", "<x) a><y) c>"},
      {"[#LEND]a[#LINK]b[#LINK(x)]c[#LEND]", "[#LEND]a[#LINK]b<x) c>"},
      {"[#LINK(x)]open", "[#LINK(x)]open"},
      {"a[#1][#2]b[#1]", "a@1[#2]b@8"},
  };
  for (const auto& [markup, sketch] : cases) EXPECT_EQ(Sketch(markup), sketch) << markup;

  std::string many;
  for (int i = 0; i < 99; ++i) many += "[#1]";
  // Each emoji is 2 wide, so the one at 194 is number 98. Number 99 stays as text.
  EXPECT_THAT(Sketch(many, 1000), EndsWith("@194[#1]"));
}

TEST(RichLayoutTest, WrapsWithoutLosingACharacter) {
  // A space may hang over the edge, so `one two ` stands in a width of 7, but an emoji after such
  // a space starts the next line. Chinese text breaks between characters and words break only when
  // they are longer than a line. A character or an emoji wider than the line gets a line of its
  // own, so breaking always moves on. A surrogate pair is not cut: in a width of 4 the second 😀
  // would end at 5 and moves down whole.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"one two three", 9, "one two |three"},
      {"one two three", 7, "one two |three"},
      {"abcdefg", 3, "abc|def|g"},
      {"да нет", 5, "да |нет"},
      {"你好 世界和平", 4, "你好 世|界和平"},
      {"a 你好吗", 4, "a 你好|吗"},
      {"a😀😀", 4, "a😀|😀"},
      {"aWWb", 3, "a|W|W|b"},
      {"abcd[#1]", 3, "abc|d@1"},
      {"abc [#1]", 3, "abc |@0"},
      {"abc [#BR]d", 3, "abc |d"},
      {"[#1][#1]", 1, "@0|@0"},
      {"abc[#C1]de", 3, "abc|C1:de"},
      {"0123456789012345678901234567890123456789", 33, "012345678901234567890123456789012|3456789"},
  };
  for (const auto& [markup, width, sketch] : cases) EXPECT_EQ(Sketch(markup, width), sketch) << markup;
}

TEST(RichLayoutTest, APatternGivesUpOnAHostileText) {
  // Each start alone is within any limit; together they would take a time that grows with the length squared.
  const std::string spaces(5000, ' ');
  // Every one of the 5000 starts would run over the remaining spaces before failing at the x, some
  // 12 million steps together. In the next line the first start already succeeds and takes the
  // spaces with it.
  EXPECT_FALSE(RichLabelManager::sharpReg.Find(spaces + "x＃"));
  EXPECT_EQ(RichLabelManager::sharpReg.Replace("x" + spaces + "＃ y", "#"), "x#y");

  std::string links;
  for (int i = 0; i < 5000; ++i) links += "[#LINK(x)]";
  // None of the links is closed, so all their tags stay as text. The lines are 100 wide, and
  // without the added bars they must give back the input.
  EXPECT_EQ(Text::Replace(Sketch(links), "|", ""), links);
}

// The script's table decides the results: `#C3` has an empty colour, `[#9]` a size that cannot be
// read, and anything not listed gives nil. The click handler appends key, parameters, object name
// and information to one string, which Clicks() hands over and empties.
class RichLabelTest : public Test {
 protected:
  static constexpr const char* kLink = R"([#LINK({"key":"go","params":"12,34"})]there[#LEND])";

  RichLabelTest() {
    label->textColor = kWhite;
    label->SetWidth(300);
    lua.Set("label", label);
    lua.Run(R"(
      rich = GameFrameWork.RichLabelManager.intance
      local rows = {["#C1"] = {color = "#ff0000"}, ["#C2"] = {color = "#00ff00"}, ["#C3"] = {color = ""},
                    ["[#1]"] = {spriteName = "smile", emojiSize = "[30,30]"}, ["[#9]"] = {emojiSize = "big"}}
      function Data.BaseDataManager:getSingleBaseDataByAttr(name, attributes)
        return rows[name == "ChatColor" and attributes.colorType or name == "ChatEmojiSetting" and attributes.changeUnicodeDec]
      end
      clicks = ""
      rich:RegisterLinkKeyHandler("go", function(key, params, object, info)
        clicks = clicks .. table.concat({key, tostring(params), object.name, info}, " ") .. ";"
      end))");
  }

  template <class T>
  std::vector<Handle<T>> Shown() const {
    auto pieces = label->sceneObject().GetComponentsInChildren<T>();
    // An idle piece can stay active with a horizontal scale of 0, so being active does not mean
    // being shown.
    std::erase_if(pieces, [](const Handle<T>& piece) { return piece->transform().localScale().x == 0; });
    return pieces;
  }
  /// Each text piece as "text@y".
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& piece : Shown<UILabel>()) {
      texts.push_back(fmt::format("{}@{}", piece->text(), RoundToInt(piece->transform().localPosition().y)));
    }
    return texts;
  }
  Value Clicks() { return lua.Run("local all = clicks; clicks = ''; return all"); }

  ScriptRuntime lua;
  InteractiveUI ui;
  Handle<RichLabel> label = ui.Add<RichLabel>({-150, 100});
  RichLabelManager& manager = RichLabelManager::intance();
};

TEST_F(RichLabelTest, ReportsTheSizeOfTheLinesShown) {
  const LogCapture log;
  // The numbers are line count, height, width and last width, with a font of 20, a gap of 4 and
  // emoji of 30. The second case is 20 + 4 + 30 = 54 high, and its last line is 20 + 30 = 50 wide.
  // With `maxLine` the count still includes all three lines, but the sizes cover the two shown. A
  // width of 0 still takes 20 pixels: two characters of 20 need two lines, two of 10 need one. The
  // huge values at the end only have to pass without an error.
  lua.Run(R"(
    local function measures(text)
      label.text = text
      return table.concat({label:GetLineNum(), label:GetHeight(), label:GetWidth(), label.lastLineWidth}, " ")
    end
    expect(measures(nil), "0 0 0 0")
    expect(measures("一二三[#BR]四[#1]"), "2 54 60 50")
    expect(label:GetOverLastLineWidth(50) and not label:GetOverLastLineWidth(49), true)
    expect(measures("一[#BR]"), "2 44 20 0")
    label.maxLine = 2
    expect(measures("一\n二\n三四"), "3 44 20 0")
    label:SetWidth(0)
    expect(measures("一二"), "2 44 20 20")
    label.fontSize = 10
    expect(measures("一二"), "1 10 20 20")
    fails("emojiSize", measures, "[#9]")
    label.fontSize, label.gap, label.iconHeight, label.curWidth = 2^31 - 1, 2^31 - 1, 2^31 - 1, -5
    measures("a[#1][#1]b"))");
  // Of all these texts only nil is logged, and it is laid out as an empty one.
  EXPECT_EQ(log.Count("不能为null"), 1);
}

TEST_F(RichLabelTest, PiecesStandOnTheirLines) {
  // Spaces and the full-width sign inside a tag are accepted, and the plain `[b]` code is removed.
  label->SetText("[b]a[ ＃ C1]b[#CEND][# 1 ][#BR][#C3]c");
  EXPECT_THAT(Texts(), ElementsAre("[FFFFFF]a[-]@-10", "[ff0000]b[-]@-10", "[FFFFFF]c[-]@-34"));

  label->iconHeight = 40;
  label->SetText("a[#1][#BR]b[#1]");
  EXPECT_THAT(Texts(), ElementsAre("[FFFFFF]a[-]@0", "[FFFFFF]b[-]@-44"));
  const auto icons = Shown<UISprite>();
  ASSERT_THAT(icons, SizeIs(2));
  EXPECT_EQ(icons[1]->transform().localPosition().y, -44);
  EXPECT_EQ(icons[1]->localSize(), (Vector2{40, 40}));
  // Two lines of 40 with a gap of 4, which also puts the second line at -44.
  EXPECT_EQ(label->GetHeight(), 84);
  // The emoji of the table are 30 wide, but these are shown 40 wide.
  const auto rightEdge = [&](int line) { return RoundToInt(icons[line]->transform().localPosition().x) + 40; };
  EXPECT_EQ(label->GetWidth(), std::max(rightEdge(0), rightEdge(1)));
  EXPECT_EQ(label->lastLineWidth(), rightEdge(1));
}

TEST_F(RichLabelTest, PiecesAreReusedAndFewStayActive) {
  const std::string tenLines = "0\n1\n2\n3\n4\n5\n6\n7\n8\n9";
  label->SetText(tenLines);
  label->SetText("");
  EXPECT_THAT(Texts(), IsEmpty());
  // Ten labels were made and none is shown, yet seven stay active for reuse. The others are
  // inactive and do not appear in this search.
  EXPECT_THAT(label->sceneObject().GetComponentsInChildren<UILabel>(), SizeIs(7));

  label->sceneObject().GetComponentInChildren<UILabel>()->sceneObject().DestroyNow();
  label->SetText(tenLines);
  EXPECT_THAT(Texts(), SizeIs(10));
  // The nine remaining labels are reused, and one new label takes the place of the destroyed one.
  EXPECT_EQ(label->transform().childCount(), 10);
}

TEST_F(RichLabelTest, LinksAreLiveOnlyWithInformation) {
  // The label's corner is at -150, 100, so this is 10 pixels inside the first line both ways.
  constexpr Vector2 kOnLink{-140, 90};
  const auto clickOn = [&](const std::string& text, const Value& info) {
    label->SetText(text, info);
    RunSeconds(1);
    ui.Click(kOnLink);
    return Clicks();
  };
  // The parenthesis after the brace belongs to the link's id and is part of the url code.
  const std::string shown = R"([FFFFFF][url={"key":"go","params":"12,34"})]there[/url][-])";
  EXPECT_EQ(clickOn(kLink, "mail"), "go 12,34 richalbel-label mail;");
  // Information makes the link underlined and clickable. Without it the same text loses the
  // underline, and its collider is switched off.
  EXPECT_THAT(Texts(), ElementsAre("[u]" + shown + "[/u]@0"));
  EXPECT_EQ(clickOn(kLink, {}), "");
  EXPECT_THAT(Texts(), ElementsAre(shown + "@0"));
  EXPECT_FALSE(Shown<BoxCollider>().at(0)->enabled());

  // Missing parameters reach the handler as nil, and parameters that are a list as an empty text.
  EXPECT_EQ(clickOn(R"([#LINK({"key":"go"})]there[#LEND])", 1), "go nil richalbel-label 1;");
  EXPECT_EQ(clickOn(R"([#LINK({"params":[1],"key":"go"})]there[#LEND])", 1), "go  richalbel-label 1;");
  EXPECT_EQ(Shown<UILabel>().at(0)->processedText(), "there");

  const LogCapture log;
  // An id that is not JSON calls no handler. The click logs the failure with the id instead.
  EXPECT_EQ(clickOn("[#LINK(go)]there[#LEND]", 1), "");
  EXPECT_THAT(log.text(), AllOf(HasSubstr("Richlabel.LabelClickHandler:"), HasSubstr(",string:go)")));
}

TEST_F(RichLabelTest, DrawsMixedText) {
  const auto smile = New<UISpriteData>();
  smile->name = "smile";
  smile->width = smile->height = 4;
  label->uiAtlas = New<UIAtlas>();
  label->uiAtlas->SetTexture(SolidTexture(kBlue));
  label->uiAtlas->SetSpriteList({smile});
  label->SetText(
      fmt::format("[#C1]关羽[#CEND]：今晚八点集合，进攻洛阳！[#1] Bring all the troops that you can spare and meet "
                  "me [#C2]{}[#CEND], 不见不散[#1]",
                  kLink),
      1);

  const Image picture = DrawFrame();
  // The sprite of 4 pixels is drawn at the 30 by 30 of the emoji table, and both emoji must be
  // fully visible.
  EXPECT_EQ(CountPixels(picture, kBlue), 2 * 30 * 30);
  for (const Color color : {kRed, kGreen, kWhite}) EXPECT_GT(CountPixels(picture, color, 40), 50);
  const Rect ink = InkBounds(picture);
  // The reported size has to match what was really drawn, apart from the margins around the
  // glyphs.
  EXPECT_NEAR(ink.width, label->GetWidth(), 8);
  EXPECT_NEAR(ink.height, label->GetHeight(), 4);
}

TEST_F(RichLabelTest, ReplacementsRunInOrderAndDieWithTheirScripts) {
  // Replacements run in the order of registration on the whole text, so a later one sees what an
  // earlier one inserted. The first `{who}` leaves nothing for the second, and without information
  // it inserts `{none}`, which is then replaced in turn. A result that contains its own key is
  // replaced again, but only 31 times. Setting the label's text from within a replacement is
  // refused.
  lua.Run(R"(
    rich:RegisterTransKeyValues("{who}", function(key, info) return info or "{none}" end)
    rich:RegisterTransKeyValues("{who}", function() return "second" end)
    rich:RegisterTransKeyValues("{none}", nil)
    rich:RegisterTransKeyValues("*", function(key) return "." .. key end)
    rich:RegisterTransKeyValues("%", function() return "%%" end)
    rich:RegisterTransKeyValues("{again}", function() fails("laid out", function() label.text = "" end) return "x" end)
    expect(rich:TransString("{who} {who}", 7), "7 7")
    expect(rich:TransString("*"), ("."):rep(31) .. "*")
    fails("too long", rich.TransString, rich, ("x"):rep(2^24) .. "%")
    label.text = "{who}{again}")");
  // `{who}` became `{none}`, whose handler is nil and gives `undefind`. The x comes from
  // `{again}`.
  EXPECT_THAT(Texts(), ElementsAre("[FFFFFF]undefindx[-]@0"));

  ScriptRuntime restarted;
  restarted.Run(
      R"(GameFrameWork.RichLabelManager.intance:RegisterTransKeyValues("{who}", function() return "new" end))");
  // A new script runtime drops the old handlers, so the star is no longer replaced.
  EXPECT_EQ(manager.TransString("{who}*"), "new*");
}

TEST_F(RichLabelTest, TheCacheTellsLooksApartAndStopsGrowing) {
  label->SetText("一");
  EXPECT_TRUE(manager.GetStringMapFromCache("一", 300));
  // The same text and width with another look must not find the layout made for this one.
  EXPECT_FALSE(manager.GetStringMapFromCache("一", 300, 20, {}, 40));
  // A font of pictures that has none: every character is half as wide as it is high.
  label->uiFont = New<UIFont>();
  label->uiFont->atlas = New<UIAtlas>();
  label->SetText("一");
  // Half of the font size of 20.
  EXPECT_EQ(label->GetWidth(), 10);
  EXPECT_EQ(Shown<UILabel>().at(0)->width(), 10);

  manager.ClearAll();
  // Clearing everything also removes the link handlers, so nothing is clicked.
  manager.SendLinkKeyHandler("go", "", label->sceneObject(), 1);
  EXPECT_EQ(Clicks(), "");
  // The cache takes 201 layouts, and number 202 is not stored.
  for (int width = 1; width <= 202; ++width) manager.AddStringToCache("x", New<RichLineMap>(), width);
  EXPECT_TRUE(manager.GetStringMapFromCache("x", 201));
  EXPECT_FALSE(manager.GetStringMapFromCache("x", 202));
}

TEST_F(RichLabelTest, FormatsPlainTexts) {
  // The patterns last as long as the process, so the two that the scripts change here are put back at the end.
  const struct KeptPatterns {
    Pattern br = RichLabelManager::brReg, link = RichLabelManager::linkReg;
    // The destructor restores the patterns even when the test leaves early through an exception.
    ~KeptPatterns() {
      RichLabelManager::brReg = br;
      RichLabelManager::linkReg = link;
    }
  } kept;
  const auto plain = ui.Add<UILabel>();
  plain->sceneObject().AddComponent<ExtendLabel>()->defaultColor = {1, 0.5F, 0, 1};
  plain->SetText("a[#C2]b[#CEND][#BR][#C7]c");
  manager.ForMatColor(plain->sceneObject());
  // Uncoloured text takes the default colour of the extension, while the unknown `#C7` gives
  // white.
  EXPECT_EQ(plain->text(), "[FF8000]a[00ff00]b[-]\n[FFFFFF]c[-]");

  // Known codes are stripped, but `[x]` is no code and stays. Colour tags are recognised up to
  // number 21, so the tag of 22 remains as text. A malformed pattern is refused on assignment, and
  // the old one is then extended by `<br>`, which gives two breaks and three lines. The link
  // pattern `b` has no group for an id, and the layout must cope with that.
  lua.Run(R"(
    expect(rich:FormatWidgetCode("[b][url=x]a[/url][00ff0A][x][-]"), "a[x]")
    local tags = ""
    for id = 1, 22 do tags = tags .. "[＃C" .. id .. "]" end
    expect(rich:FormatColorCode(tags .. "a[#CEND]"), "[#C22]a")

    local Manager = GameFrameWork.RichLabelManager
    fails("malformed", function() Manager.brReg = "(" end)
    Manager.brReg = Manager.brReg .. "|<br>"
    Manager.linkReg = "b"
    label.text = "a<br>b[#BR]c"
    expect(label:GetLineNum(), 3))");
}

TEST_F(RichLabelTest, AStretchOverWholeLinesIsOneLabelThatDrawsTheSame) {
  // At this width every character stands on a line of its own.
  label->SetWidth(1);
  const auto pictureOf = [&](const std::string& text, const Value& info = {}) {
    label->SetText(text, info);
    return DrawFrame();
  };
  const auto isSame = [](const Image& one, const Image& other) {
    // The comparison takes the size of the first picture, so the other must be as large. Both come
    // from DrawFrame.
    return std::equal(one.data(), one.data() + one.width() * one.height(), other.data());
  };

  // A stretch over whole lines is one label; cut by line breaks, it is a stretch and a label a line.
  const Image stacked = pictureOf("[#C1]关羽ab[#CEND]c");
  // The four coloured lines share one label, so the next piece starts at 4 * 24 = 96. All five
  // lines are 5 * 20 + 4 * 4 = 116 high.
  EXPECT_THAT(Texts(), ElementsAre("[ff0000]关\n羽\na\nb[-]@0", "[FFFFFF]c[-]@-96"));
  EXPECT_EQ(label->GetHeight(), 116);
  EXPECT_TRUE(isSame(stacked, pictureOf("[#C1]关[#BR]羽[#BR]a[#BR]b[#CEND]c")));
  EXPECT_THAT(Texts(), SizeIs(5));

  // An underlined line that ends in a space ends the label, since it would lose the underline below the space.
  const std::string link = R"([#LINK({"key":"go","params":"p"})])";
  const Image underlined = pictureOf(link + "a b[#LEND]", 1);
  // The lines are a, a space and b. The first two share a label that ends with the space, and b
  // gets the second.
  EXPECT_THAT(Texts(), SizeIs(2));
  EXPECT_TRUE(isSame(underlined, pictureOf(link + "a[#BR] [#BR]b[#LEND]", 1)));
  // More white pixels than without information show that the underline is really drawn.
  EXPECT_GT(CountPixels(underlined, kWhite, 40), CountPixels(pictureOf(link + "a b[#LEND]"), kWhite, 40));

  // Each line of a label still takes its own click.
  label->SetText(link + "ab[#LEND]", "mail");
  RunSeconds(1);
  // The middle of the second line: one step of 24 and half of 20. The click at 22 below the top
  // hits the gap between 20 and 24 and must do nothing.
  ui.Click({-145, 100 - 24 - 10});
  EXPECT_EQ(Clicks(), "go p richalbel-label mail;");
  ui.Click({-145, 100 - 22});
  EXPECT_EQ(Clicks(), "");

  // A code in the text would run on into the lines below.
  label->SetWidth(60);
  // Taking the inner `[u]` out leaves another `[u]` behind, so such a text gets one label for each
  // line.
  label->SetText("[[u]u]abcdefghijkl");
  EXPECT_THAT(Texts(), SizeIs(label->GetLineNum()));
}

TEST_F(RichLabelTest, ANarrowLabelMakesNoObjectALine) {
  // A chat text from another player, drawn in a label of the usual width and in one a pixel wide.
  std::string text;
  for (int i = 0; i < 20'000; ++i) text += "进攻a";
  struct Cost {
    double bytesAByte;
    int lines, children;
  };
  const auto costOf = [&](int width) {
    // A cached layout would hide the cost of a new one, so the cache is emptied first. The frame
    // after it lets earlier changes settle before the heap is read.
    manager.ClearAllCache();
    DrawFrame();
    const size_t before = HeapBytesInUse();
    const Handle<RichLabel> shown = ui.Add<RichLabel>({-150, 100});
    shown->SetWidth(width);
    shown->SetText(text, 1);
    DrawFrame();
    // The sizes are unsigned, so they are converted before the subtraction, which may then go
    // below zero.
    const double kept = static_cast<double>(HeapBytesInUse()) - static_cast<double>(before);
    const Cost cost{kept / static_cast<double>(text.size()), shown->GetLineNum(), shown->transform().childCount()};
    // The label goes only after its numbers are taken, and at once, so that it does not count in
    // the next measurement.
    shown->sceneObject().DestroyNow();
    return cost;
  };

  // The first label also fills the caches of glyphs.
  costOf(300);
  const Cost usual = costOf(300);
  const Cost narrow = costOf(1);
  // 20,000 repeats of three characters, each on its own line.
  EXPECT_EQ(narrow.lines, 60'000);
  EXPECT_GT(usual.lines, 1000);
  EXPECT_THAT((std::array{usual.children, narrow.children}), Each(Le(2)));
  // Each line keeps a record in the layout and in the label's own lines, but no object.
  EXPECT_LT(narrow.bytesAByte, 2 * usual.bytesAByte) << "and " << usual.bytesAByte << " at the usual width";
}

}  // namespace
}  // namespace motte::test
