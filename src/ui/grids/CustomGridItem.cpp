/*
 * Lets script handlers measure and fill an item, through the handler table that `Init` stores and
 * `Destory` drops.
 */
#include "ui/grids/CustomGridItem.h"

#include "host/core/Text.h"
#include "ui/grids/GridHandlers.h"

namespace motte {
namespace {

// A table stays in its slot, and its "Dispose", if callable, gets the table itself as argument.
// Any other value is replaced by an empty one.
void Dispose(Value& slot) {
  const Ref<LuaTable> table = slot.As<LuaTable>();
  if (!table) {
    slot = {};
  } else if (const Value member = table->Get("Dispose"); auto* dispose = member.As<Callable>()) {
    dispose->Call(table);
  }
}

}  // namespace

void CustomGridItem::Init(const Value& handlers) {
  if (auto* table = handlers.As<Hashtable>()) luaFun = table;
}

void CustomGridItem::Destory() {
  // This goes first, so a "Dispose" that refreshes the item finds no handler to run.
  luaFun = nullptr;
  Dispose(addInfo);
  Dispose(data);
}

void CustomGridItem::CalSize(const Value& datum) {
  const Value answer = GridHandlers::CallRequired(luaFun, "CalSize", datum, *this);
  const auto* size = answer.As<LuaTable>();
  if (!size) answer.ThrowNot("a table with a height and a width from \"CalSize\"");
  itemHeight = NumberText::ToInt32(size->Get("height").ToString());
  itemWidth = NumberText::ToInt32(size->Get("width").ToString());
}

void CustomGridItem::Refresh(const Value& datum) { GridHandlers::CallOptional(luaFun, "Refresh", datum, *this); }

}  // namespace motte
