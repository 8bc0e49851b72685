/*
 * Checks the bridge that lets LuaJIT scripts use C++ types and C++ code use Lua values. The
 * fixture describes a small family of animals under the name Zoo, and each test runs Lua text in a
 * Script made for that test. Inside the text, expect and fails do the checking. Errors that cannot
 * reach a caller, such as those in callbacks and finalizers, are looked up in the captured log.
 * Much of the code is about the garbage collector, since finalizers can run in the middle of a
 * native call and can bring back objects already given up.
 */
#include <fmt/format.h>

#include "host/core/Describe.h"
#include "host/core/Thread.h"
#include "host/scene/SceneObject.h"
#include "support/Script.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

enum class Mood { Calm = 1, Angry = 5 };

struct Animal : Object {
  virtual std::string Sound() const { return "..."; }
  // Returns the new weight, not the amount added. With the described default of 10 for the size,
  // Feed(2) gives 20 and a following Feed(1, 1) gives 21.
  int Feed(int portions, int size) { return weight += portions * size; }

  int weight = 0;
  Mood mood = Mood::Calm;
  Vector3 place;
  Ref<Animal> friendOf;
  Callback<int(int)> trick;
  Ref<List<std::string>> toys = New<List<std::string>>();
  static inline int count = 0;
};

struct Dog : Animal {
  std::string Sound() const override { return "woof"; }
};

// This class is never described. It reaches scripts as a Ref to Animal, and they must still be
// able to call Sound on it and get the answer of its real class.
struct Puppy : Dog {};

class BridgeTest : public Test {
 protected:
  static bool Describe() {
    Types& types = Types::instance();
    // Dog is described before Animal, its base, and still finds the base's members. Descriptions
    // may therefore come in either order.
    types.Class<Dog, Animal>("Zoo.Animal.Dog").Constructor<>();
    types.Enum<Mood>("Zoo.Mood", {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    // Hidden carries kNative, which keeps it from scripts although it is the same function as
    // Sound. The overloads of Pick each return a different word, so a script can tell which one
    // was chosen.
    types.Class<Animal>("Zoo.Animal")
        .Constructor<>()
        .Method("Sound", &Animal::Sound)
        .Method("Feed", &Animal::Feed)
        .Defaults(10)
        .Method("Hidden", &Animal::Sound, kNative)
        .Method("Perform", [](Animal& self, int number) { return self.trick(number); })
        .Field("weight", &Animal::weight)
        .Field("mood", &Animal::mood)
        .Field("place", &Animal::place)
        .Field("friendOf", &Animal::friendOf)
        .Field("trick", &Animal::trick)
        .Field("toys", &Animal::toys, kScript | kReadOnly)
        .StaticField("count", &Animal::count)
        .StaticMethod("Puppy", [] { return Ref<Animal>(New<Puppy>()); })
        .StaticMethod("Pick", [](int) { return "int"; })
        .StaticMethod("Pick", [](float) { return "float"; })
        .StaticMethod("Pick", [](std::string_view) { return "text"; })
        .StaticMethod("Pick", [](const Value&, bool) { return "any"; })
        .StaticMethod("Pick", [](Animal&, bool) { return "animal"; })
        .StaticMethod("Divide", [](int a, int b) { return std::tuple(a / b, a % b); })
        .StaticMethod("Reverse", [](std::vector<int> items) { return std::vector(items.rbegin(), items.rend()); })
        .StaticMethod("Length", [](const Bytes& bytes) { return bytes.size(); })
        .StaticMethod("Fail", []() -> void { throw Error("it broke"); });
    return true;
  }

  // Types are described once for the whole process, before the script binds them.
  bool described = [] {
    // The initializer of a member runs before those of the members declared after it, so the types
    // are in place by the time lua is constructed.
    static const bool once = Describe();
    return once;
  }();
  // Declared before lua and so destroyed after it: what finalizers log while the state goes down
  // is still captured.
  LogCapture log;
  Script lua;
};

TEST_F(BridgeTest, ClassesAreReachedByTheirFullNames) {
  // A class can hold another class by name, and a derived class reaches the static fields of its
  // base. The rawequal check demands that the same C++ object comes back as the same Lua value,
  // not as an equal second wrapper.
  lua.Run(R"lua(
    local dog = Zoo.Animal.Dog()
    expect(dog:Sound(), "woof") expect(Zoo.Animal.Sound(dog), "woof") expect(Zoo.Animal.Puppy():Sound(), "woof")
    expect(dog:Feed(2), 20) expect(dog:Feed(1, 1), 21)
    dog.mood = Zoo.Mood.Angry expect(dog.mood, 5)
    Zoo.Animal.count = 3 expect(Zoo.Animal.Dog.count, 3)
    dog.friendOf = dog assert(rawequal(dog.friendOf, dog)) dog.friendOf = nil
    dog.toys:Add("ball") expect(dog.toys[0], "ball")
  )lua");
}

TEST_F(BridgeTest, OverloadsResultsAndArrays) {
  // The text "1" is not turned into a number, and a whole number prefers int to float. For
  // Animal() the overload that names the class wins over the one for any value, though that one is
  // described first. The tuple of Divide becomes two results: 7 / 2 is 3 and 7 % 2 is 1. A zero
  // byte does not end a text, so the length is 3.
  lua.Run(R"lua(
    local Animal = Zoo.Animal
    expect(Animal.Pick(1), "int") expect(Animal.Pick(1.5), "float") expect(Animal.Pick("1"), "text")
    expect(Animal.Pick(Animal(), true), "animal") expect(Animal.Pick({}, true), "any")
    expect(table.concat({Animal.Divide(7, 2)}, ","), "3,1")
    expect(table.concat(Animal.Reverse{1, 2, 3}, ","), "3,2,1")
    expect(Animal.Length("a\0\255"), 3)

    local table, list, key = Hashtable(), ArrayList(), {}
    table.name, table[key] = "keep", list
    table[key]:Add(7)
    expect(table.Count, 2) expect(table["name"], "keep") expect(table.absent, nil) expect(list[0], 7)
  )lua");
}

TEST_F(BridgeTest, AListFindsTheNumberThatItGaveOut) {
  // Lua holds each of these numbers as a double, yet Remove must find the item it came from, be it
  // int, int64_t or float. Item 1 is in turn 7, 8 and 0.1F. The text "7" at index 0 must not be
  // taken for the number 7, so it is what remains.
  lua.Set("list", ArrayList::Of({"7", 7, int64_t{8}, 0.1F}));
  lua.Run("for _ = 1, 3 do assert(list:Remove(list[1])) end expect(list.Count, 1) expect(list[0], '7')");
}

TEST_F(BridgeTest, MathsValuesAreCopied) {
  // The sum runs from -(1, 2, 0) times 2, which is (-2, -4, 0), to (-1, -3, 1) after adding one to
  // each part. Reading place gives a copy, so setting x on it leaves the animal alone, and a
  // change to Vector3.zero is lost in the same way.
  lua.Run(R"lua(
    local animal, Vector3 = Zoo.Animal(), Host.Vector3
    animal.place = -Vector3(1, 2) * 2 + Vector3.one
    local place = animal.place
    place.x = 9
    expect(animal.place, Vector3(-1, -3, 1)) expect(tostring(place), "(9, -3, 1)")
    Vector3.zero.x = 1 expect(Vector3.zero.x, 0)
  )lua");
}

// Each class keeps the members that scripts have assigned by name, so that the next assignment finds its own again.
TEST_F(BridgeTest, AnAssignedMemberIsFoundAgainForItsOwnClassOnly) {
  // The loop alternates between classes that share member names, such as x in Vector2 and Vector3,
  // so a member remembered for the wrong class would write to the wrong place. The failing
  // assignments are made twice, because the second round may meet a member that the first has
  // remembered. A remembered member must still check that the object is alive.
  lua.Run(R"lua(
    local dog, animal, Vector2, Vector3 = Zoo.Animal.Dog(), Zoo.Animal(), Host.Vector2, Host.Vector3
    local flat, deep = Vector2(), Vector3()
    for i = 1, 100 do
      dog.weight, animal.weight = i, 2 * i
      flat.x, deep.x, deep.z = i, -i, 3 * i
    end
    expect(dog.weight, 100) expect(animal.weight, 200) expect(flat, Vector2(100, 0)) expect(deep, Vector3(-100, 0, 300))

    local table = Hashtable()
    for i = 1, 3 do table.name = i end
    expect(table.name, 3) expect(table.Count, 1)

    local object = Host.SceneObject("gone")
    for round = 1, 2 do
      fails("^test:%d+: Zoo.Animal.toys: it cannot be assigned", function() animal.toys = nil end)
      fails("^test:%d+: Zoo.Animal.weight: argument 1: expected a number", function() dog.weight = {} end)
      fails("Zoo.Animal.nope: there is no such member", function() animal.nope = 1 end)
      object.name = "named"
    end
    object:DestroyNow()
    fails("SceneObject.name: the object has been destroyed", function() object.name = "again" end)
  )lua");
}

TEST_F(BridgeTest, EveryMisuseIsAnErrorThatNamesClassAndMember) {
  // Each key is a Lua pattern, hence the percent signs, and its function must fail with a matching
  // message. Fail is called through a coroutine, so its error has to cross that border whole. The
  // sparse table would ask for an array of a billion items and is refused instead. Endless nesting
  // of coroutines must end as an error, before the native stack runs out.
  lua.Run(R"lua(
    local Animal = Zoo.Animal
    local animal, object = Animal(), Host.SceneObject("gone")
    local transform = object.transform
    object:DestroyNow()
    for pattern, misuse in pairs {
      ["Animal.Feed: argument 1: expected a number, got a text"] = function() animal:Feed("2") end,
      ["Animal.Feed: argument 1: expected a number, got nothing"] = function() animal:Feed() end,
      ["Animal.Feed: it takes 2 arguments"] = function() animal:Feed(1, 2, 3) end,
      ["Animal.Feed: 1E%+20 is no 32"] = function() animal:Feed(1e20) end,
      ["Animal.Feed: it needs a Zoo.Animal"] = function() animal.Feed(1) end,
      ["Animal.Sound: it needs a Zoo.Animal"] = function() animal.Sound(io.stdout) end,
      ["Animal.Sound: it needs .* got a Hashtable"] = function() animal.Sound(Hashtable()) end,
      ["Animal.Pick: no overload takes %(a table%)"] = function() Animal.Pick({}) end,
      ["Animal.Reverse: item 2: expected a number"] = function() Animal.Reverse{1, {}} end,
      ["Animal.Reverse: .* too sparse"] = function() Animal.Reverse{[1e9] = 1} end,
      ["Animal.Fail: it broke"] = function() coroutine.wrap(Animal.Fail)() end,
      ["Animal.Hidden: there is no such member"] = function() animal:Hidden() end,
      ["Animal.nope: there is no such member"] = function() Animal.nope = 1 end,
      ["Animal.toys: it cannot be assigned"] = function() animal.toys = nil end,
      ["Animal.friendOf: .* got a Host.Vector3"] = function() animal.friendOf = Host.Vector3() end,
      ["List%[%]: Index 0 is out of range"] = function() return animal.toys[0] end,
      ["SceneObject.name: the object has been destroyed"] = function() return object.name end,
      ["Host.SceneObject: .* got a destroyed object"] = function() Host.SceneObject("child", transform) end,
      ["SceneObject.Instantiate: .* got nil"] = function() Host.SceneObject.Instantiate(nil) end,
      ["SceneObject.AddComponent: Hashtable is no component"] = function() Host.SceneObject():AddComponent(Hashtable) end,
      ["Host.Transform: it has no constructor"] = function() Host.Transform() end,
      ["module 'ffi' not found"] = function() assert(1LL) require "ffi" end,
      ["Coroutines are nested too deeply"] = function() local function again() coroutine.wrap(again)() end again() end,
    } do fails(pattern, misuse) end
    assert(not Host.Object.IsAlive(object))
    expect(require("cjson").decode("[1]")[1], 1)
  )lua");
}

TEST_F(BridgeTest, AnErrorInACallbackIsLoggedWithItsTracebackAndGivesNothing) {
  // A failed callback gives its caller the empty result, here 0. In the second part Perform and
  // trick call each other until the depth limit stops them; the innermost call gives 0 and each
  // level adds 1, so the number returned counts the levels. The last callback tries to yield,
  // which cannot pass through the native frame between it and the coroutine.
  lua.Run(R"lua(
    local animal = Zoo.Animal()
    local function deepInside() error("no tricks") end
    animal.trick = function() deepInside() end
    expect(coroutine.wrap(function() return animal:Perform(1) end)(), 0)

    animal.trick = function(number) return animal:Perform(number) + 1 end
    assert(animal:Perform(0) < 200)
    animal.trick = function() coroutine.yield() end
    coroutine.wrap(function() animal:Perform(1) end)()
  )lua");
  EXPECT_THAT(log.text(), AllOf(HasSubstr("test:3: no tricks"), HasSubstr("deepInside"), HasSubstr("nested too deeply"),
                                HasSubstr("yield")));
}

TEST_F(BridgeTest, AFinalizerMayDestroyTheObjectWhileItsArgumentsAreRead) {
  // The finalizer of the unused proxy destroys the object at whatever moment the collector gets to
  // it. That can be after the object was looked up and while the number is being turned into a
  // text, so the object has to be checked again once the arguments are read. The loop ends by that
  // error, long before its upper limit.
  lua.Run(R"lua(
    for round = 1, 20 do
      local object = Host.SceneObject()
      getmetatable(newproxy(true)).__gc = function() object:DestroyNow() end
      -- Turning the number into a text is all that allocates.
      fails("has been destroyed", function() for number = 0.5, 1e9 do object.name = number end end)
    end
  )lua");
}

TEST_F(BridgeTest, WhatAFinalizerRevivesLastsThroughItsCallAndIsThenAnError) {
  // A handle does not keep the animal alive, so it tells when the script side has let go of it.
  Handle<Animal> watched;
  lua.Set("watch", Callback<void(Ref<Animal>)>([&](const Ref<Animal>& animal) { watched = animal; }));
  lua.Set("isAlive", Callback<bool()>([&] { return static_cast<bool>(watched); }));
  lua.Set("native", Action([] {}));
  // The collector is stopped first, so that animal, callback and proxy all become garbage in one
  // cycle. The proxy's finalizer stores the other two in globals and calls the animal, whose trick
  // forces another collection in the middle of that call. The animal must last until the call is
  // over, hence lasted is true. Afterwards it is gone, and the revived values give errors when
  // used.
  lua.Run(R"lua(
    local function abandon()
      local animal, callback = Zoo.Animal(), native
      watch(animal)
      animal.trick = function() collectgarbage() lasted = isAlive() end
      -- The newest is finalized first, while the other two still wait their turn.
      getmetatable(newproxy(true)).__gc = function() revived, revivedCallback = animal, callback animal:Perform(1) end
      native = nil
    end
    collectgarbage("stop") abandon() collectgarbage()
    expect(lasted, true) expect(isAlive(), false)
    fails("it needs a Zoo.Animal", function() revived:Sound() end)
    fails("has been collected", revivedCallback)
  )lua");
}

TEST_F(BridgeTest, AFailingFinalizerIsLoggedWithItsTraceback) {
  // Raised out of the finalizer while compiled code runs, the error would fault in LuaJIT's unwinding.
  lua.Run(R"lua(
    local function fail() error("finalizer fails") end
    for round = 1, 2000 do
      local proxy = newproxy(true)
      getmetatable(proxy).__gc = function() fail() end
      proxy = nil
      for _ = 1, 20 do pcall(function() local t = {} for j = 1, 50 do t[j] = {j} end end) end
    end
  )lua");
  // Proxies that the collector has not reached when the script ends are not counted, so the test
  // asks for more than half of the 2000 and not for all.
  EXPECT_GT(log.Count("test:2: finalizer fails\nstack traceback:"), 1000);
  EXPECT_THAT(log.text(), HasSubstr("in function 'fail'"));
}

TEST_F(BridgeTest, ScriptsLoadTextOnly) {
  // Bytecode is not checked as it is loaded, so a script's own could reach any memory.
  lua.state().SetLoader([](const std::string& name) -> std::optional<Bytes> {
    if (name == "text") return Bytes("return 41 + 1");
    return std::nullopt;
  });
  lua.Run(R"lua(
    expect(string.dump, nil)
    local binary = "\27LJ\2\2\0"
    for _, loader in ipairs{load, loadstring} do
      local chunk, failure = loader(binary, "=made")
      expect(chunk, nil)
      assert(failure:find("mode"), failure)
      expect(loader("return 7")(), 7)
    end
    expect(require("text"), 42)
  )lua");
}

TEST_F(BridgeTest, NoFinalizerFailsANativePushOrTheClosingOfTheState) {
  // The unpack starts at 21, so kept holds on to proxies 21 to 40, while 1 to 20 are held by the
  // table failing alone.
  lua.Run(R"lua(
    failing = {}
    for index = 1, 40 do
      failing[index] = newproxy(true)
      getmetatable(failing[index]).__gc = function() error("finalizer fails") end
    end
    kept = {unpack(failing, 21)}
  )lua");
  // Lets go of the first 20 proxies. Their finalizers fail during the native pushes below, where
  // no script is running that could catch the error.
  lua.Set("failing", Value());
  // Each text is new to the state, so that pushing it allocates and the collector steps.
  const Ref<LuaTable> globals = lua.state().globals();
  // Two hundred texts of 100,000 characters each make the collector go through the 20 proxies
  // released above before the count is taken.
  for (int round = 0; round < 200; ++round) {
    EXPECT_NO_THROW(globals->Set("garbage", fmt::format("{:>100000}", round)));
  }
  EXPECT_EQ(log.Count("finalizer fails"), 20);
  EXPECT_NO_THROW(lua.state().Close());
  // Closing finalizes the 20 proxies that kept still held, which brings the count to 40 without an
  // error leaving Close.
  EXPECT_EQ(log.Count("finalizer fails"), 40);
}

TEST_F(BridgeTest, EveryFinalizerThatAScriptSetsIsGuarded) {
  // There are several ways to give a userdata a finalizer, and an error from each must be logged,
  // not raised. Two proxies share the first metatable, so its message is expected twice. A __gc
  // that is added to a table after debug.setmetatable has taken it does nothing. The metatable of
  // files is shared by all of them, stdout included, so its own finalizer is put back at the end.
  lua.Run(R"lua(
    local function failing(message) return function() error(message, 0) end end
    local shared = newproxy(true)
    getmetatable(shared).__gc = failing("through newproxy")
    local sharing = newproxy(shared)
    debug.setmetatable(newproxy(), {__gc = failing("through debug.setmetatable")})
    local late = {}
    debug.setmetatable(newproxy(), late)
    late.__gc = failing("ignored: the userdata took a copy")
    local callable = newproxy(true)
    getmetatable(callable).__gc = setmetatable({}, {__call = failing("through a callable table")})
    getmetatable(newproxy(true)).__gc = false
    local stdout = getmetatable(io.stdout)
    local closeFile = stdout.__gc
    stdout.__gc = function(file) closeFile(file) error("through a file", 0) end
    io.open("/dev/null"):close()
    shared, sharing, callable = nil, nil, nil
    collectgarbage() collectgarbage()
    stdout.__gc = closeFile
  )lua");
  for (const char* message :
       {"through debug.setmetatable", "through a callable table", "attempt to call a boolean", "through a file"}) {
    EXPECT_EQ(log.Count(message), 1) << message;
  }
  EXPECT_EQ(log.Count("through newproxy"), 2);
  EXPECT_EQ(log.Count("ignored"), 0);
}

TEST_F(BridgeTest, AMetatableSeenThroughItsViewBehavesAsItself) {
  // For a proxy, getmetatable returns a view that stands in for the real metatable. It must be the
  // same view each time, also for another proxy that shares the metatable, and reading __gc must
  // give back the very function that was set. Once __metatable is set, even debug.getmetatable
  // returns that value and not the view.
  lua.Run(R"lua(
    local proxy = newproxy(true)
    local view = getmetatable(proxy)
    assert(rawequal(view, getmetatable(proxy)) and rawequal(view, getmetatable(newproxy(proxy))))
    local function finalize() end
    view.__gc = finalize
    view.__index = {colour = "red"}
    view.__tostring = function() return "a proxy" end
    expect(view.__gc, finalize) expect(proxy.colour, "red") expect(tostring(proxy), "a proxy")
    expect(view.__metatable, nil)
    view.__metatable = nil assert(rawequal(getmetatable(proxy), view))
    view.__metatable = "locked" expect(getmetatable(proxy), "locked") expect(debug.getmetatable(proxy), "locked")
    fails("boolean or proxy expected", newproxy, {})
  )lua");
}

TEST_F(BridgeTest, NativeStateIsOutOfTheScriptsReach) {
  // For native values debug.getmetatable gives only a name, and debug.setmetatable refuses them,
  // whereas the metatable of numbers stays open and is put back after use. Upvalues of a bound
  // method are hidden, those of a Lua function are not. In the sort callback, level 2 is
  // table.sort itself, a C function, whose stack slots can be neither read nor set, even when the
  // level is given as a text.
  lua.Run(R"lua(
    expect(debug.getregistry, nil) expect(package.loaded.ffi, nil) expect(package.preload.ffi, nil)
    expect(package.preload["jit.util"], nil)
    assert(not pcall(require, "ffi"))
    collectgarbage()
    expect(tostring(2LL ^ 40), "1099511627776LL")

    local animal = Zoo.Animal()
    expect(debug.getmetatable(animal), "Zoo.Animal") expect(debug.getmetatable(0LL), "ffi")
    for _, value in ipairs({animal, io.stdout, 0LL}) do
      fails("keeps its own metatable", debug.setmetatable, value, {})
    end
    local number = debug.getmetatable(1)
    debug.setmetatable(1, {__index = {twice = function(n) return 2 * n end}})
    expect((4):twice(), 8)
    debug.setmetatable(1, number)

    local method = animal.Sound
    expect(select("#", debug.getupvalue(method, 1)), 0)
    expect(select("#", debug.setupvalue(method, 1, false)), 0)
    expect(animal:Sound(), "...")
    local captured = 7
    local function reader() return captured end
    expect(debug.getupvalue(reader, 1), "captured")

    local inLua = 3
    expect(debug.getlocal(1, 1), "animal")
    local seen = {}
    table.sort({2, 1}, function(a, b)
      seen = {debug.getinfo(2, "S").what, debug.getlocal(2, 1), debug.setlocal(2, 1, false),
              debug.setlocal("2", 1, false)}
      return a < b
    end)
    expect(seen[1], "C") expect(seen[2], nil) expect(seen[3], nil) expect(seen[4], nil)
    local thread = coroutine.create(function(a)
      expect(debug.getlocal(coroutine.running(), 1, 1), "a")
      coroutine.yield()
    end)
    coroutine.resume(thread, 5)
    expect(debug.getlocal(thread, 1, 1), "a")
  )lua");
}

TEST_F(BridgeTest, TheFrameworksOwnFunctionsKeepWhatTheyHold) {
  lua.state().SetLoader([](const std::string&) -> std::optional<Bytes> { return std::nullopt; });
  // The call hook records the caller's view of every function entered, and the inner coroutine
  // looks at the stack of the outer one. A C function found there must be one that a library
  // offers, or its func must be left out. At least three must be left out, which proves that the
  // look did meet wrapped functions. The level grows by 1 inside look to skip its own frame.
  lua.Run(R"lua(
    -- Their upvalues hold the full loader and the unbounded resume.
    local own = {load, loadstring, loadfile, dofile, require, package.loaders[2], coroutine.resume, coroutine.wrap,
                 coroutine.wrap(function() end)}
    for index, function_ in ipairs(own) do
      expect(select("#", debug.getupvalue(function_, 1)), 0)
      expect(select("#", debug.setupvalue(function_, 1, false)), 0)
      fails("framework's own", debug.upvaluejoin, function() return own end, 1, function_, 1)
    end
    expect(require("string.buffer"), nil) expect(require("jit.profile"), nil)

    -- Nor are the functions that they wrap handed out from a stack: every function seen there, under a hook or from
    -- another coroutine, is one that the libraries offer, or a Lua function.
    local offered = {}
    for _, library in ipairs{_G, coroutine, debug, string, table, math, io, os, package, jit, bit} do
      for _, value in pairs(library) do offered[value] = true end
    end
    local seen = {}
    local function look(thread, level)
      local frame = thread and debug.getinfo(thread, level, "fS") or debug.getinfo(level + 1, "fS")
      if frame then seen[#seen + 1] = frame end
    end
    debug.sethook(function() look(nil, 2) end, "c")
    debug.getmetatable(io.stdout)
    debug.getlocal(1, 1)
    load(function() look(nil, 2) return nil end)
    local outer = coroutine.create(function()
      local inner = coroutine.create(function(outer) look(outer, 0) look(outer, 1) end)
      coroutine.resume(inner, coroutine.running())
    end)
    coroutine.resume(outer)
    debug.sethook()
    assert(#seen > 10, #seen)
    for _, frame in ipairs(seen) do
      assert(frame.what ~= "C" or frame.func == nil or offered[frame.func], "a wrapped function was handed out")
    end
    local hidden = 0
    for _, frame in ipairs(seen) do hidden = hidden + (frame.what == "C" and frame.func == nil and 1 or 0) end
    assert(hidden >= 3, hidden)

    -- A script's own functions are as open as ever.
    local captured = 1
    local function reader() return captured end
    local function other() return own end
    debug.upvaluejoin(reader, 1, other, 1)
    expect(reader(), own)
  )lua");
}

TEST_F(BridgeTest, TablesHonourMetamethodsAndKeepTheirIdentity) {
  // The class is reached through an __index function, so each lookup from C++ has to run Lua code,
  // which raises an error for the key "bad".
  const Ref<LuaTable> table = lua.Run(R"lua(
    local class = {Twice = function(self, number) return self.base + 2 * number end, count = 1}
    shared = setmetatable({base = 1}, {__index = function(_, key) assert(key ~= "bad", "strict") return class[key] end})
    return shared
  )lua")
                                  .As<LuaTable>();
  EXPECT_EQ(Value(table), lua.Run("return shared"));
  // The table is passed as self, so the result is base 1 plus twice 3. A method that is missing
  // gives none, whereas GetFunction treats a value that is no function as an error.
  EXPECT_EQ(table->CallMethod("Twice", 3), 7.0);
  EXPECT_TRUE(table->CallMethod("Absent").isNone());
  EXPECT_THAT([&] { table->GetFunction("count"); }, FailsWith("must be a function"));
  EXPECT_THAT([&] { table->Get("bad"); }, FailsWith("strict"));
  // An empty Value stands for nil, which Lua does not take as a key, so Set must throw.
  EXPECT_THROW(table->Set({}, 1), Error);
}

TEST_F(BridgeTest, ReferencesGoInertWhenTheStateCloses) {
  const Ref<LuaTable> table = lua.Run("return {1}").As<LuaTable>();
  const Handle<Animal> held = lua.Run("kept = Zoo.Animal() return kept").As<Animal>();
  const Callback<int()> callback = Ref(lua.Run("return function() return 1 end").As<LuaFunction>());
  // The state is closed from inside a script that it is still running. That script must go on to
  // its end and deliver its result; the references are checked only after that.
  lua.Set("close", Action([&] { lua.state().Close(); }));
  EXPECT_EQ(lua.Run("close() return 'went on'"), "went on");

  EXPECT_FALSE(held);
  EXPECT_FALSE(callback);
  // After the close, calling gives none, Set does nothing and Get finds nothing. Handed to a
  // second state, the old table arrives as nil. None of this may throw or log, since C++ code can
  // hold such references for longer than the state lives.
  EXPECT_TRUE(callback.callable()->Call().isNone());
  table->Set(1, 2);
  EXPECT_TRUE(table->Get(1).isNone());
  Script next;
  next.Set("stale", table);
  next.Run("expect(stale, nil)");
  EXPECT_EQ(log.text(), "");
}

TEST_F(BridgeTest, AnotherThreadMayDropAReferenceButNotUseIt) {
  Ref<LuaFunction> function = lua.Run(R"lua(
    watch = setmetatable({}, {__mode = "v"})
    local calls = 0
    watch[1] = function() calls = calls + 1 return calls end
    return watch[1]
  )lua")
                                  .As<LuaFunction>();
  Thread thread;
  // The exchange moves the only C++ reference into a temporary that dies at the end of this
  // statement, so the drop happens on the other thread too. The call there is refused with a log
  // entry and gives none.
  thread.Start("other", [&](const std::stop_token&) { EXPECT_TRUE(std::exchange(function, {})->Call().isNone()); });
  thread.Join();
  EXPECT_EQ(log.Count("Can't call lua function in bg thread"), 1);
  // The table watch does not keep its values alive, so the entry vanishes only if the drop on the
  // other thread really released the function.
  lua.Run("collectgarbage() expect(watch[1], nil)");
}

}  // namespace
}  // namespace motte::test
