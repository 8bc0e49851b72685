/*
 * Turns shader text into GPU programs on demand and finds shaders by name. The constructor takes
 * parsed text, while compiling waits until `ProgramFor` is asked for a combination of pass,
 * defines and switches, whose program it then keeps in `_variants`. Text that yields no passes, or
 * a program that fails to build, sets `_isBroken`, and from then on `ProgramFor` answers null. The
 * list of parsed shaders is shared between threads and is touched only under its lock.
 */
#include "host/render/Shader.h"

#include <fmt/format.h>

#include <mutex>

#include "host/core/Error.h"
#include "host/core/LogOnce.h"
#include "host/files/Builtin.h"
#include "host/render/ShaderSource.h"
#include "host/render/gl/Gpu.h"
#include "host/render/gl/Program.h"

namespace motte::inline host {
namespace {

/// The living shaders that `Parse` has made, oldest first.
struct ParsedShaders {
  std::mutex lock;
  // Plain pointers that hold no reference, so the list keeps no shader alive; `~Shader` takes its
  // own out.
  std::vector<Shader*> all;
};

struct ShaderGlobals : ShaderValues {};

}  // namespace

// One program and the key it is found by. `defines` is just the caller's text; PANEL_CLIP and
// LIGHTMAP are told by the flags.
struct Shader::Variant {
  int pass;
  bool clipped, lightmapped, instanced;
  std::string defines;
  std::unique_ptr<Program> program;
};

Ref<Shader> Shader::Parse(std::string fileName, std::string_view text) {
  // Built before the lock is taken, so parsing holds up no other thread.
  auto shader = Ref<Shader>::Adopt(new Shader(std::move(fileName), ShaderSource::Parse(text)));
  auto& parsed = Singleton<ParsedShaders>();
  const std::lock_guard guard(parsed.lock);
  parsed.all.push_back(shader.get());
  return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
  {
    auto& parsed = Singleton<ParsedShaders>();
    const std::lock_guard guard(parsed.lock);
    for (auto each = parsed.all.rbegin(); each != parsed.all.rend(); ++each) {
      Shader& shader = **each;
      // A shader may have lost its last reference on another thread while its destructor still
      // waits for this lock; `TryRetain` lets the search pass over it.
      if (shader.name == name && !shader.isDestroyed() && shader.TryRetain()) return Ref<Shader>::Adopt(&shader);
    }
  }
  // Made by the first search that no parsed shader answers, and not deleted afterwards, so these
  // pointers stay valid.
  static const auto* const builtIn = [] {
    auto* shaders = new std::vector<Shader*>;
    for (const Builtin::File& file : Builtin::All()) {
      if (!file.path.starts_with("Shaders/") || !file.path.ends_with(".shader")) continue;
      shaders->push_back(new Shader(std::string(file.path), ShaderSource::Parse(file.bytes)));
    }
    return shaders;
  }();
  const auto found = std::ranges::find(*builtIn, name, &Shader::name);
  return found == builtIn->end() ? nullptr : *found;
}

Ref<Shader> Shader::Get(std::string_view name) {
  if (Ref<Shader> shader = Find(name)) return shader;
  LogContentErrorOnce(fmt::format("The shader \"{}\" is missing", name));
  return Ref<Shader>::Adopt(new Shader(std::string(name), {}));
}

ShaderValues& Shader::globals() { return Singleton<ShaderGlobals>(); }

Shader::Shader(std::string shaderName, ShaderSource source)
    : _source(std::make_unique<ShaderSource>(std::move(source))), _isBroken(_source->passes.empty()) {
  name = _source->name.empty() ? std::move(shaderName) : _source->name;
  for (const InstancedProperty& property : _source->instanced) {
    _instanced.emplace_back(property.name);
    _instancedSizes.push_back(property.texelCount);
  }
  if (!_source->error.empty()) {
    LogContentErrorOnce(fmt::format("The shader \"{}\" is malformed: {}", name, _source->error));
  }
}

Shader::~Shader() {
  auto& parsed = Singleton<ParsedShaders>();
  const std::lock_guard guard(parsed.lock);
  std::erase(parsed.all, this);
}

bool Shader::isSupported() {
  if (_isBroken) return false;
  try {
    // Failing here does not mark the shader broken, so a later call can still succeed.
    Gpu::Open();
  } catch (const Error&) {
    return false;
  }
  for (int pass = 0; pass < passCount(); ++pass) {
    if (!ProgramFor(pass, "")) return false;
  }
  return true;
}

int Shader::renderQueue() const { return _source->queue; }

bool Shader::mayMerge() const { return _source->mayMerge; }

bool Shader::isInstanced() const { return !_isBroken && !_source->instanced.empty(); }

int Shader::instanceTexels() const { return _source->instanceTexels; }

bool Shader::clipsByPanels() const { return _source->clipsByPanels; }

int Shader::passCount() const { return std::max(1, static_cast<int>(_source->passes.size())); }

const ShaderValues& Shader::defaults() const { return _source->defaults; }

Program* Shader::ProgramFor(int pass, std::string_view defines, bool clipped, bool lightmapped, bool instanced) {
  // Comes before the range check, so a broken shader gives null for whatever pass is asked.
  if (_isBroken || (instanced && _source->instanced.empty())) return nullptr;
  if (pass < 0 || pass >= passCount()) throw Error(fmt::format("The shader \"{}\" has no pass {}", name, pass));
  for (const Variant& variant : _variants) {
    if (variant.pass == pass && variant.clipped == clipped && variant.lightmapped == lightmapped &&
        variant.instanced == instanced && variant.defines == defines) {
      return variant.program.get();
    }
  }
  std::unique_ptr<Program> program;
  try {
    // The extra lines follow `defines` directly, so a text that is not empty must end in a
    // newline.
    const std::string all = fmt::format("{}{}{}", defines, clipped ? "#define PANEL_CLIP 1\n" : "",
                                        lightmapped ? "#define LIGHTMAP 1\n" : "");
    program = std::make_unique<Program>(_source->passes[pass], all, instanced ? &_source->instanced : nullptr,
                                        _source->instanceTexels);
  } catch (const Error& failure) {
    // One failed variant makes the whole shader unusable, including variants that compiled before,
    // and spares another attempt at every draw.
    _isBroken = true;
    LogContentErrorOnce(fmt::format("The shader \"{}\" does not compile: {}", name, failure.message()));
    return nullptr;
  }
  // Each program has its own allocation, so pointers handed out earlier survive when the vector
  // grows.
  _variants.push_back({pass, clipped, lightmapped, instanced, std::string(defines), std::move(program)});
  return _variants.back().program.get();
}

}  // namespace motte::inline host
