#pragma once

namespace motte::inline host {

/// Keeps a flag raised for as long as it lives.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;
  ~RaisedFlag() { _flag = false; }

 private:
  bool& _flag;
};

}  // namespace motte::inline host
