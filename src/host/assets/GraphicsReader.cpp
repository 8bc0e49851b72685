/*
 * Builds textures with their sprites, and materials, from the bytes of content files. An image is
 * decoded first and then adjusted by its JSON import settings; a material is wholly a JSON
 * document. Both check the keys they know and leave the conversion of single values to
 * `MemberReader`, which also follows references to other assets.
 */
#include "host/assets/GraphicsReader.h"

#include "host/assets/Document.h"
#include "host/assets/MemberReader.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"

namespace motte::inline host::GraphicsReader {
namespace {

using Document::IfGiven;

Ref<Sprite> ReadSprite(const MemberReader& reader, const Ref<Texture>& texture, const Hashtable& table) {
  Document::CheckKeys(table, {"name", "rect", "pivot", "pixelsPerUnit"});
  const auto width = static_cast<float>(texture->width()), height = static_cast<float>(texture->height());
  // Each default holds when its key is absent, so an empty table gives a sprite of the whole image
  // with its pivot in the middle.
  Rect rect{0, 0, width, height};
  Vector2 pivot{0.5F, 0.5F};
  float pixelsPerUnit = 100;
  reader.ReadIfGiven(table, "rect", rect);
  reader.ReadIfGiven(table, "pivot", pivot);
  reader.ReadIfGiven(table, "pixelsPerUnit", pixelsPerUnit);
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > width || rect.yMax() > height) {
    throw Error("rect: It does not lie within the image");
  }

  // People count an image's rows from the top.
  rect.y = height - rect.yMax();
  // By now `rect.y` counts from the bottom. In an image 100 high, a rect with y 10 and height 20
  // ends at 30 from the top, so its new y is 70.
  auto sprite = New<Sprite>(texture, rect, pivot, pixelsPerUnit);
  sprite->name = texture->name;
  reader.ReadIfGiven(table, "name", sprite->name);
  return sprite;
}

// The form of the value picks the kind of uniform: 0.5 is a float, "#ff0000" a colour, other text
// the path of a texture, and a list a vector.
void ReadUniform(const MemberReader& reader, Material& material, ShaderProperty property, const Value& given) {
  if (given.isNumber()) return material.SetFloat(property, given.AsFloat());
  if (given.isText()) {
    if (given.AsText().starts_with('#')) return material.SetColor(property, reader.Read<Color>(given));
    return material.SetTexture(property, reader.Read<Ref<Texture>>(given));
  }
  auto numbers = FromValue<std::vector<float>>(given);
  if (numbers.empty() || numbers.size() > 4) throw Error("Expected 1 to 4 numbers");
  // Absent numbers become 0, so [1, 2] is set as (1, 2, 0, 0).
  numbers.resize(4);
  material.SetVector(property, {numbers[0], numbers[1], numbers[2], numbers[3]});
}

}  // namespace

Values ReadImage(const Decoding& decoding) {
  const Ref<Texture> texture = Texture::Decode(decoding.name(), decoding.file.bytes);
  // The texture has to come first, ahead of its sprites.
  Values objects{texture};
  Document::Within("import settings", [&] {
    const MemberReader reader(decoding);
    // An image without settings is treated like one with an empty object, so the defaults live in
    // one place.
    const auto settings = decoding.file.settings.empty() ? New<Hashtable>() : Document::Parse(decoding.file.settings);
    Document::CheckKeys(*settings, {"filter", "wrap", "sprites"});
    reader.ReadIfGiven(*settings, "filter", texture->filter);
    reader.ReadIfGiven(*settings, "wrap", texture->wrap);
    IfGiven(*settings, "sprites", [&](const Value& list) {
      for (const Value& each : Document::ItemsOf(list)) {
        objects.emplace_back(ReadSprite(reader, texture, Document::TableOf(each)));
      }
    });
    // The test is for the key, not for the number of sprites: an empty "sprites" list gives the
    // texture alone.
    if (!settings->ContainsKey("sprites")) objects.emplace_back(ReadSprite(reader, texture, Hashtable()));
  });
  return objects;
}

Values ReadMaterial(const Decoding& decoding) {
  const Ref<Hashtable> document = Document::Parse(decoding.file.bytes);
  Document::CheckKeys(*document, {"shader", "renderQueue", "keywords", "values"});
  const MemberReader reader(decoding);

  // The shader is required and read first, since the material is made from it. Text that ends in
  // the shader extension is a path to a file; other text is the name of a shader.
  const auto material = New<Material>(Document::Required(*document, "shader", [&](const Value& given) {
    const bool isPath = given.AsText().ends_with(AssetKind::kShaderExtension);
    return isPath ? reader.Read<Ref<Shader>>(given) : Shader::Get(given.AsText());
  }));
  material->name = decoding.name();
  IfGiven(*document, "renderQueue", [&](const Value& given) { material->SetRenderQueue(reader.Read<int>(given)); });
  IfGiven(*document, "keywords", [&](const Value& list) {
    for (const Value& keyword : Document::ItemsOf(list)) material->SetKeyword(keyword.AsText(), true);
  });
  IfGiven(*document, "values", [&](const Value& values) {
    for (const auto& entry : Document::TableOf(values)) {
      const std::string& name = entry.first.AsText();
      // The name goes in front of a failure's message, so that it tells which uniform was wrong.
      Document::Within(name, [&] { ReadUniform(reader, *material, name, entry.second); });
    }
  });
  return {material};
}

}  // namespace motte::inline host::GraphicsReader
