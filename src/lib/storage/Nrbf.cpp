/*
 * Turns a value into a byte stream and back. `Writer` appends a container to the body once its
 * contents are ready, and adds the header last, when the root's id is known. `Reader` goes through
 * the records once, keeps objects and classes by id, and resolves a reference among the objects it
 * has already read. The two must change together, since the reader accepts only the records,
 * classes and primitive types that the writer uses. Each holds the state of one stream, so the
 * functions at the end make a new one for each call.
 */
#include "lib/storage/Nrbf.h"

#include <fmt/format.h>

#include "host/core/Hashtable.h"
#include "host/core/List.h"
#include "lib/util/BinaryInput.h"
#include "lib/util/BinaryOutput.h"
#include "lib/util/Nesting.h"

namespace motte::Nrbf {
namespace {

// These numbers go into the stream as they are, so changing one makes the stored files unreadable.
enum class Record : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySingleObject = 16,
};

enum class Primitive : uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

/// The declared type of a member that holds any value.
constexpr uint8_t kAnyObject = 2;
constexpr int32_t kNoHeader = -1, kMajorVersion = 1, kMinorVersion = 0;

/// A class with one member.
struct Class {
  std::string_view name, member;
};

constexpr std::string_view kLibrary = "Motte";
// The writer's map and the reader's test tell classes apart by address, so pass these objects
// themselves, never copies.
constexpr Class kTable{"Motte.Hashtable", "Entries"};
constexpr Class kBox{"Motte.Box", "Value"};

using Id = int32_t;

class Writer {
 public:
  Bytes Write(const Value& root) {
    // This has to run before the header is filled, because ids are only handed out while the body
    // is written.
    const Id rootId = WriteRoot(root);
    BinaryOutput header;
    header.Write(Record::SerializedStreamHeader);
    for (const int32_t field : {rootId, kNoHeader, kMajorVersion, kMinorVersion}) header.Write(field);
    _out.Write(Record::MessageEnd);
    return header.bytes + _out.bytes;
  }

 private:
  Id WriteRoot(const Value& root) {
    if (root.kind() == Value::Kind::Object) return WriteContainer(root, 0);
    if (root.isText()) return WriteText(_out, root.AsText());
    // A bool, a number or none has no record with an id that the header could name, hence the box.
    // For the number 7 the library gets id 1 and the box id 2, the member 7 follows, and the
    // header names 2.
    const Id id = BeginInstance(kBox);
    WriteMember(_out, root, 0);
    return id;
  }

  /// Writes a table or a list, once, as a record of its own.
  Id WriteContainer(const Value& value, int depth) {
    // A container met again gives its earlier id, so sharing survives the round trip. It enters
    // the map only after its contents are written, so one that contains itself is not found here
    // and goes deeper until `Nested` stops it.
    if (const auto known = _written.find(value.object()); known != _written.end()) return known->second;
    const auto* list = value.As<ArrayList>();
    const auto* table = value.As<Hashtable>();
    if (!list && !table) Refuse(value);
    const Id id = list ? WriteArray(list->items, Nested(depth)) : WriteTable(*table, Nested(depth));
    return _written[value.object()] = id;
  }

  Id WriteTable(const Hashtable& table, int depth) {
    // A table with a=1 and b=2 becomes the array [a, 1, b, 2]. That array is a record of its own,
    // written before the table's instance, which then holds just a reference to it.
    Values entries;
    for (const auto& [key, value] : table) entries.insert(entries.end(), {key, value});
    const Id entriesId = WriteArray(entries, depth);
    const Id id = BeginInstance(kTable);
    WriteReference(_out, entriesId);
    return id;
  }

  Id WriteArray(const Values& items, int depth) {
    // Held back, so that the containers among the items come first.
    BinaryOutput members;
    // Texts draw their ids while held back, so ids need not rise along the stream. For the list
    // ["x"] the text has id 1 and the list id 2, though the list's record stands first.
    for (const Value& item : items) WriteMember(members, item, depth);
    const Id id = Begin(_out, Record::ArraySingleObject);
    _out.Write(static_cast<int32_t>(items.size()));
    _out.bytes += members.bytes;
    return id;
  }

  /// The first instance of a class describes it, and the later ones point at the first.
  Id BeginInstance(const Class& type) {
    if (const auto described = _described.find(&type); described != _described.end()) {
      const Id id = Begin(_out, Record::ClassWithId);
      _out.Write(described->second);
      return id;
    }
    // 0 can mean "not written yet" because `Begin` counts from 1. The library must precede the
    // class record, which ends with its id.
    if (_library == 0) {
      _library = Begin(_out, Record::BinaryLibrary);
      _out.WriteText(kLibrary);
    }
    // The caller must write the one member right after this, as the reader takes the next record
    // for it. `WriteTable` therefore writes its entries beforehand.
    const Id id = Begin(_out, Record::ClassWithMembersAndTypes);
    _out.WriteText(type.name);
    _out.Write<int32_t>(1);
    _out.WriteText(type.member);
    _out.Write(kAnyObject);
    _out.Write(_library);
    return _described[&type] = id;
  }

  void WriteMember(BinaryOutput& out, const Value& value, int depth) {
    switch (value.kind()) {
      case Value::Kind::None:
        return out.Write(Record::ObjectNull);
      case Value::Kind::Bool:
        return WritePrimitive(out, Primitive::Boolean, value.AsBool());
      case Value::Kind::Int32:
        return WritePrimitive(out, Primitive::Int32, value.AsInt32());
      case Value::Kind::Int64:
        return WritePrimitive(out, Primitive::Int64, value.AsInt64());
      case Value::Kind::Float:
        return WritePrimitive(out, Primitive::Single, value.AsFloat());
      case Value::Kind::Double:
        return WritePrimitive(out, Primitive::Double, value.AsDouble());
      case Value::Kind::Text:
        WriteText(out, value.AsText());
        return;
      case Value::Kind::Object:
        // The container itself goes to `_out` and only the reference to `out`. In one buffer, it
        // would land in the middle of the array that is being gathered.
        return WriteReference(out, WriteContainer(value, depth));
      default:
        Refuse(value);
    }
  }

  // `T` follows from the accessor and must match the type that `ReadPrimitive` reads for the same
  // tag.
  template <class T>
  static void WritePrimitive(BinaryOutput& out, Primitive type, T content) {
    out.Write(Record::MemberPrimitiveTyped);
    out.Write(type);
    out.Write(content);
  }

  static void WriteReference(BinaryOutput& out, Id id) {
    out.Write(Record::MemberReference);
    out.Write(id);
  }

  Id WriteText(BinaryOutput& out, std::string_view text) {
    const Id id = Begin(out, Record::BinaryObjectString);
    out.WriteText(text);
    return id;
  }

  Id Begin(BinaryOutput& out, Record record) {
    out.Write(record);
    out.Write(++_lastId);
    return _lastId;
  }

  [[noreturn]] static void Refuse(const Value& value) { throw Error("Cannot store " + value.Describe()); }

  BinaryOutput _out;
  Id _lastId = 0;
  Id _library = 0;
  // Raw addresses stand for the containers here, so the graph must stay alive and unchanged during
  // a write.
  std::unordered_map<const Object*, Id> _written;
  std::unordered_map<const Class*, Id> _described;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _in(bytes) {}

  Value Read() {
    Require(_in.Read<Record>() == Record::SerializedStreamHeader, "no header");
    const auto rootId = _in.Read<Id>();
    _in.Read<Id>();
    // `&&` fixes the order of the two reads, major before minor.
    Require(_in.Read<int32_t>() == kMajorVersion && _in.Read<int32_t>() == kMinorVersion, "an unknown version");

    for (auto record = _in.Read<Record>(); record != Record::MessageEnd; record = _in.Read<Record>()) {
      const auto id = _in.Read<Id>();
      if (record == Record::BinaryLibrary) {
        // Read only to get past it: `ReadClass` skips the library's id as well.
        _in.ReadText();
      } else {
        // `ReadObject` finishes before its id enters the map, so an object can refer neither to
        // itself nor to a later one. That is what rules out cycles.
        Require(_objects.emplace(id, ReadObject(record, id)).second, "two objects with one id");
      }
    }
    Require(_objects.contains(rootId), "no root");
    return _objects[rootId];
  }

 private:
  static void Require(bool condition, std::string_view flaw) {
    if (!condition) throw Error(fmt::format("The stored value has {}", flaw));
  }

  Value ReadObject(Record record, Id id) {
    if (record == Record::BinaryObjectString) return _in.ReadText();
    if (record == Record::ArraySingleObject) return ReadArray();
    // For an id that no class instance had, `[]` gives null, which the check below refuses.
    const Class* type = record == Record::ClassWithId ? _classes[_in.Read<Id>()] : ReadClass(record);
    Require(type != nullptr, "an unknown class");
    // Later instances are entered too, so `ClassWithId` may name any earlier one, although the
    // writer names the first.
    _classes[id] = type;
    return type == &kTable ? ReadTable() : ReadMember();
  }

  /// Null for a class that is not ours.
  const Class* ReadClass(Record record) {
    Require(record == Record::ClassWithMembersAndTypes, "an unknown record");
    const std::string_view name = _in.ReadText();
    // An unknown name falls to `kBox` here and then fails the comparison on the next line.
    const Class& type = name == kTable.name ? kTable : kBox;
    if (name != type.name || _in.Read<int32_t>() != 1 || _in.ReadText() != type.member) return nullptr;
    if (_in.Read<uint8_t>() != kAnyObject) return nullptr;
    _in.Read<Id>();
    return &type;
  }

  Value ReadArray() {
    const auto list = New<ArrayList>();
    for (int count = _in.ReadCount(); count > 0; --count) list->items.push_back(ReadMember());
    return list;
  }

  Value ReadTable() {
    const Value member = ReadMember();
    auto* array = member.As<ArrayList>();
    // An odd count would leave the last key without a value, and the loop below would read past
    // the end.
    Require(array && array->Count() % 2 == 0, "a malformed table");
    // Taken, not copied: else many small tables could each claim one large array.
    Values entries = std::exchange(array->items, {});
    const auto table = New<Hashtable>();
    for (size_t i = 0; i < entries.size(); i += 2) table->Add(entries[i], std::move(entries[i + 1]));
    return table;
  }

  // This never calls `ReadObject`, so deep nesting costs no stack. An inner container was read
  // earlier as its own record and appears here as a reference.
  Value ReadMember() {
    const auto record = _in.Read<Record>();
    if (record == Record::ObjectNull) return {};
    if (record == Record::MemberPrimitiveTyped) return ReadPrimitive();
    const auto id = _in.Read<Id>();
    if (record == Record::BinaryObjectString) return _in.ReadText();

    // Only a container can be shared; a text would be copied for every reference.
    Require(record == Record::MemberReference, "an unknown record");
    // An id that has not been read yet gives a new none value, which the check refuses.
    const Value& target = _objects[id];
    Require(target.object() != nullptr, "a reference that leads nowhere");
    return target;
  }

  Value ReadPrimitive() {
    switch (_in.Read<Primitive>()) {
      case Primitive::Boolean:
        return _in.Read<bool>();
      case Primitive::Double:
        return _in.Read<double>();
      case Primitive::Int32:
        return _in.Read<int32_t>();
      case Primitive::Int64:
        return _in.Read<int64_t>();
      case Primitive::Single:
        return _in.Read<float>();
    }
    // Reading a tag does not check it against the enum, so an unlisted one passes every case and
    // ends here.
    throw Error("The stored value has an unknown kind of number");
  }

  BinaryInput _in;
  std::unordered_map<Id, Value> _objects;
  std::unordered_map<Id, const Class*> _classes;
};

}  // namespace

Bytes Write(const Value& root) { return Writer().Write(root); }

Value Read(std::string_view bytes) { return Reader(bytes).Read(); }

}  // namespace motte::Nrbf
