/*
 * Describes the core's own classes, so that scripts, templates and calls by name can reach them.
 * `DescribeHostCore` is the way in; it calls one function for each group, and each of these fills
 * the given `Types` through chained builders. Small lambdas and templates adapt C++ functions
 * whose form does not suit a script, such as overloads, default arguments and results handed back
 * through a parameter. Names with two leading underscores are Lua's operator hooks.
 */
#include <fmt/format.h>

#include "host/core/Asset.h"
#include "host/core/Comparer.h"
#include "host/core/DateTime.h"
#include "host/core/Describe.h"
#include "host/core/Error.h"
#include "host/core/Gradient.h"
#include "host/core/Hashtable.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Settings.h"
#include "host/core/Text.h"

namespace motte::inline host {
namespace {

/// Throws `Error` for an index of no entry of a 4×4 matrix.
size_t EntryOf(int index) {
  // Tested while still signed: as a `size_t`, -1 would turn into a huge index.
  if (index < 0 || index >= 16) throw Error(fmt::format("A matrix has entries 0 to 15, not {}", index));
  return static_cast<size_t>(index);
}

/// Where the entry of a row and a column stands in a matrix, which keeps its columns one after another.
size_t MatrixEntry(int row, int column) {
  // Both are tested, not just the resulting entry: row 4 of column 0 would give entry 4, which is
  // really row 0 of column 1.
  if (row < 0 || row > 3 || column < 0 || column > 3) {
    throw Error(fmt::format("A matrix has rows and columns 0 to 3, not ({}, {})", row, column));
  }
  // Row 1 of column 3 is entry 3 * 4 + 1 = 13.
  return static_cast<size_t>(column * 4 + row);
}

// What vectors and colours share: blending and arithmetic. It returns the builder, so that the
// caller can go on with the constructor and fields of its own type.
template <Linear T>
ClassBuilder<T> LinearClass(Types& types, std::string name) {
  // Describing a name again adds an overload. `__mul` needs three, because Lua calls the same hook
  // whether the number stands left or right, or both sides are of this type.
  return types.Class<T>(std::move(name))
      .StaticMethod("Lerp", &Lerp<T>)
      .StaticMethod("__add", [](T a, T b) { return a + b; })
      .StaticMethod("__sub", [](T a, T b) { return a - b; })
      .StaticMethod("__mul", [](T v, float s) { return v * s; })
      .StaticMethod("__mul", [](float s, T v) { return v * s; })
      .StaticMethod("__mul", [](T a, T b) { return a * b; })
      .StaticMethod("__div", [](T v, float s) { return v / s; })
      // Lua passes the operand of a minus sign twice.
      .StaticMethod("__unm", [](T v, T) { return -v; });
}

/// Scripts take the new velocity as a second result.
template <class T>
std::tuple<T, T> SmoothDampFor(T current, T target, T velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // `velocity` is this function's own copy, which the call updates. A script therefore has to pass
  // the second result back in on its next call, or the damping starts again from the old velocity.
  const T next = SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
  return {next, velocity};
}

// Adds what two, three and four components have in common. Only `x` and `y` exist in all of them,
// so the callers add `z` and `w`.
template <Linear T>
ClassBuilder<T> VectorClass(Types& types, std::string name) {
  return LinearClass<T>(types, std::move(name))
      .Constant("zero", T{})
      .Field("x", &T::x)
      .Field("y", &T::y)
      .Property("magnitude", [](const T& v) { return Length(v); })
      .Property("normalized", [](const T& v) { return Normalized(v); })
      .StaticMethod("Dot", [](T a, T b) { return Dot(a, b); })
      .StaticMethod("Distance", &Distance<T>);
}

// The maths types and plain structs. A script gets a copy of each, so changing a field of a value
// it has read does not change the place it was read from until it is assigned back.
void DescribeMaths(Types& types) {
  // Both parameters have defaults, so a script may give none, one or two numbers: 5 alone makes
  // (5, 0).
  VectorClass<Vector2>(types, "Host.Vector2")
      .Constructor<float, float>()
      .Defaults(0, 0)
      .Constant("one", Vector2{1, 1})
      .StaticMethod("SmoothDamp", &SmoothDampFor<Vector2>);

  // The named directions fix the axes for scripts: x is right, y is up and z is forward.
  VectorClass<Vector3>(types, "Host.Vector3")
      .Constructor<float, float, float>()
      .Defaults(0, 0, 0)
      .Field("z", &Vector3::z)
      .Constant("one", Vector3{1, 1, 1})
      .Constant("right", Vector3{1, 0, 0})
      .Constant("up", Vector3{0, 1, 0})
      .Constant("forward", Vector3{0, 0, 1})
      .StaticMethod("Cross", &Cross)
      .StaticMethod("SmoothDamp", &SmoothDampFor<Vector3>);

  VectorClass<Vector4>(types, "Host.Vector4")
      .Constructor<float, float, float, float>()
      .Defaults(0, 0, 0, 0)
      .Field("z", &Vector4::z)
      .Field("w", &Vector4::w);

  // One default for four parameters: three numbers are required, and the fourth is 1 when left
  // out. It builds on `LinearClass`, as its fields are `r` to `a` and not the `x` and `y` that
  // `VectorClass` describes.
  LinearClass<Color>(types, "Host.Color")
      .Constructor<float, float, float, float>()
      .Defaults(1)
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .Constant("white", kWhite)
      .Constant("black", kBlack)
      .Constant("transparent", kTransparent);

  // The constructor has no defaults, so all four numbers must be given. `Euler` takes either one
  // vector or three separate numbers, which the argument count tells apart. The default after
  // `LookRotation` belongs to that method: without a second argument, up is the y axis.
  types.Class<Quaternion>("Host.Quaternion")
      .Constructor<float, float, float, float>()
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w)
      .Constant("identity", Quaternion{})
      .Property("eulerAngles", &Quaternion::eulerAngles)
      .Property("inverse", &Quaternion::inverse)
      .StaticMethod("Euler", &Quaternion::Euler)
      .StaticMethod("Euler", [](float x, float y, float z) { return Quaternion::Euler({x, y, z}); })
      .StaticMethod("AngleAxis", &Quaternion::AngleAxis)
      .StaticMethod("LookRotation", &Quaternion::LookRotation)
      .Defaults(Vector3{0, 1, 0})
      .StaticMethod("Slerp", &Quaternion::Slerp)
      .StaticMethod("Lerp", &Quaternion::Lerp)
      .StaticMethod("__mul", [](Quaternion a, Quaternion b) { return a * b; })
      .StaticMethod("__mul", [](Quaternion q, Vector3 v) { return q * v; });

  // Position and size are the fields. The far edges and the centre are worked out from them on
  // reading, and have no setter.
  types.Class<Rect>("Host.Rect")
      .Constructor<float, float, float, float>()
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Property("xMax", &Rect::xMax)
      .Property("yMax", &Rect::yMax)
      .Property("center", &Rect::center)
      .Property("size", &Rect::size)
      .Method("Contains", &Rect::Contains);

  // Centre and size are marked as stored, so templates can set them and copies carry them over.
  // `min` and `max` follow from these two and are not stored a second time.
  types.Class<Bounds>("Host.Bounds")
      .Constructor<Vector3, Vector3>()
      .Field("center", &Bounds::center, kScriptStored)
      .Field("size", &Bounds::size, kScriptStored)
      .Property("min", &Bounds::min)
      .Property("max", &Bounds::max)
      .Method("Encapsulate", &Bounds::Encapsulate);

  // Column-major, as `m[column * 4 + row]`: `matrix[i]` reads and writes entry i, from 0; `Get` and `Set` go by row and
  // column, as a matrix is written, so that column 3 of rows 0 to 2 moves a point.
  types.Class<Matrix4>("Host.Matrix4")
      .Constructor<>()
      .Constant("identity", Matrix4{})
      .StaticMethod("TRS", &Matrix4::Compose)
      .Property("inverse", &Matrix4::inverse)
      .Method("Get", [](const Matrix4& self, int row, int column) { return self.m[MatrixEntry(row, column)]; })
      .Method("Set", [](Matrix4& self, int row, int column, float value) { self.m[MatrixEntry(row, column)] = value; })
      .Method("MultiplyPoint", [](const Matrix4& self, Vector3 point) { return self.TransformPoint(point); })
      .Method("MultiplyVector", [](const Matrix4& self, Vector3 vector) { return self.TransformVector(vector); })
      .StaticMethod("__mul", [](const Matrix4& a, const Matrix4& b) { return a * b; })
      .Indexer([](const Matrix4& self, int index) { return self.m[EntryOf(index)]; },
               [](Matrix4& self, int index, float value) { self.m[EntryOf(index)] = value; });

  types.Class<Ray>("Host.Ray")
      .Constructor<Vector3, Vector3>()
      .Field("origin", &Ray::origin)
      .Field("direction", &Ray::direction)
      .Method("PointAt", &Ray::PointAt);
}

// The containers that scripts and C++ pass to each other. The shared members are described once,
// on `ListBase`, and found from the concrete lists through `Type::Lookup`.
void DescribeCollections(Types& types) {
  types.Class<Hashtable>("Hashtable")
      .Constructor<>()
      .Property("Count", &Hashtable::Count)
      .Property("Keys", &Hashtable::Keys)
      .Method("Add", &Hashtable::Add)
      .Method("ContainsKey", &Hashtable::ContainsKey)
      .Method("Remove", &Hashtable::Remove)
      .Method("Clear", &Hashtable::Clear)
      .Indexer(&Hashtable::Get, &Hashtable::Set);

  // Unlisted, so scripts cannot reach it by name, yet the lists below inherit all its members.
  // `Sort` turns the call round: the comparer is given the list and does the sorting.
  types.Class<ListBase>("Host.List")
      .Unlisted()
      .Property("Count", &ListBase::Count)
      .Method("Add", &ListBase::Add)
      .Method("Insert", &ListBase::Insert)
      .Method("Contains", &ListBase::Contains)
      .Method("IndexOf", &ListBase::IndexOf)
      .Method("Remove", &ListBase::Remove)
      .Method("RemoveAt", &ListBase::RemoveAt)
      .Method("Clear", &ListBase::Clear)
      .Method("Sort", [](ListBase& list, Comparer& comparer) { comparer.Sort(list); })
      .Indexer(&ListBase::Get, &ListBase::Set);
  // Scripts cannot name this class but may hold such an object. Without the description,
  // `Types::Of` would settle for a described base, and `Compare` would not be found.
  types.Class<Comparer>("Host.Comparer").Unlisted().Method("Compare", &Comparer::Compare);

  // Naming `ListBase` as the base brings in every list member. The constructor has to be described
  // here, because constructors are not inherited.
  types.Class<ArrayList, ListBase>("ArrayList").Constructor<>();
  // Typed lists that scripts make, to pass wherever an array of their items is taken.
  types.Class<List<int>, ListBase>("Host.IntList").Constructor<>();
  types.Class<List<Vector3>, ListBase>("Host.Vector3List").Constructor<>();
  // Has no members of its own; the description gives the native type a name and a place under
  // `Object`.
  types.Class<Array>("array").Unlisted();
}

// The field is a template argument, so each instance is a plain function that can serve as a
// getter. Each read splits the time into its fields again; C++ code that needs several should call
// `fields()` once.
template <int DateTime::Fields::* kField>
int FieldOf(const DateTime& time) {
  return time.fields().*kField;
}

void DescribeDates(Types& types) {
  using Fields = DateTime::Fields;
  // The three defaults are for hour, minute and second, so a date alone is midnight. `ticks` is
  // read-only to scripts. `Format` is described twice because a member pointer does not carry C++
  // default arguments: the lambda supplies the call without any. Lua derives `>` and `>=` from
  // `__lt` and `__le` by swapping the operands.
  types.Class<DateTime>("Host.DateTime")
      .Constructor([](int year, int month, int day, int hour, int minute, int second) {
        // The braces fill the fields by position, so the order must match `Fields`. The
        // millisecond is not among the parameters.
        return DateTime::FromFields({year, month, day, hour, minute, second});
      })
      .Defaults(0, 0, 0)
      .StaticMethod("FromUnixMilliseconds", &DateTime::FromUnixMilliseconds)
      .Field("ticks", &DateTime::ticks, kScript | kReadOnly)
      .Property("year", &FieldOf<&Fields::year>)
      .Property("month", &FieldOf<&Fields::month>)
      .Property("day", &FieldOf<&Fields::day>)
      .Property("hour", &FieldOf<&Fields::hour>)
      .Property("minute", &FieldOf<&Fields::minute>)
      .Property("second", &FieldOf<&Fields::second>)
      .Property("millisecond", &FieldOf<&Fields::millisecond>)
      .Property("dayOfWeek", &DateTime::dayOfWeek)
      .Property("unixMilliseconds", &DateTime::unixMilliseconds)
      .Method("AddSeconds", &DateTime::AddSeconds)
      .Method("AddMilliseconds", &DateTime::AddMilliseconds)
      .Method("ToLocal", &DateTime::ToLocal)
      .Method("ToUtc", &DateTime::ToUtc)
      .Method("Format", &DateTime::Format)
      .Method("Format", [](const DateTime& time) { return time.Format(); })
      .StaticMethod("__eq", [](const DateTime& a, const DateTime& b) { return a == b; })
      .StaticMethod("__lt", [](const DateTime& a, const DateTime& b) { return a < b; })
      .StaticMethod("__le", [](const DateTime& a, const DateTime& b) { return a <= b; });
}

// The keys are described as well as the gradient, because scripts build them one by one and
// templates list them inside a gradient.
void DescribeGradients(Types& types) {
  types.Enum<GradientMode>("Host.GradientMode", {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
  types.Class<GradientColorKey>("Host.GradientColorKey")
      .Constructor<Color, float>()
      .Field("color", &GradientColorKey::color)
      .Field("time", &GradientColorKey::time);
  types.Class<GradientAlphaKey>("Host.GradientAlphaKey")
      .Constructor<float, float>()
      .Field("alpha", &GradientAlphaKey::alpha)
      .Field("time", &GradientAlphaKey::time);

  // The constructors take no, one or two colours, so the count alone picks the right one. The key
  // lists and the two ends are assigned through setters, while `mode` is written directly. All
  // five are stored, so a template can set any of them.
  types.Class<Gradient>("Host.Gradient")
      .Constructor<>()
      .Constructor([](Color only) { return Gradient(only); })
      .Constructor<Color, Color>()
      .Method("Evaluate", &Gradient::Evaluate)
      .Method("SetKeys", &Gradient::SetKeys)
      .Property("colorKeys", &Gradient::colorKeys, &Gradient::SetColorKeys, kScriptStored)
      .Property("alphaKeys", &Gradient::alphaKeys, &Gradient::SetAlphaKeys, kScriptStored)
      .Field("mode", &Gradient::mode, kScriptStored)
      // Files that give a gradient by its two ends write these.
      .Property("from", &Gradient::from, &Gradient::SetFrom, kScriptStored)
      .Property("to", &Gradient::to, &Gradient::SetTo, kScriptStored);
}

/// Stands for the `Text` functions in scripts, whose own string library counts bytes.
struct ScriptText {};

}  // namespace

// Must run at start, before other threads read the descriptions, since reading them takes no lock.
// The order of the calls is free as far as bases go, but it decides the order in which
// `Types::All` lists classes.
void DescribeHostCore(Types& types) {
  // Takes the bare `Value`, so that nil and destroyed objects arrive here as a question and not as
  // a conversion error. Any other value counts as alive, a number or a text included.
  types.Class<Object>("Host.Object").StaticMethod("IsAlive", [](const Value& value) {
    return !value.isNone() && !value.isDestroyed();
  });
  types.Class<Asset>("Host.Asset").Field("name", &Asset::name).Method("Unload", &Asset::Unload);

  DescribeMaths(types);
  DescribeCollections(types);
  DescribeDates(types);
  DescribeGradients(types);

  // Positions here count UTF-16 units. They agree with Lua's byte positions only for ASCII, so a
  // script should not mix `Substring` with the results of its own string library.
  types.Class<ScriptText>("Host.Text")
      .StaticMethod("Length", &Text::Utf16Length)
      .StaticMethod("Substring", &Text::Utf16Substring)
      .StaticMethod("Trim", &Text::Trim);

  // `Range` is overloaded in C++, so the casts say which function is meant. Both take two
  // arguments, and the one for integers is described first, which is the one `Member::OverloadFor`
  // returns.
  types.Class<Random>("Host.Random")
      .StaticMethod("InitState", &Random::InitState)
      .StaticProperty("value", &Random::value)
      .StaticMethod("Range", static_cast<int (*)(int, int)>(&Random::Range))
      .StaticMethod("Range", static_cast<float (*)(float, float)>(&Random::Range));

  types.Class<Settings>("Host.Settings").StaticMethod("Find", &Settings::Find);

  // All static: scripts call these on the class itself, without making an instance.
  types.Class<Log>("Host.Log")
      .StaticMethod("Info", &Log::Info)
      .StaticMethod("Warning", &Log::Warning)
      .StaticMethod("Error", &Log::Error);
}

}  // namespace motte::inline host
