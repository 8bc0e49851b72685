#pragma once

#include <mutex>

#include "host/core/OrderedMap.h"
#include "resources/versions/Serialization.h"

namespace motte {

class ResVO;

/// The installed version list in memory. Rows keep the order in which their paths were first added. Any thread may
/// use it.
class ResText {
 public:
  /// Replaces the rows by those of a "Version.txt". An unusable text throws `Error` and leaves no rows.
  void SetData(std::string_view text);
  /// The list as "Version.txt".
  std::string text();

  void AddResVO(const ResVO& resVO);
  void AddNotABResVO(const ResVO& resVO);
  void RemoveResVO(const ResVO& resVO);
  void RemoveNotABResVO(const ResVO& resVO);
  // The size is cut to a whole number.
  void AddResName(std::string name, std::string guidName, std::string abHash, std::string md5, double size,
                  bool dynamic);
  void AddNotABResName(std::string name, std::string md5, double size, bool dynamic);

  // These put the row in the place of any with its path, or remove that one.
  void PushTextVO(const GameVersionABVO& row, bool isRemove);
  void PushNotABTextVO(const GameVersionNotABVO& row, bool isRemove);

 private:
  /// The JSON text of each row, by its path. The list is written again after every installed file, so a row is rendered
  /// only once.
  using Rows = OrderedMap<std::string, std::string>;

  template <class Row>
  void Push(Rows& rows, const Row& row, bool isRemove);

  std::mutex _lock;
  Rows _abDic, _notABDic;
  /// Whether `_jsonString` is up to date.
  bool _isValidate = false;
  std::string _jsonString;
};

}  // namespace motte
