/*
 * Chooses a decoder by a file's extension and runs it. `Decode` looks the path up in one shared
 * table, which starts with the built-in kinds and grows through `Add`, and calls the function
 * found there with the `Decoding`. That function builds the objects, asking the decoding's
 * resolver for whatever the file refers to. Callers also use the table's `Nature` without
 * decoding, for example to keep scenes out of the asset cache.
 */
#include "host/assets/AssetKind.h"

#include "host/anim/AnimationClip.h"
#include "host/anim/AnimatorController.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/Document.h"
#include "host/assets/GraphicsReader.h"
#include "host/assets/MemberReader.h"
#include "host/assets/ModelReader.h"
#include "host/assets/SceneLoader.h"
#include "host/assets/TextAsset.h"
#include "host/assets/TreeReader.h"
#include "host/core/Text.h"
#include "host/files/Path.h"
#include "host/render/Shader.h"
#include "host/text/Font.h"

namespace motte::inline host {
namespace {

using Nature = AssetKind::Nature;

Values ReadText(const Decoding& decoding) {
  const auto text = New<TextAsset>(decoding.file.bytes);
  text->name = decoding.name();
  return {text};
}

/// Gives the object that a path names: "Models/Hero.gltf#run" the asset "run" of that file, a path alone its main
/// object. None when there is no such thing.
std::function<Value(std::string_view)> FirstOf(const Decoding& decoding) {
  // The lambda keeps a reference to `decoding`, so it may be used only while that decoding is
  // under way.
  return [&decoding](std::string_view path) {
    // In "Models/Hero.gltf#run" the mark is at 16: characters 0 to 15 name the file, and those
    // from 17 on the asset. Without a mark, `npos` makes `substr` return the whole path.
    const size_t mark = path.find('#');
    const Values found = decoding.resolver(decoding.file, path.substr(0, mark));
    if (mark == std::string_view::npos) return found.empty() ? Value() : found.front();
    // The first asset of that name wins. Templates are passed over, as they are not an `Asset`.
    for (const Value& each : found) {
      const auto* asset = each.As<Asset>();
      if (asset && asset->name == path.substr(mark + 1)) return each;
    }
    return Value();
  };
}

// The clip is not announced while it is parsed, and neither is a controller. A chain of references
// that leads back to one therefore finds a loading entry without objects, which `AssetCache::Load`
// refuses.
Values ReadClip(const Decoding& decoding) {
  const Ref<AnimationClip> clip = AnimationClip::Parse(decoding.file.bytes, FirstOf(decoding));
  clip->name = decoding.name();
  return {clip};
}

Values ReadController(const Decoding& decoding) {
  const Ref<AnimatorController> controller = AnimatorController::Parse(decoding.file.bytes, FirstOf(decoding));
  controller->name = decoding.name();
  return {controller};
}

Values ReadShader(const Decoding& decoding) { return {Shader::Parse(decoding.file.path, decoding.file.bytes)}; }
Values ReadFont(const Decoding& decoding) { return {Font::FromBytes(decoding.name(), decoding.file.bytes)}; }
Values ReadManifest(const Decoding& decoding) { return {BundleManifest::Decode(decoding.file.bytes)}; }

Values ReadDescribed(const Decoding& decoding, const std::type_info& assetClass) {
  const Ref<Hashtable> document = Document::Parse(decoding.file.bytes);
  // The class is looked up when a file is decoded, not when its extension is added, so its
  // description may be registered after `AddDescribed`. It must be there by the first decoding, as
  // the result is dereferenced unchecked.
  const Type& expected = *Types::instance().Find(assetClass);
  // A document may name a class derived from the expected one. Any other class, or one that cannot
  // be created, is refused before an object exists.
  const Type& type = document->ContainsKey(MemberReader::kClassKey) ? MemberReader::ClassOf(*document) : expected;
  if (!type.IsA(expected) || !type.canCreate()) throw Error(type.name() + " cannot be stored in such a file");

  Value asset = type.Create();
  asset.As<Asset>()->name = decoding.name();
  MemberReader(decoding).Fill(asset, *document);
  return {asset};
}

std::vector<AssetKind>& Kinds() {
  // Allocated once and never deleted, so the table stays usable while other static objects are
  // destroyed at exit.
  static auto* const kinds = new std::vector<AssetKind>{
      {".png", Nature::Content, GraphicsReader::ReadImage},
      {".jpg", Nature::Content, GraphicsReader::ReadImage},
      {".jpeg", Nature::Content, GraphicsReader::ReadImage},
      {".mesh", Nature::Content, ModelReader::ReadMeshes},
      {".gltf", Nature::Document, ModelReader::ReadModel},
      {".glb", Nature::Document, ModelReader::ReadModel},
      {".anim", Nature::Document, ReadClip},
      {".controller", Nature::Document, ReadController},
      {std::string(AssetKind::kShaderExtension), Nature::Content, ReadShader},
      {".ttf", Nature::Content, ReadFont},
      {".ttc", Nature::Content, ReadFont},
      {".otf", Nature::Content, ReadFont},
      {Path::Extension(BundleManifest::kPath), Nature::Content, ReadManifest},
      {".mat", Nature::Document, GraphicsReader::ReadMaterial},
      {std::string(AssetKind::kTemplateExtension), Nature::Document, TreeReader::ReadTemplate},
      {std::string(SceneLoader::kExtension), Nature::Scene, TreeReader::ReadScene},
  };
  return *kinds;
}

}  // namespace

std::string Decoding::name() const { return Path::Stem(file.path); }

// Growing the vector may move its elements and invalidate references that `Of` gave out, which is
// one reason to add kinds only at start.
void AssetKind::Add(AssetKind kind) { Kinds().push_back(std::move(kind)); }

void AssetKind::AddDescribed(std::string_view extension, const std::type_info& assetClass) {
  // The extension is copied, but the class is captured by reference; that holds because
  // `type_info` objects live until the program ends.
  Add({std::string(extension), Nature::Document,
       [&assetClass](const Decoding& decoding) { return ReadDescribed(decoding, assetClass); }});
}

const AssetKind& AssetKind::Of(std::string_view path) {
  static const auto* const text = new AssetKind{"", Nature::Text, ReadText};
  // Only the path's extension is lowered, so "A.PNG" finds ".png", but a kind added as ".PNG"
  // would never match. The search stops at the first match, so adding an extension again does not
  // replace the earlier kind.
  const auto found = std::ranges::find(Kinds(), Text::ToLower(Path::Extension(path)), &AssetKind::extension);
  return found == Kinds().end() ? *text : *found;
}

Values AssetKind::Decode(const Decoding& decoding) {
  // The lookup runs inside `Within` too, so that an error from any decoder gets the file's path.
  return Document::Within(decoding.file.path, [&] { return Of(decoding.file.path).decode(decoding); });
}

}  // namespace motte::inline host
