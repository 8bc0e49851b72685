/*
 * Lays out per-instance values in a float texture and uploads just the rows from the first change
 * on. `Begin` gives the zeroed texels to fill, and `Bind` compares them with `_sent`, a copy of
 * what was last uploaded.
 */
#include "host/render/gl/InstanceData.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "host/render/gl/Gpu.h"

namespace motte::inline host {

std::vector<Vector4>& InstanceData::Begin(int instances, int texelsEach) {
  _texels.assign(static_cast<size_t>(instances) * static_cast<size_t>(texelsEach), Vector4{});
  return _texels;
}

void InstanceData::Bind() {
  // Rounded up: 1025 texels take 2 rows.
  const int rows = static_cast<int>((_texels.size() + kWidth - 1) / kWidth);
  if (!_gl || rows > _rows) {
    // Room for more than this draw's, so that a crowd that grows does not make a texture a frame.
    _rows = std::max(rows, _rows * 2);
    _gl = GlName::Create(GlName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _gl.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, _rows, 0, GL_RGBA, GL_FLOAT, nullptr);
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glTexParameteri(GL_TEXTURE_2D, scaling, GL_NEAREST);
    }
    // The new texture has no content, so nothing may count as sent.
    _sent.clear();
  } else {
    glBindTexture(GL_TEXTURE_2D, _gl.id());
  }
  const size_t count = _texels.size();
  if (count == _sent.size() && std::memcmp(_texels.data(), _sent.data(), count * sizeof(Vector4)) == 0) return;

  // Whole rows from the first that changed.
  size_t first = 0;
  while (first < std::min(count, _sent.size()) && _texels[first] == _sent[first]) ++first;
  // With 1500 texels and the first change at 1100, this is row 1 of 2, so one row goes.
  const int firstRow = static_cast<int>(first / kWidth);
  // Padded so that the last row can be read in full, then cut back so that `_sent` compares by
  // true count.
  _texels.resize(static_cast<size_t>(rows) * kWidth);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, kWidth, rows - firstRow, GL_RGBA, GL_FLOAT,
                  &_texels[static_cast<size_t>(firstRow) * kWidth]);
  _texels.resize(count);
  _sent = _texels;
  ++Gpu::counts.instanceUploads;
}

}  // namespace motte::inline host
