#pragma once

#include <QString>

namespace quelt {

// What every controller offers to the windows: an action with its
// parameters, for itself or for a child window.
class ibouControl {
 public:
  virtual ~ibouControl() = default;
  virtual void ibouControl_Ejecutar(const QString& p_strAccion, const QString& p_strParametros) = 0;
  virtual void ibouControl_EjecutarChild(const QString& p_strAccion,
                                         const QString& p_strParametros) = 0;
};

}  // namespace quelt
