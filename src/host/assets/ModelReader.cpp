#include "host/assets/ModelReader.h"

#include <tiny_gltf.h>

#include <numeric>

#include "host/core/Error.h"
#include "host/core/Text.h"
#include "host/render/Mesh.h"

namespace motte::inline host::ModelReader {
namespace {

using tinygltf::Model;

Model Parse(const Bytes& bytes) {
  tinygltf::TinyGLTF loader;
  // A model may not reach for other files, and its images are not used.
  loader.SetFsCallbacks({});
  loader.SetImageLoader([](auto...) { return true; }, nullptr);

  Model model;
  std::string failure, warnings;
  const auto size = static_cast<unsigned>(bytes.size());
  bool isRead = false;
  try {
    isRead = bytes.starts_with("glTF")
                 ? loader.LoadBinaryFromMemory(&model, &failure, &warnings,
                                               reinterpret_cast<const unsigned char*>(bytes.data()), size)
                 : loader.LoadASCIIFromString(&model, &failure, &warnings, bytes.data(), size, "");
  } catch (const std::exception& thrown) {
    failure = thrown.what();
  }
  if (!isRead) throw Error("Not a self-contained glTF file: " + Text::Replace(Text::Trim(failure), "\n", " "));
  return model;
}

template <class T>
const T& At(const std::vector<T>& items, int index) {
  if (index < 0 || index >= std::ssize(items)) throw Error("The model names a part that it does not have");
  return items[static_cast<size_t>(index)];
}

/// The elements of one accessor.
class Elements {
 public:
  Elements(const Model& model, int index) : _accessor(At(model.accessors, index)) {
    if (_accessor.sparse.isSparse) throw Error("Sparse accessors are not supported");
    const tinygltf::BufferView& view = At(model.bufferViews, _accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(model.buffers, view.buffer).data;
    const int stride = _accessor.ByteStride(view);
    if (stride <= 0) throw Error("An accessor is of no known type");
    _stride = static_cast<size_t>(stride);
    _width = static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(_accessor.type)));
    _size = static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(_accessor.componentType)));

    // Each term is bounded first, so that the sum cannot wrap.
    const bool isBounded = std::max({view.byteOffset, _accessor.byteOffset, count(), _width}) <= buffer.size();
    const size_t start = view.byteOffset + _accessor.byteOffset;
    if (!isBounded || count() == 0 || start + (count() - 1) * _stride + _width * _size > buffer.size()) {
      throw Error("An accessor leaves its buffer");
    }
    _data = buffer.data() + start;
  }

  size_t count() const { return _accessor.count; }
  /// 1 for a component that the elements do not have, as suits an alpha.
  double Get(size_t element, size_t component) const {
    if (component >= _width) return 1;
    const unsigned char* at = _data + element * _stride + component * _size;
    switch (_accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Integer<uint8_t>(at);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Integer<uint16_t>(at);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Integer<uint32_t>(at);
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Load<float>(at);
      default:
        throw Error("Signed and 64-bit components are not supported");
    }
  }

 private:
  template <class T>
  static T Load(const unsigned char* at) {
    T number;
    std::memcpy(&number, at, sizeof(T));
    return number;
  }
  template <class T>
  double Integer(const unsigned char* at) const {
    return Load<T>(at) / (_accessor.normalized ? static_cast<double>(std::numeric_limits<T>::max()) : 1.0);
  }

  const tinygltf::Accessor& _accessor;
  const unsigned char* _data = nullptr;
  size_t _stride = 0, _width = 0, _size = 0;
};

/// What a vertex takes where its primitive lacks the attribute: what shaders read from a mesh without it.
template <class T>
constexpr T kFiller{};
template <>
constexpr Vector3 kFiller<Vector3>{0, 0, -1};
template <>
constexpr Vector4 kFiller<Vector4>{1, 0, 0, 1};
template <>
constexpr Color kFiller<Color> = kWhite;

/// Puts the primitive's attribute, if it has it, behind the first `start` items.
template <class T>
void AppendAttribute(const Model& model, const tinygltf::Primitive& primitive, const char* name, size_t start,
                     std::vector<T>& items, T (*convert)(Vector4)) {
  const auto found = primitive.attributes.find(name);
  if (found == primitive.attributes.end()) return;
  const Elements elements(model, found->second);
  items.resize(start, kFiller<T>);
  for (size_t i = 0; i < elements.count(); ++i) {
    const auto get = [&](size_t component) { return static_cast<float>(elements.Get(i, component)); };
    items.push_back(convert({get(0), get(1), get(2), get(3)}));
  }
}

// glTF is right-handed, counts texture rows from the top, and winds its fronts the other way.
Vector3 ToDirection(Vector4 v) { return {v.x, v.y, -v.z}; }
Vector2 ToUv(Vector4 v) { return {v.x, 1 - v.y}; }
Color ToColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
// The mirror along z turns the bitangent the other way too.
Vector4 ToTangent(Vector4 v) { return {v.x, v.y, -v.z, -v.w}; }

std::vector<int> ReadTriangles(const Model& model, const tinygltf::Primitive& primitive, size_t start, size_t count) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("Only lists of triangles are supported");
  std::vector<int> indices;
  if (primitive.indices < 0) {
    indices.resize(count);
    std::iota(indices.begin(), indices.end(), static_cast<int>(start));
  } else {
    const Elements elements(model, primitive.indices);
    for (size_t i = 0; i < elements.count(); ++i) {
      const double index = elements.Get(i, 0);
      if (!(index >= 0 && index < static_cast<double>(count))) throw Error("A triangle names a vertex that is missing");
      indices.push_back(static_cast<int>(start) + static_cast<int>(index));
    }
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
  return indices;
}

template <class T>
const std::vector<T>& Padded(std::vector<T>& items, size_t count) {
  if (!items.empty()) items.resize(count, kFiller<T>);
  return items;
}

Ref<Mesh> ReadMesh(const Model& model, const tinygltf::Mesh& source) {
  auto mesh = New<Mesh>();
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uvs, uv2s;
  std::vector<Vector4> tangents;
  std::vector<Color> colors;
  int part = 0;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    const size_t start = vertices.size();
    AppendAttribute(model, primitive, "POSITION", start, vertices, ToDirection);
    AppendAttribute(model, primitive, "NORMAL", start, normals, ToDirection);
    AppendAttribute(model, primitive, "TEXCOORD_0", start, uvs, ToUv);
    AppendAttribute(model, primitive, "TEXCOORD_1", start, uv2s, ToUv);
    AppendAttribute(model, primitive, "TANGENT", start, tangents, ToTangent);
    AppendAttribute(model, primitive, "COLOR_0", start, colors, ToColor);
    mesh->SetTriangles(ReadTriangles(model, primitive, start, vertices.size() - start), part++);
  }
  mesh->SetVertices(vertices);
  mesh->SetNormals(Padded(normals, vertices.size()));
  mesh->SetUvs(Padded(uvs, vertices.size()));
  mesh->SetUv2s(Padded(uv2s, vertices.size()));
  mesh->SetTangents(Padded(tangents, vertices.size()));
  mesh->SetColors(Padded(colors, vertices.size()));
  return mesh;
}

}  // namespace

Values ReadMeshes(const Decoding& decoding) {
  const Model model = Parse(decoding.file.bytes);
  if (model.meshes.empty()) throw Error("The model has no mesh");
  Values meshes;
  for (const tinygltf::Mesh& source : model.meshes) {
    const Ref<Mesh> mesh = ReadMesh(model, source);
    mesh->name = source.name.empty() ? decoding.name() : source.name;
    meshes.emplace_back(mesh);
  }
  return meshes;
}

}  // namespace motte::inline host::ModelReader
