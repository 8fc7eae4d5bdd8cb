#pragma once

namespace quelt {

// What start-up asks of the print engine: loading its master tables.
class iImpresion {
 public:
  virtual ~iImpresion() = default;
  virtual bool booInicializar() = 0;
};

}  // namespace quelt
