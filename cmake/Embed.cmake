# Run with -P. Writes OUTPUT, a source file whose Builtin::All() holds every file under FOLDER.
file(GLOB_RECURSE paths RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT paths)
foreach(path IN LISTS paths)
  file(READ "${FOLDER}/${path}" bytes HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
  string(APPEND rows "      {\"${path}\", \"${bytes}\"sv},\n")
endforeach()
file(WRITE "${OUTPUT}" "#include <vector>

#include \"host/core/Object.h\"
#include \"host/files/Builtin.h\"

namespace motte::inline host::Builtin {

std::span<const File> All() {
  using namespace std::literals;
  static const auto* const files = new std::vector<File>{
${rows}  };
  return *files;
}

}  // namespace motte::inline host::Builtin
")
