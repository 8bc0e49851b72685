#pragma once

#include <algorithm>
#include <array>
#include <bit>

#include "host/core/Text.h"
#include "host/core/Value.h"

namespace motte {

/// Reads and writes big-endian values at a position. An access that leaves the buffer throws `Error` and changes
/// nothing.
class WireBuffer : public Object {
 public:
  int16_t ReadShort() { return Read<int16_t>("ReadShort"); }
  int32_t ReadInt() { return Read<int32_t>("ReadInt"); }
  int64_t ReadLong() { return Read<int64_t>("ReadLong"); }
  float ReadFloat() { return Read<float>("ReadFloat"); }
  double ReadDouble() { return Read<double>("ReadDouble"); }
  int8_t ReadSByte() { return Read<int8_t>("ReadSByte"); }
  uint8_t ReadByte() { return static_cast<uint8_t>(ReadSByte()); }
  bool ReadBoolean() { return Read<uint8_t>("ReadBoolean") != 0; }
  /// `len` bytes of UTF-8; malformed ones are replaced.
  std::string ReadString(int len) { return Text::FromBytes(ReadBytes(len, "ReadString")); }
  /// A view into the buffer. `operation` names the read in the error.
  std::string_view ReadBytes(int len, std::string_view operation = "GetData") {
    const std::string_view bytes = Slice(position, len, operation);
    position += len;
    return bytes;
  }

  void WriteShort(int16_t value) { Write(value); }
  void WriteInt(int32_t value) { Write(value); }
  void WriteLong(int64_t value) { Write(value); }
  void WriteFloat(float value) { Write(value); }
  void WriteDouble(double value) { Write(value); }
  void WriteByte(uint8_t value) { Write(value); }
  void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
  /// Without a length or a terminator.
  virtual void WriteString(std::string_view text) = 0;

  /// The bytes that may be read.
  virtual std::string_view content() const = 0;

  /// Any number may be assigned; it is checked when it is used.
  int position = 0;

 protected:
  std::string_view Slice(int pos, int len, std::string_view operation) const {
    const std::string_view bytes = content();
    if (!Fits(pos, len, bytes.size())) ThrowOutOfRange(operation);
    return bytes.substr(pos, len);
  }
  /// Copies the bytes into `buffer` at the position, and moves past them.
  void Overwrite(Bytes& buffer, std::string_view bytes);

  static bool Fits(int64_t pos, int64_t len, size_t size) {
    return pos >= 0 && len >= 0 && static_cast<size_t>(pos + len) <= size;
  }
  [[noreturn]] static void ThrowOutOfRange(std::string_view operation);

 private:
  template <size_t kSize>
  static std::array<char, kSize> Swapped(std::array<char, kSize> bytes) {
    if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
    return bytes;
  }
  template <class T>
  T Read(std::string_view operation) {
    std::array<char, sizeof(T)> bytes{};
    ReadBytes(sizeof(T), operation).copy(bytes.data(), bytes.size());
    return std::bit_cast<T>(Swapped(bytes));
  }
  template <class T>
  void Write(T value) {
    const auto bytes = Swapped(std::bit_cast<std::array<char, sizeof(T)>>(value));
    WriteString({bytes.data(), bytes.size()});
  }
};

}  // namespace motte
