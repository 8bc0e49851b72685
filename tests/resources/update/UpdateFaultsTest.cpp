// Whatever goes wrong, the install is never marked with a version that it does not hold, and the next start ends on
// the server's.

#include <csignal>

#include "UpdateFixture.h"
#include "support/DiskFault.h"

namespace motte::test {
namespace {

using UpdateFaultsTest = UpdateFixture;

/// The operations are shared out among this many tests.
constexpr int kShares = 8;

// The tuple holds the kind of fault and the first operation of this test's share.
class UpdateDiskFaultTest : public UpdateFixture, public WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(UpdateDiskFaultTest, AtEveryOperation) {
  const auto& [kind, first] = GetParam();
  Install();
  int interrupted = 0;
  // A share starts at its own number and goes on in steps of eight, so share 3 strikes operations
  // 3, 11, 19 and so on. Together the eight shares leave no operation out and try none twice.
  for (int operation = first; !HasFailure(); operation += kShares) {
    Reinstall();
    const auto run = Program(Arguments(), DiskFault{kind, operation}.Under(game.data())).Wait();
    SCOPED_TRACE(fmt::format("operation {}\n{}{}", operation, run.out, run.err));
    const bool struck = DiskFault::Struck(run);
    // A killed program gives 128 + 9 = 137. The other kinds have to leave the game able to end by
    // itself with 0, whether or not its update succeeded.
    EXPECT_EQ(run.exitCode, struck && kind == "kill" ? 128 + SIGKILL : 0);
    // Once the install is marked 1.0.10 the update needs no more room, so the message is asked for
    // just while the mark is still missing.
    if (struck && kind == "full" && installedTime() != "1.0.10") {
      EXPECT_THAT(run.out + run.err, HasSubstr("Disk full"));
    }

    // Any one of these signs claims a finished update, and then the files must bear it out at
    // once, without the help of another start.
    if (!struck || run.out == "updated\n" || installedTime() == "1.0.10") {
      ExpectServersVersion();
    } else {
      ++interrupted;
      ExpectRecovery();
    }
    // The run ended before it reached this operation, so higher numbers would strike nothing
    // either.
    if (!struck) break;
  }
  // Without this a share whose faults never cut an update short would pass and prove nothing about
  // recovery.
  EXPECT_GT(interrupted, 0);
}

// Range leaves out its end, so the shares are 1 to 8, which makes 24 tests with names such as
// kill1 and full8.
INSTANTIATE_TEST_SUITE_P(Faults, UpdateDiskFaultTest,
                         Combine(testing::Values("kill", "fail", "full"), Range(1, kShares + 1)), [](const auto& test) {
                           return fmt::format("{}{}", std::get<0>(test.param), std::get<1>(test.param));
                         });

TEST_F(UpdateFaultsTest, AServerThatMisbehavesEndsTheRunAtThatFile) {
  Install();
  const std::string bundle = AddressOf("changed.txt");
  const struct {
    std::string path;
    Fault fault;
    const char* error;
  } cases[] = {{bundle, Fault::WrongBytes, "解压出现错误"},
               {kNews, Fault::WrongBytes, "MD5校验不一致"},
               {bundle, Fault::ShortBody, ""},
               {bundle, Fault::NotFound, "404"},
               {kNews, Fault::ServerError, "500"},
               {bundle, Fault::NoContent, "ErrorNull"}};
  for (const auto& [path, fault, error] : cases) {
    SCOPED_TRACE(path + " " + error);
    Reinstall();
    server.Misbehave(path, fault);
    const auto run = Play();
    EXPECT_THAT(run.out,
                AllOf(StartsWith("run failed: 热更新资源下载失败：" + server.url(path) + ",error:"), HasSubstr(error)));
    // The faulty file is the last one asked for: nothing more is fetched once it has failed.
    EXPECT_EQ(server.requests().back().path, path);
    EXPECT_EQ(installedTime(), "1.0.9");
    ExpectRecovery();
  }
}

TEST_F(UpdateFaultsTest, AStallIsGivenUpButASlowServerIsNot) {
  // Lua's print returns nothing, so the assignment clears start and the message is printed a
  // single time.
  Install(R"(
    check()
    local start = Host.Clock.time
    print(run(function() if start and Host.Clock.time > start + 40 then start = print("a long wait") end end))
  )");
  game.step = "2";
  for (const Fault stall : {Fault::Stall, Fault::StallInBody}) {
    server.Misbehave(standin::ResourceServer::kEveryPath, stall);
    // The stall on every path would also catch the version time and the list, so these two get a
    // milder fault.
    for (const char* path : {kTime, kList}) server.Misbehave(path, Fault::NoLength);
    // This setting comes after the 1000 that Arguments puts in for all runs.
    EXPECT_THAT(Play({"download.leastStall=0.2"}).out, EndsWith(",error:下载超时\n"));
    EXPECT_EQ(installedTime(), "1.0.9");
  }

  // The stepped clock runs far ahead of the server.
  Program run(Arguments());
  // The last stall of the loop is still in force, so this run hangs until Behave. Under the limit
  // of 1000 it has to outlast the wait and then finish.
  ASSERT_TRUE(run.WaitForOutput("a long wait"));
  server.Behave();
  EXPECT_THAT(run.Wait(), EndsWell());
  ExpectServersVersion();
}

TEST_F(UpdateFaultsTest, TheAlertRestartsTheGameWhichFetchesOnlyWhatIsMissing) {
  Install(R"lua(
    if update() == "updated" then return end
    local alert = await(function() return Host.SceneObject.Find("GameAlert(Clone)") end):GetComponent("GameAlert")
    frames(2)
    print(alert.TxtContent.text, alert.ButtonLabel.text)
    alert.Btn.sceneObject:SendMessage("OnClick")
    forever()
  )lua");
  server.Misbehave(kManifest, Fault::ServerError, 1);
  const auto run = Play();
  EXPECT_THAT(run, EndsWell());
  EXPECT_THAT(run.out, MatchesRegex("run failed: .*500\nThe update could not .*\tOK\nupdated\n"));
  // One request over both starts: the bundle fetched before the manifest failed is used again.
  EXPECT_THAT(server.requests(AddressOf("changed.txt")), SizeIs(1));
  ExpectServersVersion();
}

TEST_F(UpdateFaultsTest, DamagedScriptsMakeARepair) {
  Install("print(version:IsNewApp()) update()");
  const Ref<ResVO> scripts = Row(Served(kList), "LuaScript");
  server.Misbehave("/ABAsset/" + scripts->wwwPath(), Fault::WrongBytes, 1);
  // The first start prints false and its update never returns. The restarted game takes itself for
  // a new app, prints true and updates from there.
  EXPECT_EQ(Play().out, "false\ntrue\nupdated\n");
  ExpectServersVersion();
}

TEST_F(UpdateFaultsTest, ARestartInMidDownloadStartsOver) {
  Install(R"(
    check()
    print(run(function(progress)
      local isHalfWay = progress.curAsynCompleteProgress == 0.5 and progress.curCompleteAsynNum == 2
      if isHalfWay and progress.allAsynNum == 4 then GameManager.instance:RestartGame() end
    end))
  )");
  // The held body keeps one download open while others finish, so the story can restart the game
  // at two of four.
  server.Misbehave(kNews, Fault::StallInBody, 1);
  const auto run = Play({"http.timeout=200"});
  EXPECT_THAT(run, EndsWell());
  EXPECT_EQ(run.out, "updated\n");
  // One request was cut off by the restart and one fetched the file whole.
  EXPECT_THAT(server.requests(kNews), SizeIs(2));
  ExpectServersVersion();
}

TEST_F(UpdateFaultsTest, AFileThatOutranItsRowIsNoticedWhenTheServerGoesBack) {
  Install();
  const Ref<ResVO> changed = Row(Served(kList), "changed.txt");
  // Each pass kills a fresh install one operation later, until the new bytes of the file are in
  // place.
  for (int operation = 1; Md5::Of(Files::Read(Data(changed->installedPath()))) != changed->md5; ++operation) {
    Reinstall();
    ASSERT_TRUE(DiskFault::Struck(Program(Arguments(), DiskFault{"kill", operation}.Under(game.data())).Wait()));
  }
  // The kill fell between the file and its row, which still has the old checksum.
  ASSERT_NE(Row(Data("ABAsset/Version.txt"), "changed.txt")->md5, changed->md5);

  // With the old text back, the server's row can agree with the installed one, so comparing rows
  // alone would leave the newer bytes in place.
  game.version = "1.0.11";
  game.Write("ResourcesData/changed.txt", "old");
  Publish();
  ExpectRecovery();
}

TEST_F(UpdateFaultsTest, AnUnfinishedUpdateIsUndoneWhenTheServerWithdrawsIt) {
  Install();
  server.Misbehave(kManifest, Fault::ServerError);
  ASSERT_THAT(Play().out, StartsWith("run failed"));

  // The server now offers the game's own 1.0.9 again, while the install may still hold parts of
  // 1.0.10.
  Files::RemoveFolder(Served());
  std::filesystem::copy(game.server(), Served(), std::filesystem::copy_options::recursive);
  ExpectRecovery();
  EXPECT_EQ(Play().out, "current\n");
}

TEST_F(UpdateFaultsTest, ThePackagedFileDoesNotStandInForALostNewerOne) {
  constexpr const char* kFile = "CustomDatas/rules.txt";
  game.Write(kFile, "old");
  Install();
  game.Write(kFile, "new");
  Publish();
  ExpectRecovery();
  // The package still has the old text, and the row does not change with 1.0.11, so the loss shows
  // only if the file itself is looked for.
  ASSERT_TRUE(Files::Remove(Data(kFile)));
  game.version = "1.0.11";
  Publish();
  ExpectRecovery();
}

TEST_F(UpdateFaultsTest, AnOldOnDemandFileNeverStaysUnderTheNewRow) {
  Install(R"(
    local worker = GameFrameWork.DecompressionAndWriteFileUtil.instance
    local record, file = version:GetCurResVO("Assets/ResourcesData/far.txt"), Host.Settings.Find("file")
    local function downloadEnds(answer)
      worker:CopyDecompressFile(file, record, false, true, function() answer("written") end,
                                function() answer("refused") end)
    end
    check()
    if file then print(answerOf(downloadEnds)) end
    if run() == "updated" and file then print(answerOf(downloadEnds)) end
  )");
  // The address is taken before any update, so it names the old bundle, as does the record that
  // the story fetches before its check.
  const std::string file = "file=" + game.server() + "/" + Row(Data("ABAsset/Version.txt"), "far.txt")->serverPath();
  EXPECT_EQ(Play({file}).out, "written\nrefused\n");
  ExpectServersVersion();

  // The update is cut short after it has written the new row.
  Reinstall();
  server.Misbehave(kManifest, Fault::ServerError);
  // The run fails, so the story does not try the second write.
  EXPECT_EQ(Play({file}).out, "written\n");
  ExpectRecovery();
}

}  // namespace
}  // namespace motte::test
