#pragma once

#include <QString>

#include <memory>

namespace quelt {

class ColeccionRegistros;

// The opener of section pages, as the controller of the open declaration
// calls it. Each entry point shows its page, waits until the user accepts or
// cancels it, writes accepted records back into the open declaration and
// reports its own errors.
class iBoundaryDeclaracion {
 public:
  virtual ~iBoundaryDeclaracion() = default;

  // The page of a screen with copies of its records and, when given, the
  // caller's extra records.
  virtual void PanMantenimiento(const QString& p_strDefPantalla, const std::shared_ptr<ColeccionRegistros>& p_colRegistros) = 0;
  // The detail page of one list row: row p_intIndex, or for 0 a new row whose
  // row key is p_strClaveInsercion.
  virtual void PanMantenimientoLista(const QString& p_strDefPantalla, qint16 p_intIndex,
                                     const QString& p_strClaveInsercion) = 0;
  // The deductions page of a deduction kind, on the caller's records.
  virtual void PanDeduccion(const QString& p_strDefPantalla, const QString& p_strDeduccion, bool p_booDiferimiento,
                            const std::shared_ptr<ColeccionRegistros>& p_colRegistros) = 0;
  // The editor of one deduction row (0: a new row with the given key).
  virtual void PanDeduccionMNT(const QString& p_strDefPantalla, const QString& p_strDeduccion,
                               bool p_booDiferimiento, qint16 p_intIndex,
                               const QString& p_strClaveInsercion) = 0;
  // The gains and losses page of a patrimonial company.
  virtual void PanPyGPatrimoniales(const QString& p_strDefPantalla) = 0;
};

}  // namespace quelt
