// The parser must fail only with `Error`, and must give the same replies however the bytes are split. The input's first
// byte is the size of the pieces.

#include <cstdlib>
#include <tuple>
#include <vector>

#include "host/core/Error.h"
#include "net/replies/CJsonPool.h"
#include "net/replies/ReplyParser.h"
#include "net/replies/SocketResponsePool.h"

namespace motte {
namespace {

using Replies = std::vector<std::tuple<int, int, int, int, std::optional<Bytes>>>;

/// Up to the first failure.
Replies Parse(std::string_view bytes, size_t pieceSize) {
  Replies replies;
  const auto collect = [&](Ref<Response> response) {
    const Ref<CJsonVO> body = response->instruction ? response->instruction->serverData.As<CJsonVO>() : nullptr;
    replies.emplace_back(response->sn, response->dest, response->cmd, response->stateCode,
                         body ? body->bytes : std::nullopt);
    if (body) CJsonPool::instance().AddVO(body);
    SocketResponsePool::instance().AddVO(std::move(response));
  };
  try {
    ReplyParser parser;
    for (size_t offset = 0; offset < bytes.size(); offset += pieceSize) {
      const std::string_view piece = bytes.substr(offset, pieceSize);
      parser.Parse(piece, static_cast<int>(piece.size()), collect);
    }
  } catch (const Error&) {
    // A refusal is a sound answer.
  }
  return replies;
}

}  // namespace
}  // namespace motte

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // With the magic given, most inputs get past the search for it, whose failure is logged.
  const std::string bytes = "\x91\x20\x13\x14" + std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
  const motte::Replies whole = motte::Parse(bytes, bytes.size());
  const motte::Replies split = motte::Parse(bytes, data[0] + size_t{1});

  // Stray bytes fail a piece that ends before the next magic, so the split run may stop early.
  if (split.size() > whole.size() || !std::equal(split.begin(), split.end(), whole.begin())) std::abort();
  return 0;
}
