/*
 * Drives the key-value store that keeps one file per key in a folder of persistent storage, from
 * C++ and from scripts. Values pass through the Nrbf writer and reader, so some tests check those
 * bytes directly while others go through SetData and GetData. Failures do not reach the caller as
 * errors: they appear as an empty value and a log line, which is why the tests count log lines.
 * The store is a shared instance, and it has to be initialised before it keeps anything.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "host/files/Files.h"
#include "host/files/Roots.h"
#include "lib/logging/LogManager.h"
#include "lib/storage/LocalData.h"
#include "lib/storage/Nrbf.h"
#include "support/ScriptRuntime.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using namespace std::string_literals;

// Starts with a space, so it can be appended directly to "key=" and a key.
constexpr std::string_view kFailure = " 本地持久化数据写入异常：";

// The s suffix keeps the embedded zero bytes; a plain literal would end at the first one.
std::string Header(char rootId) { return "\0"s + rootId + "\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s; }

class LocalDataTest : public Test {
 protected:
  LocalDataTest() { store.InitData(); }

  LocalData& store = LocalData::instance();
  const std::string folder = Roots::persistent + "/local";
  const LogCapture log;
};

TEST_F(LocalDataTest, EveryKindComesBackUnchanged) {
  const Values scalars{true, -7, INT64_MAX, 0.1F, 0.1, "", "中\0\xFF"s, std::string(20'000, 'x')};
  for (const Value& value : scalars) {
    store.SetData("key", value);
    EXPECT_EQ(store.GetData("key"), value);
  }

  // The same list sits in the table twice, once directly and once inside a nested table, and both
  // places must compare equal after reading.
  const auto shared = ArrayList::Of(scalars);
  store.SetData("key", Hashtable::Of({{"list", shared}, {2.0, Hashtable::Of({{1, shared}})}, {"none", {}}}));
  const Ref<Hashtable> table = store.GetData("key").As<Hashtable>();
  EXPECT_THAT(table->Keys(), ElementsAre("list", 2.0, "none"));
  EXPECT_EQ(table->Get("list").As<ArrayList>()->items, scalars);
  EXPECT_EQ(table->Get(2.0).As<Hashtable>()->Get(1), table->Get("list"));
  EXPECT_EQ(log.text(), "");
}

TEST_F(LocalDataTest, TheFilesHoldNrbfRecords) {
  store.SetData("text", "hi");
  EXPECT_EQ(Files::Read(folder + "/text.bin"), Header(1) + "\6\1\0\0\0\2hi\x0B"s);
  EXPECT_EQ(Nrbf::Write(Hashtable::Of({{7, {}}})), Header(3) +
                                                       "\x10\1\0\0\0\2\0\0\0\x08\x08\7\0\0\0\x0A"
                                                       "\x0C\2\0\0\0\5Motte"
                                                       "\5\3\0\0\0\x0FMotte.Hashtable\1\0\0\0\7Entries\2\2\0\0\0"
                                                       "\x09\1\0\0\0\x0B"s);
  // The reader stops at the end of the first value, so what follows it in the bytes does no harm.
  EXPECT_EQ(Nrbf::Read(Nrbf::Write(5) + "the tail of a longer value"), 5);
}

TEST_F(LocalDataTest, MalformedBytesAreRefused) {
  const Bytes whole = Nrbf::Write(Hashtable::Of({{"a", ArrayList::Of({1.5, New<Hashtable>()})}}));
  // Cuts the bytes at each length from zero to one short of the whole, and each cut must raise an
  // Error.
  for (size_t length = 0; length < whole.size(); ++length) EXPECT_THROW(Nrbf::Read(whole.substr(0, length)), Error);

  const std::pair<Bytes, std::string> cases[] = {
      {"\x10\1\0\0\0\xFF\xFF\xFF\x7F\x0B"s, "count"},
      {"\x10\1\0\0\0\1\0\0\0\x09\1\0\0\0\x0B"s, "leads nowhere"},
      {"\5\1\0\0\0\4Evil\1\0\0\0\5Value\2\2\0\0\0\x0A\x0B"s, "unknown class"},
      {"\6\2\0\0\0\0\x0B"s, "no root"},
  };
  // Every body gets a header that names 1 as the root id, and the second part of the pair is text
  // expected in the error.
  for (const auto& each : cases) EXPECT_THAT([&] { Nrbf::Read(Header(1) + each.first); }, FailsWith(each.second));
}

TEST_F(LocalDataTest, OnlyMalformedContentIsDeleted) {
  EXPECT_EQ(store.GetData("never"), Value());
  Files::Write(folder + "/bad.bin", "garbage");
  EXPECT_EQ(store.GetData("bad"), Value());
  // The first read deleted the file, so this one finds nothing and adds no second log line.
  EXPECT_EQ(store.GetData("bad"), Value());
  EXPECT_EQ(log.Count(kFailure), 1);
  EXPECT_FALSE(store.Judge("bad"));
  EXPECT_TRUE(LogManager::instance().isNeedWriteLog);

  // A link to itself cannot be opened, whoever runs the test.
  std::filesystem::create_symlink("locked.bin", folder + "/locked.bin");
  EXPECT_EQ(store.GetData("locked"), Value());
  EXPECT_EQ(log.Count("key=locked"s.append(kFailure)), 1);
  // Failing to open a file is no proof of bad content, so the entry stays. The check looks at the
  // link itself, because following it would fail.
  EXPECT_TRUE(std::filesystem::is_symlink(folder + "/locked.bin"));
}

TEST_F(LocalDataTest, AFailedWriteKeepsTheOldValue) {
  const auto cycle = New<ArrayList>();
  cycle->items = {cycle, cycle};
  store.SetData("key", "old");
  // Four values are refused but three log lines are expected, so one of the refusals is silent.
  for (const Value& value : Values{{}, cycle, New<Object>(), Vector2{}}) store.SetData("key", value);
  // The list contains itself, so it is emptied before it goes out of scope.
  cycle->Clear();
  EXPECT_EQ(store.GetData("key"), "old");
  EXPECT_EQ(log.Count(kFailure), 3);
}

TEST_F(LocalDataTest, AKeyCannotLeaveTheFolder) {
  Files::Write(Roots::persistent + "/outside.bin", "precious");
  store.SetData("../outside", 1);
  EXPECT_EQ(store.GetData("../outside"), Value());
  EXPECT_FALSE(store.Judge("../outside"));
  store.RemoveKey("../outside");
  EXPECT_EQ(Files::Read(Roots::persistent + "/outside.bin"), "precious");
  // One line for each of the four calls above.
  EXPECT_EQ(log.Count(kFailure), 4);
}

TEST_F(LocalDataTest, AFailedClearIsLoggedAndNotRaised) {
  store.SetData("kept", 1);
  const std::string file = folder + "/kept.bin";
  // Root may empty a read-only folder, but not remove an immutable file.
  struct Pinned {
    explicit Pinned(const std::string& folder, const std::string& file)
        : folder(folder), descriptor(::open(file.c_str(), O_RDONLY)) {
      // Setting the flag needs privileges and a file system that supports it. Where it fails,
      // isImmutable stays false and the folder's permissions alone must hold the file.
      isImmutable = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 && SetFlags(flags | FS_IMMUTABLE_FL);
      // Read and execute remain, so the value can still be loaded at the end of the test.
      std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    // Undoes the pinning even when the test skips or fails, since the folder could not be cleaned
    // up otherwise. The flag is cleared through the open descriptor.
    ~Pinned() {
      if (isImmutable) SetFlags(flags & ~FS_IMMUTABLE_FL);
      ::close(descriptor);
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    bool SetFlags(int value) const { return ::ioctl(descriptor, FS_IOC_SETFLAGS, &value) == 0; }

    std::string folder;
    int descriptor, flags = 0;
    bool isImmutable = false;
  } pinned(folder, file);

  EXPECT_NO_THROW(Script().Run("GameFrameWork.LocalData.instance:ClearAll()"));
  // Neither hold worked here, so there is no failed clear to observe.
  if (!Files::IsFile(file)) GTEST_SKIP() << "This file system lets the folder go";
  // A clear concerns no single key, so nothing stands between "key=" and the message.
  EXPECT_EQ(log.Count("key=" + std::string(kFailure)), 1);
  EXPECT_EQ(store.GetData("kept"), 1);
}

TEST_F(LocalDataTest, ScriptsUseTheStore) {
  // The store made by calling LocalData() was not initialised: its writes, removals and clears
  // must leave the shared store's "name" alone. Fields and calls reach the same entries, as
  // store.gold is read back through GetData.
  Script().Run(R"(
    local early, store = GameFrameWork.LocalData(), GameFrameWork.LocalData.instance
    store.gold = 5
    store:SetData("name", "keep")
    early:SetData("name", "lost") early:RemoveKey("name") early:ClearAll()
    expect(early:GetData("name"), nil) expect(early:Judge("name"), false)

    expect(store.name, "keep") expect(store:GetData("gold"), 5)
    store:RemoveKey("gold")
    expect(store:Judge("gold"), false)
    store:ClearAll()
    expect(store.name, nil)
    store:SetData("", 1)
  )");
  // The clear leaves an empty folder behind, and the empty key written last creates no file.
  EXPECT_TRUE(Files::IsFolder(folder));
  EXPECT_THAT(Files::ListFiles(folder), IsEmpty());
}

TEST_F(LocalDataTest, AStoredTableReachesScriptsAsATable) {
  store.SetData("city", Hashtable::Of({{"level", 3}}));
  ScriptRuntime().Run(R"(
    local store = GameFrameWork.LocalData.instance
    local city = store:GetDataLua(store.city)
    expect(type(city), "table") expect(city.level, 3)
    expect(GameFrameWork.LocalData():GetDataLua(store.city), nil)
  )");
}

TEST_F(LocalDataTest, TheFilesPathsAndMask) {
  const LocalFile file;
  EXPECT_EQ(file.getPath("k"), Roots::persistent + "//local/k.bin");
  // The key repeats along the text and is combined by exclusive or: a is 0x61 ^ 1 = 0x60, b is
  // 0x62 ^ 2 = 0x60, and c is 0x63 ^ 1 = 0x62.
  EXPECT_EQ(LocalFile::TextEncrypt("abc", "\1\2"), u"``b");
  // The emoji takes two UTF-16 units, which must survive being masked separately.
  std::u16string masked = LocalFile::TextEncrypt("中😀 and more", file.secretKey);
  EXPECT_EQ(LocalFile::TextDecrypt(masked, file.secretKey), "中😀 and more");
}

}  // namespace
}  // namespace motte::test
