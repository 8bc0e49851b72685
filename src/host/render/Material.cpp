/*
 * Holds a shader, a render queue, keywords and values, with the shader's own defaults behind them.
 * Changes of shader or queue draw a fresh number from one shared counter, so a cached number tells
 * whether that state still holds. Keywords are kept directly as the text of their `#define` lines.
 */
#include "host/render/Material.h"

#include <fmt/format.h>

#include <atomic>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/render/ShaderSource.h"

namespace motte::inline host {
namespace {

std::string DefineOf(std::string_view keyword) { return fmt::format("#define {} 1\n", keyword); }

bool IsIdentifier(std::string_view word) {
  // The word is lowered before the test, so capitals pass too; "2D" fails for its first digit.
  constexpr std::string_view kDigits = "0123456789", kAllowed = "_abcdefghijklmnopqrstuvwxyz0123456789";
  return !word.empty() && kDigits.find(word[0]) == std::string::npos &&
         Text::ToLower(word).find_first_not_of(kAllowed) == std::string::npos;
}

/// Shared by all materials, so that no two give the same version.
uint64_t NextStateVersion() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

}  // namespace

Material::Material(Ref<Shader> shader) {
  SetShader(std::move(shader));
  if (_shader) name = _shader->name;
}

Ref<Material> Material::Create(std::string_view shaderName) { return New<Material>(Shader::Get(shaderName)); }

Ref<Material> Material::Copy() const {
  auto copy = New<Material>(_shader);
  copy->name = name;
  copy->CopyPropertiesFrom(*this);
  return copy;
}

void Material::CopyPropertiesFrom(const Material& other) {
  // Clearing first would wipe the very values to be copied.
  if (&other == this) return;
  Clear();
  Merge(other);
  // The raw field is passed, so a negative queue keeps deferring to this material's own shader.
  SetRenderQueue(other._renderQueue);
  _defines = other._defines;
}

void Material::SetShader(Ref<Shader> shader) {
  _shader = std::move(shader);
  // This points into the shader that `_shader` holds, so the two must change together.
  _defaults = _shader ? &_shader->defaults() : nullptr;
  _stateVersion = NextStateVersion();
}

void Material::SetRenderQueue(int queue) {
  if (std::exchange(_renderQueue, queue) != queue) _stateVersion = NextStateVersion();
}

int Material::renderQueue() const {
  if (_renderQueue >= 0) return _renderQueue;
  return _shader ? _shader->renderQueue() : ShaderSource::kDefaultQueue;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  if (!IsIdentifier(keyword)) throw Error(fmt::format("\"{}\" cannot be a shader keyword", keyword));
  const std::string define = DefineOf(keyword);
  // The search is for the whole line, so "FOO" is not found within "#define FOO_BAR 1". Lines stay
  // in the order in which keywords were enabled.
  const size_t place = _defines.find(define);
  if (enabled && place == std::string::npos) _defines += define;
  if (!enabled && place != std::string::npos) _defines.erase(place, define.size());
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return Text::Contains(_defines, DefineOf(keyword)); }

Vector4 Material::ScaleOffsetOf(ShaderProperty texture) const {
  // A property that is unset, or holds another type, gives the neutral scale and offset.
  const auto* given = std::get_if<Vector4>(Find(texture.scaleOffset()));
  return given ? *given : Vector4{1, 1, 0, 0};
}

Vector2 Material::GetTextureOffset(ShaderProperty texture) const {
  const Vector4 scaleOffset = ScaleOffsetOf(texture);
  return {scaleOffset.z, scaleOffset.w};
}

void Material::SetTextureOffset(ShaderProperty texture, Vector2 offset) {
  // Scale and offset share one vector, so the half that is not being set is read back first.
  const Vector4 scaleOffset = ScaleOffsetOf(texture);
  SetVector(texture.scaleOffset(), {scaleOffset.x, scaleOffset.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(ShaderProperty texture) const {
  const Vector4 scaleOffset = ScaleOffsetOf(texture);
  return {scaleOffset.x, scaleOffset.y};
}

void Material::SetTextureScale(ShaderProperty texture, Vector2 scale) {
  const Vector4 scaleOffset = ScaleOffsetOf(texture);
  SetVector(texture.scaleOffset(), {scale.x, scale.y, scaleOffset.z, scaleOffset.w});
}

void Material::OnUnload() {
  Clear();
  SetShader(nullptr);
}

}  // namespace motte::inline host
