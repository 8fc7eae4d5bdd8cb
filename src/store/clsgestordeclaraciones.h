#pragma once

#include "common/resultado.h"
#include "store/cabeceradeclaracion.h"
#include "store/serviciosalmacen.h"

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace quelt {

class ConexionBD;
class TablaCabeceras;

// The catalogue of one fiscal year's declaration files: the list of the
// files of that year's declarations folder with the header data of each,
// kept in the table T_CABECERAS_DECLARACION of the work database and in
// step with the folder by each file's size, date and time. The same class
// makes new declaration files and carries data between them.
//
// This year (2003): the "*.S03" files of the work folder's DATOS. Last year
// (2002): the "*.MDB" files of the DATOS folder of last year's program,
// found through KZR.INI in the Windows folder.
//
// The catalogue shows nothing: the messages of what failed (a row the table
// refused, a new declaration that could not be made) wait, in their order,
// in colTomarAvisos for the caller to show.
class clsGestorDeclaraciones {
 public:
  static constexpr qint32 intVersionBD = 8;  // version of this program's declaration files
  static const QString strTablaDatos;        // "T_CABECERAS_DECLARACION"

  // strCarpetaTrabajo: the work folder (program path), home of the work
  // database QUELTW03.MDB and of this year's DATOS. Without services the
  // catalogue knows no message texts, value lists or deduction rules.
  explicit clsGestorDeclaraciones(const QString& strCarpetaTrabajo,
                                  std::shared_ptr<ServiciosAlmacen> servicios = nullptr);
  ~clsGestorDeclaraciones();
  clsGestorDeclaraciones(const clsGestorDeclaraciones&) = delete;
  clsGestorDeclaraciones& operator=(const clsGestorDeclaraciones&) = delete;

  QString strRutaDeclaraciones() const { return strRutaDeclaraciones_; }
  qint32 lngEjercicio() const { return lngEjercicio_; }
  bool booEjActual() const { return lngEjercicio_ == 2003; }

  // The entries, read and sorted in place by the declaration windows.
  ListaCabeceras& lstDeclaraciones() { return lstDeclaraciones_; }
  const ListaCabeceras& lstDeclaraciones() const { return lstDeclaraciones_; }
  // The list tables carried whole into a new declaration (this year only).
  const QStringList& lstTablasImportacion() const { return lstTablasImportacion_; }
  // Why the last header read failed; empty after a good one.
  QString strErrorRecuperarDatosCabecera() const { return strErrorRecuperarDatosCabecera_; }
  // The messages left since the last call, oldest first; the list is emptied.
  QList<Resultado> colTomarAvisos() { return std::exchange(avisos_, {}); }

  // Fixes the year and its folder and opens the work database. False when
  // this year's folder cannot be made, last year's cannot be found, or the
  // work database or the definitions cannot be read.
  bool booInicializar(qint32 p_lngEjercicio);

  // Drops entries whose file has vanished, re-reads changed files and adds
  // new ones at the end.
  void Refresh();
  // Reloads the entries from the table and re-checks each against its file.
  bool booRecuperarDeclaraciones();
  // Adds entries for files not yet listed; gives how many were added.
  qint32 lngActualizarDirectorio();

  // Fills an entry from a file: its length, date and time, then the header
  // boxes. p_strFichero is a full path, or empty for the entry's own file in
  // this catalogue's folder. A missing file gives true and changes nothing.
  // Shows nothing; false keeps the reason in strErrorRecuperarDatosCabecera.
  bool booRecuperarValores(CabeceraDeclaracion& p_objDeclaracion, const QString& p_strFichero);

  // The entry whose FICHERO equals the name (both trimmed and upper-cased);
  // none when absent or when the name is empty.
  std::shared_ptr<CabeceraDeclaracion> objDeclaracion(const QString& p_strFichero) const;

  // Stamps the entry of a declaration just printed ("P" paper, "I" internet
  // filing file, "H" loose sheets) in memory; the table takes it at the next
  // synchronisation that finds the file changed.
  void RegistrarFechaHora(const QString& p_strFichero, const QString& p_strDestino);

  // A new declaration file in this year's DATOS. p_lngModo: 0 from the
  // template with p_lngModelo (0 "201", 1 "200", 2 "200B", 3 "200A"); 1 from
  // last year's declaration p_strFicheroAnterior; 2 as a copy of this year's
  // p_strFicheroAnterior; p_objDeclaracionBase is the base's entry. On true
  // p_strFichero is the new file's name and p_strModelo its model. A failure
  // leaves no file behind.
  bool booNuevaDeclaracion(qint32 p_lngModo, qint32 p_lngModelo, const QString& p_strFicheroAnterior,
                           QString& p_strFichero, QString& p_strModelo,
                           const CabeceraDeclaracion* p_objDeclaracionBase);

  // Sets one box of an open declaration database (blank removes it).
  bool booGrabarPartida(ConexionBD& p_Dtb, qint32 p_lngCon, const QString& p_strVal);

  // Carries data from a declaration into a fresh copy of the template (full
  // paths); p_booEjAnterior when the base is last year's.
  bool booCopiarDatos(const QString& p_strFicheroOrigen, const QString& p_strFicheroDestino,
                      const QString& p_strModelo, bool p_booEjAnterior);

 private:
  struct Listado;
  struct Escritura;
  enum class Comprobacion { SinCambios, Cambiada, Desaparecida };

  Listado listarCarpeta() const;
  Comprobacion ActualizarDeclaracion(CabeceraDeclaracion& entrada, const Listado& listado);
  bool booRecuperarValoresDe(CabeceraDeclaracion& entrada, const QFileInfo& fichero);
  void agregarNuevas(const Listado& listado, QList<Escritura>& lote);
  QList<bool> escribir(const QList<Escritura>& lote);
  bool booCargarTablasImportacion();
  QString strTipoFichero() const;
  void avisar(const QString& titulo, const QString& texto) { avisos_.append(Resultado::Fallo(titulo, texto)); }

  QString strCarpetaTrabajo_;
  std::shared_ptr<ServiciosAlmacen> servicios_;
  std::unique_ptr<TablaCabeceras> tabla_;
  ListaCabeceras lstDeclaraciones_;
  QStringList lstTablasImportacion_;
  QString strErrorRecuperarDatosCabecera_;
  qint32 lngEjercicio_ = 0;
  QString strRutaDeclaraciones_;
  QList<Resultado> avisos_;
};

}  // namespace quelt
