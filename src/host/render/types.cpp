/*
 * Describes the rendering classes to the script layer: each gets a script name and a table of
 * constructors, fields, properties and methods bound to C++ members. DescribeHostRender is the
 * entry point and runs one helper per area on the same Types registry. Most entries bind a member
 * directly; lambdas stand where a script's arguments or results need another form, such as a
 * property key, a raw pointer or a tuple. A new member or enum value stays unknown to scripts
 * until it is added to its table. The script names are what scripts refer to, so renaming one
 * breaks its users.
 */
#include "host/core/Describe.h"
#include "host/core/List.h"
#include "host/render/CullingGroup.h"
#include "host/render/Drawing.h"
#include "host/render/DynamicResolution.h"
#include "host/render/LODGroup.h"
#include "host/render/LightProbes.h"
#include "host/render/MeshRenderer.h"
#include "host/render/SceneLighting.h"
#include "host/render/SceneLightmaps.h"
#include "host/render/Screen.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/Transform.h"

namespace motte::inline host {
namespace {

/// Scripts give a property by its name, or by the number that `Shader.PropertyToId` made of it.
ShaderProperty PropertyOf(const Value& key) {
  // Any key that is not a number is read as text. Both forms lead to the same property:
  // PropertyToId("_Color") returns the id of ShaderProperty("_Color"), and passing that number
  // back here picks the same one.
  return key.isNumber() ? ShaderProperty(key.AsInt32()) : ShaderProperty(key.AsText());
}

/// The members that a material and a property block share.
template <class T>
ClassBuilder<T>& DescribeValues(ClassBuilder<T>&& builder) {
  // The builder comes in as a temporary and goes out as a reference to it, so the caller must
  // finish its chain within the same statement; a reference kept past the semicolon would dangle.
  // T is deduced from the builder, and each lambda turns the script's key into a ShaderProperty
  // before it calls the member of the same name.
  return builder.Method("SetFloat", [](T& self, Value key, float value) { self.SetFloat(PropertyOf(key), value); })
      .Method("SetVector", [](T& self, Value key, Vector4 value) { self.SetVector(PropertyOf(key), value); })
      .Method("SetColor", [](T& self, Value key, Color value) { self.SetColor(PropertyOf(key), value); })
      .Method("SetTexture", [](T& self, Value key, Ref<Texture> value) { self.SetTexture(PropertyOf(key), value); })
      .Method("GetFloat", [](T& self, Value key) { return self.GetFloat(PropertyOf(key)); })
      .Method("GetVector", [](T& self, Value key) { return self.GetVector(PropertyOf(key)); })
      .Method("GetColor", [](T& self, Value key) { return self.GetColor(PropertyOf(key)); })
      .Method("GetTexture", [](T& self, Value key) { return self.GetTexture(PropertyOf(key)); });
}

void DescribeImages(Types& types) {
  // In each enum table the text is the name for scripts and the constant is its C++ value. The
  // pairs are matched by hand, so a new constant needs a line here.
  types.Enum<TextureFilter>("Host.TextureFilter",
                            {{"Point", TextureFilter::Point}, {"Bilinear", TextureFilter::Bilinear}});
  types.Enum<TextureWrap>("Host.TextureWrap", {{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}});

  // Width and height have getters only, while filter and wrap are bound as fields, so scripts
  // write those straight into the object with no setter in between.
  types.Class<Texture, Asset>("Host.Texture")
      .StaticMethod("Decode", &Texture::Decode)
      .StaticMethod("FromHalfFloats",
                    [](std::string name, int width, int height, std::string_view bytes) {
                      // Scripts hand over raw bytes as text. Viewing them as uint8_t copies
                      // nothing, so data is valid only as long as the script's bytes are.
                      const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
                      // The length passed on counts bytes, not half floats or pixels.
                      return Texture::FromHalfFloats(std::move(name), width, height, {data, bytes.size()});
                    })
      .Property("width", &Texture::width)
      .Property("height", &Texture::height)
      .Field("filter", &Texture::filter)
      .Field("wrap", &Texture::wrap)
      .Method("GetPixel", [](Texture& self, int x, int y) { return self.ReadPixel(x, y).color(); })
      .Method("EncodePng", [](Texture& self) { return self.ReadPixels().EncodePng(); });

  // Width and height are described again here, this time with setters, unlike in Texture. Each
  // setter resets the texture with the other dimension as it stands: going from 64 by 64 to 128 by
  // 128 one property at a time calls Reset(128, 64) and then Reset(128, 128).
  types.Class<RenderTexture, Texture>("Host.RenderTexture")
      .Constructor<int, int>()
      .Property(
          "width", &Texture::width, [](RenderTexture& self, int width) { self.Reset(width, self.height()); },
          kScriptStored | kReadOnly)
      .Property(
          "height", &Texture::height, [](RenderTexture& self, int height) { self.Reset(self.width(), height); },
          kScriptStored | kReadOnly)
      .StaticMethod("GetTemporary", &RenderTexture::GetTemporary)
      .StaticMethod("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
      .Method("Release", &RenderTexture::Release)
      .Property("isCreated", &RenderTexture::isCreated);

  // Defaults fills the last arguments of the constructor before it: a sprite made from just a
  // texture and a rect gets the pivot (0.5, 0.5) and 100 pixels per unit. The properties have no
  // setters, so a script that wants other values makes a new sprite.
  types.Class<Sprite, Asset>("Host.Sprite")
      .Constructor<Ref<Texture>, Rect, Vector2, float>()
      .Defaults(Vector2{0.5F, 0.5F}, 100.0F)
      .Property("texture", &Sprite::texture)
      .Property("rect", &Sprite::rect)
      .Property("pivot", &Sprite::pivot)
      .Property("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

void DescribeMaterials(Types& types) {
  // The SetGlobal methods write to Shader::globals(), the set that Program searches last. A global
  // value therefore shows only where neither the draw's property block nor the material has the
  // property.
  types.Class<Shader, Asset>("Host.Shader")
      .StaticMethod("Find", &Shader::Find)
      .StaticMethod("PropertyToId", [](std::string_view name) { return ShaderProperty(name).id(); })
      .StaticMethod("SetGlobalFloat",
                    [](Value key, float value) { Shader::globals().SetFloat(PropertyOf(key), value); })
      .StaticMethod("SetGlobalVector",
                    [](Value key, Vector4 value) { Shader::globals().SetVector(PropertyOf(key), value); })
      .StaticMethod("SetGlobalColor",
                    [](Value key, Color value) { Shader::globals().SetColor(PropertyOf(key), value); })
      .StaticMethod("SetGlobalTexture",
                    [](Value key, Ref<Texture> value) { Shader::globals().SetTexture(PropertyOf(key), value); })
      .StaticMethod("GetGlobalVector", [](Value key) { return Shader::globals().GetVector(PropertyOf(key)); })
      .Property("isSupported", &Shader::isSupported)
      .Property("renderQueue", &Shader::renderQueue)
      .Property("passCount", &Shader::passCount);

  types.Class<List<Ref<Material>>, ListBase>("Host.MaterialList").Constructor<>();
  // There are two ways to construct a material: through Material::Create, or from a shader. The
  // second takes a reference and passes its address on. The members after DescribeValues are those
  // a material has beyond a property block; the ones that take a key resolve it through
  // PropertyOf, just as the shared ones do.
  DescribeValues(types.Class<Material, Asset>("Host.Material"))
      .Constructor(&Material::Create)
      .Constructor([](Shader& shader) { return New<Material>(&shader); })
      .Method("Copy", &Material::Copy)
      .Method("CopyPropertiesFrom", &Material::CopyPropertiesFrom)
      .Method("HasProperty", [](Material& self, Value key) { return self.HasProperty(PropertyOf(key)); })
      .Method("SetKeyword", &Material::SetKeyword)
      .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
      .Property("shader", &Material::shader, &Material::SetShader)
      .Property("passCount", &Material::passCount)
      .Property("renderQueue", &Material::renderQueue, &Material::SetRenderQueue)
      .Property("mainTexture", &Material::mainTexture, &Material::SetMainTexture)
      .Property("color", &Material::color, &Material::SetMainColor)
      .Property("mainTextureOffset", &Material::mainTextureOffset, &Material::SetMainTextureOffset)
      .Property("mainTextureScale", &Material::mainTextureScale, &Material::SetMainTextureScale)
      .Method("SetTextureOffset",
              [](Material& self, Value key, Vector2 offset) { self.SetTextureOffset(PropertyOf(key), offset); })
      .Method("GetTextureOffset", [](Material& self, Value key) { return self.GetTextureOffset(PropertyOf(key)); })
      .Method("SetTextureScale",
              [](Material& self, Value key, Vector2 scale) { self.SetTextureScale(PropertyOf(key), scale); })
      .Method("GetTextureScale", [](Material& self, Value key) { return self.GetTextureScale(PropertyOf(key)); });

  // A block offers the same setters and getters as a material but has no shader of its own.
  // Program looks in it before the material, so it can change single values for one renderer while
  // the material stays as it is.
  DescribeValues(types.Class<PropertyBlock>("Host.PropertyBlock"))
      .Constructor<>()
      .Method("Clear", &PropertyBlock::Clear);
}

/// The bones of one slot of a vertex: boneIndex0 and weight0, and so on to 3.
template <size_t kSlot>
void DescribeBoneSlot(ClassBuilder<BoneWeight>& builder) {
  // For slot 2 the names become boneIndex2 and weight2. The slot is a template argument and so a
  // constant, which lets the lambdas below use it without capturing anything.
  const std::string slot = std::to_string(kSlot);
  builder
      .Property(
          "boneIndex" + slot, [](const BoneWeight& self) { return self.boneIndex[kSlot]; },
          [](BoneWeight& self, int index) { self.boneIndex[kSlot] = index; })
      .Property(
          "weight" + slot, [](const BoneWeight& self) { return self.weight[kSlot]; },
          [](BoneWeight& self, float weight) { self.weight[kSlot] = weight; });
}

void DescribeBoneWeight(Types& types) {
  // The builder is kept in a variable because four separate calls add to it. The slots 0 to 3
  // match the four components of the vertex streams for bone indices and weights.
  auto builder = types.Class<BoneWeight>("Host.BoneWeight");
  builder.Constructor<>();
  DescribeBoneSlot<0>(builder);
  DescribeBoneSlot<1>(builder);
  DescribeBoneSlot<2>(builder);
  DescribeBoneSlot<3>(builder);
}

void DescribeRenderers(Types& types) {
  DescribeBoneWeight(types);
  // Most of the mesh's data goes through a getter and a setter, so an assignment from a script
  // runs the mesh's own code. The triangles property passes the indices alone, while the
  // SetTriangles method is bound with its whole parameter list. A member pointer carries no
  // default arguments, so those for SetQuad are stated again: its last argument becomes the rect
  // from (0, 0) with size 1 by 1.
  types.Class<Mesh, Asset>("Host.Mesh")
      .Constructor<>()
      .Property("vertices", &Mesh::vertices, &Mesh::SetVertices)
      .Property("uvs", &Mesh::uvs, &Mesh::SetUvs)
      .Property("colors", &Mesh::colors, &Mesh::SetColors)
      .Property("normals", &Mesh::normals, &Mesh::SetNormals)
      .Property("uv2", &Mesh::uv2s, &Mesh::SetUv2s)
      .Property("tangents", &Mesh::tangents, &Mesh::SetTangents)
      .Property(
          "triangles", [](Mesh& self) { return self.triangles(); },
          [](Mesh& self, const std::vector<int>& indices) { self.SetTriangles(indices); })
      .Property("boneWeights", &Mesh::boneWeights, &Mesh::SetBoneWeights)
      .Property("bindposes", &Mesh::bindposes, &Mesh::SetBindposes)
      .Property("partCount", &Mesh::partCount)
      .Property("bounds", &Mesh::bounds, &Mesh::SetBounds)
      .Method("RecalculateBounds", &Mesh::RecalculateBounds)
      .Method("Copy", &Mesh::Copy)
      .Method("SetTriangles", &Mesh::SetTriangles)
      .Method("SetQuad", &Mesh::SetQuad)
      .Defaults(Rect{0, 0, 1, 1})
      .Method("Clear", &Mesh::Clear);

  // The sharedMesh field carries kScriptStored and is written directly. The mesh property has no
  // such flag and goes through its accessors.
  types.Class<MeshHolder, Component>("Host.MeshHolder")
      .Field("sharedMesh", &MeshHolder::sharedMesh, kScriptStored)
      .Property("mesh", &MeshHolder::mesh, &MeshHolder::SetMesh);

  // Of the four material entries only sharedMaterials carries kScriptStored. The materials and
  // material properties can be read but not assigned. SetPropertyBlock unwraps the script's
  // reference to a raw pointer, so a null reference arrives as a null pointer.
  types.Class<Renderer, Component>("Host.Renderer")
      .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials, kScriptStored)
      .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
      .Property("materials", &Renderer::materials)
      .Property("material", &Renderer::material)
      .Property("isVisible", &Renderer::isVisible)
      .Property("bounds", &Renderer::bounds)
      .Property("localBounds", &Renderer::localBounds, &Renderer::SetLocalBounds)
      .Method("ResetLocalBounds", &Renderer::ResetLocalBounds)
      .Field("sortingOrder", &Renderer::sortingOrder, kScriptStored)
      .Field("lightmapIndex", &Renderer::lightmapIndex, kScriptStored)
      .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset, kScriptStored)
      .Method("SetPropertyBlock", [](Renderer& self, Ref<PropertyBlock> block) { self.SetPropertyBlock(block.get()); });

  // Adds no members of its own; the description is there so that scripts can name the type, with
  // what it inherits from Renderer.
  types.Class<MeshRenderer, Renderer>("Host.MeshRenderer");

  // CombinedDirectional alone does not turn directional light maps on: Program also requires the
  // entry to have a lightmapDir that is not destroyed, and otherwise sends 0 for
  // _LightmapDirectional.
  types.Enum<LightmapsMode>("Host.LightmapsMode", {{"NonDirectional", LightmapsMode::NonDirectional},
                                                   {"CombinedDirectional", LightmapsMode::CombinedDirectional}});
  // Program binds these as _Lightmap, _LightmapDir and _ShadowMask. Each may be left null: the
  // colour map then falls back to the placeholder, the direction map to white and the shadow mask
  // to black.
  types.Class<LightmapData>("Host.LightmapData")
      .Constructor<>()
      .Field("lightmapColor", &LightmapData::lightmapColor, kScriptStored)
      .Field("lightmapDir", &LightmapData::lightmapDir, kScriptStored)
      .Field("shadowMask", &LightmapData::shadowMask, kScriptStored);
  types.Class<LightProbes, Asset>("Host.LightProbes")
      .Constructor<>()
      .Field("positions", &LightProbes::positions, kScriptStored)
      .Field("colors", &LightProbes::colors, kScriptStored)
      .Method("Sample", &LightProbes::Sample);

  types.Class<LOD>("Host.LOD")
      .Constructor<>()
      .Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight)
      .Field("renderers", &LOD::renderers);
  // The levels are reached through GetLODs and SetLODs, not as a field. The reference point and
  // the size are plain fields that carry kScriptStored.
  types.Class<LODGroup, Component>("Host.LODGroup")
      .Method("GetLODs", &LODGroup::GetLODs)
      .Method("SetLODs", &LODGroup::SetLODs)
      .Property("lodCount", &LODGroup::lodCount)
      .Method("RecalculateBounds", &LODGroup::RecalculateBounds)
      .Method("LevelFor", &LODGroup::LevelFor)
      .Method("ScreenHeightIn", &LODGroup::ScreenHeightIn)
      .Field("localReferencePoint", &LODGroup::localReferencePoint, kScriptStored)
      .Field("size", &LODGroup::size, kScriptStored);

  // All static: there is one set of light maps for the whole program, not one per object. The mode
  // is read again each time Program supplies _LightmapDirectional, so a change takes effect at the
  // next use.
  types.Class<SceneLightmaps>("Host.SceneLightmaps")
      .StaticProperty("lightmaps", &SceneLightmaps::lightmaps, &SceneLightmaps::SetLightmaps)
      .StaticProperty("data", &SceneLightmaps::data, &SceneLightmaps::SetData)
      .StaticProperty("lightmapsMode", &SceneLightmaps::lightmapsMode, &SceneLightmaps::SetLightmapsMode);

  using L = SceneLighting;
  types.Enum<AmbientMode>(
      "Host.AmbientMode",
      {{"Skybox", AmbientMode::Skybox}, {"Trilight", AmbientMode::Trilight}, {"Flat", AmbientMode::Flat}});
  types.Enum<FogMode>("Host.FogMode", {{"Linear", FogMode::Linear},
                                       {"Exponential", FogMode::Exponential},
                                       {"ExponentialSquared", FogMode::ExponentialSquared}});
  // These are static fields, so a script's assignment lands in the shared variable at once and no
  // setter runs. Code that depends on them has to read the current value, as nothing here
  // announces a change.
  types.Class<SceneLighting>("Host.SceneLighting")
      .StaticField("ambientMode", &L::ambientMode)
      .StaticField("ambientSkyColor", &L::ambientSkyColor)
      .StaticField("ambientEquatorColor", &L::ambientEquatorColor)
      .StaticField("ambientGroundColor", &L::ambientGroundColor)
      .StaticField("skybox", &L::skybox)
      .StaticField("fog", &L::fog)
      .StaticField("fogColor", &L::fogColor)
      .StaticField("fogMode", &L::fogMode)
      .StaticField("fogDensity", &L::fogDensity)
      .StaticField("fogStartDistance", &L::fogStartDistance)
      .StaticField("fogEndDistance", &L::fogEndDistance)
      .StaticProperty("ambientColors", [] {
        const auto colours = L::AmbientColors();
        // Scripts get a new vector at every read. Changing an element of it leaves the lighting as
        // it was; the ambient fields above are the ones to set.
        return std::vector<Color>(colours.begin(), colours.end());
      });

  // Only the sprite and its colour are added here; materials, sorting order and light map settings
  // come from Renderer.
  types.Class<SpriteRenderer, Renderer>("Host.SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite, kScriptStored)
      .Field("color", &SpriteRenderer::color, kScriptStored);
}

void DescribeCamera(Types& types) {
  types.Enum<CameraClear>("Host.CameraClear", {{"Color", CameraClear::Color},
                                               {"Depth", CameraClear::Depth},
                                               {"Nothing", CameraClear::Nothing},
                                               {"ColorOnly", CameraClear::ColorOnly}});
  types.Enum<DepthTextureMode>("Host.DepthTextureMode",
                               {{"None", DepthTextureMode::None}, {"Depth", DepthTextureMode::Depth}});

  // The settings are fields that carry kScriptStored, written without any check at this level. The
  // pixel size, pixel rect and aspect have getters only, so scripts cannot assign them.
  types.Class<Camera, Component>("Host.Camera")
      .StaticProperty("main", &Camera::Main)
      .StaticProperty("all", &Camera::All)
      .Field("orthographic", &Camera::orthographic, kScriptStored)
      .Field("orthographicSize", &Camera::orthographicSize, kScriptStored)
      .Field("fieldOfView", &Camera::fieldOfView, kScriptStored)
      .Field("nearClip", &Camera::nearClip, kScriptStored)
      .Field("farClip", &Camera::farClip, kScriptStored)
      .Field("depth", &Camera::depth, kScriptStored)
      .Field("layerMask", &Camera::layerMask, kScriptStored)
      .Field("clear", &Camera::clear, kScriptStored)
      .Field("backgroundColor", &Camera::backgroundColor, kScriptStored)
      .Field("viewport", &Camera::viewport, kScriptStored)
      .Field("targetTexture", &Camera::targetTexture, kScriptStored)
      .Field("depthTextureMode", &Camera::depthTextureMode, kScriptStored)
      .Property("pixelRect", &Camera::pixelRect)
      .Property("pixelWidth", &Camera::pixelWidth)
      .Property("pixelHeight", &Camera::pixelHeight)
      .Property("aspect", &Camera::aspect)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
      .Method("AddImageHook", &Camera::AddImageHook)
      .Method("AddPassiveImageHook", &Camera::AddPassiveImageHook)
      .Method("RemoveImageHook", &Camera::RemoveImageHook)
      .Method("Render", &Camera::Render);
}

void DescribeCullingGroup(Types& types) {
  using Sphere = CullingGroup::BoundingSphere;
  // Scripts only read an event: its fields carry kReadOnly, and its two properties have no
  // setters.
  types.Class<CullingGroupEvent>("Host.CullingGroupEvent")
      .Field("index", &CullingGroupEvent::index, kScript | kReadOnly)
      .Field("isVisible", &CullingGroupEvent::isVisible, kScript | kReadOnly)
      .Field("wasVisible", &CullingGroupEvent::wasVisible, kScript | kReadOnly)
      .Field("currentDistance", &CullingGroupEvent::currentDistance, kScript | kReadOnly)
      .Field("previousDistance", &CullingGroupEvent::previousDistance, kScript | kReadOnly)
      .Property("hasBecomeVisible", &CullingGroupEvent::hasBecomeVisible)
      .Property("hasBecomeInvisible", &CullingGroupEvent::hasBecomeInvisible);

  // BoundingSphere itself is not described to scripts in this function, so the sphere methods
  // trade in positions and radii, and the lambdas convert between the two forms.
  types.Class<CullingGroup>("Host.CullingGroup")
      .Constructor<>()
      .Field("targetCamera", &CullingGroup::targetCamera)
      .Field("onStateChanged", &CullingGroup::onStateChanged)
      .Field("enabled", &CullingGroup::enabled)
      .Method("SetBoundingSpheres",
              [](CullingGroup& self, const std::vector<Vector3>& positions, float radius) {
                std::vector<Sphere> spheres;
                // All the spheres share one radius and keep the order of the positions: three
                // positions with radius 2 give spheres 0, 1 and 2, each of radius 2. An empty list
                // gives no spheres. SetBoundingSphere can then give a single index another radius.
                for (const Vector3 position : positions) spheres.push_back({position, radius});
                self.SetBoundingSpheres(std::move(spheres));
              })
      .Method("SetBoundingSphere", [](CullingGroup& self, int index, Vector3 position,
                                      float radius) { self.SetBoundingSphere(index, {position, radius}); })
      .Method("GetBoundingSphere",
              [](CullingGroup& self, int index) {
                const Sphere& sphere = self.GetBoundingSphere(index);
                // The tuple holds copies, so what a script receives does not follow later changes
                // to the sphere.
                return std::tuple(sphere.position, sphere.radius);
              })
      .Method("SetBoundingSphereCount", &CullingGroup::SetBoundingSphereCount)
      .Property("boundingSphereCount", &CullingGroup::boundingSphereCount)
      .Method("SetBoundingDistances", &CullingGroup::SetBoundingDistances)
      .Method("SetDistanceReferencePoint", &CullingGroup::SetDistanceReferencePoint)
      .Method("IsVisible", &CullingGroup::IsVisible)
      .Method("GetDistance", &CullingGroup::GetDistance)
      .Method("Evaluate", &CullingGroup::Evaluate)
      .Method("Dispose", &CullingGroup::Dispose);
}

void DescribeScreen(Types& types) {
  types.Enum<ScreenOrientation>("Host.ScreenOrientation",
                                {{"Portrait", ScreenOrientation::Portrait},
                                 {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                 {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                 {"LandscapeRight", ScreenOrientation::LandscapeRight}});

  // The sizes have no setters; scripts ask for another size through SetResolution. Each call of
  // ReadPixels wraps the image it reads in a new texture, so repeated calls make a texture each
  // time.
  types.Class<Screen>("Host.Screen")
      .StaticProperty("width", &Screen::width)
      .StaticProperty("height", &Screen::height)
      .StaticProperty("displayWidth", &Screen::displayWidth)
      .StaticProperty("displayHeight", &Screen::displayHeight)
      .StaticProperty("orientation", &Screen::orientation, &Screen::SetOrientation)
      .StaticProperty("neverSleeps", &Screen::neverSleeps, &Screen::SetNeverSleeps)
      .StaticMethod("SetResolution", &Screen::SetResolution)
      .StaticMethod("ReadPixels", [] { return New<Texture>(Screen::ReadPixels()); });

  // The two scale factors can only be read. Scripts influence them through the methods, and
  // minimumScale is the one property here that they can assign.
  types.Class<DynamicResolution>("Host.DynamicResolution")
      .StaticMethod("ScaleResolution", &DynamicResolution::ScaleResolution)
      .StaticMethod("ResetResolution", &DynamicResolution::ResetResolution)
      .StaticProperty("widthScaleFactor", &DynamicResolution::widthScaleFactor)
      .StaticProperty("heightScaleFactor", &DynamicResolution::heightScaleFactor)
      .StaticProperty("minimumScale", &DynamicResolution::minimumScale, &DynamicResolution::SetMinimumScale);

  // With only a source and a destination, CopyImage is called with a null material and pass -1.
  // Source and destination are references and have no defaults, so both must be given. The
  // counters are read-only for scripts.
  types.Class<Drawing>("Host.Drawing")
      .StaticMethod("CopyImage", [](Texture& source, RenderTexture& destination, Ref<Material> material,
                                    int pass) { Drawing::CopyImage(source, destination, material.get(), pass); })
      .Defaults(nullptr, -1)
      .StaticProperty("drawCalls", &Drawing::drawCalls)
      .StaticProperty("bufferUploads", &Drawing::bufferUploads)
      .StaticProperty("uploadedBytes", &Drawing::uploadedBytes);
}

}  // namespace

// The one function here that is visible outside this file, as the helpers sit in an unnamed
// namespace; a new helper has no effect until it is called from here. Within the helpers a base is
// described before the classes derived from it, as Texture is before RenderTexture and Renderer
// before MeshRenderer and SpriteRenderer.
void DescribeHostRender(Types& types) {
  DescribeImages(types);
  DescribeMaterials(types);
  DescribeRenderers(types);
  DescribeCamera(types);
  DescribeCullingGroup(types);
  DescribeScreen(types);
}

}  // namespace motte::inline host
