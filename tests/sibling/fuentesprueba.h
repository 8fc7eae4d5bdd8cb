#pragma once

#include "sibling/punterosdatos.h"

#include <QByteArray>

#include <QString>
#include <QTemporaryDir>

namespace quelt {
class ServidorAplicaciones;
}

namespace quelt::pruebas {

// A small definitions folder of its own, on the project's real schema: a
// declaration with one record holding a box of every type, a list of rows
// that hold a list of their own, and a list kept in a table whose name needs
// quoting; a detail screen FILA for the rows of FILAS; a screen binding four of the boxes (IMPORTE computed by a formula,
// ENTERO under the heading lbl(7)) and a button captioned "..." in both
// languages, and a message whose Basque text is the Spanish one on purpose. Tests add or replace files to break it on purpose.
class FuentesPrueba {
 public:
  FuentesPrueba();
  QString carpeta() const;             // the definitions folder
  QString carpetaPrograma() const;     // where Generar writes
  void escribir(const QString& relativo, const QString& contenido);
  void agregar(const QString& relativo, const QString& lineas);  // appends to a file
  // Generates the databases; the problems found (empty when none).
  QStringList generar();

  static QString tablaRara();  // the table name with brackets and quotes

 private:
  QTemporaryDir dir_;
};

// A record definition built in code with one field of every value type
// (TX, EP, MR, IM, N0, NE, N3, PR, FE) named after its type, a child record
// HIJO (field TX) and a child list FILAS whose rows have CLAVE_INSERCION and
// NOMBRE.
DefRegistroPtr definicionConTodosLosTipos();

// Opens the server on the definitions database of a program folder (the
// build's own by default) and loads the declaration's definitions.
bool abrirServidor(ServidorAplicaciones& servidor, const QString& carpetaPrograma = {});

// A copy of a file under a new path; its bytes, to compare before and after.
bool copiar(const QString& origen, const QString& destino);
QByteArray bytes(const QString& ruta);

}  // namespace quelt::pruebas
