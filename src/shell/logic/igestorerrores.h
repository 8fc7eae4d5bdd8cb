#pragma once

namespace quelt {

// What start-up asks of the section catalogue: loading its tables.
class iGestorErrores {
 public:
  virtual ~iGestorErrores() = default;
  virtual bool booCargar() = 0;
};

}  // namespace quelt
