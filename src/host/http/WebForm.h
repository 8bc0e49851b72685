#pragma once

#include <optional>
#include <vector>

#include "host/core/Object.h"
#include "host/http/HttpRequest.h"

namespace motte::inline host {

/// The fields of a form, in the order they were added. A name may occur more than once.
class WebForm : public Object {
 public:
  void AddField(std::string name, std::string value);
  /// An empty `fileName` stands for the field's name with ".dat", an empty `mimeType` for plain bytes.
  void AddFile(std::string name, std::string bytes, std::string fileName = {}, std::string mimeType = {});

  /// The POST of this form: URL-encoded while it holds only texts, multipart once it holds a file.
  HttpRequest ToRequest(std::string url) const;

 private:
  struct File {
    std::string name, mimeType;
  };
  struct Field {
    std::string name, content;
    std::optional<File> file;
  };

  std::string UrlEncoded() const;
  std::string Multipart(std::string_view boundary) const;

  std::vector<Field> _fields;
};

}  // namespace motte::inline host
