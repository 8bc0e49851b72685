/*
 * Turns a list of form fields into the body and content type of a POST. `ToRequest` picks the
 * encoding: a single file makes the whole form multipart, text fields included, and otherwise the
 * fields are joined as URL-encoded pairs. The form itself stays unchanged, so it can be sent
 * again.
 */
#include "host/http/WebForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace motte::inline host {
namespace {

/// The text as it may stand in a part's head, where a quote or a line break would end it.
std::string ForHead(std::string_view text) {
  std::string safe;
  for (const char& byte : text) {
    const bool endsIt = byte == '"' || byte == '\r' || byte == '\n';
    safe += endsIt ? HttpRequest::Escape({&byte, 1}) : std::string(1, byte);
  }
  return safe;
}

/// Too long a guess for any content to hold.
std::string MakeBoundary() {
  // Each number is padded to at least eight hex digits, so the boundary has a steady length.
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) { _fields.push_back({std::move(name), std::move(value)}); }

void WebForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string mimeType) {
  // The name is read here, before it is moved into the field below.
  if (fileName.empty()) fileName = name + ".dat";
  if (mimeType.empty()) mimeType = "application/octet-stream";
  _fields.push_back({std::move(name), std::move(bytes), File{std::move(fileName), std::move(mimeType)}});
}

HttpRequest WebForm::ToRequest(std::string url) const {
  HttpRequest request{.url = std::move(url), .method = HttpRequest::Method::Post};
  if (std::ranges::any_of(_fields, [](const Field& field) { return field.file.has_value(); })) {
    const std::string boundary = MakeBoundary();
    request.contentType = "multipart/form-data; boundary=" + boundary;
    request.body = Multipart(boundary);
  } else {
    request.contentType = HttpRequest::kUrlEncodedForm;
    request.body = UrlEncoded();
  }
  return request;
}

std::string WebForm::UrlEncoded() const {
  std::string body;
  for (const Field& field : _fields) {
    // Each field adds at least "=", so the body is empty only before the first one. Fields a=1 and
    // b=2 give "a=1&b=2".
    if (!body.empty()) body += '&';
    body += HttpRequest::Escape(field.name) + "=" + HttpRequest::Escape(field.content);
  }
  return body;
}

std::string WebForm::Multipart(std::string_view boundary) const {
  std::string body;
  for (const Field& field : _fields) {
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, ForHead(field.name));
    if (field.file) {
      body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", ForHead(field.file->name),
                          ForHead(field.file->mimeType));
    }
    // The blank line ends the part's head. The content goes in byte for byte, and the line break
    // after it belongs to the next boundary, not to the content.
    body.append("\r\n\r\n").append(field.content).append("\r\n");
  }
  return body + fmt::format("--{}--\r\n", boundary);
}

}  // namespace motte::inline host
