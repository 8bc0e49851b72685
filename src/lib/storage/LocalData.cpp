/*
 * Puts an optional `LocalFile` behind the calls. It is built in `InitData` and not with the
 * object, because its constructor already reads the storage root and the settings.
 */
#include "lib/storage/LocalData.h"

#include "lib/script/LuaSamePropertyObjectUtil.h"

namespace motte {

void LocalData::InitData() {
  // Without the test, a second `emplace` would replace the store with one built from the current
  // root.
  if (!_localFile) _localFile.emplace();
}

void LocalData::SetData(std::string_view key, const Value& value) {
  if (_localFile) _localFile->SetData(key, value);
}

Value LocalData::GetData(std::string_view key) const { return _localFile ? _localFile->GetData(key) : Value(); }

bool LocalData::Judge(std::string_view key) const { return _localFile && _localFile->ContainsKey(key); }

void LocalData::RemoveKey(std::string_view key) {
  if (_localFile) _localFile->RemoveKey(key);
}

void LocalData::ClearAll() {
  if (_localFile) _localFile->ClearAll();
}

// Nothing is read from the store here; it only has to exist before `value` is converted.
Value LocalData::GetDataLua(const Value& value) const {
  if (!_localFile) return {};
  return LuaSamePropertyObjectUtil::CopyObjToLuaTable(value);
}

}  // namespace motte
