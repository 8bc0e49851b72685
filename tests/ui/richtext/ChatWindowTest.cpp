/*
 * Plays a whole chat window in the real program: a script opens a prefab, switches its language
 * and clicks a link in its rich text. Language tables and prefab are handed over as files, and
 * failures inside the script surface in the outcome of the run. The script waits for the window
 * and lets frames pass before it reads texts or clicks, since labels and colliders are set up in
 * those frames.
 */
#include "support/ScriptedGame.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// `Title` localizes itself from Chat.txt, and `Line` is 300 wide, which makes the chat text below
// wrap into two lines.
constexpr const char* kWindow = R"({"components": [{"class": "UIPanel"}, {"class": "Windows"}], "children": [
  {"name": "Title", "position": [0, 60],
   "components": [{"class": "UILabel"}, {"class": "XUILocalize", "fileName": "Chat.txt", "key": "title"}]},
  {"name": "Line", "components": [{"class": "RichLabel", "curWidth": 300, "uiAtlas": "UI/Common/Builtin.atlas"}]}]})";

TEST(ChatWindowTest, ALinkIsClickedAndTheLanguageChangesInTheRealProgram) {
  // The record function describes an emoji, whose marker `[#1]` is in the chat text. The click
  // goes through the link's collider: its centre is turned into a screen point, so the test needs
  // no fixed coordinates. The handler joins the link's parameters with the label's information,
  // hence 洛阳 and the exclamation mark. A raw string ends at a closing parenthesis followed by a
  // double quote, so the script must not contain that pair.
  const ScriptedGame game(R"(
    function Data.BaseDataManager:getSingleBaseDataByAttr(name)
      if name == "ChatEmojiSetting" then return {spriteName = "dot", emojiSize = "[24,24]"} end
    end
    local window, clicked
    GameFrameWork.WinsManager.instance:OpenWin("UI/Chat.prefab", GameFrameWork.LayerManager.instance.UI, nil,
                                               function(opened) window = opened end)
    await(function() return window end)
    frames(2)

    local title, texts = window:getChild("Title"):GetComponent(UILabel), GameFrameWork.XLocalizationManager.instance
    expect(title.text, "Alliance")
    texts:ChangeLg("zh-CN")
    expect(title.text, "联盟")
    local parameters = ArrayList()
    parameters:Add({7})
    expect(texts:ReplaceTextLabel("[&0&] days", parameters), "7 days")
    expect(texts:GetValue("Absent", "title"), nil)

    GameFrameWork.RichLabelManager.intance:RegisterLinkKeyHandler("go", function(_, params, _, info) clicked = params .. info end)
    local line = window:getChild("Line"):GetComponent(GameFrameWork.RichLabel)
    line:SetTextWithParam('今晚八点集合[#1] bring your troops to [#LINK({"key":"go","params":"洛阳"})]the gate[#LEND]', "!")
    expect(line:GetLineNum(), 2)
    frames(2)
    local box = line:GetComponentInChildren(Host.BoxCollider)
    local point = UITree.FindCameraForLayer(UITree.uiLayer):WorldToScreenPoint(box.transform:TransformPoint(box.center))
    Host.Input.Click(Host.Vector2(point.x, point.y))
    frames(4)
    expect(clicked, "洛阳!")
  )",
                          {{"ResourcesData/UI/Chat.prefab", kWindow},
                           {"ResourcesData/GameData/language_F/en/Chat.txt", "KEY,Text\ntitle,Alliance"},
                           {"ResourcesData/GameData/language_F/zh-CN/Chat.txt", "KEY,Text\ntitle,联盟"}});
  const Program::Outcome outcome = game.Play();
  EXPECT_THAT(outcome, EndsWell());
  // Looking up a table that does not exist gives nil and must leave no trace in the error output.
  EXPECT_THAT(outcome.err, Not(HasSubstr("Absent")));
}

}  // namespace
}  // namespace motte::test
