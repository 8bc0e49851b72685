/*
 * Registers the resource records, their map, the version list and the version model with the
 * script binding, under GameFrameWork names. DescribeResourcesVersions is the entry point: it
 * registers the record types through DescribeRecords, then the model. Where a C++ member does not
 * fit the binding as it stands, a small adapter comes between: WorkerFlag for the atomic flags,
 * kAsMethod for static functions, and lambdas for table arguments and the list result.
 */
#include "host/core/Describe.h"
#include "host/core/Hashtable.h"
#include "lib/script/LuaSamePropertyObjectUtil.h"
#include "resources/versions/GameVersion.h"

namespace motte {
namespace {

// An atomic cannot be copied like a plain field, so each flag is offered as a getter and setter
// pair that loads and stores it atomically. The template takes the member pointer as its argument,
// which gives every flag functions of its own.
template <std::atomic<bool> ResVO::* kFlag>
struct WorkerFlag {
  static bool Get(ResVO& record) { return record.*kFlag; }
  static void Set(ResVO& record, bool value) { record.*kFlag = value; }
};

// Scripts cannot change what a record describes, nor the maps: other threads and the maps' indexes rely on them.
void DescribeRecords(Types& types) {
  using WritesVersion = WorkerFlag<&ResVO::writeVersionNow>;
  using UpdatesCurrent = WorkerFlag<&ResVO::isUpdateCurVersioConfig>;
  // The descriptive members are read-only fields, while the paths and file tests are properties
  // without a setter, worked out when a script reads them. Some of these look at the disk, and
  // reading `realPath` may also fill the record's cache, which changes what `isPersistentFile`
  // says until ClearRealPathCache is called.
  types.Class<ResVO>("GameFrameWork.ResVO")
      .Unlisted()
      .Field("name", &ResVO::name, kScript | kReadOnly)
      .Field("isZip", &ResVO::isZip, kScript | kReadOnly)
      .Field("dynamic", &ResVO::dynamic, kScript | kReadOnly)
      .Field("guidName", &ResVO::guidName, kScript | kReadOnly)
      .Field("isCustomAsset", &ResVO::isCustomAsset, kScript | kReadOnly)
      .Field("size", &ResVO::size, kScript | kReadOnly)
      .Field("md5", &ResVO::md5, kScript | kReadOnly)
      .Field("abHashStr", &ResVO::abHashStr, kScript | kReadOnly)
      .Property("writeVersionNow", &WritesVersion::Get, &WritesVersion::Set)
      .Property("isUpdateCurVersioConfig", &UpdatesCurrent::Get, &UpdatesCurrent::Set)
      .Property("realPath", &ResVO::realPath)
      .Method("ClearRealPathCache", &ResVO::ClearRealPathCache)
      .Property("isPersistentFile", &ResVO::isPersistentFile)
      .Property("isStreamingFile", &ResVO::isStreamingFile)
      .Property("wwwPath", &ResVO::wwwPath)
      .Property("pathGuid", &ResVO::pathGuid)
      .Method("GetBundleName", &ResVO::GetBundleName);

  // Only lookups and listings are registered. `Values` is the scripts' name for `records`, and
  // indexing by key goes through `Find`.
  types.Class<ResMap>("GameFrameWork.ResMap")
      .Unlisted()
      .Property("Count", &ResMap::Count)
      .Property("Keys", &ResMap::Keys)
      .Property("Values", &ResMap::records)
      .Method("ContainsKey", &ResMap::ContainsKey)
      .Indexer(&ResMap::Find);

  // It has a name but no members here, so to a script a list is an opaque value.
  types.Class<Serialization>("GameFrameWork.Serialization").Unlisted();
}

/// Scripts call the model's static functions on the instance, like the others.
template <auto kFunction, class Pointer = decltype(kFunction)>
constexpr auto kAsMethod = nullptr;
// Matches a plain function pointer and takes its result and argument types apart. A function `int
// f(float)` becomes `int (*)(GameVersion&, float)`, whose first argument is ignored; the unary
// plus turns the captureless lambda into that pointer. A pointer to a member function does not
// match and gets the null above. The arguments are passed on as lvalues, so a function with an
// rvalue reference parameter cannot be adapted.
template <auto kFunction, class R, class... Args>
constexpr auto kAsMethod<kFunction, R (*)(Args...)> = +[](GameVersion&, Args... given) { return kFunction(given...); };

}  // namespace

void DescribeResourcesVersions(Types& types) {
  DescribeRecords(types);

  using Model = GameVersion;
  // Default arguments are no part of a function pointer's type, so `Defaults` states them anew for
  // the method registered just before it, and has to stay next to that method.
  // GetNeedDecompressPackage is registered twice, once for a Hashtable and once for a script
  // table. GetAllVerionInfo makes a new List object on each call.
  types.Class<Model>("GameFrameWork.GameVersion")
      .Constructor<>()
      .Constant("VERSION_TIME_NAME", Model::VERSION_TIME_NAME)
      .Constant("VERSION_NAME", Model::VERSION_NAME)
      .StaticProperty("instance", &Model::instance)
      .Property("oldVersionTime", &Model::oldVersionTime, &Model::SetOldVersionTime)
      .Property("serverVersionTime", &Model::serverVersionTime, &Model::SetServerVersionTime)
      .Property("curVersionTime", &Model::curVersionTime, &Model::SetCurVersionTime)
      .Property("resVersionTime", &Model::resVersionTime, &Model::SetResVersionTime)
      .Method("vesionForNum", kAsMethod<&Model::vesionForNum>)
      .Property("isNeedServerDown", &Model::isNeedServerDown)
      .Method("GetNeedServerDown", &Model::GetNeedServerDown)
      .Method("IsNewApp", &Model::IsNewApp)
      .Method("InitGameVersionConfig", &Model::InitGameVersionConfig)
      .Defaults(false)
      .Method("IsExistVersionTimeInPersistent", kAsMethod<&Model::IsExistVersionTimeInPersistent>)
      .Method("IsExistVersionInPersistent", kAsMethod<&Model::IsExistVersionInPersistent>)
      .Method("ConvertGameVersionString", kAsMethod<&Model::ConvertGameVersionString>)
      .Method("ConvertResVO", kAsMethod<&Model::ConvertResVO>)
      .Method("ConvertNotABResVO", kAsMethod<&Model::ConvertNotABResVO>)
      .Method("InitServerVersionVO", &Model::InitServerVersionVO)
      .Method("InitCurVersionVO", &Model::InitCurVersionVO)
      .Method("GetResourceVersionTime", &Model::GetResourceVersionTime)
      .Method("GetResourceVersion", &Model::GetResourceVersion)
      .Method("GetResourceByVersionTxt", kAsMethod<&Model::GetResourceByVersionTxt>)
      .Method("AddDeCompressPackageResVO", &Model::AddDeCompressPackageResVO)
      .Method("GetNeedDecompressPackage",
              [](Model& model, const Ref<Hashtable>& table) { return model.GetNeedDecompressPackage(table.get()); })
      .Method("GetNeedDecompressPackage",
              [](Model& model, const Ref<LuaTable>& table) {
                // The script's table is first copied into the kind of object that the other
                // overload takes. The Ref returned is a temporary that lasts to the end of this
                // statement, so the raw pointer stays valid for the whole call.
                return model.GetNeedDecompressPackage(LuaSamePropertyObjectUtil::CopyLuaTableToObj(table).get());
              })
      .Method("GetNeedCompressResVOByName", &Model::GetNeedCompressResVOByName)
      .Method("GetAllVerionInfo", [](Model& model) { return New<List<Ref<ResVO>>>(model.GetAllVerionInfo()); })
      .Method("GameStartAlertShow", kAsMethod<&Model::GameStartAlertShow>)
      .Method("GetCurResVO", &Model::GetCurResVO)
      .Method("GetCurNotABResVO", &Model::GetCurNotABResVO)
      .Method("GetStreamResVO", &Model::GetStreamResVO)
      .Method("GetStreamNotABResVO", &Model::GetStreamNotABResVO)
      .Method("GetServerResVO", &Model::GetServerResVO)
      .Method("GetServerNotABResVO", &Model::GetServerNotABResVO)
      .Method("GetResVOByResourcePath", &Model::GetResVOByResourcePath)
      .Method("GetGameResVOGuidName", &Model::GetGameResVOGuidName)
      .Method("GetGuidName", &Model::GetGuidName)
      .Method("GetCurResVOWWWPath", &Model::GetCurResVOWWWPath)
      .Method("GetWWWPath", &Model::GetWWWPath)
      .Method("GetGameResVOByGuid", &Model::GetGameResVOByGuid)
      .Method("GetGameResVOBywwwPath", &Model::GetGameResVOBywwwPath)
      .Method("GetStreamResVOByWWWPath", &Model::GetStreamResVOByWWWPath)
      .Method("GetCurResVOKeys", &Model::GetCurResVOKeys)
      .Method("GetCurNotABResVOKeys", &Model::GetCurNotABResVOKeys)
      .Method("GetServerResVOKeys", &Model::GetServerResVOKeys)
      .Method("GetServerNotABResVOKeys", &Model::GetServerNotABResVOKeys)
      .Method("GetResNotABVOList", &Model::GetResNotABVOList)
      .Method("GetCurNotABVOList", &Model::GetCurNotABVOList)
      .Method("GetServerNotABVOList", &Model::GetServerNotABVOList);
}

}  // namespace motte
