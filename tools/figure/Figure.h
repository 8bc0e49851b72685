#pragma once

#include <array>
#include <string>

namespace motte::figure {

/// The joints of the figure: a spine with a head, two arms, two legs and a weapon in the right hand.
inline constexpr int kJointCount = 24;

/// A small rigged figure as self-contained glTF 2.0 text: one skinned mesh of a box a bone, with the clips "stand",
/// "run", "attack" and "die". Its nodes are written children first, as a file may. `withIndices` false writes the
/// triangles as a plain list of vertices, `withNormals` false leaves the normals out, and `wideJoints` writes the
/// joints of the vertices as shorts rather than bytes.
std::string WriteFigure(bool withIndices = true, bool withNormals = true, bool wideJoints = false);

/// The import settings that go beside it: the wrap modes of the clips, an event halfway through "attack" that calls
/// "OnAnimEvent" with "1", and the bake of its bones for the GPU, with an attach point on "Weapon" and the event 1 on
/// frame 15 of "attack".
std::string WriteFigureSettings();

/// The figure with a lower-detail mesh beside its own, "Body_LOD1", for crowds seen from afar: fewer boxes, each inside
/// the full one, on the same skin.
std::string WriteSoldier();

/// The figure's import settings, with the lower mesh drawn from the first distance band on, a bounding sphere of 3 m
/// about the feet, and the event 2 on frame 12 of "run", where a foot falls.
std::string WriteSoldierSettings();

/// The human's parts, one skinned node and mesh each, all on the figure's skeleton and sharing its material.
inline constexpr std::array<const char*, 4> kHumanParts{"Head", "Torso", "Arms", "Legs"};

/// A human of several parts on one skeleton, with the figure's clips: its full detail.
std::string WriteHuman();
/// Its import settings: the clips' wrap modes and the event of "attack".
std::string WriteHumanSettings();
/// A file of the human's meshes at a lower level of detail, 1 or 2, each inside the part of the level before; on the
/// same skin, so that they come with its bind poses. Level 1's are named after the parts that they replace, level
/// 2's after them with "_LOD2", since both files are one bundle.
std::string WriteHumanMeshes(int level);

}  // namespace motte::figure
