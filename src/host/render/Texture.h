#pragma once

#include <span>

#include "host/core/Asset.h"
#include "host/core/Ref.h"
#include "host/render/Image.h"
#include "host/render/gl/GlName.h"

namespace motte::inline host {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFormat {
  Rgba,   ///< Four bytes a pixel.
  Alpha,  ///< One byte a pixel, which shaders read as the alpha of white.
  /// Four 16-bit floats a pixel (8 bytes), read by shaders as they stand: no sRGB, no mipmaps, point filtering. Its
  /// bytes leave the CPU once they are on the device.
  RgbaHalf,
};

/// An image that shaders read. Texture coordinate (0, 0) is its bottom left corner. Any thread may make one; it goes
/// to the graphics device when it is first drawn.
class Texture : public Asset {
 public:
  /// From a PNG or a JPEG file. A broken one is logged once, by name, and gives the pattern of `Placeholder`.
  static Ref<Texture> Decode(std::string name, std::string_view bytes);
  /// What a shader reads where no texture is set.
  static const Ref<Texture>& White();
  /// A magenta and black check, for content that is missing.
  static const Ref<Texture>& Placeholder();

  /// An RGBA texture of 16-bit floats from raw bytes: pixel after pixel, row after row from the bottom, 8 bytes a
  /// pixel. Throws `Error` unless there are exactly width × height × 8 bytes.
  static Ref<Texture> FromHalfFloats(std::string name, int width, int height, std::span<const uint8_t> bytes);

  /// All zeros.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
  explicit Texture(const Image& image);

  int width() const { return _width; }
  int height() const { return _height; }
  TextureFormat format() const { return _format; }

  /// Replaces a block, given row after row from its bottom. Throws `Error` when it does not fit.
  void Write(int x, int y, int width, int height, std::span<const uint8_t> bytes);
  /// Takes another size, all zeros.
  void Reset(int width, int height);
  /// Channels of half floats are clamped to 0..1. Throws `Error` for a texture of half floats whose bytes are on the
  /// device only.
  virtual Image ReadPixels();
  /// One pixel of what `ReadPixels` gives, without reading the others. Throws `Error` outside the texture, and as
  /// `ReadPixels` does.
  virtual Pixel ReadPixel(int x, int y);
  /// What it keeps of its pixels on the CPU: nothing while all are zero, and for half floats once they are uploaded.
  size_t cpuBytes() const { return _bytes.size(); }

  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;

 protected:
  virtual void ReleaseOnDevice() { _gl = {}; }
  /// Binds it to the active texture unit, after uploading what has changed.
  void Bind();
  /// Makes `_gl`, with the content, and leaves it bound.
  virtual void Allocate();

  GlName _gl;

 private:
  friend class Program;

  void OnUnload() override { Reset(1, 1); }
  size_t pixelSize() const;
  size_t rowSize() const { return static_cast<size_t>(_width) * pixelSize(); }
  /// Throws `Error` for a texture of half floats whose bytes are on the device only.
  void CheckReadable() const;
  /// Drops the CPU copy of what the device has, for a format that keeps none.
  void ReleaseUploaded();

  int _width, _height;
  TextureFormat _format = TextureFormat::Rgba;
  /// Empty while all are zero.
  std::vector<uint8_t> _bytes;
  /// The rows that the device has not seen yet; the end is not included.
  int _staleBegin = 0, _staleEnd = 0;
  TextureFilter _boundFilter = TextureFilter::Bilinear;
  TextureWrap _boundWrap = TextureWrap::Clamp;
};

}  // namespace motte::inline host
