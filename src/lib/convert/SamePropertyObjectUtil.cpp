/*
 * Copies data between JSON trees, hash tables, lists and described objects, and clones it deeply.
 * Free functions build JSON nodes by recursion, Filler pours a tree into a target that already
 * exists, and Cloner copies objects while remembering those it has finished. The public functions
 * at the end check their arguments and start this work at depth 0; the depth goes through Nested
 * once for each container entered. Members of objects are found through their type's description,
 * so what is not described there takes no part.
 */
#include "lib/convert/SamePropertyObjectUtil.h"

#include <fmt/format.h>

#include "host/core/Text.h"
#include "host/core/Type.h"
#include "lib/convert/GeneralConversion.h"
#include "lib/json/JSON.h"
#include "lib/logging/LogManager.h"
#include "lib/util/EnumHelper.h"
#include "lib/util/Nesting.h"
#include "lib/util/StringUtil.h"

namespace motte {
namespace {

using Form = Shape::Form;

/// Logs a missing argument at that level, and tells whether it is missing.
bool IsMissing(bool missing, std::string_view function, std::string_view argument, std::string_view level) {
  if (missing) {
    LogManager::instance().Log(fmt::format("SamePropertyObjectUtil.{}()中{}没有实例化", function, argument), level);
  }
  return missing;
}

// A destroyed object counts as none. Tables and lists then write an empty text for it, while
// ClassToJson leaves the member out.
bool IsNothing(const Value& value) { return value.isNone() || value.isDestroyed(); }

bool IsWritable(const Member& member) { return member.setter && !member.Has(kReadOnly); }

/// A public field or property; null when there is none.
const Member* PublicVariable(const Value& object, std::string_view name) {
  const Type* type = object.type();
  if (!type || name == Type::kIndexer) return nullptr;
  // An instance member hides a static one of the same name, even if the next line then turns it
  // down.
  const Member* member = type->Find(name) ? type->Find(name) : type->FindStatic(name);
  return member && member->Has(kScript) && member->kind != Member::Kind::Method ? member : nullptr;
}

// To JSON.

JSONItem NodeOf(const Value& value, int depth);

JSONItem TableToJson(const Hashtable& table, int depth) {
  const auto object = New<JSONClass>();
  // Keys become texts, so the number 1 and the text "1" end up under the same name.
  for (const auto& [key, value] : table) object->Set(key.ToString(), NodeOf(value, depth));
  return object;
}

JSONItem ListToJson(const ArrayList& list, int depth) {
  const auto array = New<JSONArray>();
  // An item that is none still adds an empty text, so positions in the array match those in the
  // list.
  for (const Value& item : list.items) array->Add(NodeOf(item, depth));
  return array;
}

JSONItem ClassToJson(const Value& obj, int depth) {
  const auto object = New<JSONClass>();
  if (!obj.type()) return object;
  for (const Member* member : obj.type()->AllMembers()) {
    // Properties are not written, though parseObj does fill them when a tree names them.
    const bool isField = member->kind == Member::Kind::Field || member->kind == Member::Kind::Constant;
    if (!isField || !member->Has(kScript)) continue;
    // A constant of the class's own type, such as a vector's zero, would never end.
    if (member->isStatic && member->shape().type() == obj.type()) continue;

    Value value = member->Get(obj);
    if (IsNothing(value)) continue;
    // The name has to be looked up here, while the member's shape is at hand; NodeOf sees only the
    // value. When read back, TypedScalarOf passes the name on as text.
    if (member->shape().form == Form::Enum) value = EnumHelper::MemberName(*member->shape().native, value.AsInt32());
    object->Set(member->name, NodeOf(value, depth));
  }
  return object;
}

JSONItem ContainerToJson(const Value& value, int depth) {
  // Writing goes one level deeper only here. The three builders hand the depth on unchanged, so
  // each container counts once.
  if (const auto* table = value.As<Hashtable>()) return TableToJson(*table, Nested(depth));
  if (const auto* list = value.As<ArrayList>()) return ListToJson(*list, Nested(depth));
  return ClassToJson(value, Nested(depth));
}

JSONItem NodeOf(const Value& value, int depth) {
  // In a table or a list, none therefore reads back as an empty text and not as none.
  if (IsNothing(value)) return "";
  switch (value.kind()) {
    case Value::Kind::Bool:
      return value.AsBool();
    case Value::Kind::Int32:
    case Value::Kind::Int64:
      return value.AsInt64();
    case Value::Kind::Float:
      return value.AsFloat();
    case Value::Kind::Double:
      return value.AsDouble();
    case Value::Kind::Text:
      return value.AsText();
    case Value::Kind::Object:
      return ContainerToJson(value, depth);
    default:
      return value.ToString();
  }
}

// From JSON.

bool IsContainer(const JSONNode& node) {
  return node.kind() == JSONNode::Kind::Array || node.kind() == JSONNode::Kind::Class;
}

/// An empty container for the node's content.
Value NewContainerFor(const JSONNode& node, const Shape& shape) {
  // A place that takes anything gets the framework's own containers; otherwise the declared shape
  // decides what is created.
  if (shape.form == Form::Any) {
    return node.kind() == JSONNode::Kind::Class ? Value(New<Hashtable>()) : Value(New<ArrayList>());
  }
  if (shape.element) return New<Array>();
  if (!shape.type()) throw Error("A JSON container cannot become " + shape.Describe());
  return shape.type()->Create();
}

/// A scalar for a member of that shape.
Value TypedScalarOf(JSONNode& node, const Shape& shape) {
  switch (shape.form) {
    case Form::Int32:
      return node.AsInt();
    case Form::Int64:
      // Read from the node's text, because a double would turn 9007199254740993 into
      // 9007199254740992. A placeholder has no number to parse and counts as 0.
      return node.kind() == JSONNode::Kind::Placeholder ? 0 : NumberText::ToInt64(node.Value());
    case Form::Double:
      return node.AsDouble();
    case Form::Bool:
      return node.AsBool();
    case Form::Float:
      return node.AsFloat();
    default:
      // Other shapes, enums among them, get the raw text, and the member's setter has to accept
      // it.
      return node.Value();
  }
}

/// Pours one level of a tree into a target, and the levels below through further fillers.
class Filler {
 public:
  explicit Filler(bool isLongToString, int depth = 0) : _isLongToString(isLongToString), _depth(depth) {}

  /// `shape` is that of the place which `target` came from.
  void Fill(const Ref<JSONNode>& origin, Value& target, const Shape& shape = *kShapeOf<Value>) const {
    if (IsMissing(IsNothing(target), "CopyJsonValue", "target", LogManager::WARNING) ||
        IsMissing(JSONNode::IsNone(origin), "CopyJsonValue", "origin", LogManager::WARNING)) {
      return;
    }
    // The level below needs its own filler, as the depth is fixed for the life of one.
    const Filler inner(_isLongToString, Nested(_depth));
    if (const Ref<JSONClass> object = origin->AsObject()) {
      auto* table = target.As<Hashtable>();
      // Below a described object the choice of texts for long numbers is dropped, also for tables
      // further down: 5000000000 stays a number there.
      return table ? inner.FillTable(*object, *table) : Filler(false, inner._depth).parseObj(*object, target);
    }
    const Ref<JSONArray> array = origin->AsArray();
    if (!array) return;
    // The list's own element shape counts here, not the shape of the place that holds the list.
    if (auto* list = target.As<ListBase>()) return inner.parseArray(*array, *list, list->elementShape());
    if (auto* copy = target.As<Array>(); copy && shape.element) {
      // parseArray needs a list, so the items make a detour through one. They are put back only at
      // the end, so an exception on the way leaves the array's own item list as it was.
      ArrayList elements(copy->items);
      inner.parseArray(*array, elements, *shape.element);
      copy->items = std::move(elements.items);
    }
  }

 private:
  Value ScalarOf(JSONNode& node) const {
    // Quoted text stays text even when it looks like a number or a bool, so this test comes first.
    if (node.isString) return node.Value();
    if (node.isBool()) return node.AsBool();
    const std::optional<int64_t> whole = NumberText::ParseInt64(node.Value());
    if (!whole) return node.Value() == "null" ? Value() : Value(node.AsDouble());
    // 12 becomes a 32-bit integer. 3000000000 does not fit and becomes a 64-bit one, or the text
    // "3000000000" when `_isLongToString` is set.
    if (std::in_range<int32_t>(*whole)) return static_cast<int32_t>(*whole);
    return _isLongToString ? Value(node.Value()) : Value(*whole);
  }

  void FillTable(const JSONClass& origin, Hashtable& target) const {
    for (const auto& [name, node] : origin) {
      if (!IsContainer(*node)) {
        target.Set(name, ScalarOf(*node));
        continue;
      }
      Value container = target.Get(name);
      // A container already under this name is filled in place: pouring {"a":{"x":1}} into a table
      // whose "a" holds y leaves both x and y there. A new one is stored first and filled
      // afterwards, which works because table and variable share it.
      if (container.isNone()) target.Set(name, container = NewContainerFor(*node, *kShapeOf<Value>));
      Fill(node, container);
    }
  }

  void parseObj(const JSONClass& originClas, Value& target) const {
    for (const auto& [name, node] : originClas) {
      const Member* member = PublicVariable(target, name);
      // Names without a public member are ignored. A read-only field goes on, since the object it
      // holds can still be filled; a read-only property is skipped before its getter runs.
      if (!member || (member->kind != Member::Kind::Field && !IsWritable(*member))) continue;

      const Shape& shape = member->shape();
      if (!IsContainer(*node)) {
        if (IsWritable(*member)) member->Set(target, TypedScalarOf(*node, shape));
        continue;
      }
      Value content = member->Get(target);
      // No object is created for a member that holds none: Fill logs a warning and leaves it.
      Fill(node, content, shape);
      // For these forms Get gives a copy, so the filled content has to be assigned back. Other
      // objects are shared with the member and are already changed.
      const bool wasCopied = shape.form == Form::Array || shape.form == Form::Struct || shape.form == Form::Maths;
      if (wasCopied && IsWritable(*member)) member->Set(target, content);
    }
  }

  void parseArray(const JSONArray& originAry, ListBase& target, const Shape& element) const {
    int index = 0;
    for (const Ref<JSONNode>& node : originAry) {
      // Items are matched by position and surplus ones stay: [1,2] poured into a list of 7, 8, 9
      // gives 1, 2, 9.
      const bool exists = index < target.Count();
      Value value;
      if (IsContainer(*node)) {
        value = exists ? target.Get(index) : NewContainerFor(*node, element);
        Fill(node, value, element);
      } else {
        value = element.form == Form::Any ? ScalarOf(*node) : TypedScalarOf(*node, element);
      }
      exists ? target.Set(index, value) : target.Add(value);
      ++index;
    }
  }

  bool _isLongToString;
  int _depth;
};

// Deep copies.

class Cloner {
 public:
  Value Clone(const Value& origin, int depth) {
    if (origin.kind() != Value::Kind::Object) return origin;
    // An object met twice is cloned once, so places that shared it share its clone.
    if (const auto known = _clones.find(origin); known != _clones.end()) return known->second;
    // Remembered only once it is whole: a copied cycle would never be freed.
    const Value clone = CloneContent(origin, Nested(depth));
    return _clones[origin] = clone;
  }

 private:
  Value CloneContent(const Value& origin, int depth) {
    if (const auto* table = origin.As<Hashtable>()) {
      const auto clone = New<Hashtable>();
      // Keys are cloned as well, so a key that is an object refers to the copy and not to the
      // original.
      for (const auto& [key, value] : *table) clone->Set(Clone(key, depth), Clone(value, depth));
      return clone;
    }
    if (const auto* list = origin.As<ListBase>()) {
      const auto clone = list->NewLike();
      for (int index = 0; index < list->Count(); ++index) clone->Add(Clone(list->Get(index), depth));
      return clone;
    }
    if (const auto* array = origin.As<Array>()) {
      const auto clone = New<Array>();
      for (const Value& item : array->items) clone->items.push_back(Clone(item, depth));
      return clone;
    }
    return CloneRecord(origin, depth);
  }

  /// A record is an object whose description lists its state: its fields, and its stored properties.
  Value CloneRecord(const Value& origin, int depth) {
    const Object* object = origin.object();
    // An object owned by a scene gets no type, which leaves its state empty and makes the clone
    // fail below, even when it sits deep inside a table.
    const Type* type = object && !object->isSceneOwned() ? Types::instance().Find(typeid(*object)) : nullptr;
    std::vector<const Member*> state = type ? type->AllMembers() : std::vector<const Member*>();
    // Static members belong to the type, and those without a setter could not be restored.
    // kReadOnly is not tested, so a field so marked is still copied if it has a setter.
    std::erase_if(state, [](const Member* member) {
      return member->isStatic || !member->setter || (member->kind != Member::Kind::Field && !member->Has(kStored));
    });
    // The empty state is tested first because it covers the missing type, which canCreate must not
    // be called on. An object with nothing to copy is thus an error, not an empty clone.
    if (state.empty() || !type->canCreate()) throw Error("Cannot clone " + origin.Describe());

    Value clone = type->Create();
    for (const Member* member : state) member->Set(clone, Clone(member->Get(origin), depth));
    return clone;
  }

  std::unordered_map<Value, Value> _clones;
};

}  // namespace

Ref<JSONNode> SamePropertyObjectUtil::CopyObjToJson(const Value& origin) {
  if (IsMissing(IsNothing(origin), "CopyObjToJson", "origin", LogManager::WARNING)) return nullptr;
  return ContainerToJson(origin, 0);
}

Ref<JSONNode> SamePropertyObjectUtil::HashtableToJson(const Ref<Hashtable>& origin) {
  if (IsMissing(!origin, "HashtableToJson", "origin", LogManager::WARNING)) return nullptr;
  return ContainerToJson(origin, 0);
}

Ref<JSONNode> SamePropertyObjectUtil::ArrayToJson(const Ref<ArrayList>& origin) {
  if (IsMissing(!origin, "ArrayToJson", "origin", LogManager::WARNING)) return nullptr;
  return ContainerToJson(origin, 0);
}

void SamePropertyObjectUtil::CopyJsonToHashtable(const Ref<JSONNode>& origin, const Ref<Hashtable>& target,
                                                 bool isLongToString) {
  // Tested here so that a missing argument is logged as an error; CopyJsonValue would log only a
  // warning.
  if (IsMissing(!target, "CopyToHashtable", "target", LogManager::ERROR) ||
      IsMissing(JSONNode::IsNone(origin), "CopyValue", "origin", LogManager::ERROR)) {
    return;
  }
  CopyJsonValue(origin, target, isLongToString);
}

void SamePropertyObjectUtil::CopyJsonValue(const Ref<JSONNode>& origin, const Value& target, bool isLongToString) {
  // Fill needs a Value it may change. This copy refers to the same object, so the caller sees it
  // filled.
  Value filled = target;
  Filler(isLongToString).Fill(origin, filled);
}

void SamePropertyObjectUtil::CopyHashtableToLO(const Ref<Hashtable>& origin, const Value& target) {
  if (IsMissing(IsNothing(target), "CopyHashtableToLO", "target", LogManager::ERROR) ||
      IsMissing(!origin, "CopyHashtableToLO", "origin", LogManager::ERROR)) {
    return;
  }
  Value filled = target;
  // A setter may run a script that changes the table.
  for (const auto& [key, value] : std::vector(origin->begin(), origin->end())) {
    const Member* member = PublicVariable(target, key.AsText());
    if (!member) continue;
    // An unknown name is passed over, but a read-only member ends the copy, and the entries before
    // it stay assigned.
    if (!IsWritable(*member)) throw Error(member->fullName() + " cannot be assigned");
    // The conversion is the lenient one, so the text "12" fits an integer member.
    member->Set(filled, GeneralConversion::To(member->shape(), value));
  }
}

// Each call has its own Cloner, so cloning the same object twice gives two separate copies.
Value SamePropertyObjectUtil::CloneObject(const Value& origin) { return Cloner().Clone(origin, 0); }

std::optional<Bytes> SamePropertyObjectUtil::GetStringForBytes(std::string_view str) {
  return StringUtil::GetStringForBytes(str);
}

}  // namespace motte
