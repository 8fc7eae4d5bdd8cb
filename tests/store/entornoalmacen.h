#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace quelt::pruebas {

// Installations and declaration files for the tests of the declaration
// store, made from the definitions database, work database and template
// that the build generates. Paths are native.

using Partidas = QMap<int, QString>;
using Fila = QVariantMap;

struct FilaMaestro {
  int contador;
  QString recuperar;
  QString tipo;
};

// The bytes of a file ("" when it cannot be read).
QByteArray contenido(const QString& fichero);

// Runs one statement with bound values on a file; false on any error.
bool ejecutarEn(const QString& fichero, const QString& sql, const QVariantList& valores = {});

// Replaces the boxes of a declaration file.
bool escribirPartidas(const QString& fichero, const Partidas& partidas);
Partidas leerPartidas(const QString& fichero);
// The rows of a table as column → value maps, in rowid order.
QList<Fila> leerFilas(const QString& fichero, const QString& tabla);
bool insertarFila(const QString& fichero, const QString& tabla, const Fila& fila);

// A whole installation in a temporary folder: the program folder with the
// template _NEW/NEW.MDB and the definitions, the work folder with the work
// database and DATOS, the Windows folder, and last year's program with its
// DATOS, announced in KZR.INI. The program folder and the Windows folder are
// set for the process while the object lives.
class EntornoAlmacen {
 public:
  // generado: the program folder the build lays out.
  explicit EntornoAlmacen(const QString& generado);
  ~EntornoAlmacen();

  bool valido() const { return valido_; }

  // A declaration file: a copy of the template with the boxes given.
  // deAnoAnterior adds last year's tables of pending deductions.
  bool crearDeclaracion(const QString& fichero, const Partidas& partidas = {},
                        bool deAnoAnterior = false) const;

  QString carpetaPrograma() const;   // native
  QString carpetaTrabajo() const;    // native
  QString datos() const;             // this year's DATOS, native
  QString datosAnterior() const;     // last year's DATOS, native
  QString plantilla() const;         // _NEW/NEW.MDB
  QString definiciones() const;      // QUELTR03.MDB
  QString baseTrabajo() const;       // QUELTW03.MDB
  QString carpetaWindows() const;

  // The work folder as the program writes paths.
  QString carpetaTrabajoPrograma() const;

  // Replaces the box master and the carried tables of the definitions.
  bool definir(const QList<FilaMaestro>& maestro, const QStringList& tablasImportacion) const;

 private:
  QTemporaryDir raiz_;
  QByteArray windowsAnterior_;
  bool habiaWindows_ = false;
  bool valido_ = false;
};

}  // namespace quelt::pruebas
