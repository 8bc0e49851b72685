/*
 * Registers the form and the request under their script names, mostly by binding the C++ members
 * directly and adapting a few with lambdas.
 */
#include "host/core/Describe.h"
#include "host/http/WebRequest.h"

namespace motte::inline host {

void DescribeHostHttp(Types& types) {
  // The second `AddField` takes a number and stores its text form, so the form itself only ever
  // holds strings. The defaults repeat those of `AddFile`.
  types.Class<WebForm>("Host.WebForm")
      .Constructor<>()
      .Method("AddField", &WebForm::AddField)
      .Method("AddField", [](WebForm& form, std::string name,
                             double number) { form.AddField(std::move(name), Value(number).ToString()); })
      .Method("AddFile", &WebForm::AddFile)
      .Defaults("", "");

  // `error` is an empty value unless the request failed, so a script can test it directly.
  types.Class<WebRequest>("Host.WebRequest")
      .StaticMethod("Get", &WebRequest::Get)
      .StaticMethod("Post", &WebRequest::Post)
      .StaticMethod("Escape", &HttpRequest::Escape)
      .Method("Abort", &WebRequest::Abort)
      .Property("url", &WebRequest::url)
      .Property("isDone", &WebRequest::isDone)
      .Property("progress", &WebRequest::progress)
      .Property("isNetworkError", &WebRequest::isNetworkError)
      .Property("isHttpError", &WebRequest::isHttpError)
      .Property("error", [](const WebRequest& request) { return request.failed() ? Value(request.error()) : Value(); })
      .Property("status", &WebRequest::status)
      .Property("data", &WebRequest::data)
      .Property("text", &WebRequest::text);
}

}  // namespace motte::inline host
