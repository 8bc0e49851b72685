/*
 * Turns encoded pictures into pixels and back through stb, reporting failures to decode, open or
 * write as exceptions. Load passes a file's bytes to Decode, and Save writes what EncodePng
 * gathered in memory.
 */
#include "Picture.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace motte::pictures {
namespace {

// The encoder may deliver its output in several pieces, so each is added behind the last.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
}

}  // namespace

Picture Picture::Decode(std::string_view bytes) {
  int width = 0, height = 0, channelsInFile = 0;
  // Asking for kChannels gives four bytes a pixel whatever the file holds: a 2x2 RGB picture
  // yields 16 bytes, not 12.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channelsInFile, kChannels),
      stbi_image_free);
  if (!pixels) throw std::runtime_error(fmt::format("It is not a picture: {}", stbi_failure_reason()));
  const auto* begin = pixels.get();
  return {width, height, {begin, begin + static_cast<size_t>(width) * height * kChannels}};
}

Picture Picture::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("{} can't be read", path));
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  try {
    return Decode(bytes);
  } catch (const std::runtime_error& failure) {
    // Decode sees only bytes, so the path is added here.
    throw std::runtime_error(fmt::format("{}: {}", path, failure.what()));
  }
}

std::string Picture::EncodePng() const {
  std::string file;
  stbi_write_png_to_func(Append, &file, width, height, kChannels, channels.data(), width * kChannels);
  return file;
}

void Picture::Save(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << EncodePng();
  // Flushing brings out write errors that the destructor would swallow; a failed open shows here
  // too.
  if (!file.flush()) throw std::runtime_error(fmt::format("{} can't be written", path));
}

}  // namespace motte::pictures
