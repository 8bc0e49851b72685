#pragma once

#include <string>
#include <string_view>

namespace motte::test {

/// A fresh folder that is removed with this object. Every test already has one each for `Roots::package` and
/// `Roots::persistent`.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return _path; }
  std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

 private:
  std::string _path;
};

}  // namespace motte::test
