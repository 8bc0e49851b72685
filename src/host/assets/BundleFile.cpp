/*
 * Converts a bundle between its stored bytes and a `BundleFile`. `Encode` writes the whole index
 * before the contents, and `DecodeBody` takes the parts back in exactly that order, so a change to
 * one needs the same change in the other. `Decode` and `Read` differ only in where the envelope
 * comes from.
 */
#include "host/assets/BundleFile.h"

#include "host/assets/Envelope.h"
#include "host/core/Error.h"
#include "host/files/FileReader.h"

namespace motte::inline host {
namespace {

BundleFile DecodeBody(std::string_view body) {
  BundleFile bundle{.name = std::string(Envelope::TakeText(body))};
  std::vector<uint32_t> lengths;
  // `body` serves as a cursor: each `Take` call removes what it returns from the front.
  for (uint32_t left = Envelope::TakeNumber(body); left > 0; --left) {
    AssetFile& file = bundle.files.emplace_back();
    file.name = Envelope::TakeText(body);
    file.path = Envelope::TakeText(body);
    file.settings = Envelope::TakeText(body);
    lengths.push_back(Envelope::TakeNumber(body));
  }
  // With lengths 3 and 5, the first file gets the next 3 bytes and the second the 5 after them.
  // Nothing may then remain.
  for (size_t i = 0; i < lengths.size(); ++i) bundle.files[i].bytes = Envelope::TakeBytes(body, lengths[i]);
  if (!body.empty()) throw Error("The bundle holds more than its index lists");
  return bundle;
}

}  // namespace

BundleFile BundleFile::Decode(std::string_view bytes) { return DecodeBody(Envelope::Open(kSignature, bytes)); }

BundleFile BundleFile::Read(const std::string& path, int64_t offset) {
  return DecodeBody(Envelope::Read(kSignature, FileReader(path), offset));
}

Bytes BundleFile::Encode() const {
  Bytes body;
  Envelope::PutText(body, name);
  Envelope::PutNumber(body, files.size());
  for (const AssetFile& file : files) {
    Envelope::PutText(body, file.name);
    Envelope::PutText(body, file.path);
    Envelope::PutText(body, file.settings);
    Envelope::PutNumber(body, file.bytes.size());
  }
  // A second loop, since the contents must start after the last index entry.
  for (const AssetFile& file : files) body += file.bytes;
  return Envelope::Seal(kSignature, body);
}

}  // namespace motte::inline host
