#pragma once

#include <QString>

#include <memory>

namespace quelt {

class boundaryMain;
class iGestorErrores;
class iServidorShell;
class InstanciaUnica;

// The program-wide objects, created by the start-up and released by the
// shut-down. Other parts of the program reach them through aplicacion().
struct Aplicacion {
  Aplicacion();
  ~Aplicacion();

  QString strFicheroIniPrograma;  // program INI (program path)
  QString strCarpetaTrabajo;      // work folder (program path)
  bool booPrimeraVez = false;

  std::unique_ptr<InstanciaUnica> instancia;
  std::unique_ptr<iServidorShell> objServidorShell;
  std::unique_ptr<boundaryMain> objBoundaryMain;
  std::unique_ptr<iGestorErrores> objGesErrores;
};

// The program INI in the program folder (program path).
QString strRutaIniPrograma();

// The objects of the program being run; null before a start-up and after
// the shut-down.
Aplicacion* aplicacion();
void establecerAplicacion(Aplicacion* app);

}  // namespace quelt
