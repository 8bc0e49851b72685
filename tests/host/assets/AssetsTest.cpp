/*
 * Exercises the path from bundle bytes to live objects: files are encoded, decoded, opened as a
 * bundle, and loaded by asset name or by the paths that assets use for each other. Around that it
 * checks unloading, scenes and their light maps, resources, packs and packages. Many tests load
 * small JSON templates built around Props, a component with members of many shapes. A bad asset is
 * logged and loads as none, so failures are often looked up in the captured log. Open bundles are
 * shared by the process, so a loop that reuses a bundle name unloads it first.
 */
#include "host/assets/AssetPack.h"
#include "host/assets/BuiltinResources.h"
#include "host/assets/BundleManifest.h"
#include "host/assets/BundleRequest.h"
#include "host/assets/Envelope.h"
#include "host/assets/Package.h"
#include "host/assets/SceneLoader.h"
#include "host/assets/TextAsset.h"
#include "host/core/Describe.h"
#include "host/core/Digest.h"
#include "host/core/Settings.h"
#include "host/files/Builtin.h"
#include "host/files/Files.h"
#include "host/files/Path.h"
#include "host/files/Roots.h"
#include "host/render/Material.h"
#include "host/render/SceneLightmaps.h"
#include "host/render/Sprite.h"
#include "host/scene/LayerMask.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

enum class Mood { Calm, Angry };
// The defaults show when a template names just one of the two: a "from" of 2 alone gives 2 and 9.
struct Span {
  int from = 0, to = 9;
};
struct Badge : Object {
  std::string title = "plain";
  int rank = 0;
};

// The flag created is set by OnCreate and so tells a dormant template from a live copy.
struct Props : Component {
  void OnCreate() override { created = true; }

  bool created = false;
  int count = 0;
  int secret = 0;
  Mood mood = Mood::Calm;
  Color tint;
  Span span;
  Ref<Badge> badge = New<Badge>();
  std::vector<Ref<Badge>> badges;
  Ref<List<Vector2>> route;
  Handle<SceneObject> object;
  Handle<Component> partner;
  Ref<Material> material;
  Ref<Sprite> sprite;
};

class Assets : public Test {
 protected:
  Assets() {
    // Types are described for the whole process.
    [[maybe_unused]] static const bool described = [] {
      // The fixture is built anew for each test, while this initializer of a static runs once.
      Types& types = Types::instance();
      types.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
      types.Class<Span>("Span").Field("from", &Span::from).Field("to", &Span::to);
      types.Class<Badge>("Badge").Field("title", &Badge::title, kStored).Field("rank", &Badge::rank, kStored);
      // The field secret lacks kStored, so a template that names it is refused as if the field
      // were unknown.
      types.Class<Props, Component>("Props")
          .Field("count", &Props::count, kStored)
          .Field("secret", &Props::secret)
          .Field("mood", &Props::mood, kStored)
          .Field("tint", &Props::tint, kStored)
          .Field("span", &Props::span, kStored)
          .Field("badge", &Props::badge, kStored)
          .Field("badges", &Props::badges, kStored)
          .Field("route", &Props::route, kStored)
          .Field("object", &Props::object, kStored)
          .Field("partner", &Props::partner, kStored)
          .Field("material", &Props::material, kStored)
          .Field("sprite", &Props::sprite, kStored);
      return true;
    }();
  }

  /// Each file's asset name is its stem.
  static BundleFile FileOf(std::string name, std::vector<AssetFile> files) {
    for (AssetFile& file : files) file.name = Path::Stem(file.path);
    return {std::move(name), std::move(files)};
  }
  static Ref<Bundle> Open(std::string name, std::vector<AssetFile> files) {
    return Bundle::Open(BundleFile::Decode(FileOf(std::move(name), std::move(files)).Encode()));
  }
  static AssetFile Template(std::string path, const std::string& members) {
    // The members are spliced in as text, so a caller can close the component's brace and open a
    // second component.
    return {.path = std::move(path), .bytes = R"({"components": [{"class": "Props", )" + members + "}]}"};
  }
  static Props& PropsOf(const Value& root) { return *Handle(root.As<SceneObject>())->GetComponent<Props>(); }
  // A texture 4 wide and 8 high, and a material that refers to it by path.
  static Ref<Bundle> OpenArt() {
    return Open("art",
                {{"", "Art/wall.png", Image(4, 8).EncodePng()},
                 {"", "Art/stone.mat", R"({"shader": "Unlit/Texture", "values": {"_MainTex": "Art/wall.png"}})"}});
  }

  TempFolder folder;
  LogCapture log;
};

TEST_F(Assets, ABundleOpensAtAnOffsetAndOnlyOnce) {
  // The first three bytes of a.txt are a UTF-8 byte order mark, which text() leaves out. The
  // explicit length keeps the zero byte of b.bin, where a plain literal would end.
  const Bytes bytes = FileOf("texts", {{"", "a.txt", "\xEF\xBB\xBFhello"}, {"", "b.bin", Bytes("\0\1", 2)}}).Encode();
  // Five bytes in front make 5 the bundle's offset; the bytes behind must not disturb it.
  Files::Write(folder / "pack", "front" + bytes + "back");

  const Ref<Bundle> bundle = Bundle::Open(folder / "pack", 5);
  EXPECT_EQ(bundle->Load("a").As<TextAsset>()->text(), "hello");
  EXPECT_EQ(bundle->Load("b").As<TextAsset>()->bytes(), Bytes("\0\1", 2));
  EXPECT_TRUE(bundle->Load("c").isNone());
  EXPECT_FALSE(Bundle::Open(folder / "pack", 5));
  EXPECT_EQ(Bundle::Find("texts"), bundle);

  bundle->Unload(false);
  // The reference is still held, but a closed bundle loads nothing.
  EXPECT_TRUE(bundle->Load("a").isNone());
  EXPECT_TRUE(Bundle::Open(folder / "pack", 5));
  // Before the file, one byte too early, and far past the end.
  for (const int64_t offset : {int64_t{-1}, int64_t{4}, INT64_MAX}) EXPECT_FALSE(Bundle::Open(folder / "pack", offset));
}

TEST_F(Assets, EveryCutAndEveryFlippedByteIsRefused) {
  const Bytes good = FileOf("texts", {{"", "a.txt", "some content"}}).Encode();
  for (size_t i = 0; i < good.size(); ++i) {
    Bytes flipped = good;
    flipped[i] ^= 0x40;
    EXPECT_THROW(BundleFile::Decode(flipped), Error) << i;
    EXPECT_THROW(BundleFile::Decode(good.substr(0, i)), Error) << i;
  }
  // An index that lies, under a true checksum.
  const Bytes body = good.substr(Envelope::kHeaderSize);
  // Sealing each cut anew gives it a header and checksum that fit, so the decoder must notice on
  // its own that the index or the content ends early.
  for (size_t i = 0; i < body.size(); ++i) {
    EXPECT_THROW(BundleFile::Decode(Envelope::Seal(BundleFile::kSignature, body.substr(0, i))), Error) << i;
  }
  Files::Write(folder / "cut", good.substr(0, good.size() - 1));
  // Opening from a path logs the failure and gives null, where Decode throws.
  EXPECT_FALSE(Bundle::Open(folder / "cut"));
  EXPECT_EQ(log.Count("Cannot open the bundle " + folder / "cut"), 1);
}

TEST_F(Assets, ARequestIsDoneInALaterFrameOrWhenItsBundleIsTaken) {
  for (const char* name : {"one", "two", "three"}) Files::Write(folder / name, FileOf(name, {}).Encode());
  const Ref<BundleRequest> patient = Bundle::OpenAsync(folder / "one"), hasty = Bundle::OpenAsync(folder / "two");
  const Ref<BundleRequest> hopeless = Bundle::OpenAsync(folder / "missing");
  // The request is dropped at once, and "three" is not among the open bundles below.
  Bundle::OpenAsync(folder / "three");

  EXPECT_FALSE(patient->isDone());
  // Asking an unfinished request for its bundle completes it on the spot, so "two" is open ahead
  // of "one".
  EXPECT_EQ(hasty->bundle()->name(), "two");
  RunFrames();
  EXPECT_TRUE(patient->isDone());
  EXPECT_THAT(Bundle::AllOpen(), ElementsAre(hasty->bundle(), patient->bundle()));
  // A failed request is done too, so isDone does not tell whether there is a bundle.
  EXPECT_TRUE(hopeless->isDone());
  EXPECT_FALSE(hopeless->bundle());
}

TEST_F(Assets, TheManifestFollowsDependenciesThroughCycles) {
  BundleManifest written;
  // The entries close a cycle, from a to b to d and back to a. The bundle asked about is left out
  // of its own list, and c appears once though both a and b need it.
  written.Add("a", {"b", "c"});
  written.Add("b", {"c", "d"});
  written.Add("d", {"a"});
  const Ref<BundleManifest> manifest = BundleManifest::Decode(written.Encode());
  EXPECT_THAT(manifest->GetAllDependencies("a"), ElementsAre("b", "c", "d"));
  EXPECT_THAT(manifest->GetAllDependencies("d"), ElementsAre("a", "b", "c"));
  EXPECT_THAT(manifest->GetAllDependencies("unknown"), IsEmpty());
}

TEST_F(Assets, ATemplateSetsMembersOfEveryShapeAndStaysDormant) {
  const Value loaded = Open("ui", {{"", "UI/Door.prefab", R"({  // comments are fine
    "layer": 5, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2],
    "components": [{"class": "Props", "count": 7, "mood": "Angry", "tint": "#ff000033", "span": {"from": 2},
                    "badge": {"rank": 1}, "badges": [{"title": "gold"}, null], "route": [[1, 2], [3, 4]],
                    "object": "/Frame/Knob", "partner": "./Frame#Props"}],
    "children": [{"name": "Frame", "active": false,
                  "components": [{"class": "Props", "enabled": false, "partner": "..", "object": "."}],
                  "children": [{"name": "Knob"}]}]})"}})
                           ->Load("Door");
  ASSERT_TRUE(loaded.As<SceneObject>()) << log.text();
  // OnCreate has not run and the object cannot be found by name: a template stays outside the
  // scene until it is instantiated.
  EXPECT_FALSE(PropsOf(loaded).created);
  EXPECT_FALSE(SceneObject::Find("Door"));

  const Handle<SceneObject> door = SceneObject::Instantiate(*loaded.As<SceneObject>());
  const Props& props = PropsOf(door);
  EXPECT_EQ(door->name, "Door(Clone)");
  EXPECT_EQ(door->layer(), 5);
  // Frame names no layer and takes over its parent's.
  EXPECT_EQ(door->transform().GetChild(0).sceneObject().layer(), 5);
  EXPECT_EQ(door->transform().localPosition(), (Vector3{1, 2, 3}));
  EXPECT_EQ(door->transform().localScale(), (Vector3{2, 2, 1}));
  // A turn of 90 degrees about y takes forward from z to x.
  EXPECT_THAT(door->transform().forward(), IsNear(Vector3{1, 0, 0}));
  EXPECT_EQ(props.count, 7);
  EXPECT_EQ(props.mood, Mood::Angry);
  // The last pair is alpha: 0x33 is 51, and 51 / 255 = 0.2.
  EXPECT_EQ(props.tint, (Color{1, 0, 0, 0.2F}));
  EXPECT_THAT(props.span, FieldsAre(2, 9));
  EXPECT_EQ(props.badge->rank, 1);
  // The null keeps its place as an empty item.
  ASSERT_THAT(props.badges, ElementsAre(IsTrue(), IsFalse()));
  EXPECT_EQ(props.badges[0]->title, "gold");
  EXPECT_THAT(props.route->items, ElementsAre(Vector2{1, 2}, Vector2{3, 4}));
  // A leading slash starts at the template's root. The copy's reference leads to the copy's own
  // Knob, not to the template's.
  EXPECT_EQ(props.object.get(), &door->transform().Find("Frame/Knob")->sceneObject());

  // The path starts from the object itself, and the part after # picks the component.
  const Props& inner = *props.partner.As<Props>();
  EXPECT_FALSE(inner.enabled());
  EXPECT_FALSE(inner.object->activeSelf());
  // Without a # part this component reference gives the parent's Transform.
  EXPECT_EQ(inner.partner.get(), &door->transform());
}

TEST_F(Assets, ABadTemplateIsLoggedWithThePlaceAndGivesNone) {
  // A broken piece of template for each case, and a part of its log line. The case with Span
  // closes the Props component and opens a second one of a class that is no component. The last
  // nests 100,000 arrays, which must end in an error rather than exhaust the stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"("secret": 1)", R"(Bad.prefab: object /: Props: Unknown field "secret")"},
      {R"("count": 1.5)", "count: Expected a whole number"},
      {R"("count": 1, "count": 2)", R"("count" is given twice)"},
      {R"("mood": "Sad")", R"(mood: "Sad" is not one of Calm, Angry)"},
      {R"("tint": "#12345g")", "neither #rrggbb"},
      {R"("route": [[1, 2], [3]])", "route: item 2: Expected 2 numbers"},
      {R"("badge": {"class": "Span"})", "Badge"},
      {R"("partner": {"class": "Props"})", "Expected the path of"},
      {R"("object": "/Nowhere")", R"(There is no object at "/Nowhere")"},
      {R"("object": "../..")", "There is no object"},
      {R"("material": ".")", "does not lead to"},
      {R"("count": 1}, {"class": "Span")", "Span"},
      {R"("count": )" + std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& [members, reason] : cases) {
    // Scoped to the case, so a reason logged earlier cannot pass for this one.
    const LogCapture lines;
    EXPECT_TRUE(Open("ui", {Template("Bad.prefab", members)})->Load("Bad").isNone()) << reason;
    EXPECT_THAT(lines.text(), HasSubstr(reason));
    // The next case opens another bundle named "ui".
    Bundle::UnloadAll(true);
  }
}

TEST_F(Assets, ReferencesCrossBundlesAndMayFormCycles) {
  const Ref<Bundle> art = OpenArt();
  const Ref<Bundle> first =
      Open("first", {Template("A.prefab", R"("object": "B.prefab", "material": "Art/stone.mat")")});
  Open("second", {Template("B.prefab", R"("partner": "A.prefab#Props", "material": "Closed.mat", "count": 3)")});

  // Loading A brings in B from the second bundle and the material from the art bundle, though the
  // test has not loaded them itself.
  Props& a = PropsOf(first->Load("A"));
  EXPECT_EQ(Value(a.material), art->Load("stone"));
  EXPECT_EQ(Value(a.material->mainTexture()), art->Load("wall"));
  const Props& b = PropsOf(a.object);
  // B leads back to the same A, not to a second reading of it.
  EXPECT_EQ(b.partner.get(), &a);
  // What is in no open bundle stays empty, and the rest is read.
  EXPECT_FALSE(b.material);
  EXPECT_EQ(b.count, 3);
  EXPECT_EQ(log.Count("B.prefab refers to Closed.mat"), 1);

  // A material cannot be its own texture: the loop is logged once, and loading ends.
  Open("loop", {{"", "loop.mat", R"({"shader": "Sprite", "values": {"_MainTex": "loop.mat"}})"}})->Load("loop");
  EXPECT_EQ(log.Count("loop.mat refers to itself"), 1);
}

TEST_F(Assets, UnloadingTakesTheObjectsAlongOnlyWhenAsked) {
  for (const bool withObjects : {true, false}) {
    const Ref<Bundle> art = OpenArt(), ui = Open("ui", {Template("A.prefab", R"("count": 1)")});
    const Value material = art->Load("stone"), root = ui->Load("A");
    const Handle<SceneObject> copy = SceneObject::Instantiate(*root.As<SceneObject>());
    Bundle::UnloadAll(withObjects);
    EXPECT_EQ(material.isDestroyed(), withObjects);
    EXPECT_EQ(root.isDestroyed(), withObjects);
    // A copy belongs to the scene and outlives the bundle either way.
    EXPECT_TRUE(copy);

    // In the second round the bundles are closed already, yet the objects they left behind still
    // go. This also frees the names for the next round.
    Bundle::UnloadAll(true);
    EXPECT_TRUE(root.isDestroyed());
  }
}

TEST_F(Assets, UnusedAssetsAreReleasedWithWhatOnlyTheyHeld) {
  const Ref<Bundle> art = OpenArt();
  Ref<Material> material = art->Load("stone").As<Material>();
  // A handle does not keep the texture alive; it tells when the texture is gone.
  const Handle<Texture> texture = material->mainTexture();
  Bundle::ReleaseUnusedAssets();
  // The texture lives on through the material that is still held.
  EXPECT_EQ(art->Load("wall").object(), texture.get());

  // The sprite made from wall.png comes ahead of the material, as item 1.
  Ref<Sprite> sprite = art->LoadAll().at(1).As<Sprite>();
  material = nullptr;
  Bundle::ReleaseUnusedAssets();
  EXPECT_EQ(art->LoadAll().at(1), Value(sprite));

  sprite = nullptr;
  Bundle::ReleaseUnusedAssets();
  EXPECT_FALSE(texture);
  // The bundle is still open, so the released assets are made again from its files.
  EXPECT_EQ(art->Load("stone").As<Material>()->mainTexture()->height(), 8);
}

TEST_F(Assets, SheetsAreCutIntoSpritesAndMaterialsTakeTheirValues) {
  const Ref<Bundle> bundle =
      Open("art", {{"", "walk.png", Image(8, 8).EncodePng(), R"({"filter": "Point", "sprites": [
                      {"name": "step1", "rect": [0, 0, 4, 2]}, {"name": "step2", "rect": [4, 2, 4, 6]}]})"},
                   {"", "glass.mat", R"({"shader": "Unlit/Color", "renderQueue": 3100, "keywords": ["FOG"],
                      "values": {"_Color": "#00ff00", "_Gloss": 0.5, "_Wind": [1, 2]}})"},
                   Template("Man.prefab", R"("sprite": "walk.png#step2", "material": "glass.mat")")});
  const Props& props = PropsOf(bundle->Load("Man"));
  // The settings count y from the top, the sprite from the bottom: 8 - 2 - 6 = 0.
  EXPECT_EQ(props.sprite->rect(), (Rect{4, 0, 4, 6}));
  EXPECT_EQ(props.sprite->texture()->filter, TextureFilter::Point);
  // The texture, its two sprites, the material and the template.
  EXPECT_EQ(bundle->LoadAll().size(), 5);

  const Material& glass = *props.material;
  EXPECT_EQ(glass.shader(), Shader::Find("Unlit/Color"));
  EXPECT_EQ(glass.renderQueue(), 3100);
  EXPECT_TRUE(glass.IsKeywordEnabled("FOG"));
  EXPECT_EQ(glass.color(), (Color{0, 1, 0, 1}));
  EXPECT_EQ(glass.GetFloat("_Gloss"), 0.5F);
  EXPECT_EQ(glass.GetVector("_Wind"), (Vector4{1, 2, 0, 0}));
}

TEST_F(Assets, AModelIsTurnedLeftHandedAndItsAccessorsAreChecked) {
  const float corners[] = {0, 0, 1, 1, 0, 1, 0, 1, 1};
  // Two parts share one accessor. The buffer's 36 bytes hold three positions of 12 bytes, so a
  // count of 6 runs past the end.
  const auto model = [&](int count) {
    return R"({"asset": {"version": "2.0"}, "bufferViews": [{"buffer": 0, "byteLength": 36}],
      "meshes": [{"name": "Low", "primitives": [{"attributes": {"POSITION": 0}}, {"attributes": {"POSITION": 0}}]}],
      "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,)" +
           Base64::Encode({reinterpret_cast<const char*>(corners), sizeof(corners)}) +
           R"("}], "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
           std::to_string(count) + "}]}";
  };
  const Ref<Bundle> bundle =
      Open("models", {{"", "good.mesh", model(3)}, {"", "long.mesh", model(6)}, {"", "x.glb", "glTF"}});
  const Values meshes = bundle->LoadAll();
  // The two bad files are left out and the good one still loads.
  ASSERT_EQ(meshes.size(), 1) << log.text();
  const Mesh& mesh = *meshes[0].As<Mesh>();
  EXPECT_EQ(mesh.name, "Low");
  EXPECT_EQ(mesh.vertices().at(4), (Vector3{1, 0, -1}));
  // Negating z mirrors the triangle, so its corners go in reverse order: 3, 5, 4 instead of 3, 4,
  // 5. Indices count over the whole mesh, so the second part starts at 3.
  EXPECT_THAT(mesh.triangles(1), ElementsAre(3, 5, 4));
  EXPECT_EQ(log.Count("long.mesh: An accessor leaves its buffer"), 1);
}

TEST_F(Assets, AModelGivesItsSecondUvsAndTangentsTurnedLeftHanded) {
  // Positions, then the second texture coordinates, then the tangents, of three vertices.
  const std::vector<float> streams{0, 0, 1, 1,     0,    1, 0, 1, 1,  //
                                   0, 0, 1, 0.25F, 0.5F, 1,           //
                                   1, 0, 0, 1,     0,    0, 1, 1, 0.6F, 0, 0.8F, -1};
  const std::string model = R"({"asset": {"version": "2.0"},
      "buffers": [{"byteLength": 108, "uri": "data:application/octet-stream;base64,)" +
                            Base64::Encode({reinterpret_cast<const char*>(streams.data()), 108}) + R"("}],
      "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 24},
                      {"buffer": 0, "byteOffset": 60, "byteLength": 48}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                    {"bufferView": 1, "componentType": 5126, "type": "VEC2", "count": 3},
                    {"bufferView": 2, "componentType": 5126, "type": "VEC4", "count": 3}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0}},
                                 {"attributes": {"POSITION": 0, "TEXCOORD_1": 1, "TANGENT": 2}}]}]})";
  const Values meshes = Open("models", {{"", "wall.mesh", model}})->LoadAll();
  ASSERT_EQ(meshes.size(), 1) << log.text();
  // The second coordinates take 1 - v, so (1, 0.25) becomes (1, 0.75).
  const Mesh& mesh = *meshes[0].As<Mesh>();
  // The first part lacks both, and takes what a mesh without them gives the shaders.
  EXPECT_THAT(mesh.uv2s(), ElementsAre(Vector2{0, 0}, Vector2{0, 0}, Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0.75F},
                                       Vector2{0.5F, 0}));
  // Both z and w change sign in the second part: (0.6, 0, 0.8, -1) becomes (0.6, 0, -0.8, 1).
  EXPECT_THAT(mesh.tangents(), ElementsAre(Vector4{1, 0, 0, 1}, Vector4{1, 0, 0, 1}, Vector4{1, 0, 0, 1},
                                           Vector4{1, 0, 0, -1}, Vector4{0, 0, -1, -1}, Vector4{0.6F, 0, -0.8F, 1}));
  // Neither part has normals, so nothing is filled in.
  EXPECT_TRUE(mesh.normals().empty());
}

TEST_F(Assets, ScenesAreEnteredInTheNextFrame) {
  const Ref<Bundle> bundle = Open("scenes", {{"", "Scenes/City.scene", R"({"objects": [
      {"name": "Gate", "components": [{"class": "Props", "object": "/Wall"}]}, {"name": "Wall"}]})"},
                                             {"", "Scenes/Rain.scene", R"({"objects": [{"name": "Cloud"}]})"}});
  EXPECT_TRUE(bundle->isSceneBundle());
  EXPECT_THAT(bundle->LoadAll(), IsEmpty());
  Files::Write(Roots::package + "/resources/Deep/Menu.scene", R"({"objects": [{"name": "Title"}]})");
  // Found by its stem, though it lies in a folder under resources.
  SceneLoader::LoadNow("Menu", SceneMode::Single);

  SceneLoader::Load("City", SceneMode::Single);
  SceneLoader::Load("Rain", SceneMode::Additive);
  // Load queues the change; until the next frame the old scene stands.
  EXPECT_TRUE(SceneObject::Find("Title"));
  RunFrames();
  EXPECT_FALSE(SceneObject::Find("Title"));
  EXPECT_EQ(PropsOf(SceneObject::Find("Gate")).object, SceneObject::Find("Wall"));
  EXPECT_EQ(SceneObject::Find("Cloud")->sceneName(), "Rain");

  SceneLoader::Load("Menu", SceneMode::Single);
  // Takes back the queued switch to Menu, which would have replaced City.
  SceneLoader::CancelPending();
  SceneLoader::Load("Rain", SceneMode::Additive);
  SceneLoader::Unload("Rain");
  RunFrames(2);
  EXPECT_EQ(Scenes::activeName(), "City");
  EXPECT_FALSE(SceneObject::Find("Cloud"));
  // An unknown scene fails at the call, not in a later frame.
  EXPECT_THAT([] { SceneLoader::Load("Moon", SceneMode::Single); }, FailsWith("Moon"));
}

TEST_F(Assets, AScenesLightMapsAreTheOnesInUseWhileItIsEntered) {
  const Ref<Bundle> art = OpenArt();
  const Ref<Bundle> scenes =
      Open("lit", {{"", "Scenes/Lit.scene", R"({"objects": [{"name": "Hall"}], "lightmaps": ["Art/wall.png"]})"},
                   {"", "Scenes/Dark.scene", R"({"objects": [{"name": "Cave"}]})"},
                   {"", "Scenes/Broken.scene", R"({"objects": [], "lightmaps": ["Art/none.png"]})"}});
  const auto lightmapNames = [] {
    std::vector<std::string> names;
    for (const Ref<Texture>& each : SceneLightmaps::lightmaps()) names.push_back(each ? each->name : "");
    return names;
  };
  // Each step starts from the state the last one left: an additive scene without maps keeps those
  // in use, a single one clears them.
  const struct {
    const char* scene;
    SceneMode mode;
    std::vector<std::string> lightmaps;
  } steps[] = {{"Lit", SceneMode::Single, {"wall"}},
               {"Dark", SceneMode::Additive, {"wall"}},
               {"Dark", SceneMode::Single, {}},
               {"Lit", SceneMode::Additive, {"wall"}}};
  for (const auto& step : steps) {
    SceneLoader::LoadNow(step.scene, step.mode);
    EXPECT_EQ(lightmapNames(), step.lightmaps) << step.scene;
  }
  // A map that is missing is logged, and keeps its place empty.
  SceneLoader::LoadNow("Broken", SceneMode::Single);
  EXPECT_EQ(lightmapNames(), std::vector<std::string>{""});
  EXPECT_EQ(SceneLightmaps::At(0), nullptr);
  EXPECT_THAT(log.text(), HasSubstr("Art/none.png"));
}

TEST_F(Assets, ThePackagesResourcesLieOverTheCompiledInOnes) {
  // Any compiled-in shader will do, so the test names none.
  const auto shader =
      std::ranges::find_if(Builtin::All(), [](const auto& file) { return file.path.ends_with(".shader"); });
  const std::string path(shader->path), bare = Path::Join(Path::Folder(path), Path::Stem(path));
  EXPECT_TRUE(BuiltinResources::Load(path).As<Shader>());
  EXPECT_EQ(BuiltinResources::Load(bare), BuiltinResources::Load(path));
  // A shader is there under this path, but it is no text.
  EXPECT_EQ(BuiltinResources::LoadText(bare), std::nullopt);

  Files::Write(Roots::package + "/resources/" + bare + ".txt", "mine");
  Files::Write(Roots::package + "/resources/UI/Box.prefab", Template("", R"("count": 4)").bytes);
  Files::Write(Roots::package + "/outside.txt", "hidden");
  // The package's text file now hides the shader of the same bare path.
  EXPECT_TRUE(BuiltinResources::Load(bare).As<TextAsset>());
  EXPECT_EQ(BuiltinResources::LoadText(bare), "mine");
  EXPECT_EQ(PropsOf(BuiltinResources::LoadTemplate("UI/Box")).count, 4);
  // A name must match in full up to the extension; a mere beginning finds nothing.
  EXPECT_TRUE(BuiltinResources::Load("UI/Bo").isNone());
  // The file exists, so it is the step out of the resources folder that gives nothing.
  EXPECT_EQ(BuiltinResources::LoadText("../outside"), std::nullopt);
}

TEST_F(Assets, APackIsOneFileOrLoose) {
  Files::Write(Package::storageFolder() + "/ABAsset/b", "loose");
  // A loose file is a location of its own, with the bundle at offset 0.
  EXPECT_THAT(AssetPack::Request("p")->Locate("ABAsset/b"), Optional(FieldsAre(EndsWith("assets/ABAsset/b"), 0)));
  EXPECT_FALSE(AssetPack::Request("p")->Locate("ABAsset/a"));

  OrderedMap<std::string, Bytes> files;
  for (const std::string name : {"a", "b"}) files.Add("ABAsset/" + name, FileOf(name, {}).Encode());
  Files::Write(Roots::package + "/p.pack", AssetPack::Encode(files));
  const auto location = AssetPack::Request("p")->Locate("ABAsset/b");
  // The pack now wins over the loose file, whose content would not open as a bundle.
  EXPECT_EQ(Bundle::Open(location.value().path, location.value().offset)->name(), "b");

  Files::Write(Roots::package + "/p.pack", "rubbish");
  // An unreadable pack gives nothing, though the loose file is still there.
  EXPECT_FALSE(AssetPack::Request("p")->Locate("ABAsset/b"));
}

TEST_F(Assets, OpeningAPackageTakesItsSettingsOrChangesNothing) {
  const std::string before = Roots::package;
  EXPECT_THAT([&] { Package::Open(folder.path()); }, FailsWith("is not a package"));
  Files::Write(folder / "package.json", R"({"name": "../up", "version": "1"})");
  EXPECT_THAT([&] { Package::Open(folder.path()); }, FailsWith("package.json: name"));
  EXPECT_EQ(Roots::package, before);

  Files::Write(folder / "package.json", R"({"name": "demo", "version": "1", "layers": {"Body": 8, "UI": 6}})");
  EXPECT_THAT([&] { Package::Open(folder.path()); }, FailsWith(R"(package.json: layers: "UI" names layer 5 already)"));
  // Body stands ahead of the refused UI entry and still is not registered: a package that fails
  // leaves no layer behind.
  EXPECT_EQ(LayerMask::NameToLayer("Body"), -1);

  Files::Write(folder / "package.json", R"({"name": "demo", "version": "1.2", "settings": {"fast": true, "size": 3},
                                             "layers": {"Body": 8, "NpcItem": 31}})");
  EXPECT_EQ(Package::Open(folder / "./").version, "1.2");
  EXPECT_EQ(Roots::package, folder.path());
  EXPECT_TRUE(Settings::Flag("fast", false));
  EXPECT_EQ(Settings::Integer("size", 0), 3);
  EXPECT_EQ(LayerMask::NameToLayer("Body"), 8);
  EXPECT_EQ(LayerMask::LayerToName(31), "NpcItem");
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

}  // namespace
}  // namespace motte::test
