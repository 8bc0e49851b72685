/*
 * Turns the JSON text of an atlas description into a sheet size and a table of `Frame` records.
 * The constructor does all the reading: it copies the parsed tree into nested hashtables, and the
 * helpers pick typed members out of these or throw. Lookups afterwards touch just `FramesTable`.
 */
#include "worldmap/quads/TexturePackConfig.h"

#include <fmt/format.h>

#include "host/core/Error.h"
#include "lib/convert/SamePropertyObjectUtil.h"
#include "lib/json/JSON.h"

namespace motte {
namespace {

// The result refers into `table`, so it is good for as long as that table keeps the member.
const Hashtable& TableIn(const Hashtable& table, std::string_view key) {
  const auto* member = table.Get(key).As<Hashtable>();
  if (!member) throw Error(fmt::format("The atlas description has no object \"{}\"", key));
  return *member;
}

int WholeIn(const Hashtable& table, std::string_view key) {
  const Value member = table.Get(key);
  if (const auto* whole = member.If<int32_t>()) return *whole;
  throw Error(fmt::format("The atlas description's \"{}\" is {}, not a whole number", key, member.Describe()));
}

bool FlagIn(const Hashtable& table, std::string_view key) { return table.Get(key).AsBool(); }

}  // namespace

TexturePackConfig::TexturePackConfig(std::string_view RawJsonData) {
  const Ref<Hashtable> root = New<Hashtable>();
  // Text whose root is no JSON object leaves `root` empty, and the lookup of "meta" below then
  // reports it.
  if (const Ref<JSONNode> parsed = JSON::Parse(RawJsonData); parsed && parsed->kind() == JSONNode::Kind::Class) {
    SamePropertyObjectUtil::CopyJsonToHashtable(parsed, root);
  }
  const Hashtable& size = TableIn(TableIn(*root, "meta"), "size");
  _textureWidth = WholeIn(size, "w");
  _textureHeight = WholeIn(size, "h");

  for (const auto& [name, entry] : TableIn(*root, "frames")) {
    const auto* record = entry.As<Hashtable>();
    if (!record) throw Error(fmt::format("The atlas frame \"{}\" is no object", name.ToString()));
    const Hashtable& area = TableIn(*record, "frame");
    const Hashtable& offset = TableIn(*record, "spriteSourceSize");
    const Hashtable& source = TableIn(*record, "sourceSize");
    const Ref<Frame> frame = New<Frame>();
    frame->x = WholeIn(area, "x");
    frame->y = WholeIn(area, "y");
    frame->w = WholeIn(area, "w");
    frame->h = WholeIn(area, "h");
    frame->source_x = WholeIn(offset, "x");
    frame->source_y = WholeIn(offset, "y");
    frame->source_w = WholeIn(source, "w");
    frame->source_h = WholeIn(source, "h");
    frame->rotated = FlagIn(*record, "rotated");
    frame->trimmed = FlagIn(*record, "trimmed");
    // The record holds plain numbers and flags, so nothing of `root` is needed once the
    // constructor ends.
    FramesTable->Set(name, frame);
  }
}

Ref<Frame> TexturePackConfig::GetFrameInfoByName(std::string_view frameName) const {
  // `FramesTable` is a public field and may have been set to none.
  if (!FramesTable) return nullptr;
  auto* frame = FramesTable->Get(frameName).As<Frame>();
  return frame ? Ref<Frame>(frame) : nullptr;
}

}  // namespace motte
