#pragma once

#include "sibling/agentecontrol.h"
#include "sibling/conexionbd.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/servidoraplicaciones.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quelt::medidas {

// What a save writes, as plain values: each table with its columns and its
// rows, for the baselines that write the same rows straight through SQLite.
struct TablaPlana {
  std::string nombre;
  std::vector<std::string> columnas;
  std::vector<std::vector<std::optional<std::string>>> filas;
};

// An adviser's large declaration on the definitions the build generates:
// every box with a counter filled (up to kCasillas) and kFilas rows spread
// over the lists of the declaration's records (ten, as many rows as eleven
// lists of 500), every value field of a row filled. Made once, outside the
// timed loops.
class DeclaracionGrande {
 public:
  static constexpr int kCasillas = 392;
  static constexpr int kListas = 10;
  static constexpr int kFilas = 5500;

  static DeclaracionGrande& una();

  ServidorAplicaciones& servidor() { return servidor_; }
  DatosDeclaracion& datos() { return *datos_; }
  // A control agent with the program's rules loaded, on this declaration
  // (nullptr when the rules cannot be loaded).
  AgenteControl* agente();
  QString carpeta() const { return dir_.path(); }
  // The empty template of the program folder.
  QString plantilla() const;
  // A file holding the whole declaration, saved once.
  QString guardada() const { return guardada_; }
  // A new copy of the template under `nombre` in the fixture's folder.
  QString copiaPlantilla(const QString& nombre) const;
  // Takes every row key away, as rows that were never saved.
  void QuitarClaves();
  // The tables the last save wrote, read from the saved file.
  const std::vector<TablaPlana>& tablas() const { return tablas_; }
  bool valida() const { return motivo_.empty(); }
  // Why the declaration could not be made ("" when it was).
  const std::string& motivo() const { return motivo_; }

 private:
  DeclaracionGrande();

  // In memory where the system has a memory folder: the disk's syncs, the
  // same for the project and its baseline, would only add their noise.
  QTemporaryDir dir_;
  ServidorAplicaciones servidor_;
  std::unique_ptr<ConexionBD> conexion_;
  std::shared_ptr<DatosDeclaracion> datos_;
  std::unique_ptr<AgenteControl> agente_;
  QString guardada_;
  std::vector<TablaPlana> tablas_;
  std::string motivo_ = "sin preparar";
};

// Writes the tables into a file through SQLite's own interface, as a save
// does: one transaction that empties each table and inserts its rows with
// one prepared statement.
bool escribirPlano(const QString& fichero, const std::vector<TablaPlana>& tablas);
// Reads every row of the tables' columns through SQLite's own interface.
bool leerPlano(const QString& fichero, const std::vector<TablaPlana>& tablas, std::vector<TablaPlana>& leidas);

}  // namespace quelt::medidas
