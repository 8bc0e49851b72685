/*
 * Keeps pixels on the CPU and sends them to an OpenGL texture when it is bound. An empty `_bytes`
 * stands for zeros until something is written. `Write` widens a range of stale rows, which the
 * next `Bind` sends; the first `Bind`, or one after `Reset`, goes to `Allocate` instead, which
 * sends everything. Half floats lose their CPU copy after an upload, so a read then throws rather
 * than take the empty bytes for zeros.
 */
#include "host/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cmath>
#include <cstring>

#include "host/core/Error.h"
#include "host/core/LogOnce.h"
#include "host/render/gl/Gpu.h"

namespace motte::inline host {
namespace {

/// A channel of half floats as a byte: clamped to 0..1, and 0 for no number.
uint8_t HalfToByte(const uint8_t* bytes) {
  uint16_t bits = 0;
  std::memcpy(&bits, bytes, 2);
  // `std::clamp` hands NaN through, since both its comparisons are false, so the next line still
  // has to catch it before rounding. A value of 0.5 gives 127.5, rounded to 128.
  const float value = std::clamp(FromHalf(bits), 0.0F, 1.0F);
  return static_cast<uint8_t>(std::lround((std::isnan(value) ? 0.0F : value) * 255));
}

Ref<Texture> MakeCheck(std::string name) {
  constexpr int kSide = 16, kSquare = 4;
  Image image(kSide, kSide, Pixel::Of(kBlack));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if ((x / kSquare + y / kSquare) % 2 == 0) image.at(x, y) = {255, 0, 255, 255};
    }
  }
  auto texture = New<Texture>(image);
  texture->name = std::move(name);
  texture->filter = TextureFilter::Point;
  return texture;
}

struct DeviceFormat {
  GLint internal;
  GLenum layout, type;
};

DeviceFormat DeviceFormatOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::Alpha:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::RgbaHalf:
      return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case TextureFormat::Rgba:
      break;
  }
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

// Works on the texture that is bound, so bind first. The filter must not use mipmaps, as OpenGL's
// default does, because just level 0 is uploaded.
void SetSampling(TextureFilter filter, TextureWrap wrap) {
  for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, scaling, filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace

Ref<Texture> Texture::Decode(std::string name, std::string_view bytes) {
  try {
    auto texture = New<Texture>(Image::Decode(bytes));
    texture->name = name;
    return texture;
  } catch (const Error& failure) {
    LogContentErrorOnce(fmt::format("The image \"{}\" is broken: {}", name, failure.message()));
    return MakeCheck(std::move(name));
  }
}

const Ref<Texture>& Texture::White() {
  static const auto* const white = new Ref<Texture>(New<Texture>(Image(1, 1, Pixel::Of(kWhite))));
  return *white;
}

const Ref<Texture>& Texture::Placeholder() {
  static const auto* const placeholder = new Ref<Texture>(MakeCheck("Placeholder"));
  return *placeholder;
}

Ref<Texture> Texture::FromHalfFloats(std::string name, int width, int height, std::span<const uint8_t> bytes) {
  Image::CheckSize(width, height);
  constexpr size_t kPixelSize = 8;
  // Widened before multiplying, so that the product is not computed in int. A 2x3 texture needs 2
  // × 3 × 8 = 48 bytes.
  const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * kPixelSize;
  if (bytes.size() != expected) {
    throw Error(fmt::format("The texture \"{}\" of {}x{} half-float pixels needs {} bytes, not {}", name, width, height,
                            expected, bytes.size()));
  }
  auto texture = New<Texture>(width, height, TextureFormat::RgbaHalf);
  texture->name = std::move(name);
  texture->_bytes.assign(bytes.begin(), bytes.end());
  return texture;
}

Texture::Texture(int width, int height, TextureFormat format) : _width(width), _height(height), _format(format) {
  Image::CheckSize(width, height);
  if (format == TextureFormat::RgbaHalf) filter = _boundFilter = TextureFilter::Point;
}

size_t Texture::pixelSize() const {
  // In the order of `TextureFormat`, whose value is the index; a new format needs an entry here
  // and in `DeviceFormatOf`.
  constexpr size_t kSizes[] = {4, 1, 8};
  return kSizes[static_cast<int>(_format)];
}

void Texture::ReleaseUploaded() {
  if (_format == TextureFormat::RgbaHalf) _bytes = std::vector<uint8_t>();
}

Texture::Texture(const Image& image) : Texture(image.width(), image.height()) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
  _bytes.assign(bytes, bytes + rowSize() * _height);
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
  const size_t blockRow = width * pixelSize();
  // Subtracting from the size avoids the overflow that `x + width` could have. `blockRow` wraps
  // round for a negative width, but is not used unless this holds.
  const bool fits = x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= _width - x && height <= _height - y;
  if (!fits || bytes.size() != blockRow * height) throw Error("The pixels do not fit the texture");
  if (bytes.empty()) return;

  // The first write to an all-zero texture makes the zeros real, so the rows around the block have
  // content to send.
  _bytes.resize(rowSize() * _height);
  for (int row = 0; row < height; ++row) {
    std::memcpy(&_bytes[(y + row) * rowSize() + x * pixelSize()], &bytes[row * blockRow], blockRow);
  }
  // An empty range has no begin to compare with: from 0..0, a minimum would pull in the rows below
  // the block. Writing rows 2..4 and then 10..12 leaves 2..12, including the untouched rows
  // between.
  _staleBegin = _staleBegin == _staleEnd ? y : std::min(_staleBegin, y);
  _staleEnd = std::max(_staleEnd, y + height);
}

void Texture::Reset(int width, int height) {
  Image::CheckSize(width, height);
  _width = width;
  _height = height;
  _bytes = std::vector<uint8_t>();
  _staleBegin = _staleEnd = 0;
  // The device texture has the old size, so it goes too; the next `Bind` then allocates afresh.
  ReleaseOnDevice();
}

void Texture::CheckReadable() const {
  // Without `_gl`, empty bytes mean zeros that were never sent, and may be read.
  if (_format == TextureFormat::RgbaHalf && _gl && _bytes.empty()) {
    throw Error(fmt::format("The pixels of \"{}\" are on the graphics device only", name));
  }
}

Image Texture::ReadPixels() {
  CheckReadable();
  if (_format == TextureFormat::RgbaHalf) {
    Image image(_width, _height, {0, 0, 0, 0});
    auto* channels = reinterpret_cast<uint8_t*>(image.data());
    for (size_t i = 0; i < _bytes.size() / 2; ++i) channels[i] = HalfToByte(&_bytes[i * 2]);
    return image;
  }
  if (_format != TextureFormat::Alpha) {
    Image image(_width, _height);
    std::ranges::copy(_bytes, reinterpret_cast<uint8_t*>(image.data()));
    return image;
  }
  Image image(_width, _height, {255, 255, 255, 0});
  for (size_t i = 0; i < _bytes.size(); ++i) image.data()[i].a = _bytes[i];
  return image;
}

Pixel Texture::ReadPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) {
    throw Error(fmt::format("({}, {}) is outside a texture of {}x{}", x, y, _width, _height));
  }
  CheckReadable();
  const size_t at = static_cast<size_t>(y) * rowSize() + static_cast<size_t>(x) * pixelSize();
  // `_bytes` is empty or holds the whole texture, so an offset beyond it means that it is empty.
  // In an Rgba texture 10 wide, (3, 2) is at 2 × 40 + 3 × 4 = 92.
  const bool isZero = at >= _bytes.size();
  switch (_format) {
    case TextureFormat::Rgba:
      return isZero ? Pixel{} : Pixel{_bytes[at], _bytes[at + 1], _bytes[at + 2], _bytes[at + 3]};
    case TextureFormat::Alpha:
      return {255, 255, 255, isZero ? uint8_t{0} : _bytes[at]};
    case TextureFormat::RgbaHalf:
      if (isZero) return {};
      return {HalfToByte(&_bytes[at]), HalfToByte(&_bytes[at + 2]), HalfToByte(&_bytes[at + 4]),
              HalfToByte(&_bytes[at + 6])};
  }
  return {};
}

void Texture::Bind() {
  if (!_gl) return Allocate();

  glBindTexture(GL_TEXTURE_2D, _gl.id());
  if (_staleBegin < _staleEnd) {
    const DeviceFormat device = DeviceFormatOf(_format);
    // Whole rows go, from x = 0, so the source needs no stride. Alpha rows of any width work
    // because `Gpu::Adopt` sets the unpack alignment to 1.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleBegin, _width, _staleEnd - _staleBegin, device.layout, device.type,
                    &_bytes[_staleBegin * rowSize()]);
    _staleBegin = _staleEnd = 0;
    ++Gpu::counts.textureUploads;
    ReleaseUploaded();
  }
  // `filter` and `wrap` are public and change without notice, so they are compared with what the
  // texture object was last given.
  if (filter != _boundFilter || wrap != _boundWrap) SetSampling(_boundFilter = filter, _boundWrap = wrap);
}

void Texture::Allocate() {
  _gl = GlName::Create(GlName::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, _gl.id());
  const bool isAlpha = _format == TextureFormat::Alpha;
  const DeviceFormat device = DeviceFormatOf(_format);
  // The device would leave the content undefined.
  const std::vector<uint8_t> zeros(_bytes.empty() ? rowSize() * _height : 0);
  glTexImage2D(GL_TEXTURE_2D, 0, device.internal, _width, _height, 0, device.layout, device.type,
               (_bytes.empty() ? zeros : _bytes).data());
  if (isAlpha) {
    // The single byte is stored in red. Reading red, green and blue as 1 and alpha from red turns
    // a byte of 128 into white with alpha 128/255.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  SetSampling(_boundFilter = filter, _boundWrap = wrap);
  // The whole content has just gone, so rows marked before are no longer stale.
  _staleBegin = _staleEnd = 0;
  ++Gpu::counts.textureUploads;
  ReleaseUploaded();
}

}  // namespace motte::inline host
