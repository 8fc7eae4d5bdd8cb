#pragma once

#include <QString>

#include <memory>

namespace quelt {

class boundaryMain;
class clsGestorDeclaraciones;
class clsGestorRed;
class ConexionBD;
class clsGestorErrores;
class AgenteControl;
class AgenteInterface;
class iServidorShell;
class InstanciaUnica;
class ServidorAplicaciones;
class ServiciosAlmacen;

// The program-wide objects, created by the start-up and released by the
// shut-down. Other parts of the program reach them through aplicacion().
struct Aplicacion {
  Aplicacion();
  ~Aplicacion();

  QString strFicheroIniPrograma;  // program INI (program path)
  QString strCarpetaTrabajo;      // work folder (program path)
  bool booPrimeraVez = false;

  std::unique_ptr<InstanciaUnica> instancia;
  std::unique_ptr<ServidorAplicaciones> objServidorAplicaciones;
  std::unique_ptr<iServidorShell> objServidorShell;  // the shell's view of the server
  std::unique_ptr<ConexionBD> objBDEscritura;        // work database
  // Made by the windows layer (see Arranque::Entorno), which knows how to
  // release it.
  std::shared_ptr<AgenteInterface> objAgenteInterface;
  std::unique_ptr<AgenteControl> objAgenteControl;
  std::unique_ptr<boundaryMain> objBoundaryMain;
  std::shared_ptr<ServiciosAlmacen> serviciosAlmacen;  // the store's view of the server
  std::unique_ptr<clsGestorDeclaraciones> objGesDeclaraciones;          // this year's catalogue
  std::unique_ptr<clsGestorDeclaraciones> objGesDeclaracionesAnterior;  // last year's
  std::unique_ptr<clsGestorErrores> objGesErrores;  // section catalogue
  std::unique_ptr<clsGestorRed> objGesRed;
};

// The program INI in the program folder (program path).
QString strRutaIniPrograma();

// The objects of the program being run; null before a start-up and after
// the shut-down.
Aplicacion* aplicacion();
void establecerAplicacion(Aplicacion* app);

}  // namespace quelt
