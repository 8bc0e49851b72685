/*
 * Tests the comparison of pictures at three levels: PictureDiff on small painted windows,
 * ExpectPicture on a stored reference, and the comparer program on a whole folder. The painted
 * cases fix what counts as a change, which is more than 8 steps in a channel. The other two take a
 * real reference, alter three pixels of a copy and demand a failure, which proves that the drawing
 * tests can fail at all. Both are skipped while the references are being rewritten.
 */
#include <fmt/format.h>
#include <gtest/gtest-spi.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "PictureDiff.h"
#include "host/files/Files.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace motte::test {
namespace {

namespace fs = std::filesystem;
using pictures::Picture;
using pictures::PictureDiff;

constexpr uint8_t kNavy[] = {20, 30, 70, 255}, kGold[] = {230, 180, 40, 255}, kInk[] = {250, 250, 250, 255};
/// Gold, 9 steps redder.
constexpr uint8_t kRedder[] = {239, 180, 40, 255};

// Writes all four channels, alpha too. There is no clipping, so the rectangle must lie within the
// picture.
void Paint(Picture& picture, int left, int top, int width, int height, const uint8_t (&color)[4]) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      std::ranges::copy(color, &picture.channels[(static_cast<size_t>(y) * picture.width + x) * Picture::kChannels]);
    }
  }
}

/// A button on a navy ground, and beside it the glyph "i": a dot above a stem.
Picture Window(int buttonLeft = 6) {
  Picture picture{48, 32, std::vector<uint8_t>(48 * 32 * Picture::kChannels)};
  Paint(picture, 0, 0, 48, 32, kNavy);
  Paint(picture, buttonLeft, 10, 20, 12, kGold);
  Paint(picture, 36, 10, 2, 2, kInk);
  Paint(picture, 36, 14, 2, 8, kInk);
  return picture;
}

// Channels lie row by row from the top left, interleaved by pixel: in a picture 48 wide, blue of
// (0, 31) is at (31 * 48 + 0) * 4 + 2 = 5954.
uint8_t& Channel(Picture& picture, int x, int y, int channel) {
  return picture.channels[(static_cast<size_t>(y) * picture.width + x) * Picture::kChannels + channel];
}

// Takes the picture by value, so each case of a table can alter a copy of its own within one
// expression.
Picture Changed(Picture picture, const std::function<void(Picture&)>& change) {
  change(picture);
  return picture;
}

TEST(PictureDiffTest, RoundingPassesWhileAMovedWidgetAMissingGlyphOrAWrongColourFails) {
  const struct {
    const char* change;
    Picture drawn;
    // Pixels, not channels. A button moved by two pixels uncovers two columns and covers two
    // others, each 12 high, which makes 48.
    int64_t changed;
  } cases[] = {
      {"none", Window(), 0},
      {"every channel rounded by up to 8 steps",
       Changed(Window(),
               [](Picture& picture) {
                 for (size_t at = 0; at < picture.channels.size(); ++at) {
                   uint8_t& channel = picture.channels[at];
                   // Bright channels fall by 6 to 8 and dark ones rise by 4 to 8, so the error
                   // varies along the picture, reaches the tolerance without passing it, and can't
                   // wrap round: 255 becomes 247 to 249, and 20 becomes 24 to 28.
                   channel = static_cast<uint8_t>(channel > 127 ? channel - 8 + at % 3 : channel + 8 - at % 5);
                 }
               }),
       0},
      {"the button moved by two pixels", Window(8), 2 * 2 * 12},
      {"the glyph's dot missing", Changed(Window(), [](Picture& picture) { Paint(picture, 36, 10, 2, 2, kNavy); }), 4},
      {"the button a shade too red",
       Changed(Window(), [](Picture& picture) { Paint(picture, 6, 10, 20, 12, kRedder); }), 20 * 12},
      {"one pixel 9 steps too blue", Changed(Window(), [](Picture& picture) { Channel(picture, 0, 31, 2) += 9; }), 1},
      {"one pixel half transparent", Changed(Window(), [](Picture& picture) { Channel(picture, 47, 0, 3) = 128; }), 1},
  };
  for (const auto& each : cases) {
    const PictureDiff diff = PictureDiff::Of(Window(), each.drawn);
    EXPECT_EQ(diff.changed(), each.changed) << each.change;
    EXPECT_EQ(diff.Matches(), each.changed == 0) << each.change;
  }
}

TEST(PictureDiffTest, SaysWhereAndHowMuchAPictureChangedAndMarksIt) {
  const PictureDiff diff = PictureDiff::Of(Window(), Window(8));
  // The 210 is red, from gold's 230 to navy's 20. The button covers x from 6 to 25 in one picture
  // and from 8 to 27 in the other, so the far corner (28, 22) is exclusive.
  EXPECT_EQ(diff.Describe(),
            "48 pixels changed by more than 8 steps, by up to 210, between (6, 10) and (28, 22) from "
            "the top left");
  Picture marks = diff.marks();
  // Column 7 belongs to the button just before the move, so it is marked in opaque magenta.
  EXPECT_EQ(std::vector(&Channel(marks, 7, 15, 0), &Channel(marks, 7, 15, 0) + 4),
            std::vector<uint8_t>({255, 0, 255, 255}));
  // Column 10 is gold in both pictures. Unchanged pixels are kept at a third of their brightness,
  // so the marks stand out.
  EXPECT_EQ(std::vector(&Channel(marks, 10, 15, 0), &Channel(marks, 10, 15, 0) + 4),
            std::vector<uint8_t>({230 / 3, 180 / 3, 40 / 3, 255}));

  EXPECT_EQ(PictureDiff::Of(Window(), Window()).Describe(), "no pixel changed");
  // One row fewer: a different size is a mismatch by itself, and is described instead of any
  // pixels.
  const PictureDiff resized = PictureDiff::Of(Window(), Picture{48, 31, std::vector<uint8_t>(48 * 31 * 4)});
  EXPECT_FALSE(resized.Matches());
  EXPECT_EQ(resized.Describe(), "it is 48x31, the reference 48x32");
}

TEST(PictureDiffTest, APictureSurvivesItsFileAndOtherBytesAreRefused) {
  const Picture window = Window();
  const Picture read = Picture::Decode(window.EncodePng());
  EXPECT_EQ(read.width, 48);
  EXPECT_EQ(read.channels, window.channels);
  EXPECT_THROW(Picture::Decode("GIF89a, not a PNG"), std::runtime_error);
  EXPECT_THROW(Picture::Load("/nonexistent/picture.png"), std::runtime_error);
}

/// The first reference of a folder, with three pixels of it changed as a slip of a widget's edge would.
struct AlteredReference {
  explicit AlteredReference(const fs::path& folder) {
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    }
    // Leaves both paths empty, which the tests check before they use them.
    if (pictures.empty()) return;
    // Directories are listed in no fixed order; the smallest path makes the choice repeatable.
    original = *std::ranges::min_element(pictures);
    Picture picture = Picture::Load(original);
    for (int x = 0; x < 3; ++x) {
      // Flipping the top bit moves a channel by exactly 128, up or down, far beyond the tolerance.
      // Alpha is left alone.
      for (int channel = 0; channel < 3; ++channel) Channel(picture, x, 0, channel) ^= 0x80;
    }
    altered = copy / original.filename().string();
    picture.Save(altered);
  }

  // Holds the altered picture, so `altered` is valid just as long as this object lives.
  TempFolder copy;
  fs::path original, altered;
};

// Any value counts, even an empty one.
bool IsRewriting() { return std::getenv("MOTTE_REWRITE_PICTURES") != nullptr; }

TEST(PictureTest, ADrawingTestFailsWhenItsReferenceIsChangedByAFewPixels) {
  if (IsRewriting()) GTEST_SKIP() << "The references are being drawn";
  const AlteredReference reference(kReferencePictures);
  ASSERT_FALSE(reference.original.empty()) << "There are no references in " << kReferencePictures;
  const Image drawn = Image::Decode(Files::Read(reference.original));

  const TempFolder failed;
  // The untouched reference has to pass first, or the failure below would prove nothing about the
  // three pixels.
  ExpectPicture(drawn, reference.original, failed.path());
  EXPECT_NONFATAL_FAILURE(ExpectPicture(drawn, reference.altered, failed.path()), "3 pixels changed");
  const std::string name = reference.original.stem().string();
  // A failure leaves the drawing and its marks in the folder, under the reference's name. The
  // altered copy has the same file name, so `name` fits both.
  EXPECT_EQ(Files::Read(failed / (name + ".png")), Files::Read(reference.original));
  EXPECT_EQ(Picture::Load(failed / (name + ".marks.png")).channels[0], 255) << "The first pixel is marked";
  EXPECT_NONFATAL_FAILURE(ExpectPicture(drawn, reference.copy / "Missing.png", failed.path()), "There is no picture");
}

/// Runs the tour's comparer, and gives its exit code and what it printed.
std::pair<int, std::string> CompareTour(const std::string& references, const std::string& screenshots) {
  // The comparer is expected in the same folder as this test program.
  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("motte_compare_pictures");
  const std::string command = fmt::format("'{}' '{}' '{}' 2>&1", program.string(), references, screenshots);
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  for (char buffer[256]; fgets(buffer, sizeof buffer, pipe) != nullptr;) out += buffer;
  const int status = pclose(pipe);
  // A comparer that was killed by a signal has no exit code, and gives -1, which no normal exit
  // can.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(PictureTest, TheTourFailsWhenOneOfItsReferencesIsChangedByAFewPixels) {
  if (IsRewriting()) GTEST_SKIP() << "The references are being drawn";
  const std::string screenshots = fs::path(kReferencePictures).parent_path() / "sample" / "pictures";
  const AlteredReference reference(screenshots);
  ASSERT_FALSE(reference.original.empty()) << "There are no references in " << screenshots;
  const TempFolder references;
  for (const auto& entry : fs::directory_iterator(screenshots)) {
    if (entry.path().extension() == ".png") fs::copy_file(entry.path(), references / entry.path().filename().string());
  }
  // Equal folders must give silence as well as code 0.
  EXPECT_EQ(CompareTour(references.path(), screenshots), std::pair(0, std::string()));

  fs::copy_file(reference.altered, references / reference.original.filename().string(),
                fs::copy_options::overwrite_existing);
  const auto [exitCode, out] = CompareTour(references.path(), screenshots);
  EXPECT_EQ(exitCode, 1);
  EXPECT_THAT(out, StartsWith(reference.original.filename().string() + ": 3 pixels changed"));

  // Now a reference has no screenshot. The altered one is still in place and is reported too, so
  // the message is looked for anywhere in the output.
  Files::Write(references / "14-unseen.png", Files::Read(reference.altered));
  EXPECT_THAT(CompareTour(references.path(), screenshots).second, HasSubstr("14-unseen.png: it was not drawn"));
}

}  // namespace
}  // namespace motte::test
