/*
 * Turns a parsed scene or template document into dormant object trees in two passes. The first
 * walks the tables, makes the objects, sets their own fields and attaches components, queueing
 * each component with its table. The second, in `Finish`, fills the queued components, when every
 * object that a path may name exists. The queue holds plain pointers into the document, so the
 * document has to outlive the forest; both readers declare it first for that.
 */
#include "host/assets/TreeReader.h"

#include <fmt/format.h>

#include "host/assets/Document.h"
#include "host/assets/MemberReader.h"
#include "host/assets/SceneSettings.h"
#include "host/core/Text.h"
#include "host/files/Path.h"
#include "host/scene/SceneObject.h"

namespace motte::inline host::TreeReader {
namespace {

/// Makes every object and component first and sets the components' members afterwards, so that a reference may lead
/// anywhere in the file. What it has made is destroyed with it, unless `Finish` succeeds.
class Forest {
 public:
  Forest(const Decoding& decoding, bool isTemplate) : _decoding(decoding), _isTemplate(isTemplate) {}
  Forest(const Forest&) = delete;
  Forest& operator=(const Forest&) = delete;
  // After a successful `Finish` the list is empty, so there is nothing left to destroy.
  ~Forest() { AssetCache::Destroy(_roots); }

  void AddRoot(const Hashtable& table) {
    // A template may leave its name out and then takes the one from the decoding; a scene root has
    // to state its own, since scene paths begin with it.
    const bool isNamed = !_isTemplate || table.ContainsKey("name");
    const std::string name = isNamed ? Document::RequiredText(table, "name") : _decoding.name();
    // A copy of a model is made under a parent; a root has none to make it under.
    if (table.ContainsKey("model")) {
      throw Error(fmt::format("object {}: a root cannot be a copy of a model; name the model in a child", name));
    }
    const Handle<SceneObject> root = SceneObject::CreateDormant(name);
    // Listed before it is built, so that an error thrown inside `Build` still finds the root here
    // and destroys it.
    _roots.emplace_back(root);
    // A template's only root is "/" itself, while scene roots are told apart by name, so `Hero`
    // becomes "/Hero". `Find` reads a leading slash the same way.
    Build(*root, table, _isTemplate ? "/" : "/" + name);
  }

  Values Finish() {
    // Whoever hears of the root here gets a tree whose components are not filled yet. `AddRoot`
    // must have run, or there is no front.
    if (_isTemplate) _decoding.announce(_roots.front());
    for (const Unfilled& each : _unfilled) {
      // The lookup is bound to the component being filled, because a relative path starts from its
      // object.
      const MemberReader reader(_decoding, [&](std::string_view path) { return Find(*each.component, path); });
      Value target = each.component;
      Document::Within(each.place, [&] { reader.Fill(target, *each.table); });
    }
    // Reached only when every component was filled; taking the list out passes the roots to the
    // caller.
    return std::exchange(_roots, {});
  }

 private:
  struct Unfilled {
    Handle<Component> component;
    const Hashtable* table;
    std::string place;
  };

  // Children are noted inside `Within` but built after it, so that each runs under its own place
  // and not nested in those of its ancestors.
  void Build(SceneObject& object, const Hashtable& table, const std::string& path) {
    const std::string place = "object " + path;
    std::vector<std::pair<std::string, const Hashtable*>> children;
    Document::Within(place, [&] {
      // `model` is allowed though it is not read here: `MakeChild` has dealt with it by now, and
      // `AddRoot` refuses it for a root.
      Document::CheckKeys(table, {"name", "model", "active", "layer", "tag", "position", "rotation", "scale",
                                  "components", "children"});
      ReadOwnFields(object, table);
      Document::IfGiven(table, "components", [&](const Value& list) {
        for (const Value& each : Document::ItemsOf(list)) AddComponent(object, Document::TableOf(each), place);
      });
      Document::IfGiven(table, "children", [&](const Value& list) {
        for (const Value& each : Document::ItemsOf(list)) {
          const Hashtable& child = Document::TableOf(each);
          children.emplace_back(Document::RequiredText(child, "name"), &child);
        }
      });
    });
    for (const auto& [name, child] : children) {
      const std::string childPath = Path::Join(path, name);
      // For a copy of a model, the table's fields, components and children come on top of what the
      // copy brought along.
      Build(*MakeChild(name, *child, object.transform(), "object " + childPath), *child, childPath);
    }
  }

  /// A new object, or a copy of the model that the table names, so that the template can reach its bones by path.
  Handle<SceneObject> MakeChild(const std::string& name, const Hashtable& table, Transform& parent,
                                const std::string& place) const {
    if (!table.ContainsKey("model")) return SceneObject::Create(name, parent);
    Handle<SceneObject> copy;
    Document::Within(place, [&] {
      const std::string path = Document::RequiredText(table, "model");
      const Values found = _decoding.resolver(_decoding.file, path);
      const SceneObject* model = found.empty() ? nullptr : found.front().As<SceneObject>();
      if (!model) throw Error(fmt::format("\"{}\" is not a model", path));
      copy = SceneObject::Instantiate(*model, parent);
      // The copy takes the name that the file gives the child, since `Find` looks it up by that.
      copy->name = name;
    });
    return copy;
  }

  void ReadOwnFields(SceneObject& object, const Hashtable& table) const {
    const MemberReader reader(_decoding);
    Transform& pose = object.transform();
    using Document::IfGiven;
    IfGiven(table, "active", [&](const Value& given) { object.SetActive(given.AsBool()); });
    // The parent's layer comes first and a `layer` key then replaces it. Parents are read before
    // their children, so a root on layer 8 passes 8 down until some child names another.
    if (pose.parent()) object.SetLayer(pose.parent()->sceneObject().layer());
    IfGiven(table, "layer", [&](const Value& given) { object.SetLayer(reader.Read<int>(given)); });
    IfGiven(table, "tag", [&](const Value& given) { object.tag = given.AsText(); });
    IfGiven(table, "position", [&](const Value& given) { pose.SetLocalPosition(reader.Read<Vector3>(given)); });
    IfGiven(table, "rotation", [&](const Value& given) { pose.SetLocalRotation(reader.Read<Quaternion>(given)); });
    IfGiven(table, "scale", [&](const Value& given) { pose.SetLocalScale(reader.Read(given, pose.localScale())); });
  }

  void AddComponent(SceneObject& object, const Hashtable& table, std::string_view place) {
    const Type& type = MemberReader::ClassOf(table);
    // Filling happens outside the `Within` of `Build`, so the entry carries its own place: the
    // object's, then the type's short name.
    _unfilled.push_back({object.AddComponent(type), &table, fmt::format("{}: {}", place, type.shortName())});
  }

  // From a component on "/Hero/Arm", "../Leg" goes up to `Hero` and down to `Leg`, and
  // "../../Villain" goes above the roots and picks the root `Villain`. A step that leads nowhere
  // gives null.
  Handle<SceneObject> Find(const Component& from, std::string_view path) const {
    // Null stands for the place above the roots.
    const Transform* at = &from.transform();
    if (path.starts_with('/')) at = _isTemplate ? &RootAt(0) : nullptr;

    for (const std::string& step : Text::Split(path, "/")) {
      // Doubled or trailing slashes change nothing, and an empty path stays at the component's own
      // object.
      if (step.empty() || step == ".") continue;
      if (step == "..") {
        if (!at) return {};
        at = at->parent().get();
      } else {
        at = at ? at->Find(step).get() : RootNamed(step);
        if (!at) return {};
      }
    }
    // A path that ends above the roots, such as "/" in a scene, names no object.
    return at ? &at->sceneObject() : nullptr;
  }

  const Transform& RootAt(size_t index) const { return _roots[index].As<SceneObject>()->transform(); }
  const Transform* RootNamed(std::string_view name) const {
    for (size_t i = 0; i < _roots.size(); ++i) {
      // Among roots of the same name the first in the file wins.
      if (RootAt(i).sceneObject().name == name) return &RootAt(i);
    }
    return nullptr;
  }

  const Decoding& _decoding;
  const bool _isTemplate;
  Values _roots;
  std::vector<Unfilled> _unfilled;
};

}  // namespace

Values ReadTemplate(const Decoding& decoding) {
  const Ref<Hashtable> document = Document::Parse(decoding.file.bytes);
  Forest forest(decoding, /*isTemplate=*/true);
  // The whole document is the root's table, so `Build` checks its keys; a scene's document wraps
  // its roots in a list instead.
  forest.AddRoot(*document);
  return forest.Finish();
}

Values ReadScene(const Decoding& decoding) {
  const Ref<Hashtable> document = Document::Parse(decoding.file.bytes);
  Document::CheckKeys(*document, {"objects", "lightmaps"});
  const Value objects = document->Get("objects");
  Forest forest(decoding, /*isTemplate=*/false);
  for (const Value& root : Document::ItemsOf(objects)) forest.AddRoot(Document::TableOf(root));
  auto settings = New<SceneSettings>();
  MemberReader(decoding).ReadIfGiven(*document, "lightmaps", settings->lightmaps);
  Values values = forest.Finish();
  // An empty list counts as none, and then the result holds roots only.
  if (!settings->lightmaps.empty()) values.emplace_back(settings);
  return values;
}

}  // namespace motte::inline host::TreeReader
