/*
 * Creates OpenGL objects at once but deletes them late: a destructor, which may run on a thread
 * without the context, queues the name, and `DeleteDropped` empties the queue where the context is
 * current.
 */
#include "host/render/gl/GlName.h"

#include <GLES3/gl3.h>

#include "host/core/Object.h"
#include "host/core/SyncQueue.h"

namespace motte::inline host {
namespace {

// Programs have no such pair that takes a count, so their lambdas ignore it and callers must pass
// 1.
struct Functions {
  void (*create)(GLsizei count, GLuint* ids);
  void (*destroy)(GLsizei count, const GLuint* ids);
};

/// In the order of `GlName::Kind`.
constexpr Functions kFunctions[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); }, [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

struct DroppedName {
  GlName::Kind kind;
  GLuint id;
};

SyncQueue<DroppedName>& Dropped() { return Singleton<SyncQueue<DroppedName>>(); }

}  // namespace

GlName GlName::Create(Kind kind) {
  GlName name;
  name._kind = kind;
  kFunctions[static_cast<int>(kind)].create(1, &name._id);
  return name;
}

void GlName::DeleteDropped() {
  while (const auto name = Dropped().TryPop()) kFunctions[static_cast<int>(name->kind)].destroy(1, &name->id);
}

GlName::~GlName() {
  // A moved-from name has id 0 and queues nothing, so the object is deleted once.
  if (_id != 0) Dropped().Push({_kind, _id});
}

}  // namespace motte::inline host
