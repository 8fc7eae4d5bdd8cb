#pragma once

#include "store/iboundarydeclaracion.h"

namespace quelt {

// Stand-in for the opener of section pages until the pages are part of the
// program: every page it is asked for is one it has no access to yet.
class BoundaryDeclaracionProvisional final : public iBoundaryDeclaracion {
 public:
  void PanMantenimiento(const QString& p_strDefPantalla, ColeccionRegistros*) override;
  void PanMantenimientoLista(const QString& p_strDefPantalla, qint16, const QString&) override;
  void PanDeduccion(const QString& p_strDefPantalla, const QString&, const QString&,
                    ColeccionRegistros*) override;
  void PanDeduccionMNT(const QString& p_strDefPantalla, const QString&, bool, qint16,
                       const QString&) override;
  void PanPyGPatrimoniales(const QString& p_strDefPantalla) override;

 private:
  static void SinAcceso(const QString& p_strDefPantalla);
};

}  // namespace quelt
