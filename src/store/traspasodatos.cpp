/*
 * Copies a declaration into a fresh target file through one SQLite connection that has the
 * definitions and the source attached beside it. booCopiarDatos drives the private steps in a
 * fixed order: choose the boxes to carry, empty their places in the target, copy, convert last
 * year's forms, set the model boxes, renumber, confirm. Each step takes the open connection,
 * returns false on failure and leaves its message in avisos_. The pending deductions of last year
 * come after the confirmation, because they are imported by file path and not through this
 * connection.
 */
#include "store/traspasodatos.h"

#include "common/importes.h"
#include "common/rutas.h"
#include "sibling/conexionbd.h"
#include "sibling/identificadorsql.h"
#include "store/fechasdeclaracion.h"
#include "store/importaciondeducciones.h"
#include "store/mensajestraspaso.h"
#include "store/partidas.h"
#include "common/valornumerico.h"

#include <utility>
#include <vector>

namespace quelt {
namespace {

const QString kTitulo = QStringLiteral("GestorDeclaraciones:CopiarTablas");
// The names def and base become schema names when the files are attached. copiarDeOrigen also
// writes base.PARTIDAS out literally in its SQL, so a change of kOrigen has to be made there too.
const QString kDefiniciones = QStringLiteral("def");
const QString kOrigen = QStringLiteral("base");
const QString kMaestro = QStringLiteral("PARTIDAS_MAESTRO");  // the box master
// The carried counters, kept for the statements of one carry-over.
const QString kConjunto = QStringLiteral("temp.traspaso_contadores");
// The same condition picks the boxes deleted in vaciarDestino and those inserted in
// copiarDeOrigen, which keeps the two sets equal. It reads a temporary table, visible just to the
// connection that made it, so prepararConjunto must have run on that same connection.
const QString kEnConjunto =
    QStringLiteral("CONTADORPARTIDA IN (SELECT CONTADOR FROM temp.traspaso_contadores)");

// Last year's yes/no columns of the list tables, stored this year as "1"
// or nothing.
const std::pair<const char16_t*, const char16_t*> kIndicadores[] = {
    {u"ADMINISTRADORES", u"EXTRANJERO"},       {u"PARTICIPACIONESB1", u"EXTRANJERO"},
    {u"PARTICIPACIONESB2", u"EXTRANJERO"},     {u"ESTABLECIMIENTOS", u"ARR_EXTRANJERO"},
    {u"SOCIOS", u"PREGUNTA"},
};

// Schema and table go through strIdentificadorSql separately, so that the dot stays outside the
// identifiers and still separates them.
QString tablaEn(const QString& esquema, const QString& tabla) {
  return strIdentificadorSql(esquema) + u'.' + strIdentificadorSql(tabla);
}

}  // namespace

// Uses origen_ and destino_ for the message, so booCopiarDatos sets both before its first step can
// fail. The constant false lets callers write return fallar(...).
bool TraspasoDatos::fallar(const QString& descripcion) {
  avisos_.append(Resultado::Fallo(kTitulo, strMensajeTraspaso(servicios_, 4, {origen_, destino_, descripcion})));
  return false;
}

// For failures that are not SQL errors: 1 is a list table absent from the source, 2 one absent
// from the target, 3 the box master absent from the definitions.
bool TraspasoDatos::fallarCon(qint32 numero, const QString& fichero, const QString& detalle) {
  avisos_.append(Resultado::Fallo(kTitulo, strMensajeTraspaso(servicios_, numero, {fichero, detalle})));
  return false;
}

bool TraspasoDatos::booCopiarDatos(const QString& p_strFicheroOrigen,
                                   const QString& p_strFicheroDestino, const QString& p_strModelo,
                                   bool p_booEjAnterior) {
  const QString definiciones = strComponerRuta(strCarpetaPrograma(), QStringLiteral("QUELTR03.MDB"));
  origen_ = rutaPrograma(rutaNativa(p_strFicheroOrigen));
  destino_ = rutaPrograma(rutaNativa(p_strFicheroDestino));
  bool correcto = true;
  // Carries box 437 of the source out of the block below, since the connection it is read through
  // no longer exists when the deductions are imported. It keeps its default value unless the
  // source is last year's.
  Moneda base437;
  {
    ConexionBD c;
    if (!c.booConectar(rutaNativa(p_strFicheroDestino), ConexionBD::Acceso::Escritura) ||
        !c.booAdjuntarLectura(rutaNativa(definiciones), kDefiniciones) ||
        !c.booAdjuntarLectura(rutaNativa(p_strFicheroOrigen), kOrigen) || !c.booComenzarEscritura()) {
      correcto = fallar(c.strUltimoError());
    }
    // From here on correcto guards each step, so the first failure skips the remaining ones and
    // leads to the rollback at the end of the block.
    correcto = correcto && prepararConjunto(c, p_booEjAnterior);
    correcto = correcto && vaciarDestino(c);
    correcto = correcto && copiarDeOrigen(c, p_booEjAnterior, base437);
    // Runs after the copy, whichever year the source is from, because the rows just copied would
    // otherwise bring their old BASE along.
    if (correcto && !c.booEjecutar(QStringLiteral("UPDATE SOCIOS SET BASE = 0"))) correcto = fallar(c.strUltimoError());
    if (p_booEjAnterior) {
      correcto = correcto && convertirMarcas(c);
      correcto = correcto && convertirFechas(c);
      correcto = correcto && convertirProvincia(c);
      correcto = correcto && convertirIndicadores(c);
    }
    correcto = correcto && fijarModelo(c, p_strModelo);
    // Box 27 is read from the target, after the carried boxes have arrived. When it is not marked,
    // boxes 88 and 1214 are written empty, whatever was copied into them.
    if (correcto && !booMarcada(strRecuperarPartida(c, 27, avisos_))) {
      correcto = booGrabarPartida(c, 88, {}, avisos_) && booGrabarPartida(c, 1214, {}, avisos_);
    }
    if (p_booEjAnterior) correcto = correcto && renumerar(c, p_strFicheroOrigen);
    if (correcto && !c.booConfirmar()) correcto = fallar(c.strUltimoError());
    // A failed connection leaves nothing to roll back, hence the check that it is open.
    if (!correcto && c.booAbierta()) c.Deshacer();
  }

  // The log of deductions not imported always starts empty.
  ImportacionDeducciones::vaciarRegistro();
  if (correcto && p_booEjAnterior) {
    correcto = importarDeducciones(p_strFicheroOrigen, p_strFicheroDestino, base437);
  }
  return correcto;
}

// Builds the set of box numbers to carry from the RECUPERAR class in the master. The names of the
// list tables count as classes too, so a box classed under a table travels with that table.
bool TraspasoDatos::prepararConjunto(ConexionBD& c, bool ejAnterior) {
  if (!c.booExisteTabla(kMaestro, kDefiniciones)) {
    return fallarCon(3, strComponerRuta(strCarpetaPrograma(), QStringLiteral("QUELTR03.MDB")), kMaestro);
  }
  QVariantList clases = {QStringLiteral("SIEMPRE"), QStringLiteral("VITAL"),
                         QStringLiteral("FILIACION"), QStringLiteral("CARACTER")};
  if (ejAnterior) clases << QStringLiteral("PLANTILLA");
  for (const QString& tabla : std::as_const(tablas_)) clases << tabla;
  // One placeholder is made per bound class, and the two counts must agree: with two list tables
  // and a source from last year there are 4 + 1 + 2 = 7.
  QStringList marcas;
  for (qsizetype i = 0; i < clases.size(); ++i) marcas << QStringLiteral("?");

  // The DELETE clears a set left by an earlier call on the connection, and OR IGNORE lets a number
  // repeated in the master enter once. Null numbers are filtered out because SQLite would give a
  // null INTEGER PRIMARY KEY a number of its own, adding a box nobody asked for.
  if (!c.booEjecutar(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS traspaso_contadores "
                                 "(CONTADOR INTEGER PRIMARY KEY)")) ||
      !c.booEjecutar(QStringLiteral("DELETE FROM ") + kConjunto) ||
      !c.booEjecutar(QStringLiteral("INSERT OR IGNORE INTO ") + kConjunto +
                      QStringLiteral(" SELECT CONTADOR FROM ") + tablaEn(kDefiniciones, kMaestro) +
                      QStringLiteral(" WHERE CONTADOR IS NOT NULL AND RECUPERAR IN (") +
                      marcas.join(QStringLiteral(", ")) + u')',
                  clases)) {
    return fallar(c.strUltimoError());
  }
  return true;
}

// Empties the list tables completely but removes just the chosen boxes from PARTIDAS, so boxes
// outside the set keep the template's values. Without this the inserts of copiarDeOrigen would add
// to the template's rows instead of replacing them.
bool TraspasoDatos::vaciarDestino(ConexionBD& c) {
  for (const QString& tabla : std::as_const(tablas_)) {
    if (!c.booExisteTabla(tabla)) {
      return fallarCon(2, destino_, tabla);
    }
    if (!c.booEjecutar(QStringLiteral("DELETE FROM ") + tablaEn(QStringLiteral("main"), tabla))) {
      return fallar(c.strUltimoError());
    }
  }
  if (!c.booEjecutar(QStringLiteral("DELETE FROM main.PARTIDAS WHERE ") + kEnConjunto)) {
    return fallar(c.strUltimoError());
  }
  return true;
}

bool TraspasoDatos::copiarDeOrigen(ConexionBD& c, bool ejAnterior, Moneda& base437) {
  for (const QString& tabla : std::as_const(tablas_)) {
    if (!c.booExisteTabla(tabla, kOrigen)) {
      return fallarCon(1, origen_, tabla);
    }
    // Columns by name: the two files need not hold them in the same order.
    const QStringList deOrigen = c.colColumnas(tabla, kOrigen);
    QStringList comunes;
    // Target columns A, B, C against source columns c, a give the list "A, C", used on both sides
    // of the INSERT. B then takes its default, and a column found just in the source is dropped.
    for (const QString& columna : c.colColumnas(tabla)) {
      if (deOrigen.contains(columna, Qt::CaseInsensitive)) comunes << strIdentificadorSql(columna);
    }
    // With no column in common there is nothing to insert; the table stays empty and this is not
    // an error.
    if (comunes.isEmpty()) continue;
    const QString lista = comunes.join(QStringLiteral(", "));
    if (!c.booEjecutar(QStringLiteral("INSERT INTO ") + tablaEn(QStringLiteral("main"), tabla) +
                    QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") + lista +
                    QStringLiteral(" FROM ") + tablaEn(kOrigen, tabla))) {
      return fallar(c.strUltimoError());
    }
  }
  if (!c.booEjecutar(QStringLiteral("INSERT INTO main.PARTIDAS (CONTADORPARTIDA, VALOR) "
                                 "SELECT CONTADORPARTIDA, VALOR FROM base.PARTIDAS WHERE ") +
                  kEnConjunto)) {
    return fallar(c.strUltimoError());
  }
  if (ejAnterior) {
    // Read from the source schema because box 437 need not belong to the carried set. A problem
    // with its amount does not fail the copy.
    const ImporteLeido base = leerImporteBaseDatos(strRecuperarPartida(c, 437, avisos_, kOrigen));
    if (!base.objFallo) avisos_.append(base.objFallo);
    base437 = base.curImporte;
  }
  return true;
}

// Turns 'X' or 'x' into '1', limited to boxes whose TIPO in the master is MR, so that a text box
// holding an X keeps it.
bool TraspasoDatos::convertirMarcas(ConexionBD& c) {
  if (!c.booEjecutar(QStringLiteral("UPDATE main.PARTIDAS SET VALOR = '1' WHERE UPPER(VALOR) = 'X' "
                                 "AND CONTADORPARTIDA IN (SELECT CONTADOR FROM ") +
                      tablaEn(kDefiniciones, kMaestro) + QStringLiteral(" WHERE TIPO = ?)"),
                  {QStringLiteral("MR")})) {
    return fallar(c.strUltimoError());
  }
  return true;
}

bool TraspasoDatos::convertirFechas(ConexionBD& c) {
  // The values are gathered before any is written back, so the table is not changed while it is
  // being read. Null dates are left out and stay null.
  std::vector<std::pair<qint32, QString>> fechas;
  {
    FilasBD filas;
    if (!c.booConsultar(QStringLiteral("SELECT CONTADORPARTIDA, VALOR FROM main.PARTIDAS "
                                       "WHERE CONTADORPARTIDA IN (69, 70, 71) AND VALOR IS NOT NULL"),
                        filas)) {
      return fallar(c.strUltimoError());
    }
    for (const QVariantList& f : std::as_const(filas.filas)) fechas.emplace_back(f.value(0).toInt(), f.value(1).toString());
  }
  for (const auto& [contador, valor] : fechas) {
    if (!booGrabarPartida(c, contador, strFechaVB40_VB60(valor, avisos_), avisos_)) return false;
  }
  return true;
}

// Looks up the province text of box 76 in the list and writes its code to box 12. An empty or
// unknown province leaves box 12 as it is and still counts as success.
bool TraspasoDatos::convertirProvincia(ConexionBD& c) {
  const QString provincia = strRecuperarPartida(c, 76, avisos_);
  if (provincia.isEmpty()) return true;
  const auto codigo =
      servicios_.strBuscarValorLista(provincia, QStringLiteral("CAS"), QStringLiteral("LISTAPROVINCIAS"));
  if (!codigo) return true;
  return booGrabarPartida(c, 12, *codigo, avisos_);
}

bool TraspasoDatos::convertirIndicadores(ConexionBD& c) {
  for (const QString& tabla : std::as_const(tablas_)) {
    const QString nombre = tabla.trimmed().toUpper();
    for (const auto& [tablaIndicador, columnaIndicador] : kIndicadores) {
      if (nombre != QStringView(tablaIndicador)) continue;
      const QString t = tablaEn(QStringLiteral("main"), tabla);
      const QString col = strIdentificadorSql(QString::fromUtf16(columnaIndicador));
      // The order matters: 'S' must become '1' before the second statement clears what is not '1'.
      // A row with 'S' ends as '1' and one with 'N' as null, while a null stays null since its
      // comparison is never true. The cast lets a number 1 match the text too.
      if (!c.booEjecutar(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + col +
                          QStringLiteral(" = '1' WHERE ") + col + QStringLiteral(" IN ('S', 's')")) ||
          !c.booEjecutar(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + col +
                      QStringLiteral(" = NULL WHERE CAST(") + col +
                      QStringLiteral(" AS TEXT) <> '1'"))) {
        return fallar(c.strUltimoError());
      }
    }
  }
  return true;
}

bool TraspasoDatos::fijarModelo(ConexionBD& bd, const QString& modelo) {
  // Every write runs even when one fails.
  bool correcto = booGrabarPartida(bd, 1213, modelo, avisos_);
  // The write stands to the left of && because on the right it would be skipped once correcto is
  // false.
  correcto = booGrabarPartida(bd, 37, {}, avisos_) && correcto;
  correcto = booGrabarPartida(bd, 38, {}, avisos_) && correcto;
  // Boxes 37 and 38 were emptied above, so at most one ends up marked: 200B gives 37 = "1", 200A
  // gives 38 = "1", and another model leaves both empty.
  if (modelo == QStringLiteral("200B")) correcto = booGrabarPartida(bd, 37, QStringLiteral("1"), avisos_) && correcto;
  if (modelo == QStringLiteral("200A")) correcto = booGrabarPartida(bd, 38, QStringLiteral("1"), avisos_) && correcto;
  return correcto;
}

bool TraspasoDatos::renumerar(ConexionBD& c, const QString& origen) {
  if (!booGrabarPartida(c, 1229, strExtraerFichero(rutaPrograma(origen)), avisos_)) return false;
  // Pairs of old and new number. If 638 holds 50 and 637 holds 7, the old 637 is deleted and 638
  // takes its number, leaving 637 with 50. Without a row 638, the EXISTS keeps 637 untouched.
  // Updating first would make that EXISTS fail and leave two rows 637.
  static constexpr std::pair<qint32, qint32> kRenumeradas[] = {{638, 637}, {642, 641}, {646, 645}};
  for (const auto& [anterior, nuevo] : kRenumeradas) {
    // The renumbered box replaces what the target held under its new
    // number, so that no box ends up with two rows.
    if (!c.booEjecutar(QStringLiteral("DELETE FROM main.PARTIDAS WHERE CONTADORPARTIDA = ? AND EXISTS "
                                   "(SELECT 1 FROM main.PARTIDAS WHERE CONTADORPARTIDA = ?)"),
                    {nuevo, anterior}) ||
        !c.booEjecutar(QStringLiteral("UPDATE main.PARTIDAS SET CONTADORPARTIDA = ? WHERE CONTADORPARTIDA = ?"),
                    {nuevo, anterior})) {
      return fallar(c.strUltimoError());
    }
  }
  // Must follow the loop, as box 645 may have received its value from 646 there.
  const QString valor645 = strRecuperarPartida(c, 645, avisos_);
  // A failed write of box 16 is shown by the write and does not fail the
  // carry-over.
  if (dblValorInicial(valor645) != 0.0) booGrabarPartida(c, 16, valor645, avisos_);
  return true;
}

bool TraspasoDatos::importarDeducciones(const QString& origen, const QString& destino, Moneda base437) {
  struct Importacion {
    qint32 contador;
    qint32 tipo;
    bool diferimiento;
    bool conBase;
    const char16_t* clave;
  };
  static constexpr Importacion kImportaciones[] = {
      {1887, 1, false, true, u"X1"},
      {1888, 2, false, false, u"X2"},
      {0, 3, false, false, u"X3"},
      {0, 3, true, false, u"X4"},
  };
  ImportacionDeducciones importacion(servicios_);
  bool correcto = true;
  // Stops at the first import that fails, but the notices gathered so far are still handed on
  // below. Just the first row receives base437; the others get a default amount. The last two
  // share type 3 and differ in deferral and key.
  for (const Importacion& i : kImportaciones) {
    correcto = importacion.booImportarTablaDeduccion(origen, destino, i.contador, i.tipo, i.diferimiento,
                                                     i.conBase ? base437 : Moneda(), QString::fromUtf16(i.clave));
    if (!correcto) break;
  }
  avisos_.append(importacion.colAvisos());
  return correcto;
}

}  // namespace quelt
