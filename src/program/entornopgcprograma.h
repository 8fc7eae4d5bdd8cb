#pragma once

#include "pages/accounting_plan/logic/entornopgc.h"

namespace quelt {

// The accounting-plan import's surroundings in the running program: the
// start-up's application server, open declaration and print engine, the
// process launcher and the desktop opener, fetched afresh on every call.
class EntornoPGCPrograma final : public EntornoPGC {
 public:
  ServidorAplicaciones* objServidorAplicaciones() override;
  RegistroPtr objRegistroRaiz() override;
  iImpresion* objGesImpresion() override;
  QString strCarpetaPrograma() override;
  QString strFicheroIniPrograma() override;
  bool booLanzarProceso(const QString& programa, const QStringList& argumentos) override;
  void MostrarAyuda() override;
  void AbrirDocumento(const QString& ruta) override;
};

}  // namespace quelt
