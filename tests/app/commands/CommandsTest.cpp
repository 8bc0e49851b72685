/*
 * Drives the command router from C++ and from Lua and checks which handlers run, what is logged
 * and what is thrown. Requests enter through SimpleInstrSend and replies through
 * SendSocketInstruction, so a reply can be tested without a connection. Handlers are registered
 * either straight on the router or through command objects built with a module number, which add
 * captions, the waiting panel and result logging around them. The router is a singleton shared by
 * C++ and script, so what one side registers the other side can call.
 */
#include "app/commands/GameLuaCommand.h"
#include "host/core/Hashtable.h"
#include "lib/logging/LogManager.h"
#include "net/clock/ServerTimeManager.h"
#include "net/connection/SocketConnection.h"
#include "net/records/PlayerResultDto.h"
#include "resources/localization/XLocalization.h"
#include "resources/localization/XLocalizationManager.h"
#include "servers/GameServer.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

class CommandsTest : public Test {
 protected:
  // Hands the router a reply directly, on the socket named "1". The time is left at its default,
  // which matters to the clock test below.
  void Reply(int moduleId, int cmd, Value body = {}) {
    router.SendSocketInstruction(*New<Instruction>(moduleId, cmd, std::move(body), "1"));
  }

  AppFrame& router = AppFrame::instance();
  LogCapture log;
};

TEST_F(CommandsTest, ScriptsBuildInstructions) {
  // clientData and clientSendTime have no storage of their own in the instruction: writing them
  // shows up in socketClientVO, and reading them once that is nil raises an error naming it.
  Script().Run(R"(
    local empty = GameFrameWork.Instruction()
    expect(empty.moduleId, 0) expect(empty.type, GameFrameWork.InstructionType.TYPE_SEND)
    expect(empty.socketClientVO.duration, -1) expect(empty.socketName, "") expect(GameFrameWork.Destination.SERVER, 2)

    local full = GameFrameWork.Instruction(1, 2, "body", "1", 3, "mine", true, 4, "name")
    expect(full.cmd, 2) expect(full.serverData, "body") expect(full.sysTime, 3) expect(full.clientData, "mine")
    full.clientData, full.clientSendTime = "other", 9
    expect(full.socketClientVO.clientData, "other") expect(full.socketClientVO.clientSendTime, 9)
    full.socketClientVO = nil
    fails("SocketClientVO", function() return full.clientData end)
  )");
}

TEST_F(CommandsTest, TheRouterTellsItsKindsOfMissingHandlerApart) {
  // A null handler still makes module 1 and command 1_1 known. That yields three distinct cases:
  // an unknown command in a known module, an unknown module, and a known command with nothing to
  // run.
  router.RegisterSender(1, 1, nullptr);
  router.RegisterReceiver(1, 1, nullptr);
  // Replies to the unknown command 1_2 and the unknown module 2 are dropped without a log line,
  // while sending 1_2 throws.
  Reply(1, 2);
  Reply(2, 1);
  EXPECT_THAT([&] { router.SimpleInstrSend(1, 2, {}, {}); }, FailsWith("没有注册该指令[1_2]"));
  EXPECT_EQ(log.text(), "");

  Reply(1, 1);
  EXPECT_EQ(log.Count("没有注册该指令[1_1]"), 1);
  // InitGame forgets the registrations, so the same send now reports the missing module instead of
  // the command, and it logs rather than throws.
  router.InitGame();
  router.SimpleInstrSend(1, 1, {}, {});
  EXPECT_EQ(log.Count("没有注册该模块[1]"), 1);
}

TEST_F(CommandsTest, TheLatestHandlerRunsAfterTheClockIsSet) {
  std::vector<double> times;
  // The second registration replaces this receiver and logs one notice; the test fails if the
  // first one is ever called.
  router.RegisterReceiver(1, 1, [](Instruction&) { FAIL(); });
  router.RegisterReceiver(1, 1, [&](Instruction&) { times.push_back(ServerTimeManager::instance().curTime()); });
  // The time 5000 reaches the clock before the receiver runs. The second reply carries no time of
  // its own and leaves the clock alone, so both readings are 5000.
  router.SendSocketInstruction(*New<Instruction>(1, 1, nullptr, "1", 5000));
  Reply(1, 1);
  EXPECT_THAT(times, ElementsAre(5000, 5000));
  EXPECT_EQ(log.Count("已经注册该指令【1_1】"), 1);
}

TEST_F(CommandsTest, ASendGoesOutWithoutAHandlerButNotPastAFailingOne) {
  // Atomic because the server's callback writes it while this thread polls it.
  std::atomic<int> sn = 0;
  standin::GameServer server;
  server.On(1, 2, [&](auto&, const standin::GameRequest& request) { sn = request.sn; });
  SocketConnection::instance().Connect("127.0.0.1", server.port());
  ASSERT_TRUE(WaitUntil([] { return SocketConnection::instance().connected(); }));

  // The first handler clears the router's registrations while it is itself running, and its error
  // must still reach the caller. Registering 1_2 afterwards makes module 1 known again; its null
  // handler is logged, yet the request goes out.
  Script().Run(R"(
    local router = GameFrameWork.AppFrame.instance
    router:RegisterSender(1, 1, function() router:InitGame() error("refused") end)
    fails("refused", router.SimpleInstrSend, router, 1, 1, nil, nil)
    router:RegisterSender(1, 2, nil)
    expect(router:SimpleInstrSend(1, 2, nil, nil), 0)
  )");
  EXPECT_TRUE(WaitUntil([&] { return sn != 0; }));
  // The first request to arrive has number 1, so the refused 1_1 did not use one up.
  EXPECT_EQ(sn, 1);
  EXPECT_EQ(log.Count("没有注册该指令[1_2]"), 1);
  SocketConnection::instance().Disconnect(false, true);
}

TEST_F(CommandsTest, TheWaitingPanelWrapsARequestAndItsReply) {
  ScriptRuntime lua;
  // The recorder skips tables, such as a self argument, and writes an instruction as its cmd. The
  // expected order is panel open, send handler, panel close, receive handler, and the close
  // happens even though the result is -3. The fifth argument of SimpleInstrSend appears as the
  // fourth value given to Open, false when omitted. Command 5_2 has no handlers and still opens
  // the panel.
  lua.Run(R"(
    local calls = {}
    local function recorder(name)
      return function(...)
        local words = {name}
        for _, argument in ipairs{...} do
          if type(argument) ~= "table" then
            words[#words + 1] = type(argument) == "userdata" and argument.cmd or tostring(argument)
          end
        end
        calls[#calls + 1] = table.concat(words, ",")
      end
    end
    for _, name in ipairs{"Open", "Close", "CloseAll"} do Data.WaitingPanelManager[name] = recorder(name) end

    local router, city = GameFrameWork.AppFrame.instance, GameFrameWork.GameLuaCommand(5)
    city:LuaRegisterHandler(1, recorder("receive"), "build", recorder("send"))
    city:LuaRegisterHandler(2, nil, nil, nil)
    router:SimpleInstrSend(5, 1, nil, nil, true)
    router:SendSocketInstruction(GameFrameWork.Instruction(5, 1, {result = -3}))
    router:SimpleInstrSend(5, 2, nil, nil)
    GameFrameWork.GameCommandBase.ClearWait()
    expect(table.concat(calls, " "), "Open,true,CommandWait_5_1,,true,1 send,1 Close,CommandWait_5_1,false,1 " ..
                                     "receive,1 Open,true,CommandWait_5_2,,false,2 CloseAll")
  )");
  EXPECT_EQ(log.text(), "");
}

TEST_F(CommandsTest, CommandsAndCaptionsAreRegisteredOnce) {
  // A caption is unique across modules, so "build" on 5_1 blocks 6_1 until Destroy frees it. The
  // refused registration must leave nothing behind: module 6 becomes known through 6_2, yet
  // sending 6_1 still fails.
  Script().Run(R"(
    local city, army = GameFrameWork.GameLuaCommand(5), GameFrameWork.GameLuaCommand(6)
    city:LuaRegisterHandler(1, nil, "build", nil)
    fails("already has", city.LuaRegisterHandler, city, 1, nil, "other", nil)
    fails("重复的接口日志！！！： =>build", army.LuaRegisterHandler, army, 1, nil, "build", nil)
    GameFrameWork.GameCommandBase.Destroy()
    army:LuaRegisterHandler(2, nil, "build", nil)
    fails("6_1", function() GameFrameWork.AppFrame.instance:SimpleInstrSend(6, 1, nil, nil) end)
  )");
}

TEST_F(CommandsTest, CaptionsAreLoggedOnRequest) {
  LogManager::instance().OpenAllLog = true;
  const auto city = New<GameLuaCommand>(5);
  city->LuaRegisterHandler(1, nullptr, "build", nullptr);
  router.SimpleInstrSend(5, 1, {}, {});
  const auto reply = New<Instruction>(5, 1);
  reply->backType = true;
  reply->byteLength = 42;
  router.SendSocketInstruction(*reply);

  // The number in braces repeats the space before it: twelve spaces after the caption and thirteen
  // before the byte length.
  EXPECT_THAT(log.text(),
              AllOf(ContainsRegex("【发送】【5_1】build {12}[-0-9]+ [:0-9]+\n"),
                    ContainsRegex("【后台消息】 【接收】【5_1】build {12}[-0-9]+ [:0-9]+ {13}字节长度：42\n")));
  EXPECT_TRUE(city->isBackType);
}

TEST_F(CommandsTest, LoggingAResultCodeNeverStopsTheReply) {
  LogManager::instance().OpenAllLog = true;
  Script lua;
  int delivered = 0;
  // The command object is not kept here, yet its handlers must go on running for each case below.
  New<GameLuaCommand>(5)->LuaRegisterHandler(1, [&](Instruction&) { ++delivered; }, "", nullptr);
  const auto record = New<PlayerResultDto>();
  record->result = -7;

  // The result is read from a script table, a Hashtable holding it as text, or a record's field,
  // and negative codes are logged. A word, a raising __index and the fraction 1.5 cannot be read
  // as a code and give the fallback line. Zero, a missing result and a body that is a bare number
  // log nothing.
  const std::pair<Value, std::string> cases[] = {
      {lua.Run("return {result = -3}"), "moduld：5 cmd：1 返回错误代码： code=-3\n"},
      {Hashtable::Of({{"result", "-4"}}), "code=-4\n"},
      {record, "code=-7\n"},
      {lua.Run("return {result = 'abc'}"), "asdasda"},
      {lua.Run("return setmetatable({}, {__index = function() error('no') end})"), "asdasda"},
      {Hashtable::Of({{"result", 1.5}}), "asdasda"},
      {lua.Run("return {result = 0}"), ""},
      {lua.Run("return {}"), ""},
      {-1, ""},
  };
  for (const auto& [body, line] : cases) {
    const LogCapture lines;
    Reply(5, 1, body);
    EXPECT_THAT(lines.text(), HasSubstr(line));
    // HasSubstr with an empty string matches any text, so this line is what catches unwanted
    // output in the last three cases.
    EXPECT_EQ(lines.text().empty(), line.empty());
  }
  EXPECT_EQ(delivered, std::ssize(cases));
}

TEST_F(CommandsTest, NegativeResultsFlyTheirText) {
  ScriptRuntime lua;
  XLocalizationManager::instance().GetModuleLocal("ErrorCode")->loadFunction = [](std::string_view) {
    return std::optional<Bytes>("KEY,en\n2000_-5,own\n-1_-9999,shared\n1999_-10000,long\n");
  };
  // Row keys are module_code. -5 is found under the command's own module 2000, -9999 under -1
  // although 1999 was passed, and -10000 under 1999. Zero returns true, other codes false; a
  // positive code, or false as second argument, shows no text, so six calls show three texts.
  lua.Run(R"(
    shown = {}
    function Data.FlyWordManager:Show(text) shown[#shown + 1] = text end
    local city = GameFrameWork.GameLuaCommand(2000)
    expect(city:FlyErrorCode(0), true) expect(city:FlyErrorCode(3, true), false)
    expect(city:FlyErrorCode(-5, false), false) expect(city:FlyErrorCode(-5), false)
    city:FlyErrorCodeByCustomMid(-9999, true, 1999)
    city:FlyErrorCodeByCustomMid(-10000, true, 1999)
  )");
  EXPECT_EQ(lua.Run("return table.concat(shown, ' ')"), "own shared long");
}

TEST_F(CommandsTest, APlainModuleRegistersItsHandlersUnwrapped) {
  int received = 0;
  // The null sender given here leaves the log empty, unlike one registered straight on the router.
  New<CommandBase>(5)->RegisterHandler(1, [&](Instruction&) { ++received; }, "", nullptr);
  router.SimpleInstrSend(5, 1, {}, {});
  Reply(5, 1);
  EXPECT_EQ(received, 1);
  EXPECT_EQ(log.text(), "");

  // The marks are set through an instance but read through the class by module and command. The
  // same list object comes back, indexed from zero, and a command without marks gives nil.
  Script().Run(R"(
    local Command, marks = GameFrameWork.CommandBase, ArrayList()
    Command(5):SetCustomDecompress(1, marks, {"rows", 0})
    expect(Command.customDecompressMarks(5, 1), marks) expect(Command.getCustomDecompress(5, 1)[0], "rows")
    expect(Command.getCustomDecompress(5, 2), nil)
  )");
}

}  // namespace
}  // namespace motte::test
