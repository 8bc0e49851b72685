/*
 * Feeds encoded frames straight into SocketConnection::OnResponse, with no socket, and looks at
 * what comes out of DispatchResponse. Receiving finds the frames, inflates and decodes their
 * bodies and queues the replies; dispatching hands them to the receiver registered for command
 * 2_3, or turns failed states into protocol events. The fixture collects the bodies, so a test
 * calls Receive, then Dispatch, and compares values. The last tests decode embedded fields and
 * fill a record without the connection.
 */
#include <fmt/format.h>

#include "app/commands/CommandBase.h"
#include "host/core/Digest.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "lib/json/JSON.h"
#include "lib/util/Zlib.h"
#include "net/connection/SocketConnection.h"
#include "net/records/PlayerResultDto.h"
#include "net/replies/CJsonPool.h"
#include "net/replies/SocketJsonVO.h"
#include "net/replies/SocketResponsePool.h"
#include "net/wire/SocketStream.h"
#include "servers/GameFrames.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using namespace std::string_literals;
using standin::Deflate;
using standin::GameReply;

std::string Frame(std::string body, int8_t state = 0) { return GameReply{9, 2, 3, std::move(body), state}.Encode(); }
std::string CompressedFrame(std::string stream) { return GameReply{9, 2, 3, std::move(stream), 0, true}.Encode(); }

class RepliesTest : public Test {
 protected:
  RepliesTest() {
    AppFrame::instance().RegisterReceiver(2, 3, [this](Instruction& reply) {
      bodies.push_back(reply.serverData);
      // Holds the instruction past its dispatch, so that a test can read the header fields
      // afterwards.
      last = &reply;
    });
  }

  /// False when the bytes are refused.
  bool Receive(std::string_view bytes) {
    SocketStream stream;
    stream.CopyIn(bytes, 0);
    // OnResponse returns true when the stream is broken, hence the negation.
    return !connection.OnResponse(stream);
  }
  /// The bodies that one dispatch hands over.
  Values Dispatch() {
    connection.DispatchResponse();
    return std::exchange(bodies, {});
  }

  SocketConnection& connection = SocketConnection::instance();
  LogCapture log;
  Values bodies;
  Ref<Instruction> last;
};

TEST_F(RepliesTest, FramesSurviveSplitsAtEveryPairOfOffsets) {
  const std::string bytes = Frame("one") + CompressedFrame(Deflate("two"));
  for (size_t first = 0; first <= bytes.size(); ++first) {
    // Starting at first, and running to the full size, includes empty pieces, so a receive that
    // brings no bytes must do no harm either.
    for (size_t second = first; second <= bytes.size(); ++second) {
      ASSERT_TRUE(Receive(bytes.substr(0, first)) && Receive(bytes.substr(first, second - first)) &&
                  Receive(bytes.substr(second)));
      ASSERT_THAT(Dispatch(), ElementsAre("one", "two")) << first << ", " << second;
    }
  }
}

TEST_F(RepliesTest, ALargeFrameArrivesInPieces) {
  const std::string body(1 << 20, 'x');
  const std::string bytes = Frame(body) + Frame("next");
  // Most pieces hold neither the start nor the end of a frame and can only be added to what is
  // waiting.
  for (size_t offset = 0; offset < bytes.size(); offset += 4096) ASSERT_TRUE(Receive(bytes.substr(offset, 4096)));
  EXPECT_TRUE(Dispatch() == (Values{body, "next"}));
}

TEST_F(RepliesTest, StrayBytesBeforeTheMagicAreSkipped) {
  // The stray bytes equal the first three of the magic's four, and a real magic follows. The
  // search must start again right behind them and not lose the frame.
  EXPECT_TRUE(Receive("\x91\x20\x13" + Frame("1") + "x" + Frame("2")));
  EXPECT_THAT(Dispatch(), ElementsAre(1, 2));
}

TEST_F(RepliesTest, WhatIsNoReplyFailsTheReceiveAndLeavesNothingBehind) {
  const std::string magic = "\x91\x20\x13\x14";
  // Lengths are big-endian: 0x26 announces the 38 zero bytes that follow, four 0xFF bytes read as
  // -1, and 04 00 00 01 is one byte more than 64 MiB. The last body inflates to one byte more than
  // the limit.
  const std::pair<std::string, std::string> cases[] = {
      {"0123456789", "包大小=10  dest=0  cmd=0 : 读取不到数据头,"},
      {magic + "\0\0\0\x26"s + std::string(38, '\0'), "ReadInt 读取越界"},
      {magic + "\xFF\xFF\xFF\xFF", "GetData 读取越界"},
      {magic + "\4\0\0\1"s, "too long"},
      {CompressedFrame("not zlib"), "dest=2  cmd=3 : Broken zlib stream"},
      {CompressedFrame(Deflate(std::string(Zlib::kMaxInflatedSize + 1, ' '))), "more than"},
  };
  for (const auto& [bytes, complaint] : cases) {
    EXPECT_FALSE(Receive(bytes)) << complaint;
    EXPECT_EQ(log.Count(complaint), 1) << complaint;
    // The next frame is read alone and correctly, so the refused bytes are no longer in the
    // buffer.
    EXPECT_TRUE(Receive(Frame("sound")));
    EXPECT_THAT(Dispatch(), ElementsAre("sound"));
  }
}

TEST_F(RepliesTest, ScalarBodiesKeepTheirKind) {
  // 3000000000 does not fit a signed 32-bit integer and stays text, as do the exponent form, the
  // number with two points and the list behind a space. An empty body gives an empty value.
  const std::pair<const char*, Value> cases[] = {
      {"123", 123},   {"-12.5", -12.5}, {"True", true},     {"false", false}, {"3000000000", "3000000000"},
      {"abc", "abc"}, {"1e3", "1e3"},   {"1.2.3", "1.2.3"}, {" [1]", " [1]"}, {"", {}},
  };
  for (const auto& [text, value] : cases) {
    Receive(Frame(text));
    EXPECT_THAT(Dispatch(), ElementsAre(value)) << text;
  }
}

TEST_F(RepliesTest, AFlaggedOrOverlongBodyCountsAsNone) {
  std::string overlong = Frame("12");
  // Makes the frame claim three body bytes where it holds two. Such a reply still arrives, but
  // with an empty body.
  overlong[46] = 3;
  Receive(GameReply{.moduleId = 2, .cmd = 3, .body = "12", .flag = 1}.Encode() + overlong);
  EXPECT_THAT(Dispatch(), ElementsAre(Value(), Value()));
}

TEST_F(RepliesTest, TheInstructionCarriesTheHeader) {
  connection.SetBackType(true);
  Receive(GameReply{9, 2, 3, Deflate(std::string(500, 'x')), 0, true, 0, 1.5, 2.5}.Encode());
  // Switched off before the dispatch, so the true found below was recorded when the reply was
  // received.
  connection.SetBackType(false);
  Dispatch();
  // byteLength is the inflated size, 500, not that of the bytes sent. No request had the number 9,
  // so the client data is empty and the duration is -1.
  EXPECT_THAT((Values{last->type, last->requestServerTime, last->serverDoTime, last->backType, last->byteLength,
                      last->clientData(), last->socketClientVO->duration}),
              ElementsAre("1", 1.5, 2.5, true, 500, Value(), -1));
}

TEST_F(RepliesTest, ThirtyItemsAFrameAndThePoolsStayBounded) {
  for (int i = 0; i < 70; ++i) Receive(Frame(std::to_string(i)));
  // A pass hands over at most 30 items, so 70 take passes of 30, 30 and 10; the second starts with
  // item 30 and the order is kept.
  EXPECT_THAT(Dispatch(), SizeIs(30));
  EXPECT_EQ(connection.GetResponsesCount(), 40);
  EXPECT_EQ(Dispatch().front(), 30);
  EXPECT_THAT(Dispatch(), SizeIs(10));
  // All 70 replies have been handled, yet the pools keep fewer spares than that.
  EXPECT_EQ(SocketResponsePool::instance().size(), 51);
  EXPECT_EQ(CJsonPool::instance().size(), 21);
  // A reused record must not show the value of its former reply.
  EXPECT_EQ(CJsonPool::instance().GetVO(1, 1, 1)->value, Value());
}

TEST_F(RepliesTest, ThePoolKeepsNoBufferOfALargeBody) {
  Receive(Frame(std::string(1 << 20, '1')));
  EXPECT_THAT(Dispatch(), ElementsAre(std::string(1 << 20, '1')));
  // Without a spare the loop below would pass without checking anything.
  ASSERT_GT(CJsonPool::instance().size(), 0);
  // The count is read once at the start, because taking records shrinks the pool.
  for (size_t spares = CJsonPool::instance().size(); spares > 0; --spares) {
    const Ref<CJsonVO> spare = CJsonPool::instance().GetVO(2, 3, 1);
    EXPECT_LE(spare->bytes ? spare->bytes->capacity() : 0, CJsonVO::kBufferSize);
  }
}

TEST_F(RepliesTest, JsonBecomesAScriptTable) {
  ScriptRuntime lua;
  Receive(Frame(R"([1,{"a":"城"}])") + Frame("{broken"));
  const Values decoded = Dispatch();
  // A body that is broken JSON does not fail the receive: its reply arrives empty and the error is
  // logged.
  ASSERT_THAT(decoded, ElementsAre(_, Value()));
  lua.Set("body", decoded[0]);
  lua.Run(R"(expect(body[2].a, "城"))");
  EXPECT_EQ(log.Count("cjson 转换异常 dest:2,cmd:3"), 1);
}

TEST_F(RepliesTest, FailedStatesBecomeProtocolEvents) {
  ScriptRuntime lua;
  // No handler is set yet, so this event is lost; the list below shows that it is not delivered
  // later.
  Receive(Frame("unheard", 3));
  Dispatch();
  lua.Run(R"(
    heard, kept = {}, {}
    function Data.WaitingPanelManager:CloseAll() heard[#heard + 1] = "closed" end
    GameFrameWork.Palmoq.SocketConnection.instance.protocolEventHandler = function(event)
      expect(event.type, "PROTOCOL_STATE_ERROR")
      local reply = event.response.instruction
      heard[#heard + 1] = event.state .. event.errorDesc .. event.response.sn .. (reply and reply.serverData.why or "")
      kept[#kept + 1] = event.response
    end
  )");
  // Of the five states, 1 and 10 raise no event. The other three close the waiting panels first,
  // and only state 5 brings an instruction whose body the script can read.
  Receive(Frame("{}", 3) + Frame("{}", 1) + Frame(R"({"why":"patch"})", 5) + Frame("", 10) + Frame("", -1));
  EXPECT_THAT(Dispatch(), IsEmpty());
  EXPECT_EQ(lua.Run("return table.concat(heard, ' ')"),
            "closed 3没有权限9 closed 5服务器维护9patch closed -1ERROR(程序异常)9");

  for (int i = 0; i < 10; ++i) Receive(Frame("later"));
  // These frames have number 9. The responses the script kept show 0, so they were cleared after
  // their events and not reused while still held. A script has to copy what it wants to keep.
  lua.Run("for _, response in ipairs(kept) do expect(response.sn, 0) expect(response.instruction, nil) end");
}

TEST_F(RepliesTest, AScriptErrorEndsThePass) {
  Script lua;
  lua.Run(R"(
    GameFrameWork.AppFrame.instance:RegisterReceiver(2, 4, function() error("bad reply", 0) end)
    GameFrameWork.Palmoq.SocketConnection.instance.protocolEventHandler = function() error("bad event", 0) end
  )");
  Receive(Frame("1") + GameReply{1, 2, 4}.Encode() + Frame("2") + Frame("", 6));
  // The error in the second reply ends this pass. The rest stays queued for the next one, which
  // delivers 2 before it meets the failing event.
  EXPECT_THAT(Dispatch(), ElementsAre(1));
  EXPECT_EQ(log.Count("【Socket 派发消息错误】:2_4,解析出现问题 请检查bad reply,"), 1);
  EXPECT_THAT(Dispatch(), ElementsAre(2));
  EXPECT_EQ(log.Count("Socket 派发消息错误: bad event,"), 1);

  // The event of a reply that has an instruction is blamed on that reply's command.
  Receive(Frame("1") + Frame("", 5));
  EXPECT_THAT(Dispatch(), ElementsAre(1));
  EXPECT_EQ(log.Count("【Socket 派发消息错误】:2_3,解析出现问题 请检查bad event,"), 1);
}

TEST_F(RepliesTest, ScriptsDecodeTexts) {
  Script lua;
  lua.Set("packed", Base64::Encode(Deflate("城墙")));
  // List indices start at 0 here, unlike in the Lua table of a reply's body. The stream's position
  // lies beyond its end, which OnResponse reports with true for broken instead of raising an
  // error.
  lua.Run(R"(
    local net = GameFrameWork.Palmoq.SocketConnection.instance
    expect(net:ParseJsonString('{"id":3000000000,"list":[7]}', 1, 2).id, "3000000000")
    expect(net:ParseJsonString('[7]', 1, 2)[0], 7)
    expect(net:ParseJsonString('', 1, 2), nil)
    expect(net:DecompressCustomObjectByString(packed, 0, 0), "城墙")
    fails("zlib", net.DecompressCustomObjectByString, net, "AAAA", 0, 0)

    local stream = GameFrameWork.Palmoq.SocketStream()
    stream.position = 100
    expect(net:OnResponse(stream), true)
  )");
  EXPECT_EQ(log.Count("命令返回的JSON结构体异常 dest :1  cmd :2  json :"), 1);
}

TEST(SocketJsonVOTest, TheEmbeddedFieldIsDecodedInPlace) {
  const auto decode = [](const Values& marks, const Values& path, bool zipped) {
    // Registers, for command 2 of module 1, the marks that tell whether the field is compressed
    // and the path that leads to it.
    New<CommandBase>(1)->SetCustomDecompress(2, ArrayList::Of(marks), ArrayList::Of(path));
    const std::string field = Base64::Encode(zipped ? Deflate("[5]") : "[5]");
    const SocketJsonVO body(1, 2, fmt::format(R"({{"zip":{},"rows":["{}"]}})", zipped, field));
    return SamePropertyObjectUtil::CopyObjToJson(body.value)->Get("rows")->ToString();
  };
  EXPECT_EQ(decode({"zip"}, {"rows", 0.0}, true), "[ [ 5 ] ]");
  EXPECT_EQ(decode({"zip"}, {"rows", 0.0}, false), "[ [ 5 ] ]");
  // Without marks the field is taken as compressed. The index may be a whole number or a floating
  // one, as the cases above show.
  EXPECT_EQ(decode({}, {"rows", 0}, true), "[ [ 5 ] ]");
  for (const Values& nowhere : {Values{}, Values{"rows", 1}, Values{"none", "deeper"}}) {
    // A path that leads nowhere leaves the field as it came: "WzVd" is the Base64 text of "[5]".
    EXPECT_EQ(decode({"zip"}, nowhere, false), R"([ "WzVd" ])");
  }
}

TEST(PlayerResultDtoTest, IsFilledFromJsonAndRendersItsMainFields) {
  const auto reply = New<PlayerResultDto>();
  SamePropertyObjectUtil::CopyJsonValue(
      JSON::Parse(R"({"result":-1,"content":{"gold":5000000000,"level":3,"kingInfo":{"kingTitle":2}}})"), reply);
  EXPECT_EQ(reply->content->level, 3);

  const Value content = reply->GetUnSerializable()->Get("content");
  const auto& player = FromValue<Hashtable>(content);
  // The JSON set three of these fields, so the others are rendered as well, unset.
  EXPECT_EQ(player.Count(), 13);
  // Five billion needs 64 bits; a 32-bit field on the way would change it.
  EXPECT_EQ(player.Get("gold"), int64_t{5'000'000'000});
  EXPECT_EQ(player.Get("kingInfo").As<Hashtable>()->Get("kingTitle"), 2);
}

}  // namespace
}  // namespace motte::test
