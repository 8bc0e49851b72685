/*
 * Sends contents of very different size and compressibility through the LZ4 block and LZMA file
 * routines and expects the same bytes back. Damaged or shortened input must fail with an error
 * instead of giving partial data.
 */
#include <random>

#include "host/files/Files.h"
#include "resources/compression/CompressAgent.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

// The seed is fixed, so each run compresses the same bytes.
Bytes Incompressible(size_t size) {
  std::minstd_rand random(1);
  Bytes bytes(size, '\0');
  std::ranges::generate(bytes, [&] { return static_cast<char>(random() >> 8); });
  return bytes;
}

/// The last shrinks as far as LZ4 can shrink anything.
const std::vector<Bytes> kContents{"", "a", Incompressible(600'000), Bytes(4'000'000, 'x')};

TEST(CompressionTest, BlocksComeBackAtEveryRatio) {
  const TempFolder folder;
  for (const Bytes& content : kContents) {
    Files::Write(folder / "in", content);
    CompressAgent::CompressFile(folder / "in", folder / "block.zip");
    CompressAgent::DecompressFilePath(folder / "block.zip", folder / "out");
    // The comparison is made inside EXPECT_TRUE because EXPECT_EQ would print both contents on a
    // failure, up to four million bytes each.
    EXPECT_TRUE(Files::Read(folder / "out") == content) << content.size();
  }
}

TEST(CompressionTest, ABlockIsBareAndADamagedOneFails) {
  // The upper half of an LZ4 block's first byte counts the literals. The character "0" is 0x30, so
  // three literals follow, with no size or header before them. "0ab" announces three but holds
  // two, and so is damaged.
  EXPECT_EQ(LZCompresser::CompressForByte("abc"), "0abc");
  EXPECT_EQ(LZCompresser::DecompressForByte(""), "");
  EXPECT_THAT([] { LZCompresser::DecompressForByte(Incompressible(5000)); }, FailsWith("damaged"));
  EXPECT_THAT([] { LZCompresser::DecompressForByte("0ab"); }, FailsWith("damaged"));
}

TEST(CompressionTest, AnExpectedSizeIsOnlyAGuess) {
  for (const Bytes& content : kContents) {
    const Bytes block = LZCompresser::CompressForByte(content);
    // For the content of 4,000,000 bytes the guesses are 0, 4,000,000, 2,000,000 and 8,000,001.
    // Too small a guess must not cut the result, and too large a one must not leave extra bytes at
    // its end.
    for (const size_t expected : {size_t{0}, content.size(), content.size() / 2, content.size() * 2 + 1}) {
      EXPECT_TRUE(LZCompresser::Decompress(block, expected).bytes() == content) << content.size() << " " << expected;
    }
  }
  EXPECT_THAT([] { LZCompresser::Decompress("0ab", 2); }, FailsWith("damaged"));
}

TEST(CompressionTest, LzmaFilesStateTheirSizeAndComeBack) {
  const TempFolder folder;
  for (const Bytes& content : kContents) {
    Files::Write(folder / "in", content);
    CompressAgent::CompressLzmaFile(folder / "in", folder / "packed");
    uint64_t stated = 0;
    // An LZMA file starts with five bytes of properties, then the unpacked size in eight bytes,
    // lowest first. Copying them straight into the integer relies on a little-endian machine.
    Files::Read(folder / "packed").copy(reinterpret_cast<char*>(&stated), sizeof(stated), 5);
    EXPECT_EQ(stated, content.size());
    CompressAgent::DecompressLzmaFilePath(folder / "packed", folder / "out");
    EXPECT_TRUE(Files::Read(folder / "out") == content) << content.size();
  }

  // This is still the file of the last content in the loop.
  const Bytes packed = Files::Read(folder / "packed");
  EXPECT_THAT([&] { CompressAgent::DecompressLzmaFile(packed.substr(0, packed.size() / 2), folder / "half"); },
              FailsWith("cut short"));
  EXPECT_FALSE(Files::IsFile(folder / "half"));
}

}  // namespace
}  // namespace motte::test
