/*
 * Plays whole game starts against a local file server and checks how an installed version 1.0.9
 * becomes the served 1.0.10. A script first checks, which fetches the version time and then the
 * file list, and then starts a run that downloads the differences and stamps the new version.
 * Tests prepare both sides by editing the lists, make chosen requests fail or stall, and then look
 * at the script's output, the installed files and the recorded requests. Version and list on disk
 * are the state shared between starts, so a failed attempt must leave them usable for the next
 * one.
 */
#include "UpdateFixture.h"

namespace motte::test {
namespace {

using HotUpdateTest = UpdateFixture;

TEST_F(HotUpdateTest, InstallsTheDifferenceAndTheNextStartRunsIt) {
  // The script serves both starts: the first one updates, and the second finds nothing needed and
  // returns early. After the update a further run has nothing to do, so it must call back within
  // the same frame.
  Install(R"(
    print(version.curVersionTime, dofile("LuaScript/Edition.lua"))
    local isNeeded, size = check()
    if not isNeeded then return end
    print("size " .. size)
    local last, lastTime
    expect(run(function(progress) last, lastTime = progress, Host.Clock.time end), "updated")
    expect(last.allAsynNum, 4)
    expect(last.curAsynTotalProgress, 1)
    assert(Host.Clock.time - lastTime >= 2)

    local frame = Host.Clock.frameCount
    expect(run(), "updated")
    expect(Host.Clock.frameCount, frame)
  )");
  // The path is taken from the installed list before playing, because the update replaces that
  // list and the row is gone afterwards.
  const std::string gone = Data(Row(Data("ABAsset/Version.txt"), "gone.txt")->installedPath());
  ASSERT_TRUE(Files::IsFile(gone));
  // The served time ends in a line break. It must be trimmed where it goes into a request, as the
  // query below shows, but the stored text keeps it, as the second start prints.
  Files::Write(Served(kTime), "1.0.10\r\n");
  int size = 0;
  // These four files are the whole download and match the file count of 4 in the script. The
  // on-demand far.txt and the unchanged same.txt must not add to the size.
  for (const char* name : {"changed.txt", "LuaScript", "today.txt", "ABAsset"}) size += Row(Served(kList), name)->size;

  const auto first = Play();
  ASSERT_THAT(first, EndsWell());
  EXPECT_EQ(first.out, fmt::format("1.0.9\told\nsize {}\n", size));
  ExpectServersVersion();
  EXPECT_FALSE(Files::IsFile(gone));
  EXPECT_FALSE(Files::IsFolder(Data("AB")));

  const auto requests = server.requests();
  // Six requests are the version time, the list and four files. The run uses the list from the
  // check and does not fetch it again, and the manifest comes last.
  ASSERT_THAT(requests, SizeIs(6));
  EXPECT_EQ(requests[1].path, kList);
  EXPECT_THAT(requests[1].query, MatchesRegex("version=[0-9]{18}"));
  EXPECT_EQ(server.requests(kNews).at(0).query, "version=1.0.10");
  EXPECT_EQ(requests.back().path, kManifest);

  EXPECT_EQ(Play().out, "1.0.10\r\n\tnew\n");
  EXPECT_THAT(server.requests(), SizeIs(7)) << "only the time is asked for";
}

TEST_F(HotUpdateTest, TheQuickCheckStoresNothingAndMayBeStartedFromItsCallback) {
  // An empty address is answered at once, with false and 0 for the checks and with the finishing
  // callback for a run. The real check then reports true, and the one started inside its callback
  // must still get its own answer, here an error. The server's version stays empty in the shared
  // state, so this check cannot prepare a run.
  Install(R"lua(
    local heard = {}
    local function hear(...) heard[#heard + 1] = table.concat({tostring((...)), select(2, ...)}, " ") end
    manager:CheckServerVersion("", hear)
    manager:HasServerResfresh("", hear)
    manager:StartVersionResfresh("", function() hear("done") end)
    manager:CheckServerVersion(server, function(...)
      hear(...)
      manager:CheckServerVersion(server .. "nowhere/", hear, hear)
    end)
    await(function() return #heard == 5 end)
    expect(version.serverVersionTime, "")
    print(table.concat(heard, ","))
  )lua");
  const auto run = Play();
  EXPECT_THAT(run, EndsWell());
  EXPECT_THAT(run.out, MatchesRegex("false 0,false 0,done,true 0,version:.*404\n"));
}

TEST_F(HotUpdateTest, AFullCheckDeletesOutdatedOnDemandFilesAndFindsLostOnes) {
  Install(R"(if Host.Settings.Find("onlyCheck") then check() else update() end)");
  const std::string listBefore = Files::Read(Data("ABAsset/Version.txt"));
  // The check alone already deletes the outdated far.txt but leaves the installed list as it was,
  // so the list may name a file that is no longer there.
  EXPECT_THAT(Play({"onlyCheck=1"}), EndsWell());
  EXPECT_FALSE(Files::IsFile(Data(Row(Served(kList), "far.txt")->installedPath())));
  EXPECT_EQ(Files::Read(Data("ABAsset/Version.txt")), listBefore);

  // This file is the same in both versions, so comparing the lists would not show that it is lost.
  // The update has to look at the disk and fetch it once, while far.txt stays away until it is
  // wanted.
  ASSERT_TRUE(Files::Remove(Data(Row(Served(kList), "same.txt")->installedPath())));
  ExpectRecovery();
  EXPECT_THAT(server.requests(AddressOf("same.txt")), SizeIs(1));
  EXPECT_THAT(server.requests(AddressOf("far.txt")), IsEmpty());

  // A version in which no file changes is only stamped.
  Files::Copy(Served(kList), Served("Version_100000011.txt"));
  Files::Write(Served(kTime), "1.0.11");
  const size_t requestsBefore = server.requests().size();
  ExpectRecovery();
  // The two extra requests are the version time and the list.
  EXPECT_EQ(server.requests().size(), requestsBefore + 2);
}

TEST_F(HotUpdateTest, DeletingSparesFoldersAndFilesThatAnotherRowNowOwns) {
  Install();
  const std::string list = Files::Read(Served(kList));
  // Just the path name changes, so the old row disappears from the list while the file it points
  // to belongs to the renamed row. Deleting by the old row would remove a file still in use.
  Files::Write(Served(kList), Text::Replace(list, "ResourcesData/changed.txt", "ResourcesData/renamed.txt"));
  Serialization installed = Serialization::FromJson(Files::Read(Data("ABAsset/Version.txt")));
  // The server's list lacks these rows, so they count as files to delete. They name folders, and
  // the empty one names the storage root itself, so deleting them blindly would wipe installed
  // data.
  for (const char* folder : {"CustomDatas", "ABAsset", ""}) installed.notABList.push_back(GameVersionNotABVO{folder});
  Files::Write(Data("ABAsset/Version.txt"), installed.ToJson());
  ExpectRecovery();
}

TEST_F(HotUpdateTest, AnOnDemandFileWithoutARowAndABundleWithANewFileNameAreOutdated) {
  Install();
  Serialization installed = Serialization::FromJson(Files::Read(Data("ABAsset/Version.txt")));
  // The file stays on disk without a row, so its version is unknown and it has to be treated as
  // old.
  std::erase_if(installed.abList, [](const auto& row) { return row->pathName.ends_with("far.txt"); });
  Files::Write(Data("ABAsset/Version.txt"), installed.ToJson());

  // The old address is taken before the list is rewritten, because AddressOf gives the new one
  // afterwards. The bundle's content and hash stay the same and only its file name differs.
  const std::string address = AddressOf("same.txt"), guid = Row(Served(kList), "same.txt")->guidName;
  Files::Write(Served(kList), Text::Replace(Files::Read(Served(kList)), guid, "new" + guid));
  Files::Move(Served(address), Served(AddressOf("same.txt")));
  ExpectRecovery();
}

TEST_F(HotUpdateTest, TheRunEndsTwoSecondsOfGameTimeAfterItsLastFile) {
  // Waiting is measured in unscaled time because game time stands still. Five seconds pass without
  // the callback, and once time runs again two seconds of game time are still due, so it may come
  // no earlier than seven seconds after the last file.
  Install(R"(
    check()
    Host.Clock.timeScale = 0
    local endedAt, calledAt
    manager:StartVersionResfresh(server, function() calledAt = Host.Clock.unscaledTime end)
    await(function() return version:GetCurNotABResVO("CustomDatas/News/today.txt") end)
    endedAt = Host.Clock.unscaledTime
    await(function() return Host.Clock.unscaledTime - endedAt > 5 end)
    assert(calledAt == nil, "called while time stood still")
    Host.Clock.timeScale = 1
    await(function() return calledAt end)
    assert(calledAt - endedAt >= 7, "called too soon")
    print("called")
  )");
  const auto run = Play();
  ASSERT_THAT(run, EndsWell());
  EXPECT_EQ(run.out, "called\n");
  ExpectServersVersion();
}

TEST_F(HotUpdateTest, AnOnDemandFileWhoseHashStaysOnlyGetsItsNewRow) {
  Install();
  // The path comes from the installed list, since the update will replace that row.
  const std::string file = Data(Row(Data("ABAsset/Version.txt"), "far.txt")->installedPath());
  const Ref<ResVO> installed = Row(Data("ABAsset/Version.txt"), "far.txt"), served = Row(Served(kList), "far.txt");
  const std::string md5 = Md5::Of("recompressed");
  // The served row gets the installed hash and a new MD5, so the hash says "unchanged" while the
  // MD5 differs. The old file must be kept without a download and the new MD5 stored in its row.
  Files::Write(Served(kList),
               Text::Replace(Text::Replace(Files::Read(Served(kList)), served->abHashStr, installed->abHashStr),
                             served->md5, md5));

  ASSERT_THAT(Play(), EndsWell());
  EXPECT_EQ(installedTime(), "1.0.10");
  EXPECT_EQ(Files::ReadIfPresent(file), "the old bundle");
  EXPECT_THAT(server.requests(AddressOf("far.txt")), IsEmpty());
  EXPECT_EQ(Row(Data("ABAsset/Version.txt"), "far.txt")->md5, md5);
}

TEST_F(HotUpdateTest, ARunMayBeStartedAgainFromItsCallbacksAndEachEndsOnce) {
  // The first run fails and starts the second, whose progress callback starts the third in its
  // place. When today.txt is in, the fourth finds nothing left to do and reports before the third,
  // which is still waiting out its delay. The first and second must not report success.
  Install(R"lua(
    local heard = {}
    local function hear(text) return function() heard[#heard + 1] = text end end
    check()
    manager:StartVersionResfresh(server .. "nowhere/", hear("first"), nil, function()
      manager:StartVersionResfresh(server, hear("second"), function()
        manager:StartVersionResfresh(server, hear("third"))
        print("started again")
      end)
    end)
    await(function() return version:GetCurNotABResVO("CustomDatas/News/today.txt") end)
    manager:StartVersionResfresh(server, hear("fourth"))
    await(function() return #heard == 2 end)
    print(table.concat(heard, " "))
  )lua");
  // Holding back one file keeps the second run open until its progress callback has started the
  // third. The server is released only after the script has printed that.
  server.Misbehave(kNews, Fault::Stall);
  Program run(Arguments());
  ASSERT_TRUE(run.WaitForOutput("started again"));
  server.Behave();
  EXPECT_THAT(run.Wait().out, EndsWith("fourth third\n"));
  ExpectServersVersion();
}

TEST_F(HotUpdateTest, AFailedCheckRaisesTheEventAndAllowsNoRun) {
  Install(R"(
    local isNeeded, failure = check(Host.Settings.Find("address"))
    expect(isNeeded, nil)
    print(failure)
    if version.isNeedServerDown then assert(run():find("run failed")) end
  )");
  // The argument is a pattern for what the failure event carries: a text naming the failed step,
  // nothing for an empty answer, or -9 for a timeout.
  const struct {
    const char* path;
    Fault fault;
    const char* argument;
  } cases[] = {{kTime, Fault::NotFound, "version:.*404"},
               {kTime, Fault::NoContent, ""},
               {kTime, Fault::Stall, "-9"},
               {kList, Fault::ServerError, "versionTime:.*500"},
               {kList, Fault::ShortBody, "versionTime:.+"},
               {kList, Fault::WrongBytes, "versionTime:.+"}};
  for (const auto& [path, fault, argument] : cases) {
    server.Misbehave(path, fault);
    // Just the stalled case gets a short timeout. The others get a long one, so a slow machine
    // cannot turn their error into a timeout.
    const auto run = Play({fault == Fault::Stall ? "http.timeout=0.1" : "http.timeout=100"});
    server.Behave();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, MatchesRegex(std::string(argument) + "\n"));
    EXPECT_EQ(installedTime(), "1.0.9");
  }
  // A name with an empty piece fails without a name server being asked.
  EXPECT_EQ(Program(Arguments({"address=http://no..host/"}), {"no_proxy=*"}).Wait().out, "-10\n");
}

TEST_F(HotUpdateTest, AnUnusableListChangesNothing) {
  Install(R"(assert(update():find("check failed: versionTime:")) assert(run():find("run failed")))");
  // Maps each file below ABAsset to its content, so an added, missing or changed file makes the
  // comparison fail.
  const auto snapshot = [&] {
    std::map<std::string, std::string> files;
    for (const std::string& file : Files::ListFilesRecursively(Data("ABAsset"))) {
      files[file] = Files::Read(Data("ABAsset/" + file));
    }
    return files;
  };
  const auto before = snapshot();
  const auto looseFiles = [](std::string_view rows) {
    return fmt::format(R"({{"abList": [], "notABList": [{}]}})", rows);
  };
  // The lists fail for different reasons: not JSON, no file rows, a null row, bundle names that
  // climb out or hit the version file, and loose paths that are absolute or reach files kept by
  // the updater. The last pair has one path spelled in two ways with different digests, so
  // spellings must be unified before paths are compared.
  const std::string lists[] = {"<html>Please log in</html>",
                               R"({"error": "busy"})",
                               R"({"abList": [null]})",
                               R"({"abList": [{"pathName": "a", "guidName": "../../a"}]})",
                               R"({"abList": [{"pathName": "a", "guidName": "Version.txt"}]})",
                               looseFiles(R"({"pathName": "/tmp/a"})"),
                               looseFiles(R"({"pathName": "ABAsset//VersionTime.txt"})"),
                               looseFiles(R"({"pathName": "AB/a"})"),
                               looseFiles(R"({"pathName": "a/b", "md5": "1"}, {"pathName": "a//b", "md5": "2"})")};
  for (const std::string& list : lists) {
    Files::Write(Served(kList), list);
    const auto run = Play();
    EXPECT_EQ(run.exitCode, 0) << list << run.err;
    EXPECT_TRUE(snapshot() == before) << list;
  }
}

TEST_F(HotUpdateTest, ARunCannotStampAVersionThatWasCheckedInItsCourse) {
  // The second check replaces the shared server version while a run for 1.0.10 is still loading.
  // Stamping 1.0.11 at its end would claim files that the run never fetched.
  Install(R"(
    check()
    local result
    manager:StartVersionResfresh(server, function() result = "updated" end, nil, function(error) result = error.msg end)
    expect(check(server .. "next/"), true)
    print("checked again")
    print(await(function() return result end))
  )");
  Files::Write(Served("next/VersionTime.txt"), "1.0.11");
  // The newer list differs in one file name, so the run in progress is sure to lack tomorrow.txt
  // when it finishes.
  Files::Write(Served("next/Version_100000011.txt"),
               Text::Replace(Files::Read(Served(kList)), "today.txt", "tomorrow.txt"));
  // The stall keeps the run from finishing before the second check is done. Without it the run
  // could end first and stamp 1.0.10 as usual.
  server.Misbehave(kNews, Fault::Stall);
  Program run(Arguments());
  ASSERT_TRUE(run.WaitForOutput("checked again"));
  server.Behave();
  EXPECT_THAT(run.Wait().out, HasSubstr("tomorrow.txt is not installed"));
  EXPECT_EQ(installedTime(), "1.0.9");
}

}  // namespace
}  // namespace motte::test
