// Prints the script reference, as annotations for the Lua language server. `make reference` keeps it in docs/.

#include <fmt/format.h>

#include <set>

#include "Headers.h"
#include "cli/DescribeAll.h"
#include "host/core/Callback.h"
#include "host/core/Text.h"

namespace motte {
namespace {

using Form = Shape::Form;

std::string LuaTypeOf(const Shape& shape) {
  switch (shape.form) {
    case Form::Any:
      return "any";
    case Form::Bool:
      return "boolean";
    case Form::Int32:
    case Form::Int64:
      return "integer";
    case Form::Float:
    case Form::Double:
      return "number";
    case Form::Text:
      return "string";
    case Form::Function:
      return "function";
    case Form::Array:
      return LuaTypeOf(*shape.element) + "[]";
    case Form::List:
      return "Host.List";
    case Form::Class:
      return "table|string";
    default:
      return NameOf(*shape.native);
  }
}

std::string MaybeNil(const Shape& shape) {
  return LuaTypeOf(shape) + (shape.nullable && shape.form != Form::Any ? "?" : "");
}

std::vector<std::string> ResultsOf(const Signature& signature) {
  std::vector<std::string> results;
  for (const Shape* shape : signature.results) results.push_back(MaybeNil(*shape));
  return results;
}

class ReferenceWriter {
 public:
  explicit ReferenceWriter(const std::string& sourceFolder) : _headers(sourceFolder) {}

  void WriteAll() {
    fmt::print("---@meta\n-- What Motte offers to scripts. `make reference` writes this file; do not edit it.\n");
    std::vector<const Type*> types = Types::instance().All();
    std::ranges::sort(types, {}, &Type::name);
    for (const Type* type : types) {
      // Lua's own kinds of value are described only to be named in messages.
      if (type->IsA(*kShapeOf<Callable>->type()) || type == kShapeOf<Array>->type()) continue;
      if (type->isListed()) DeclareNamespaces(type->name());
      fmt::print("\n");
      type->isEnum() ? WriteEnum(*type) : WriteClass(*type);
    }
  }

 private:
  struct Parameter {
    std::string name, type;
    bool isOptional;
  };

  static void WriteComment(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) fmt::print("---{}\n", line);
  }

  void DeclareNamespaces(const std::string& name) {
    for (size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
      if (_globals.insert(name.substr(0, dot)).second) fmt::print("\n{} = {{}}\n", name.substr(0, dot));
    }
    _globals.insert(name);
  }

  static void WriteEnum(const Type& type) {
    fmt::print("---@enum {0}\n{0} = {{\n", type.name());
    for (const Member& value : type.ownMembers()) fmt::print("  {} = {},\n", value.name, value.Get({}).AsInt32());
    fmt::print("}}\n");
  }

  void WriteClass(const Type& type) const {
    WriteComment(_headers.CommentOf(type));
    fmt::print("---@class {}{}\n", type.name(), type.base() && !type.isStruct() ? " : " + type.base()->name() : "");
    std::vector<const Member*> methods;
    for (const Member& member : type.ownMembers()) {
      if (!member.Has(kScript)) continue;
      if (member.name == Type::kConstructor) {
        for (const Signature& overload : member.overloads) WriteOverload(member, overload);
      } else if (member.name.starts_with("__")) {
        for (const Signature& overload : member.overloads) WriteOperator(member, overload);
      } else if (member.kind == Member::Kind::Method) {
        methods.push_back(&member);
      } else {
        WriteField(member);
      }
    }

    // A class that scripts cannot name needs a table only to hang its methods on.
    const std::string table = type.isListed() ? type.name() : std::string(type.shortName());
    if (type.isListed() || !methods.empty()) fmt::print("{}{} = {{}}\n", type.isListed() ? "" : "local ", table);
    for (const Member* method : methods) WriteMethod(table, *method);
  }

  void WriteField(const Member& member) const {
    std::vector<std::string> notes = _headers.Find(member).comment;
    if (!member.setter || member.Has(kReadOnly)) notes.insert(notes.begin(), "(read-only)");
    if (!member.getter || member.Has(kWriteOnly)) notes.insert(notes.begin(), "(write-only)");
    if (member.isStatic) notes.insert(notes.begin(), "(static)");
    const std::string name =
        member.name == Type::kIndexer ? "[" + LuaTypeOf(*member.getter->parameters[0]) + "]" : member.name;
    fmt::print("---@field {} {}{}{}\n", name, MaybeNil(member.shape()), notes.empty() ? "" : " # ",
               Text::Join(notes, " "));
  }

  static void WriteOperator(const Member& member, const Signature& overload) {
    if (overload.parameters[0]->type() != member.owner || member.name == "__eq") return;
    const std::string operand = member.name == "__unm" ? "" : "(" + LuaTypeOf(*overload.parameters[1]) + ")";
    fmt::print("---@operator {}{}: {}\n", member.name.substr(2), operand, LuaTypeOf(*overload.results[0]));
  }

  std::vector<Parameter> ParametersOf(const Member& member, const Signature& overload) const {
    static const std::set<std::string> keywords{"end", "function", "in", "local", "repeat", "then", "until"};
    const std::vector<std::string> names =
        _headers.Find(member, overload.parameters.size(), overload.parameters).parameters;
    std::vector<Parameter> parameters;
    for (const Shape* shape : overload.parameters) {
      const size_t place = parameters.size();
      const bool isNamed = place < names.size() && !names[place].empty() && !keywords.contains(names[place]);
      const bool isOptional = place >= overload.requiredCount();
      parameters.push_back({isNamed ? names[place] : fmt::format("arg{}", place + 1),
                            isOptional ? LuaTypeOf(*shape) : MaybeNil(*shape), isOptional});
    }
    return parameters;
  }

  void WriteOverload(const Member& member, const Signature& overload) const {
    std::vector<std::string> parameters;
    if (!member.isStatic) parameters.push_back("self: " + member.owner->name());
    for (const Parameter& each : ParametersOf(member, overload)) {
      parameters.push_back(fmt::format("{}{}: {}", each.name, each.isOptional ? "?" : "", each.type));
    }
    const std::string results =
        member.name == Type::kConstructor ? member.owner->name() : Text::Join(ResultsOf(overload), ", ");
    fmt::print("---@overload fun({}){}{}\n", Text::Join(parameters, ", "), results.empty() ? "" : ": ", results);
  }

  void WriteMethod(const std::string& table, const Member& method) const {
    const Signature& first = method.overloads.front();
    fmt::print("\n");
    WriteComment(_headers.Find(method, first.parameters.size(), first.parameters).comment);
    std::vector<std::string> names;
    for (const Parameter& each : ParametersOf(method, first)) {
      fmt::print("---@param {}{} {}\n", each.name, each.isOptional ? "?" : "", each.type);
      names.push_back(each.name);
    }
    for (const std::string& result : ResultsOf(first)) fmt::print("---@return {}\n", result);
    for (const Signature& overload : std::span(method.overloads).subspan(1)) WriteOverload(method, overload);
    fmt::print("function {}{}{}({}) end\n", table, method.isStatic ? "." : ":", method.name, Text::Join(names, ", "));
  }

  Headers _headers;
  std::set<std::string> _globals;
};

}  // namespace
}  // namespace motte

int main(int argumentCount, char** arguments) {
  if (argumentCount != 2) {
    fmt::print(stderr, "usage: motte_reference SOURCE_FOLDER\n");
    return 2;
  }
  motte::DescribeAll();
  motte::ReferenceWriter(arguments[1]).WriteAll();
}
