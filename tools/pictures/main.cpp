// motte_compare_pictures [--keep FOLDER] REFERENCE ACTUAL
//
// Compares a PNG file with its reference, or every PNG file of a folder with the one of the same name in the
// reference folder, within the tolerance of the picture tests. Prints a line for each picture that does not match,
// and with --keep copies it into FOLDER, beside NAME.marks.png: its reference, faded, with the changed pixels in
// magenta. Exits 0 when everything matches, 1 when something does not, 2 for bad usage or a file that can't be read.

#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "PictureDiff.h"

namespace motte::pictures {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: motte_compare_pictures [--keep FOLDER] REFERENCE ACTUAL";

std::set<std::string> PicturesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") names.insert(entry.path().filename());
  }
  return names;
}

/// Whether the two files match; says why not.
bool Compare(const fs::path& reference, const fs::path& actual, const std::string& name, const fs::path& kept) {
  const PictureDiff diff = PictureDiff::Of(Picture::Load(reference), Picture::Load(actual));
  if (diff.Matches()) return true;
  fmt::print("{}: {}\n", name, diff.Describe());
  if (kept.empty()) return false;
  fs::create_directories(kept);
  fs::copy_file(actual, kept / name, fs::copy_options::overwrite_existing);
  if (!diff.marks().channels.empty()) diff.marks().Save(kept / fs::path(name).replace_extension(".marks.png"));
  return false;
}

bool CompareFolders(const fs::path& references, const fs::path& actuals, const fs::path& kept) {
  const std::set<std::string> expected = PicturesIn(references), drawn = PicturesIn(actuals);
  bool isAlike = true;
  for (const std::string& name : expected) {
    if (!drawn.contains(name)) {
      fmt::print("{}: it was not drawn\n", name);
      isAlike = false;
    } else if (!Compare(references / name, actuals / name, name, kept)) {
      isAlike = false;
    }
  }
  for (const std::string& name : drawn) {
    if (expected.contains(name)) continue;
    fmt::print("{}: it has no reference\n", name);
    isAlike = false;
  }
  return isAlike;
}

int Run(int count, char** words) {
  fs::path kept;
  int first = 1;
  if (count > 2 && std::string_view(words[1]) == "--keep") {
    kept = words[2];
    first = 3;
  }
  if (count - first != 2) {
    fmt::print(stderr, "{}\n", kUsage);
    return 2;
  }
  const fs::path reference = words[first], actual = words[first + 1];
  if (fs::is_directory(reference) != fs::is_directory(actual)) {
    fmt::print(stderr, "Compare two files or two folders. {}\n", kUsage);
    return 2;
  }
  const bool isAlike = fs::is_directory(reference) ? CompareFolders(reference, actual, kept)
                                                   : Compare(reference, actual, actual.filename(), kept);
  return isAlike ? 0 : 1;
}

}  // namespace
}  // namespace motte::pictures

int main(int count, char** words) {
  try {
    return motte::pictures::Run(count, words);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
  }
}
