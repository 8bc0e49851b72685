/*
 * Measures the path of a server's reply from its bytes to its handler. One ratio sends a small
 * JSON reply through SocketConnection to a Lua handler and compares that with decoding the same
 * body in Lua alone. The other feeds one large frame in pieces, to show how the cost of parsing
 * grows with its size.
 */
#include <fmt/format.h>
#include <malloc.h>

#include "Ratio.h"
#include "host/core/Error.h"
#include "net/connection/SocketConnection.h"
#include "net/wire/SocketStream.h"
#include "servers/GameFrames.h"
#include "support/ScriptRuntime.h"

namespace motte::bench {
namespace {

/// The replies of one iteration, as many as a frame dispatches.
constexpr int kBatch = SocketConnection::MAX_RESPONSE_HANDLE_NUM;

/// 2 KB, shaped like a list of buildings.
std::string JsonBody() {
  std::string body = R"({"result":0,"content":[)";
  for (int id = 1; body.size() < 2000; ++id) {
    body += fmt::format(R"({{"id":{},"type":"farm","level":{},"x":{},"y":{},"endTime":{},"busy":false}},)", 1000 + id,
                        id % 25, id * 7, id * 13, 1'700'000'000'000 + id);
  }
  // Each record ends in a comma, and the last comma becomes the closing bracket. The loop adds at
  // least one record, so there is always a comma to replace.
  body.back() = ']';
  return body + "}";
}

test::ScriptRuntime& Scripts() {
  static auto* const lua = [] {
    auto* runtime = new test::ScriptRuntime;
    // Set before the script runs, because the script decodes the body at once.
    runtime->Set("body", JsonBody());
    runtime->Run(R"(
      count = 0
      keepsTheKeys = cjson.decode(body) -- a key that is collected hashes anew, so the two sides would differ by luck
      local function handle(data) count = count + data.result + 1 end
      function decodeMany(times) for _ = 1, times do handle(cjson.decode(body)) end end
      GameFrameWork.GameLuaCommand(2):LuaRegisterHandler(3, function(reply) handle(reply.serverData) end, "list", nil)
    )");
    return runtime;
  }();
  return *lua;
}

void ParseAndDispatch(benchmark::State& state) {
  // Also creates the runtime on first use, which registers the handler before any reply is
  // dispatched.
  Scripts().Run("count = 0");
  SocketConnection& connection = SocketConnection::instance();
  SocketStream stream;
  stream.CopyIn(standin::GameReply{1, 2, 3, JsonBody()}.Encode(), 0);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      connection.OnResponse(stream);
      connection.DispatchResponse();
    }
  }
  // The body's result is 0, so each handled reply adds exactly 1 to the count. A dropped reply
  // would otherwise pass for speed.
  if (Scripts().Run("return count").AsInt64() != state.iterations() * kBatch) throw Error("Replies were lost");
}

void DecodeOnly(benchmark::State& state) {
  const Ref<LuaFunction> decodeMany = Scripts().state().globals()->GetFunction("decodeMany");
  // One call runs the whole batch inside Lua, so this side hardly pays for crossing from C++.
  for (auto _ : state) decodeMany->CallOrThrow(kBatch);
}

const Ratio kReply("a 2 KB JSON reply, parsed and handed to its script / cjson.decode", 1.3, ParseAndDispatch,
                   DecodeOnly);

Ratio::Benchmark ParseInPieces(size_t bodySize) {
  return [bodySize](benchmark::State& state) {
    // Both sizes get fresh pages. Left to itself, the allocator would recycle them for the smaller one only.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    const std::string frame = standin::GameReply{1, 2, 3, std::string(bodySize, 'x')}.Encode();
    SocketConnection& connection = SocketConnection::instance();
    SocketStream stream;
    stream.InitStream(SocketConnection::STREAM_BUF_LEN);
    for (auto _ : state) {
      // The last piece may be shorter, as substr stops at the end of the frame.
      for (size_t offset = 0; offset < frame.size(); offset += stream.Length()) {
        stream.CopyIn(std::string_view(frame).substr(offset, stream.Length()), 0);
        connection.OnResponse(stream);
      }
      if (connection.GetResponsesCount() != 1) throw Error("The frame was not parsed");
      // Clears the waiting response; otherwise the next iteration would find two and throw.
      connection.Disconnect(false, true);
    }
  };
}

// Linear growth gives 16, while copying all earlier bytes again with each piece would tend to 256.
const Ratio kLargeFrame("a frame in 4 KB pieces: 16 MB / 1 MB", 20, ParseInPieces(16 << 20), ParseInPieces(1 << 20));

}  // namespace
}  // namespace motte::bench
