/*
 * Pins the network layer to exact bytes: the checksum, the request frame, the two byte buffers and
 * zlib inflation. Expected values are literal, so a change of byte order, field order or buffer
 * growth shows up here. The script stream is driven from Lua through Script, the rest directly
 * from C++. Refused accesses are followed by checks that position or bytes stayed as they were.
 */
#include <fmt/ranges.h>

#include "host/core/Hashtable.h"
#include "lib/util/Zlib.h"
#include "net/wire/HashAlgorithms.h"
#include "net/wire/Request.h"
#include "net/wire/SocketByte.h"
#include "servers/GameFrames.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

std::string Hex(std::string_view bytes) {
  // Bytes pass through unsigned char so that each is formatted as an integer from 0 to 255, in two
  // digits.
  return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

TEST(WireTest, TheChecksumExtendsTheSign) {
  // The byte 0x80 enters the hash as the signed value -128, that is 0xFFFFFF80. Widening it as
  // unsigned would give another result, while plain ASCII such as "abc" cannot tell the two apart.
  EXPECT_EQ(HashAlgorithms::fnvHash("\x80"), static_cast<int32_t>(0x807F09F7));
  EXPECT_EQ(HashAlgorithms::fnvHash("abc"), static_cast<int32_t>(0xFDEDA503));
}

TEST(WireTest, RequestsAreFramedByteForByte) {
  Request request{.sn = 1, .dest = 2, .cmd = 3};
  // The second word counts the bytes after itself: 0x15 is 21 for an empty request, and the seven
  // bytes of {"a":1} make it 0x1c, 28. The text's own length fills the last four bytes before the
  // text.
  EXPECT_EQ(Hex(request.ToFrame()->content()), "91201314000000153952699e0000000100000002000000030000000000");
  request.value = Hashtable::Of({{"a", 1}});
  EXPECT_EQ(Hex(request.ToFrame()->content()),
            "912013140000001c89180f620000000100000002000000030000000007" + Hex(R"({"a":1})"));
}

TEST(WireTest, ScriptsWriteAndReadAStream) {
  // The 31 bytes are exactly what the writes need: 2+4+8+4+8+1+1, and 3 for the UTF-8 character.
  // Numbers are stored high byte first, and stepping back one byte rereads 255 as -1.
  Script().Run(R"(
    local stream = GameFrameWork.Palmoq.SocketStream()
    stream:InitStream(0)
    expect(stream.srcBuf, nil) expect(stream.Length, 0)

    stream:InitStream(31)
    stream:WriteShort(-2) stream:WriteInt(0x01020304) stream:WriteLong(2^40) stream:WriteFloat(1.5)
    stream:WriteDouble(-2) stream:WriteByte(255) stream:WriteBoolean(true) stream:WriteString("城")
    expect(stream.srcBuf, "\255\254" .. "\1\2\3\4" .. "\0\0\1\0\0\0\0\0" .. "\63\192\0\0" ..
                          "\192\0\0\0\0\0\0\0" .. "\255\1城")
    stream.position = 0
    expect(stream:ReadShort(), -2) expect(stream:ReadInt(), 0x01020304) expect(stream:ReadLong(), 2^40)
    expect(stream:ReadFloat(), 1.5) expect(stream:ReadDoubld(), -2) expect(stream:ReadByte(), 255)
    stream.position = stream.position - 1
    expect(stream:ReadSByte(), -1) expect(stream:ReadBoolean(), true) expect(stream:ReadString(3), "城")
    expect(stream:ArrayReverse(stream:GetData(2, 4)), "\4\3\2\1")
  )");
}

TEST(WireTest, AStreamClipsCopiesAndRefusesEveryStrayAccess) {
  // Copying "xyz" to offset 2 of the four-byte buffer drops the z, and the position stays 4.
  // Position 1 is one byte too late for a four-byte integer, and 2^31 - 1 would overflow a 32-bit
  // sum.
  Script().Run(R"(
    local stream = GameFrameWork.Palmoq.SocketStream()
    stream:CopyIn(nil, 5)
    stream:CopyIn("abcd", 1, 3)
    expect(stream.srcBuf, "\0abc") expect(stream.position, 4)
    stream:CopyIn("xyz", 2)
    expect(stream.srcBuf, "\0axy") expect(stream.position, 4)

    for _, position in ipairs{-1, 1, 5, 2^31 - 1} do
      stream.position = position
      fails("ReadInt", stream.ReadInt, stream)
      fails("do not fit", stream.WriteInt, stream, 1)
      expect(stream.position, position)
    end
    stream.position = 0
    fails("ReadString", stream.ReadString, stream, -1)
    fails("GetData", stream.GetData, stream, 2^31 - 1, 2^31 - 1)
    fails("CopyIn", stream.CopyIn, stream, "a", -1)
    fails("CopyIn", stream.CopyIn, stream, "a", 0, -1)
    fails("CopyIn", stream.CopyIn, stream, "a", 0, 2)
    expect(stream.srcBuf, "\0axy")
  )");
}

TEST(WireTest, ASocketByteGrowsExactlyAndStopsAtItsFillLevel) {
  SocketByte bytes;
  // Copies three bytes from source index 1 to offset 0, so the fill level is 3 and the leading x
  // is left out.
  bytes.CopyIn("xabc", 0, 3, 1);
  bytes.position = 0;
  EXPECT_THAT([&] { bytes.ReadInt(); }, FailsWith("ReadInt 读取越界"));
  EXPECT_THAT([&] { bytes.GetData(1, 3); }, FailsWith("GetData 读取越界"));
  EXPECT_THAT([&] { bytes.CopyIn("ab", 0, 2, 1); }, FailsWith("CopyIn"));
  EXPECT_EQ(bytes.position, 0);
  // Without the third argument the result is longer than the two bytes asked for; with true it has
  // exactly their length.
  EXPECT_THAT(bytes.GetData(1, 2), AllOf(StartsWith("bc"), SizeIs(10)));
  EXPECT_EQ(bytes.GetData(1, 2, true), "bc");

  // 3 + 4997 makes 5000, and the capacity ends at that very number, so the next WriteByte has no
  // room.
  bytes.CopyIn(std::string(4997, 'z'), 3, 4997, 0);
  EXPECT_THAT((std::array{bytes.maxSize(), bytes.realLength(), bytes.position}), Each(5000));
  EXPECT_THAT(std::string(bytes.content()), StartsWith("abcz"));
  EXPECT_THAT([&] { bytes.ReadByte(); }, FailsWith("ReadSByte 读取越界"));
  EXPECT_THAT([&] { bytes.WriteByte(1); }, FailsWith("SetRealLength 设置长度超过最大上限"));

  bytes.Clear();
  bytes.WriteShort(0x4142);
  EXPECT_EQ(bytes.content(), "AB");
}

TEST(WireTest, InflatingRefusesBrokenAndOversizedStreams) {
  const std::string text(100'000, 'x');
  const std::string stream = standin::Deflate(text);
  EXPECT_EQ(Zlib::Inflate(stream, text.size()), text);
  EXPECT_THAT([&] { Zlib::Inflate(stream, text.size() - 1); }, FailsWith("more than"));
  // The empty input, text without a zlib header, and a stream whose closing checksum lacks its
  // last byte must all fail.
  for (const std::string& broken : {std::string(), text, stream.substr(0, stream.size() - 1)}) {
    EXPECT_THAT([&] { Zlib::Inflate(broken); }, FailsWith("Broken zlib stream"));
  }
}

}  // namespace
}  // namespace motte::test
