/*
 * Runs the two HTTP clients against a local server that can be told to stall, lie or redirect. A
 * WebRequest works in the background and is polled until it is done, keeping its failure as a
 * state; an HttpStream blocks its caller and throws. The fixture serves one large file from a
 * temporary folder, and the tests compare what arrives with the text in memory. The server also
 * records the requests it gets, which lets tests wait until one has arrived before they act on it.
 */
#include "host/core/Settings.h"
#include "host/core/Thread.h"
#include "host/files/Files.h"
#include "host/http/HttpStream.h"
#include "host/http/WebRequest.h"
#include "servers/ResourceServer.h"
#include "support/Script.h"
#include "support/TempFolder.h"
#include "support/Testing.h"

namespace motte::test {
namespace {

using standin::ResourceServer;
using Fault = ResourceServer::Fault;
using namespace std::chrono_literals;

class HttpTest : public Test {
 protected:
  HttpTest() {
    Settings::Set("http.timeout", "600");
    // Numbers with a NUL after each, up to at least 700,000 bytes: a piece that is lost or
    // misplaced changes the text, and code that stops at a NUL gets just "0".
    for (int i = 0; content.size() < 700'000; ++i) content += std::to_string(i) + '\0';
    Files::Write(folder / "big", content);
  }

  // Hands the request back so that a check can follow in the same expression. If the wait runs
  // out, the test is marked as failed but goes on with an unfinished request.
  static Ref<WebRequest> Done(Ref<WebRequest> request) {
    EXPECT_TRUE(WaitUntil([&] { return request->isDone(); }));
    return request;
  }
  Ref<WebRequest> Fetch(std::string_view path) { return Done(WebRequest::Get(server.url(path))); }

  // Read gives 0 at the end of the body, which ends the loop; a timeout leaves it as an exception.
  static std::string ReadAll(HttpStream& stream) {
    std::string all;
    std::array<char, 10240> buffer;
    while (const size_t count = stream.Read(buffer)) all.append(buffer.data(), count);
    return all;
  }

  std::string content;
  TempFolder folder;
  // Has to stay below the folder: members are built in order of declaration, and this one needs
  // the folder's path. It is also destroyed first, while the folder still exists.
  ResourceServer server{{.folder = folder.path()}};
};

TEST_F(HttpTest, ARequestReportsItsProgressAndThenItsBody) {
  server.Misbehave("/big", Fault::StallInBody);
  const auto request = WebRequest::Get(server.url("/big?version=7"));
  // The server stops halfway through the body, so progress settles at about 0.5, and the half that
  // has arrived is not yet offered as data.
  ASSERT_TRUE(WaitUntil([&] { return request->progress() > 0.499F; }));
  EXPECT_LT(request->progress(), 0.501F);
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->data(), "");

  server.Behave();
  EXPECT_FALSE(Done(request)->failed());
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->progress(), 1);
  // TakeData moves the body out, which is why data is empty afterwards. Comparing inside
  // EXPECT_TRUE keeps a failure from printing both large texts.
  EXPECT_TRUE(request->TakeData() == content);
  EXPECT_EQ(request->data(), "");
  EXPECT_EQ(server.requests("/big").at(0).query, "version=7");
}

TEST_F(HttpTest, FailuresAreToldApart) {
  // A body shorter than its stated length is a network error, while one without a stated length is
  // complete when the connection ends. Wrong bytes of the right length pass as success, so a
  // caller who cares must check the content itself.
  const struct {
    Fault fault;
    bool isNetworkError, isHttpError;
    const char* error;
    bool isContent;
  } cases[] = {
      {Fault::NotFound, false, true, "404", false}, {Fault::ServerError, false, true, "500", false},
      {Fault::ShortBody, true, false, "", false},   {Fault::WrongBytes, false, false, "", false},
      {Fault::NoLength, false, false, "", true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.fault));
    server.Misbehave("/big", each.fault, 1);
    const auto request = Fetch("/big");
    EXPECT_EQ(request->isNetworkError(), each.isNetworkError);
    EXPECT_EQ(request->isHttpError(), each.isHttpError);
    EXPECT_EQ(request->error().empty(), !request->failed());
    // An empty expected text matches anything; for those rows the check above decides whether
    // there may be a message.
    EXPECT_THAT(request->error(), HasSubstr(each.error));
    EXPECT_EQ(request->data() == content, each.isContent);
  }
  EXPECT_TRUE(Fetch("/big")->data() == content);
}

TEST_F(HttpTest, OnlyHttpIsSpokenEvenBehindARedirect) {
  // The file exists and is readable, so a refusal can only come from the scheme.
  const std::string file = "file://" + (folder / "big");
  server.Redirect("/moved", "/big");
  server.Redirect("/local", file);
  server.Redirect("/loop", "/loop");
  EXPECT_TRUE(Fetch("/moved")->data() == content);
  // The length is that of the file at the end of the redirect, not of the redirect's own answer.
  EXPECT_EQ(HttpStream({.url = server.url("/moved")}).contentLength(), std::ssize(content));
  for (const std::string& url :
       {file, server.url("/local"), server.url("/loop"), std::string(), std::string("http://")}) {
    EXPECT_TRUE(Done(WebRequest::Get(url))->isNetworkError()) << url;
    EXPECT_THROW(HttpStream({.url = url}), Error) << url;
  }
}

TEST_F(HttpTest, AnUnsignedCertificateIsRefused) {
  const ResourceServer impostor({.folder = folder.path(), .untrustedTls = true});
  EXPECT_THAT(Done(WebRequest::Get(impostor.url("/big")))->error(), HasSubstr("certificate"));
  // The connection is given up during the handshake, before a path has been sent.
  EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(HttpTest, FileNamesTravelAsTheyAreAndStayInTheFolder) {
  Files::Write(folder / "sub/战 歌.txt", "\xEF\xBB\xBFla");
  // The three bytes in front are a UTF-8 byte order mark, which text() drops.
  EXPECT_EQ(Fetch("/sub/战 歌.txt")->text(), "la");
  const ResourceServer inner({.folder = folder / "sub"});
  // Decoded, the path is "/../big", and that file does exist one folder up. The 404 therefore
  // comes from the server keeping to its folder.
  EXPECT_EQ(Done(WebRequest::Get(inner.url("/..%2Fbig")))->status(), 404);
}

TEST_F(HttpTest, SilenceTimesOutOnRealTime) {
  server.Misbehave("/big", Fault::Stall);
  // This limit covers the wait for an answer to begin; the readTimeout below covers silence once
  // the body is under way.
  const HttpRequest noAnswer{.url = server.url("/big"), .responseTimeout = 50ms};
  EXPECT_THAT(Done(New<WebRequest>(noAnswer))->error(), HasSubstr("timed out"));
  EXPECT_THAT([&] { HttpStream{noAnswer}; }, FailsWith("timed out"));

  server.Misbehave("/big", Fault::StallInBody);
  const HttpRequest noEnd{.url = server.url("/big"), .readTimeout = 50ms};
  EXPECT_THAT(Done(New<WebRequest>(noEnd))->error(), HasSubstr("timed out"));
  // The headers arrive in time, so construction succeeds and the timeout shows up in a later Read.
  HttpStream stream(noEnd);
  EXPECT_THAT([&] { ReadAll(stream); }, FailsWith("timed out"));
}

TEST_F(HttpTest, TwentyRequestsRunAtATimeAndAnAbortedOneGivesUpItsPlace) {
  server.Misbehave("/big", Fault::Stall);
  std::vector<Ref<WebRequest>> stalled;
  while (stalled.size() < 20) {
    stalled.push_back(WebRequest::Get(server.url("/big")));
    // Waiting for each request to reach the server makes sure that all twenty places are taken
    // before the next one is made.
    ASSERT_TRUE(WaitUntil([&] { return server.requests().size() == stalled.size(); }));
  }
  const auto waiting = WebRequest::Get(server.url("/missing"));
  // A second server answers at once, so the limit counts per server. Its whole download also gives
  // the waiting request time to slip through if it could.
  const ResourceServer other({.folder = folder.path()});
  EXPECT_FALSE(Done(WebRequest::Get(other.url("/big")))->failed());
  EXPECT_FALSE(waiting->isDone());

  stalled[3]->Abort();
  // Abort takes effect at once, with no wait for the request to finish.
  EXPECT_TRUE(stalled[3]->isNetworkError());
  EXPECT_EQ(Done(waiting)->status(), 404);
}

TEST_F(HttpTest, AStreamStatesItsLengthAndAsksForRanges) {
  const struct {
    std::optional<Fault> fault;
    int64_t rangeFrom;
    int status;
    int64_t length;
    std::string body;
  } cases[] = {
      {{}, 0, 200, std::ssize(content), content},
      {{}, 40, 206, std::ssize(content) - 40, content.substr(40)},
      {Fault::IgnoreRanges, 40, 200, std::ssize(content), content},
      {Fault::NoLength, 0, 200, -1, content},
      {Fault::ShortBody, 0, 200, std::ssize(content), content.substr(0, content.size() / 2)},
  };
  // A length that is not stated reads as -1. A body cut in half ends like a complete one, without
  // an exception; comparing the bytes read with contentLength is what reveals it.
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    if (each.fault) server.Misbehave("/big", *each.fault, 1);
    HttpStream stream({.url = server.url("/big"), .rangeFrom = each.rangeFrom});
    EXPECT_EQ(stream.status(), each.status);
    EXPECT_EQ(stream.contentLength(), each.length);
    EXPECT_TRUE(ReadAll(stream) == each.body);
  }

  HttpStream head({.url = server.url("/big"), .method = HttpRequest::Method::Head});
  EXPECT_EQ(head.contentLength(), std::ssize(content));
  EXPECT_EQ(ReadAll(head), "");
  EXPECT_THAT([&] { HttpStream({.url = server.url("/missing")}); }, FailsWith("404"));
}

TEST_F(HttpTest, AStopWakesAWaitingStream) {
  server.Misbehave("/big", Fault::Stall);
  Thread worker;
  worker.Start("reader", [&](const std::stop_token& stop) {
    EXPECT_THAT([&] { HttpStream({.url = server.url("/big")}, stop); }, FailsWith("aborted"));
  });
  // Stopping before the request has arrived would test a stream that never waited.
  ASSERT_TRUE(WaitUntil([&] { return !server.requests().empty(); }));
  worker.RequestStop();
  EXPECT_TRUE(WaitUntil([&] { return !worker.isRunning(); }));
}

TEST_F(HttpTest, ScriptsPostForms) {
  Script script;
  script.Set("url", server.url("/form"));
  const auto post = [&](std::string_view change) {
    script.Run(change);
    // The request is a global of the script, so the next Run can still look at it.
    Done(script.Run("request = Host.WebRequest.Post(url, form) return request").As<WebRequest>());
    script.Run("expect(request.error, nil) expect(request.text, 'ok')");
    return server.requests().back();
  };

  const auto plain = post("form = Host.WebForm() form:AddField('a b', 'x&y=é') form:AddField('n', 12)");
  EXPECT_EQ(plain.contentType, "application/x-www-form-urlencoded");
  // The space, "&" and "=" inside the value are escaped so that they do not split the form, "é"
  // becomes its two UTF-8 bytes, and the number is sent as text.
  EXPECT_EQ(plain.body, "a%20b=x%26y%3D%C3%A9&n=12");

  // A file turns the form into multipart. Lua, not C++, resolves the escapes here, giving the data
  // a NUL and the file name a quote and a line break.
  const auto parts = post(R"(form = Host.WebForm() form:AddField('n', '1') form:AddFile('log', 'a\0b', 'x"\r\n.log'))");
  ASSERT_THAT(parts.contentType, StartsWith("multipart/form-data; boundary="));
  const std::string line = "--" + parts.contentType.substr(parts.contentType.find('=') + 1);
  // The quote and the line break are percent-encoded, since raw ones would end the name or the
  // header early. The NUL in the data travels unchanged, and the last boundary has two more
  // dashes.
  EXPECT_EQ(parts.body, line + "\r\nContent-Disposition: form-data; name=\"n\"\r\n\r\n1\r\n" + line +
                            "\r\nContent-Disposition: form-data; name=\"log\"; filename=\"x%22%0D%0A.log\"\r\n"
                            "Content-Type: application/octet-stream\r\n\r\na" +
                            '\0' + "b\r\n" + line + "--\r\n");
}

}  // namespace
}  // namespace motte::test
