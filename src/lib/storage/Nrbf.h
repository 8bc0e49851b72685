#pragma once

#include "host/core/Value.h"

/// Values as object graphs in the binary format MS-NRBF:
///
///     a text          BinaryObjectString
///     an ArrayList    ArraySingleObject
///     a Hashtable     the class Motte.Hashtable, whose member Entries is an array of keys and values in turn
///     a bool, number  MemberPrimitiveTyped; as the root, in the member Value of the class Motte.Box
///
/// A container is written before whatever refers to it, so the reader needs one pass and can never build a cycle.
namespace motte::Nrbf {

/// Throws `Error` for any other kind of value, and for one that is nested beyond `kMaxNesting` or contains itself.
Bytes Write(const Value& root);
/// Stops at the end record. Throws `Error` for anything that `Write` does not make.
Value Read(std::string_view bytes);

}  // namespace motte::Nrbf
