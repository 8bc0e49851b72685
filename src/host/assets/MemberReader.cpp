/*
 * Converts parsed JSON into typed members, guided by the `Shape` of each. `Fill` walks a type's
 * members and calls `Read` for the given ones; `Read` picks the conversion by form and recurses
 * through `ReadItems` and `ReadNested`, which calls `Fill` again. Text in place of an object is a
 * reference, which `Follow` resolves to a scene object or to assets. The current value travels
 * along, so that a document may name just the parts it changes.
 */
#include "host/assets/MemberReader.h"

#include <fmt/format.h>

#include <optional>

#include "host/assets/AssetKind.h"
#include "host/assets/Document.h"
#include "host/core/Asset.h"
#include "host/core/List.h"
#include "host/core/Maths.h"
#include "host/render/Shader.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host {
namespace {

using Form = Shape::Form;

bool IsStorable(const Member& member) {
  if (member.isStatic || member.kind == Member::Kind::Method) return false;
  // A struct is always copied whole, so all its fields count.
  return member.Has(kStored) || (member.owner->isStruct() && member.kind == Member::Kind::Field);
}

int64_t ReadInteger(const Value& given) {
  // 2.0 passes and 2.5 throws.
  if (given.AsDouble() != std::trunc(given.AsDouble())) throw Error("Expected a whole number");
  return given.AsInt64();
}

Value ReadEnum(const Shape& shape, const Value& given) {
  // An enum may also be given by number, and that number is not checked against the choices.
  if (!given.isText() || !shape.type()) return Value(ReadInteger(given)).AsInt32();

  std::vector<std::string_view> names;
  for (const Member& choice : shape.type()->ownMembers()) {
    // The choice is read without a target, as it belongs to the enum type and not to an object.
    if (choice.name == given.AsText()) return choice.Get({});
    names.emplace_back(choice.name);
  }
  throw Error(fmt::format("\"{}\" is not one of {}", given.AsText(), fmt::join(names, ", ")));
}

Color ReadHexColor(std::string_view text) {
  // The '#' is required here and is cut off before the digits are parsed.
  const std::optional<Color> color = text.starts_with('#') ? ColorFromHex(text.substr(1)) : std::nullopt;
  if (!color) throw Error(fmt::format("\"{}\" is neither #rrggbb nor #rrggbbaa", text));
  return *color;
}

/// The numbers of a list, over those in `numbers`.
Vector4 ReadNumbers(const Value& given, size_t least, size_t most, std::array<float, 4> numbers = {}) {
  const Values& items = Document::ItemsOf(given);
  if (items.size() < least || items.size() > most) {
    throw Error(least == most ? fmt::format("Expected {} numbers", least)
                              : fmt::format("Expected {} or {} numbers", least, most));
  }
  // The list overwrites the front of `numbers`; entries beyond its length keep what the caller
  // passed as defaults.
  std::ranges::transform(items, numbers.begin(), &Value::AsFloat);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Value ReadMaths(const std::type_info& native, const Value& given, const Value& current) {
  if (native == typeid(Vector2)) {
    const Vector4 v = ReadNumbers(given, 2, 2);
    return Vector2{v.x, v.y};
  }
  if (native == typeid(Vector3)) {
    // Two numbers keep the current z: [1, 2] over (7, 8, 9) gives (1, 2, 9). Without a current
    // vector z is 0.
    const Vector4 v = ReadNumbers(given, 2, 3, {0, 0, current.If<Vector3>() ? current.If<Vector3>()->z : 0});
    return Vector3{v.x, v.y, v.z};
  }
  if (native == typeid(Color)) {
    if (given.isText()) return ReadHexColor(given.AsText());
    // Three numbers give an opaque colour.
    const Vector4 v = ReadNumbers(given, 3, 4, {0, 0, 0, 1});
    return Color{v.x, v.y, v.z, v.w};
  }
  if (native == typeid(Quaternion)) {
    const Vector4 v = ReadNumbers(given, 3, 4);
    // Three numbers are Euler angles, four the quaternion itself in the order x, y, z, w.
    return Document::ItemsOf(given).size() == 3 ? Quaternion::Euler({v.x, v.y, v.z}) : Quaternion{v.x, v.y, v.z, v.w};
  }
  // `Rect` and `Vector4` are left, and both need exactly four numbers.
  const Vector4 v = ReadNumbers(given, 4, 4);
  return native == typeid(Rect) ? Value(Rect{v.x, v.y, v.z, v.w}) : Value(v);
}

/// Whether the "#part" of a reference means this object: an asset goes by its name, a component by its class.
bool AnswersTo(const Value& candidate, std::string_view part) {
  if (const auto* asset = candidate.As<Asset>()) return asset->name == part;
  const Type* type = Types::instance().Find(part);
  return type && candidate.type()->IsA(*type);
}

}  // namespace

const Type& MemberReader::ClassOf(const Hashtable& table) {
  const std::string name = Document::RequiredText(table, kClassKey);
  const Type* type = Types::instance().Find(name);
  if (!type) throw Error(fmt::format("Unknown class \"{}\"", name));
  return *type;
}

void MemberReader::Fill(Value& target, const Hashtable& table) const {
  const Type& type = *target.type();
  // The keys are checked before a member is set, so an unknown one throws while this target is
  // still unchanged.
  for (const auto& [key, given] : table) {
    const Member* member = type.Find(key.AsText());
    if (key.AsText() == kClassKey || (member && IsStorable(*member))) continue;

    std::vector<std::string_view> known;
    for (const Member* each : type.AllMembers()) {
      if (IsStorable(*each)) known.emplace_back(each->name);
    }
    throw Error(fmt::format("Unknown field \"{}\" (known: {})", key.AsText(), fmt::join(known, ", ")));
  }
  // The loop follows the type's members and not the table, so the order of keys in the file has no
  // effect on the order of the setters.
  for (const Member* member : type.AllMembers()) {
    if (!IsStorable(*member)) continue;
    Document::IfGiven(table, member->name, [&](const Value& given) { FillMember(target, *member, given); });
  }
}

void MemberReader::FillMember(Value& target, const Member& member, const Value& given) const {
  const Shape& shape = member.shape();
  // A table may name some of an object's fields, and a list may leave out a number of a vector.
  // Other values replace the old one whole, so the getter is not called for them.
  const bool mayBePartial = given.As<Hashtable>() || shape.form == Form::Maths;
  const Value current = mayBePartial && member.getter ? member.Get(target) : Value();
  const Value value = Read(shape, given, current);
  // An object that was filled in place needs no setter.
  if (member.setter || value != current) member.Set(target, value);
}

Value MemberReader::Read(const Shape& shape, const Value& given, const Value& current) const {
  // None clears a nullable member. For other shapes it goes on to the conversion of its form,
  // where a list, for one, reads it as empty.
  if (given.isNone() && shape.nullable) return {};
  switch (shape.form) {
    case Form::Any:
      return given;
    case Form::Bool:
      return given.AsBool();
    case Form::Int32:
      return Value(ReadInteger(given)).AsInt32();
    case Form::Int64:
      return ReadInteger(given);
    case Form::Float:
      return given.AsFloat();
    case Form::Double:
      return given.AsDouble();
    case Form::Text:
    case Form::Class:
      return given.AsText();
    case Form::Enum:
      return ReadEnum(shape, given);
    case Form::Maths:
      return ReadMaths(*shape.native, given, current);
    case Form::Array:
    case Form::List:
      return ReadItems(*shape.element, given);
    case Form::Object:
      // Text refers to an object that exists already; a table describes one in place and is read
      // as a struct is.
      if (given.isText()) return ReadReference(shape, given.AsText());
      [[fallthrough]];
    case Form::Struct:
      return ReadNested(shape, Document::TableOf(given), current);
    case Form::Function:
      break;
  }
  throw Error("A function cannot be written in a file");
}

// The given list replaces the old one and its items start without a current value. Messages count
// items from 1.
Value MemberReader::ReadItems(const Shape& element, const Value& given) const {
  Values items;
  for (const Value& item : Document::ItemsOf(given)) {
    items.push_back(Document::Within(fmt::format("item {}", items.size() + 1), [&] { return Read(element, item); }));
  }
  return New<Array>(std::move(items));
}

Value MemberReader::ReadNested(const Shape& shape, const Hashtable& table, Value current) const {
  const bool namesClass = table.ContainsKey(kClassKey);
  // An asset or an object that the scene owns may be in use elsewhere, so filling it in place
  // would change it there too. Such a value is replaced by a new object.
  const bool isShared = current.As<Asset>() || (current.object() && current.object()->isSceneOwned());
  if (namesClass || isShared || !current.object()) {
    const Type* type = namesClass ? &ClassOf(table) : shape.type();
    const Type* component = Types::instance().Find(typeid(Component));
    // A component cannot be made from a table here, nor can a type that has no way to create one;
    // the message then asks for a path.
    if (!type || !type->canCreate() || type->IsA(*component)) throw Error("Expected the path of " + shape.Describe());
    current = type->Create();
    // The table may name a class that exists but does not suit the member.
    if (!shape.accepts(current)) current.ThrowNot(shape.Describe());
  }
  // Fields that the table does not name keep what they had in the current or newly created object.
  Fill(current, table);
  return current;
}

Value MemberReader::ReadReference(const Shape& shape, std::string_view reference) const {
  // A shader goes by its name, as in a material, or by the path of its file.
  const Type* shader = Types::instance().Find(typeid(Shader));
  if (shape.type() == shader && !reference.ends_with(AssetKind::kShaderExtension)) return Shader::Get(reference);
  // "ui/icons.png#play" splits into the path "ui/icons.png" and the part "play". Without a '#' the
  // mark is `npos`, and `substr` gives the whole text.
  const size_t mark = reference.rfind('#');
  const Values candidates = Follow(reference.substr(0, mark));
  // A path that resolves to nothing reads as None and is no failure, unlike a path whose objects
  // do not suit the shape.
  if (candidates.empty()) return {};

  const auto match = std::ranges::find_if(candidates, [&](const Value& each) {
    // Without a part the first candidate of a suitable type wins, so the order that `Follow` gives
    // matters.
    return shape.accepts(each) && (mark == std::string_view::npos || AnswersTo(each, reference.substr(mark + 1)));
  });
  if (match == candidates.end()) throw Error(fmt::format("\"{}\" does not lead to {}", reference, shape.Describe()));
  return *match;
}

/// Everything that a path may stand for.
Values MemberReader::Follow(std::string_view path) const {
  Values found;
  // Paths that start with '/' or '.' lead into the scene and need the finder; a reader made
  // without one throws for them. Others go to the resolver, together with the file that they
  // appear in.
  if (path.starts_with('/') || path.starts_with('.')) {
    const Handle<SceneObject> object = _findObject ? _findObject(path) : nullptr;
    if (!object) throw Error(fmt::format("There is no object at \"{}\"", path));
    found = {object};
  } else {
    found = _decoding.resolver(_decoding.file, path);
  }
  // A scene object brings its components along, so that a member of a component type can be given
  // by the path of its object.
  if (const SceneObject* object = found.empty() ? nullptr : found.front().As<SceneObject>()) {
    for (const Handle<Component>& component : object->components()) found.emplace_back(component);
  }
  return found;
}

}  // namespace motte::inline host
