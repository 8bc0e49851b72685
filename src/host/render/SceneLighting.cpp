/*
 * Works out three ambient colours from the settings and writes them, with the fog, to the shader
 * globals. For a skybox they are averages over its main texture, kept until the material, its
 * version or the texture is another, and tinted at each call. `Reset` only sets the fields, so the
 * shaders see its values after the next `Apply`.
 */
#include "host/render/SceneLighting.h"

#include <optional>

#include "host/core/Error.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"

namespace motte::inline host {
namespace {

/// The skybox's three colours, kept while its material and texture stay as they were: reading the panorama walks
/// every pixel.
struct SkyColours {
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  uint64_t version = 0;
  std::array<Color, 3> colours;
};

/// The average of the panorama's top, middle and bottom thirds; white for a texture that cannot be read.
std::array<Color, 3> BandsOf(Texture& panorama) {
  std::array<Color, 3> bands{kWhite, kWhite, kWhite};
  std::optional<Image> read;
  try {
    read = panorama.ReadPixels();
  } catch (const Error&) {
    return bands;
  }
  const Image& image = *read;
  const int height = image.height(), width = image.width();
  if (height == 0 || width == 0) return bands;
  // With 10 rows the bands take rows 7 to 9, 4 to 6 and 0 to 3. Each band ends where the next
  // begins, so no row is missed or counted twice.
  for (int band = 0; band < 3; ++band) {
    // From the top down: sky, equator, ground; rows count from the bottom.
    const int top = height - band * height / 3, bottom = height - (band + 1) * height / 3;
    Vector4 sum{};
    for (int y = bottom; y < top; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color c = image.at(x, y).color();
        // The fourth component counts the pixels, to divide by afterwards.
        sum = sum + Vector4{c.r, c.g, c.b, 1};
      }
    }
    // An image of fewer than three rows leaves a band without pixels, which then stays white: with
    // one row, only the ground band gets a colour.
    if (sum.w > 0) bands[band] = {sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, 1};
  }
  return bands;
}

Color Tinted(Color colour, Color tint) { return {colour.r * tint.r, colour.g * tint.g, colour.b * tint.b, 1}; }

std::array<Color, 3> SkyboxColours(const Material& skybox) {
  static SkyColours kept;
  const Ref<Texture> texture = skybox.mainTexture();
  if (kept.material != &skybox || kept.texture != texture.get() || kept.version != skybox.version()) {
    // White goes in first, so a skybox without a usable texture gives its plain tint. It is kept
    // too, so a panorama that failed to read is not read again at every call.
    kept = {&skybox, texture.get(), skybox.version(), {kWhite, kWhite, kWhite}};
    if (texture && !texture->isDestroyed()) kept.colours = BandsOf(*texture);
  }
  // Applied to the result, so that the kept averages stay untinted.
  const Color tint = skybox.HasProperty(ShaderProperty::MainColor()) ? skybox.color() : kWhite;
  return {Tinted(kept.colours[0], tint), Tinted(kept.colours[1], tint), Tinted(kept.colours[2], tint)};
}

Vector4 AsVector(Color colour) { return {colour.r, colour.g, colour.b, colour.a}; }

}  // namespace

std::array<Color, 3> SceneLighting::AmbientColors() {
  switch (ambientMode) {
    case AmbientMode::Flat:
      return {ambientSkyColor, ambientSkyColor, ambientSkyColor};
    case AmbientMode::Skybox:
      // A destroyed skybox counts as none, and falls through to the three set colours.
      if (skybox && !skybox->isDestroyed()) return SkyboxColours(*skybox);
      [[fallthrough]];
    case AmbientMode::Trilight:
      break;
  }
  return {ambientSkyColor, ambientEquatorColor, ambientGroundColor};
}

void SceneLighting::Apply() {
  static const ShaderProperty kSky("_AmbientSky"), kEquator("_AmbientEquator"), kGround("_AmbientGround"),
      kFogColor("_SceneFogColor"), kFogParams("_SceneFogParams");
  const auto [sky, equator, ground] = AmbientColors();
  ShaderValues& globals = Shader::globals();
  globals.SetVector(kSky, AsVector(sky));
  globals.SetVector(kEquator, AsVector(equator));
  globals.SetVector(kGround, AsVector(ground));
  globals.SetVector(kFogColor, AsVector(fogColor));
  // The fog modes start at 1, which leaves 0 free to mean no fog. Linear fog with the default
  // settings gives (1, 0.01, 0, 300).
  globals.SetVector(kFogParams,
                    {fog ? static_cast<float>(fogMode) : 0.0F, fogDensity, fogStartDistance, fogEndDistance});
}

void SceneLighting::Reset() {
  ambientMode = AmbientMode::Flat;
  // These repeat the initial values in the class, so a new default has to be written in both
  // places.
  ambientSkyColor = ambientEquatorColor = ambientGroundColor = {0.45F, 0.45F, 0.45F, 1};
  skybox = nullptr;
  fog = false;
  fogColor = {0.5F, 0.5F, 0.5F, 1};
  fogMode = FogMode::Linear;
  fogDensity = 0.01F;
  fogStartDistance = 0;
  fogEndDistance = 300;
}

}  // namespace motte::inline host
