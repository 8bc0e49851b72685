#pragma once

#include "host/script/LuaFunction.h"

namespace motte {

/// Evaluates formula texts through the scripts' "FormulaByString".
class FormulaRule : public Object {
 public:
  static FormulaRule& instance() { return Singleton<FormulaRule>(); }

  void init(Ref<LuaFunction> formulaFun) { _formulaFun = std::move(formulaFun); }
  /// Throws `Error` when there is no function, or it gives no number.
  double formulaByString(std::string_view formula) const { return _formulaFun->Call(formula).AsDouble(); }

 private:
  Ref<LuaFunction> _formulaFun;
};

}  // namespace motte
