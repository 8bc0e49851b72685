#include "host/render/Image.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>

#include "host/core/Error.h"

namespace motte::inline host {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n", kJpegSignature = "\xFF\xD8\xFF";
constexpr int kChannels = sizeof(Pixel);

uint8_t ToByte(float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); }

/// Files run from the top row down, images from the bottom row up.
void CopyUpsideDown(const void* from, void* to, int width, int height) {
  const size_t rowSize = static_cast<size_t>(width) * kChannels;
  for (int row = 0; row < height; ++row) {
    std::memcpy(static_cast<char*>(to) + row * rowSize, static_cast<const char*>(from) + (height - 1 - row) * rowSize,
                rowSize);
  }
}

/// Whether every chunk of the PNG file lies within it. The decoder takes a chunk's length on trust and allocates that
/// much before it reads, so that a few damaged bytes could ask for gigabytes.
bool ChunksFit(std::string_view file) {
  constexpr size_t kFraming = 12;  // length, type, and the checksum after the data
  for (size_t at = kPngSignature.size(); at < file.size();) {
    if (file.size() - at < kFraming) return false;
    const auto* length = reinterpret_cast<const unsigned char*>(file.data() + at);
    const size_t data = (size_t{length[0]} << 24U) | (size_t{length[1]} << 16U) | (size_t{length[2]} << 8U) | length[3];
    if (data > file.size() - at - kFraming) return false;
    if (file.substr(at + 4, 4) == "IEND") return true;
    at += kFraming + data;
  }
  return false;
}

}  // namespace

Pixel Pixel::Of(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

void Image::CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    throw Error(fmt::format("The size {}x{} is impossible: each side must be from 1 to {}", width, height, kMaxSide));
  }
}

Image Image::Decode(std::string_view bytes) {
  // The decoder knows more formats, some of which have no signature and would accept any bytes.
  if (bytes.size() > INT_MAX || !(bytes.starts_with(kPngSignature) || bytes.starts_with(kJpegSignature))) {
    throw Error("It is no PNG or JPEG file");
  }
  const auto* file = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0;
  if (stbi_info_from_memory(file, size, &width, &height, nullptr) == 0) throw Error("Its header is damaged");
  if (bytes.starts_with(kPngSignature) && !ChunksFit(bytes)) throw Error("Its pieces are damaged");
  CheckSize(width, height);

  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(file, size, &width, &height, nullptr, kChannels), stbi_image_free);
  if (!pixels) throw Error("Its pixels are damaged");
  Image image(width, height);
  CopyUpsideDown(pixels.get(), image.data(), width, height);
  return image;
}

Image::Image(int width, int height, Pixel fill) : _width(width), _height(height) {
  CheckSize(width, height);
  _pixels.assign(static_cast<size_t>(width) * height, fill);
}

Pixel& Image::at(int x, int y) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    throw Error(fmt::format("({}, {}) is outside an image of {}x{}", x, y, _width, _height));
  }
  return _pixels[static_cast<size_t>(y) * _width + x];
}

std::string Image::EncodePng() const {
  std::vector<Pixel> topDown(_pixels.size());
  CopyUpsideDown(data(), topDown.data(), _width, _height);
  const auto append = [](void* file, void* piece, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(piece), size);
  };
  std::string file;
  if (stbi_write_png_to_func(append, &file, _width, _height, kChannels, topDown.data(), 0) == 0) {
    throw Error("There is not enough memory to encode the image");
  }
  return file;
}

}  // namespace motte::inline host
