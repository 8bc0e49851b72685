#pragma once

#include <atomic>

#include "host/core/Ref.h"
#include "resources/versions/Serialization.h"

namespace motte {

/// One installable resource: a bundle or a loose file. Lists, queues and threads share it. Any thread may read the
/// fields; the functions that look at the disk or at the version time are for the main thread.
class ResVO : public Object {
 public:
  // The record is `isZip` unless its path is on the not-compressed list.
  static Ref<ResVO> Of(const GameVersionABVO& row);
  static Ref<ResVO> Of(const GameVersionNotABVO& row);

  /// A bundle's name on the server and in the manifest: "4f1c_9a8b.assetbundles", or "ABAsset_100000005".
  static std::string ServerName(std::string_view guidName, std::string_view abHash, int versionNumber);
  /// Where the compressed copy of a file is, under a storage root or on the server: "AB/4f1c.zip". `fileName` is the
  /// guid name itself or the server name.
  static std::string CompressedPath(std::string_view fileName, std::string_view guidName);

  void SetResData(std::string n, std::string gn, std::string p, bool isDynamic);

  /// The local path that loaders open: the installed file, or else the packaged one unless that is compressed. It is
  /// kept until `ClearRealPathCache`.
  std::string realPath();
  void ClearRealPathCache() { _realPathCache.clear(); }
  /// The local path of the bundle in the app package, whether or not it is there.
  std::string packagedBundlePath() const;
  /// Whether the file is installed. False for as long as `realPath` is the packaged file.
  bool isPersistentFile() const;
  /// Whether the file is compressed and not installed yet.
  bool needsDecoding() const { return isZip && !isPersistentFile(); }
  /// Whether the app package holds the file.
  bool isStreamingFile() const;
  /// The file's name on the server.
  std::string wwwPath() const;
  /// A bundle's path under a storage root: that of its compressed copy when it `isZip`.
  std::string pathGuid() const;
  /// The path of the file once it is installed, under the persistent root.
  std::string installedPath() const;
  /// What a download adds to the resource server's address.
  std::string serverPath() const;
  /// The name of the open bundle: `guidName` before its first ".".
  std::string GetBundleName() const { return guidName.substr(0, guidName.find('.')); }

  /// The resource path, which is the record's key in every list.
  std::string name;
  /// Stored as one LZ4 block. A loose file is so only in the app package.
  bool isZip = false;
  /// Fetched on demand only.
  bool dynamic = false;
  /// A bundle's file name; for a loose file, `name`.
  std::string guidName;
  /// True for a loose file.
  bool isCustomAsset = false;
  /// In bytes.
  int size = 0;
  /// Of the decoded content, in upper case.
  std::string md5;
  /// Differs when the content does. For a loose file, `md5`.
  std::string abHashStr;
  std::vector<std::string> dependPathLists;
  // What the write worker does after it has entered this record without a file: write "Version.txt", and make the
  // installed list the current one.
  std::atomic<bool> writeVersionNow = false;
  std::atomic<bool> isUpdateCurVersioConfig = false;

 private:
  std::string _realPathCache;
};

}  // namespace motte
