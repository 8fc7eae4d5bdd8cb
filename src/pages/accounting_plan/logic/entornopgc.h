#pragma once

#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

namespace quelt {

class iImpresion;
class ServidorAplicaciones;

// What the accounting-plan import uses of the rest of the program: the
// definitions and language, the open declaration, the print engine's box
// master, the program folder and INI, the start of a sibling program and
// the help. The program gives its own; tests give theirs.
class EntornoPGC {
 public:
  virtual ~EntornoPGC() = default;

  virtual ServidorAplicaciones* objServidorAplicaciones() = 0;
  // The open declaration's root record; nullptr when none is open.
  virtual RegistroPtr objRegistroRaiz() = 0;
  // boundaryMain.objGesImpresion; nullptr when there is none.
  virtual iImpresion* objGesImpresion() = 0;
  // The program folder, and the program INI QUELT_2003.INI (program paths).
  virtual QString strCarpetaPrograma() = 0;
  virtual QString strFicheroIniPrograma() = 0;
  // clsGestorProcesos.booLanzarProceso, waiting until the program ends:
  // false (after its message) when it could not be started.
  virtual bool booLanzarProceso(const QString& programa, const QStringList& argumentos) = 0;
  // The help of the accounting-plan import ("AYUDAPGC").
  virtual void MostrarAyuda() = 0;
  // Opens a document with the program associated with its kind.
  virtual void AbrirDocumento(const QString& ruta) = 0;
};

}  // namespace quelt
