/*
 * Keeps three things in step: the declarations folder, the catalogue table and the list of entries
 * in memory. booInicializar comes first, as it sets the folder and opens the table;
 * booRecuperarDeclaraciones then loads the rows, and Refresh or lngActualizarDirectorio bring in
 * later changes. Each of these compares entries with a single folder listing, gathers the
 * differences in a batch and has escribir store it. New declarations are built from a template
 * under a temporary name and enter the list at a later synchronisation. Failures are mostly
 * gathered as notices.
 */
#include "store/clsgestordeclaraciones.h"

#include "common/ini.h"
#include "common/reloj.h"
#include "common/rutas.h"
#include "common/textosprograma.h"
#include "sibling/conexionbd.h"
#include "store/fechasdeclaracion.h"
#include "store/lecturacabecera.h"
#include "store/partidas.h"
#include "store/reservafichero.h"
#include "store/tablacabeceras.h"
#include "store/traspasodatos.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace quelt {
namespace {

const QString kTituloGuardar = QStringLiteral("GestorDeclaraciones:booGuardarDeclaracion");

}  // namespace

// One change of the catalogue table, applied with the others of the same
// synchronisation in a single transaction.
struct clsGestorDeclaraciones::Escritura {
  // Shared, so that an entry can join the list after its row is written without being copied.
  std::shared_ptr<CabeceraDeclaracion> entrada;
  bool borrar = false;
};

// The declarations folder as listed once per synchronisation: every
// matching file by its name trimmed and upper-cased, with what the file
// system says about it, so that no file is opened just to compare it.
struct clsGestorDeclaraciones::Listado {
  QHash<QString, QFileInfo> porNombre;
  QStringList nombres;  // in name order
};

const QString clsGestorDeclaraciones::strTablaDatos = TablaCabeceras::kNombre;

clsGestorDeclaraciones::clsGestorDeclaraciones(const QString& strCarpetaTrabajo,
                                               std::shared_ptr<ServiciosAlmacen> servicios)
    : strCarpetaTrabajo_(strCarpetaTrabajo),
      servicios_(servicios ? std::move(servicios) : std::make_shared<ServiciosAlmacen>()),
      tabla_(std::make_unique<TablaCabeceras>()) {}

clsGestorDeclaraciones::~clsGestorDeclaraciones() = default;

QString clsGestorDeclaraciones::strTipoFichero() const {
  return booEjActual() ? QStringLiteral("A") : QStringLiteral("B");
}

// For the current year the folder is DATOS in the work folder; for another year it is the DATOS
// folder beside the program named in KZR.INI, which must already exist. The table is opened only
// when everything before it went well, and a repeated call keeps the one already open.
bool clsGestorDeclaraciones::booInicializar(qint32 p_lngEjercicio) {
  const QString titulo = strTextoPrograma(QStringLiteral("DECLARACIONES"), 20);
  lngEjercicio_ = p_lngEjercicio;
  strRutaDeclaraciones_.clear();
  bool correcto = true;
  if (booEjActual()) {
    const QString carpeta = strComponerRuta(strCarpetaTrabajo_, QStringLiteral("DATOS"));
    if (booAsegurarDirectorio(carpeta)) {
      strRutaDeclaraciones_ = carpeta;
    } else {
      avisar(titulo, strTextoPrograma(QStringLiteral("DECLARACIONES"), 21).arg(carpeta));
      correcto = false;
    }
    // The call stands before `&&` so that the import tables are loaded, and their failure
    // reported, even when the folder has failed.
    correcto = booCargarTablasImportacion() && correcto;
  } else {
    // The key takes the last two digits of the year: 2002 gives "2002", then "02", then "QV02".
    const QString clave =
        QStringLiteral("QV") + QStringLiteral("%1").arg(p_lngEjercicio, 4, 10, QChar(u'0')).right(2);
    const LecturaIni registro = leerIni(strComponerRuta(strDirectorioWindows(), QStringLiteral("KZR.INI")),
                                        QStringLiteral("Programas de Ayuda"), clave, QString());
    if (!registro.objFallo) avisos_.append(registro.objFallo);
    const QString programa = rutaPrograma(registro.strValor);
    const QString carpeta = strComponerRuta(strExtraerRuta(programa), QStringLiteral("DATOS"));
    // A missing program or folder adds no notice; the caller learns of it from the false result
    // alone.
    if (!programa.isEmpty() && booExisteFichero(programa) && booExisteDirectorio(carpeta)) {
      strRutaDeclaraciones_ = carpeta;
    } else {
      correcto = false;
    }
  }
  if (correcto && !tabla_->abierta() &&
      !tabla_->abrir(rutaNativa(strComponerRuta(strCarpetaTrabajo_, QStringLiteral("QUELTW03.MDB"))))) {
    avisar(titulo, strTextoPrograma(QStringLiteral("DECLARACIONES"), 22).arg(tabla_->strUltimoError()));
    correcto = false;
  }
  return correcto;
}

// The list is emptied first, so a failure leaves it empty and not with the names of an earlier
// call.
bool clsGestorDeclaraciones::booCargarTablasImportacion() {
  lstTablasImportacion_.clear();
  const QString definiciones = strComponerRuta(strCarpetaPrograma(), QStringLiteral("QUELTR03.MDB"));
  const QString nativa = rutaNativa(definiciones);
  // The program's own connection to the same file, when it has one, spares
  // opening the file and reading its tables a second time.
  ConexionBD propia;
  ConexionBD* conexion = servicios_->objBDDefiniciones();
  // From here `conexion` is never null: it is either the program's connection, when its path is
  // the same, or `propia`, which is still closed.
  if (!conexion || conexion->strRuta() != nativa) conexion = &propia;
  FilasBD filas;
  // Only `propia` is connected here; a borrowed connection goes straight to the read. Either way
  // the error text is taken from the connection that was used.
  if ((conexion == &propia && !propia.booConectar(nativa, ConexionBD::Acceso::Lectura)) ||
      !conexion->booLeerTabla({.tabla = QStringLiteral("TABLA_IMPORTACION"), .columnas = {QStringLiteral("TABLA")},
                               .ordenEscritura = false},
                              filas)) {
    avisar(strTextoPrograma(QStringLiteral("DECLARACIONES"), 20), strTextoPrograma(QStringLiteral("DECLARACIONES"), 23)
                                              .arg(definiciones, conexion->strUltimoError()));
    return false;
  }
  for (const QVariantList& fila : std::as_const(filas.filas)) {
    if (!fila.value(0).isNull()) lstTablasImportacion_ << fila.value(0).toString();
  }
  return true;
}

clsGestorDeclaraciones::Listado clsGestorDeclaraciones::listarCarpeta() const {
  Listado listado;
  if (strRutaDeclaraciones_.isEmpty()) return listado;
  // The current year's files and those of other years have different extensions, so the pattern
  // follows the same test as strTipoFichero.
  const QString patron = booEjActual() ? QStringLiteral("*.S03") : QStringLiteral("*.MDB");
  const QDir carpeta(rutaNativa(strRutaDeclaraciones_));
  const QFileInfoList ficheros = carpeta.entryInfoList({patron}, QDir::Files, QDir::Name);
  for (const QFileInfo& f : ficheros) {
    const QString nombre = f.fileName().trimmed().toUpper();
    // Where the file system tells case apart, "a.S03" and "A.S03" become the same name; the first
    // in name order is kept, so a name stands for one file.
    if (listado.porNombre.contains(nombre)) continue;
    listado.porNombre.insert(nombre, f);
    listado.nombres << nombre;
  }
  return listado;
}

// Size and times are set before the file is read, so a false result can leave the entry partly
// changed. ActualizarDeclaracion therefore restores its copy, and agregarNuevas drops the new
// entry.
bool clsGestorDeclaraciones::booRecuperarValoresDe(CabeceraDeclaracion& entrada, const QFileInfo& fichero) {
  entrada.lngTamano = fichero.size();
  const QDateTime modificado = fichero.lastModified();
  entrada.strFecha = strFechaCatalogo(modificado);
  entrada.strHora = strHoraCatalogo(modificado);
  return booLeerCabecera(fichero.absoluteFilePath(), lngEjercicio_, entrada,
                         strErrorRecuperarDatosCabecera_);
}

// An explicit path takes precedence over the entry's own name in the declarations folder. With no
// folder or no such file the entry stays as it was and the answer is still true, so true does not
// prove that anything was read.
bool clsGestorDeclaraciones::booRecuperarValores(CabeceraDeclaracion& p_objDeclaracion,
                                                 const QString& p_strFichero) {
  QString ruta = p_strFichero.trimmed();
  if (ruta.isEmpty()) {
    if (strRutaDeclaraciones_.isEmpty()) return true;
    ruta = strComponerRuta(strRutaDeclaraciones_, p_objDeclaracion.strFichero);
  }
  const QFileInfo fichero(rutaNativa(ruta));
  if (!fichero.isFile()) return true;
  return booRecuperarValoresDe(p_objDeclaracion, fichero);
}

// Decides what a synchronisation must do with an entry, refreshing it on the way when its file
// differs. It touches neither the table nor the list; the callers do that from the result.
clsGestorDeclaraciones::Comprobacion clsGestorDeclaraciones::ActualizarDeclaracion(
    CabeceraDeclaracion& entrada, const Listado& listado) {
  const auto encontrado = listado.porNombre.constFind(entrada.strFichero.trimmed().toUpper());
  if (encontrado == listado.porNombre.constEnd()) return Comprobacion::Desaparecida;
  const QFileInfo& fichero = encontrado.value();
  const QDateTime modificado = fichero.lastModified();
  // Dates and times are compared in their catalogue form, because that is what the entry stores. A
  // file that matches in all three is not opened.
  if (fichero.size() == entrada.lngTamano && strFechaCatalogo(modificado) == entrada.strFecha &&
      strHoraCatalogo(modificado) == entrada.strHora) {
    return Comprobacion::SinCambios;
  }
  // A file that cannot be read now (being written elsewhere, damaged) keeps
  // its entry as it was, so that the next synchronisation tries it again.
  const CabeceraDeclaracion anterior = entrada;
  if (booRecuperarValoresDe(entrada, fichero)) return Comprobacion::Cambiada;
  entrada = anterior;
  return Comprobacion::SinCambios;
}

// Applies a synchronisation's changes in one transaction; gives, for each
// change, whether it reached the table.
QList<bool> clsGestorDeclaraciones::escribir(const QList<Escritura>& lote) {
  // The answers run parallel to `lote`. If the second of three changes fails, it gives a notice
  // and the other two are still committed: true, false, true. If the transaction cannot begin or
  // be committed, all are false.
  TablaCabeceras& tabla = *tabla_;
  QList<bool> hechas(lote.size(), false);
  if (lote.isEmpty()) return hechas;
  if (!tabla.comenzar()) {
    avisar(kTituloGuardar, tabla.strUltimoError());
    return hechas;
  }
  for (qsizetype i = 0; i < lote.size(); ++i) {
    const CabeceraDeclaracion& e = *lote.at(i).entrada;
    hechas[i] = lote.at(i).borrar ? tabla.borrar(e.strFichero, e.strTipoFichero) : tabla.guardar(e);
    if (!hechas[i]) avisar(kTituloGuardar, tabla.strUltimoError());
  }
  // Without a commit nothing reached the table, so answers already marked true have to be taken
  // back.
  if (!tabla.confirmar()) {
    avisar(kTituloGuardar, tabla.strUltimoError());
    tabla.deshacer();
    hechas.fill(false);
  }
  return hechas;
}

// Rebuilds the list from the table and then checks each entry against the folder. New files are
// not looked for here; that is left to Refresh and lngActualizarDirectorio. With no changes the
// batch is empty and the answer is true.
bool clsGestorDeclaraciones::booRecuperarDeclaraciones() {
  lstDeclaraciones_.clear();
  if (strRutaDeclaraciones_.isEmpty() || !tabla_->abierta()) return false;
  QList<CabeceraDeclaracion> filas;
  if (!tabla_->cargar(strTipoFichero(), filas)) {
    avisar(QStringLiteral("GestorDeclaraciones:RecuperarDeclaraciones"), tabla_->strUltimoError());
    return false;
  }
  for (const CabeceraDeclaracion& fila : std::as_const(filas)) {
    lstDeclaraciones_.append(std::make_shared<CabeceraDeclaracion>(fila));
  }
  // A vanished file loses its row now and its entry at the next Refresh.
  const Listado listado = listarCarpeta();
  QList<Escritura> lote;
  for (const auto& entrada : std::as_const(lstDeclaraciones_)) {
    const Comprobacion c = ActualizarDeclaracion(*entrada, listado);
    if (c != Comprobacion::SinCambios) lote.append({entrada, c == Comprobacion::Desaparecida});
  }
  const QList<bool> hechas = escribir(lote);
  return std::all_of(hechas.cbegin(), hechas.cend(), [](bool b) { return b; });
}

// Existing entries are checked first, then vanished ones leave the list, and only then are new
// files sought, so that a single batch carries all the changes.
void clsGestorDeclaraciones::Refresh() {
  if (strRutaDeclaraciones_.isEmpty() || !tabla_->abierta()) return;
  const Listado listado = listarCarpeta();
  QList<Escritura> lote;
  QList<qsizetype> desaparecidas;
  for (qsizetype i = 0; i < lstDeclaraciones_.size(); ++i) {
    const Comprobacion c = ActualizarDeclaracion(*lstDeclaraciones_.at(i), listado);
    if (c == Comprobacion::Desaparecida) desaparecidas.append(i);
    if (c != Comprobacion::SinCambios) lote.append({lstDeclaraciones_.at(i), c == Comprobacion::Desaparecida});
  }
  // Goes from the highest position down so that the remaining ones stay valid: with 1 and 3,
  // removing 1 first would move the other entry to 2.
  for (auto i = desaparecidas.crbegin(); i != desaparecidas.crend(); ++i) lstDeclaraciones_.removeAt(*i);
  // Batch items before this position belong to entries that were already listed; those from here
  // on are new and still have to be added.
  const qsizetype primeraNueva = lote.size();
  agregarNuevas(listado, lote);
  const QList<bool> hechas = escribir(lote);
  for (qsizetype i = primeraNueva; i < lote.size(); ++i) {
    // A new entry whose row was not written stays out of the list, so the next synchronisation
    // finds its file unknown and tries again.
    if (hechas.at(i)) lstDeclaraciones_.append(lote.at(i).entrada);
  }
}

// Only adds files that the list does not know; changed and vanished ones are left alone. Gives how
// many were both stored and listed.
qint32 clsGestorDeclaraciones::lngActualizarDirectorio() {
  if (strRutaDeclaraciones_.isEmpty() || !tabla_->abierta()) return 0;
  QList<Escritura> lote;
  agregarNuevas(listarCarpeta(), lote);
  const QList<bool> hechas = escribir(lote);
  qint32 agregadas = 0;
  for (qsizetype i = 0; i < lote.size(); ++i) {
    if (!hechas.at(i)) continue;
    lstDeclaraciones_.append(lote.at(i).entrada);
    ++agregadas;
  }
  return agregadas;
}

// Appends to `lote` only. The list is left to the callers, which add an entry once escribir
// confirms its row.
void clsGestorDeclaraciones::agregarNuevas(const Listado& listado, QList<Escritura>& lote) {
  QSet<QString> conocidas;
  conocidas.reserve(lstDeclaraciones_.size());
  // Normalised in the same way as the names in listarCarpeta; otherwise a known file could be
  // taken for a new one.
  for (const auto& e : std::as_const(lstDeclaraciones_)) conocidas.insert(e->strFichero.trimmed().toUpper());
  for (const QString& nombre : listado.nombres) {
    if (conocidas.contains(nombre)) continue;
    auto entrada = std::make_shared<CabeceraDeclaracion>();
    entrada->strFichero = nombre;
    entrada->strTipoFichero = strTipoFichero();
    // A file that is not a declaration is left out without a word and
    // tried again next time.
    if (booRecuperarValoresDe(*entrada, listado.porNombre.value(nombre))) lote.append({entrada, false});
  }
}

// Gives the list's own object, so changes made through it are seen in the catalogue. Null for a
// blank name or one not listed.
std::shared_ptr<CabeceraDeclaracion> clsGestorDeclaraciones::objDeclaracion(
    const QString& p_strFichero) const {
  const QString buscado = p_strFichero.trimmed().toUpper();
  if (buscado.isEmpty()) return nullptr;
  for (const auto& e : lstDeclaraciones_) {
    if (e->strFichero.trimmed().toUpper() == buscado) return e;
  }
  return nullptr;
}

// Stamps the entry in memory and writes no row. Destination "I" selects message 1 as the kind of
// output, and any other destination message 2; an unlisted file is ignored.
void clsGestorDeclaraciones::RegistrarFechaHora(const QString& p_strFichero, const QString& p_strDestino) {
  const auto entrada = objDeclaracion(p_strFichero);
  if (!entrada) return;
  const QDateTime ahora = reloj().ahora();
  entrada->strPrintFecha = strFechaCatalogo(ahora);
  entrada->strPrintHora = strHoraCatalogo(ahora);
  entrada->strPrintTipo =
      servicios_ ? servicios_->strMensaje(QStringLiteral("DECLARACIONES"), p_strDestino == QStringLiteral("I") ? 1 : 2)
                 : QString();
}

// Mode 0 makes a blank declaration of the model at index p_lngModelo; modes 1 and 2 take the model
// from the base entry and bring over the data of p_strFicheroAnterior. p_strFichero is filled only
// on success, while p_strModelo is set before the file work and may hold a value even when the
// answer is false.
bool clsGestorDeclaraciones::booNuevaDeclaracion(qint32 p_lngModo, qint32 p_lngModelo,
                                                 const QString& p_strFicheroAnterior,
                                                 QString& p_strFichero, QString& p_strModelo,
                                                 const CabeceraDeclaracion* p_objDeclaracionBase) {
  p_strFichero.clear();
  const QString plantilla = strComponerRuta(strCarpetaPrograma(), QStringLiteral("_NEW\\NEW.MDB"));
  if (!booExisteFichero(plantilla)) {
    avisar(QString(), strTextoPrograma(QStringLiteral("DECLARACIONES"), 24).arg(plantilla));
    return false;
  }
  // Mode and model are checked before any file is made.
  switch (p_lngModo) {
    case 0: {
      static const QStringList kModelos = {QStringLiteral("201"), QStringLiteral("200"),
                                           QStringLiteral("200B"), QStringLiteral("200A")};
      if (p_lngModelo < 0 || p_lngModelo >= kModelos.size()) {
        avisar(QString(), strTextoPrograma(QStringLiteral("DECLARACIONES"), 25)
                              .arg(p_lngModelo));
        return false;
      }
      p_strModelo = kModelos.at(p_lngModelo);
      break;
    }
    case 1:
    case 2: {
      // Without a base an empty entry is used, which gives "200". The test for "201" comes first,
      // so a base of that model keeps it whatever its TIPO_MODELO says.
      const CabeceraDeclaracion base = p_objDeclaracionBase ? *p_objDeclaracionBase : CabeceraDeclaracion();
      p_strModelo = QStringLiteral("200");
      if (base.strModelo == QStringLiteral("201")) {
        p_strModelo = QStringLiteral("201");
      } else if (base.strTipoModelo == QStringLiteral("B")) {
        p_strModelo = QStringLiteral("200B");
      } else if (base.strTipoModelo == QStringLiteral("A")) {
        p_strModelo = QStringLiteral("200A");
      }
      break;
    }
    default:
      avisar(QString(),
             strTextoPrograma(QStringLiteral("DECLARACIONES"), 26).arg(p_lngModo));
      return false;
  }

  // The template copy and the data transfer both work on the temporary path; booConfirmar comes
  // last, so a failure in either returns before the declaration is confirmed under its final name.
  ReservaFichero reserva;
  QString error;
  if (!reserva.booReservar(strComponerRuta(strCarpetaTrabajo_, QStringLiteral("DATOS")), error)) {
    avisar(QStringLiteral("GestorDeclaraciones:booNuevaDeclaracion"), error);
    return false;
  }
  if (const Resultado copia = booCopiarFichero(plantilla, reserva.strRutaTemporal()); !copia) {
    avisos_.append(copia);
    avisar(QString(), strTextoPrograma(QStringLiteral("DECLARACIONES"), 27));
    return false;
  }
  // Mode 1 tells the transfer that the data come from the previous year, mode 2 that they do not.
  // No notice is added here because booCopiarDatos has already gathered those of the transfer.
  if (p_lngModo != 0 &&
      !booCopiarDatos(p_strFicheroAnterior, reserva.strRutaTemporal(), p_strModelo, p_lngModo == 1)) {
    return false;
  }
  if (!reserva.booConfirmar(error)) {
    avisar(QStringLiteral("booNuevaDeclaracion"), error);
    return false;
  }
  // The name goes back without its folder, the form in which entries are looked up; the list does
  // not hold it until a synchronisation finds the file.
  p_strFichero = strExtraerFichero(reserva.strRuta());
  return true;
}

bool clsGestorDeclaraciones::booGrabarPartida(ConexionBD& p_Dtb, qint32 p_lngCon, const QString& p_strVal) {
  // The namespace is needed: inside the class the bare name finds this member, which takes three
  // arguments, and not the free function.
  return quelt::booGrabarPartida(p_Dtb, p_lngCon, p_strVal, avisos_);
}

// Uses the table names loaded by booCargarTablasImportacion, so booInicializar for the current
// year has to come before it. The transfer's notices are kept whether or not it succeeded.
bool clsGestorDeclaraciones::booCopiarDatos(const QString& p_strFicheroOrigen,
                                            const QString& p_strFicheroDestino, const QString& p_strModelo,
                                            bool p_booEjAnterior) {
  TraspasoDatos traspaso(lstTablasImportacion_, *servicios_);
  const bool copiados = traspaso.booCopiarDatos(p_strFicheroOrigen, p_strFicheroDestino, p_strModelo, p_booEjAnterior);
  avisos_.append(traspaso.colAvisos());
  return copiados;
}

}  // namespace quelt
