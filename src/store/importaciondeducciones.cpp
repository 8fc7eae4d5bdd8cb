/*
 * Copies last year's pending amounts from one database file into DETALLE_DEDUCCION rows of
 * another. Reading ends before the target is opened: the rows of the requested kind are held in
 * memory as text, and the source connection lives only inside leerPendientes. Each positive amount
 * is then matched, through ServiciosAlmacen, with this year's configuration, rule and concept; a
 * row that lacks one of the three goes to the text log and the import carries on. All writes to
 * the target share one transaction, so a failed write undoes the box and every row written before
 * it.
 */
#include "store/importaciondeducciones.h"

#include "common/importes.h"
#include "common/reloj.h"
#include "common/rutas.h"
#include "common/textosprograma.h"
#include "sibling/conexionbd.h"
#include "store/mensajestraspaso.h"
#include "store/partidas.h"
#include "common/valornumerico.h"

#include <QFile>
#include <QStringEncoder>

#include <vector>

namespace quelt {
namespace {

const QString kTitulo = QStringLiteral("booImportarTablaDeduccion");
const QString kCompensacion = QStringLiteral("COMPENSACION_BASES");
// Lower limit for the last year in which an amount may be used, in the queries of kinds 2 and 3: a
// row whose last year is 2002 is left out, one with 2003 is read.
constexpr qint32 kEjercicioActual = 2003;

// One row of last year's pending amounts, every value as trimmed upper-case
// text.
struct FilaPendiente {
  QString deduccion;
  QString concepto;
  QString ejercicio;
  // Comes from ULTIMOANO or, for deferrals, ULTIMOEJERCICIO; for kind 1 the query supplies a
  // constant 0.
  QString ultimoAno;
  QString primerEjercicio;
  QString pendiente;
};

// A query with its bound values, in the order of its placeholders. The table name is kept apart so
// that its existence can be checked before the query runs.
struct Seleccion {
  QString tabla;  // last year's table read
  QString sql;
  QVariantList valores;
};

// The row set of each kind, every row with the same columns.
bool seleccionDelTipo(qint32 tipo, bool diferimiento, Seleccion& s) {
  // %1 and %2 take the source column or a constant, and the aliases keep the result names equal,
  // so leerPendientes can read every kind by the same column names.
  const QString columnas = QStringLiteral(
      "DEDUCCION, CONCEPTO, EJERCICIO, %1 AS ULTIMOANO, %2 AS PRIMEREJERCICIO, PENDIENTE");
  switch (tipo) {
    case 1:
      s.tabla = kCompensacion;
      // The concept is NORMATIVA followed by "CB": "F" gives "FCB", which conceptoDeEsteAno turns
      // into BF01. COALESCE is needed because joining a null with text gives null in SQL, which
      // would lose the "CB" too.
      s.sql = QStringLiteral(
          "SELECT 'COMPENSACION_BASES' AS DEDUCCION, COALESCE(NORMATIVA, '') || 'CB' AS CONCEPTO, "
          "EJE AS EJERCICIO, 0 AS ULTIMOANO, 0 AS PRIMEREJERCICIO, PTE AS PENDIENTE, NORMATIVA "
          "FROM COMPENSACION_BASES WHERE PTE IS NOT NULL");
      return true;
    case 2:
      s.tabla = QStringLiteral("DEDUCCIONES_VALORES");
      // CAST makes the year comparison numeric even where the year is stored as text. This table
      // gives no first year, so the constant 0 takes its place.
      s.sql = QStringLiteral("SELECT ") + columnas.arg(QStringLiteral("ULTIMOANO"), QStringLiteral("0")) +
              QStringLiteral(" FROM DEDUCCIONES_VALORES WHERE UPPER(DEDUCCION) = ? "
                             "AND PENDIENTE IS NOT NULL AND CAST(ULTIMOANO AS INTEGER) >= ?");
      s.valores = {QStringLiteral("DOBLE_IMPOSICION"), kEjercicioActual};
      return true;
    case 3:
      // Both variants look for the same two deduction names and differ in the table, in the name
      // of the last-year column and in the first year, which only the deferrals supply.
      s.tabla = diferimiento ? QStringLiteral("DIFERIMIENTOS_VALORES") : QStringLiteral("DEDUCCIONES_VALORES");
      if (diferimiento) {
        s.sql = QStringLiteral("SELECT ") +
                columnas.arg(QStringLiteral("ULTIMOEJERCICIO"), QStringLiteral("PRIMEREJERCICIO")) +
                QStringLiteral(" FROM DIFERIMIENTOS_VALORES WHERE UPPER(DEDUCCION) IN (?, ?) "
                               "AND PENDIENTE IS NOT NULL AND CAST(ULTIMOEJERCICIO AS INTEGER) >= ?");
      } else {
        s.sql = QStringLiteral("SELECT ") + columnas.arg(QStringLiteral("ULTIMOANO"), QStringLiteral("0")) +
                QStringLiteral(" FROM DEDUCCIONES_VALORES WHERE UPPER(DEDUCCION) IN (?, ?) "
                               "AND PENDIENTE IS NOT NULL AND CAST(ULTIMOANO AS INTEGER) >= ?");
      }
      s.valores = {QStringLiteral("CON_LIMITE"), QStringLiteral("SIN_LIMITE"), kEjercicioActual};
      return true;
    default:
      // An unknown kind leaves s as it was; leerPendientes makes the error message.
      return false;
  }
}

// Last year's concept codes that this year's rules know by another code.
QString conceptoDeEsteAno(qint32 tipo, const QString& concepto) {
  struct Equivalencia {
    qint32 tipo;
    const char16_t* anterior;
    const char16_t* actual;
  };
  static const Equivalencia kTabla[] = {
      {1, u"FCB", u"BF01"},    {1, u"ECB", u"BE01"},    {2, u"IN_NF", u"DF01"},
      {2, u"IN_E", u"DE01"},   {2, u"INAL_E", u"IE01"}, {2, u"INAL_NF", u"IF01"},
  };
  for (const Equivalencia& e : kTabla) {
    // The kind is part of the key: "ECB" becomes BE01 for kind 1 but stays "ECB" for kind 2. The
    // comparison is exact, which works because textoLeido has already trimmed the code and put it
    // in upper case.
    if (e.tipo == tipo && concepto == QStringView(e.anterior)) return QString::fromUtf16(e.actual);
  }
  return concepto;
}

QString textoLeido(const FilasBD& filas, const QVariantList& fila, const char* columna) {
  // QList::value gives an invalid QVariant for an index outside the row, so such a column reads as
  // empty text, just like a null.
  const QVariant v = fila.value(filas.columna(QString::fromLatin1(columna)));
  return v.isNull() ? QString() : v.toString().trimmed().toUpper();
}

// Reads the whole row set in one pass before anything is written. The
// error names the file and what it lacks.
bool leerPendientes(ServiciosAlmacen& servicios, const QString& origen, qint32 tipo, bool diferimiento,
                    std::vector<FilaPendiente>& filas, QString& error, QList<Resultado>& avisos) {
  Seleccion s;
  // The kind is checked before any file is opened, so this error does not depend on the source.
  if (!seleccionDelTipo(tipo, diferimiento, s)) {
    error = strTextoPrograma(QStringLiteral("DECLARACIONES"), 32).arg(tipo);
    return false;
  }
  const QString fichero = rutaPrograma(rutaNativa(origen));
  ConexionBD conexion;
  if (!conexion.booConectar(rutaNativa(origen), ConexionBD::Acceso::Lectura)) {
    error = strMensajeTraspaso(servicios, 5, {fichero, conexion.strUltimoError()});
    return false;
  }
  // Asking for the table first gives its absence a message of its own, which names the table,
  // instead of the database's error text.
  if (!conexion.booExisteTabla(s.tabla)) {
    error = strMensajeTraspaso(servicios, 1, {fichero, s.tabla});
    return false;
  }
  FilasBD leidas;
  // A failed query ends the import only when interrumpida is not set. When it is set, the rows
  // already in leidas are copied below and the failure is reported as a notice.
  if (!conexion.booConsultar(s.sql, s.valores, leidas) && !leidas.interrumpida) {
    error = strMensajeTraspaso(servicios, 5, {fichero, conexion.strUltimoError()});
    return false;
  }
  for (const QVariantList& f : std::as_const(leidas.filas)) {
    filas.push_back({textoLeido(leidas, f, "DEDUCCION"), textoLeido(leidas, f, "CONCEPTO"),
                     textoLeido(leidas, f, "EJERCICIO"), textoLeido(leidas, f, "ULTIMOANO"),
                     textoLeido(leidas, f, "PRIMEREJERCICIO"), textoLeido(leidas, f, "PENDIENTE")});
  }
  // A damaged row stops the reading; what was read is still imported.
  if (leidas.interrumpida) {
    // This goes to avisos and not to error, because the function still returns true and the caller
    // looks at error only after false.
    avisos.append(Resultado::Fallo(QStringLiteral("AlmacenarRecordset"),
                                   strMensajeTraspaso(servicios, 5, {fichero, conexion.strUltimoError()})));
  }
  return true;
}

// The values of one row to insert. The two years stay 0 unless they are set, as happens for the
// row of last year's own negative base.
struct FilaDetalle {
  QString clave;
  QString posicion;
  ConfiguracionDeduccion configuracion;
  NormativaDeduccion normativa;
  ConceptoDeduccion concepto;
  qint32 primerEjercicio = 0;
  qint32 ultimoEjercicio = 0;
  Moneda importe;
};

// The amount goes into both GENERADO and PENDIENTE. The bound values must keep the order of the
// column list, since they are matched by position alone.
bool escribirDetalle(ConexionBD& conexion, ServiciosAlmacen& servicios, const FilaDetalle& f) {
  const QString importe = strCurrencyVAL_BAS(f.importe);
  return conexion.booEjecutar(
      QStringLiteral("INSERT INTO DETALLE_DEDUCCION (CLAVE_INSERCION, CLAVE, NORMATIVA, TIPO, "
                     "CONCEPTO, EJERCICIO, PRIMER_EJERCICIO, ULTIMO_EJERCICIO, GENERADO, PENDIENTE) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {QStringLiteral("IMP_") + f.clave + u'_' + f.posicion,
       servicios.strConvertirCodigo(f.configuracion.strObjLista), f.normativa.strNormativa,
       f.normativa.strTipo, f.normativa.strCodConcepto, f.concepto.lngEjercicio, f.primerEjercicio,
       f.ultimoEjercicio, importe, importe});
}

}  // namespace

bool ImportacionDeducciones::booImportarTablaDeduccion(const QString& strFicheroOrigen,
                                                       const QString& strFicheroDestino,
                                                       qint32 lngContadorAplicacion, qint32 lngTipo,
                                                       bool booDiferimiento, Moneda curBaseAnterior,
                                                       const QString& strClaveImportacion) {
  // One key for the whole import: 14 digits of the clock, the kind, the caller's key and a drawn
  // number. Kind 1 with key " ab " and a draw of 7 ends in "_01_AB007". Rows of the same import
  // differ only by the position that escribirDetalle appends.
  const QString claveBase = reloj().ahora().toString(QStringLiteral("yyyyMMddHHmmss")) +
                            QStringLiteral("_%1_").arg(lngTipo, 2, 10, QChar(u'0')) +
                            strClaveImportacion.trimmed().toUpper() +
                            QStringLiteral("%1").arg(aleatorio().entero(1, 99), 3, 10, QChar(u'0'));

  std::vector<FilaPendiente> filas;
  QString error;
  // A source that cannot be read ends the import here, before the target has been opened or
  // changed.
  if (!leerPendientes(servicios_, strFicheroOrigen, lngTipo, booDiferimiento, filas, error, avisos_)) {
    avisos_.append(Resultado::Fallo(kTitulo, error));
    return false;
  }

  // A failure of the target names both files.
  const auto fallarDestino = [&](const QString& detalle) {
    avisos_.append(Resultado::Fallo(kTitulo, strMensajeTraspaso(servicios_, 4,
                                                               {rutaPrograma(rutaNativa(strFicheroOrigen)),
                                                                rutaPrograma(rutaNativa(strFicheroDestino)),
                                                                detalle})));
  };
  ConexionBD destino;
  // The transaction starts before the box is set, so that the box and the rows are kept or undone
  // together.
  if (!destino.booConectar(rutaNativa(strFicheroDestino), ConexionBD::Acceso::Escritura) ||
      !destino.booComenzarEscritura()) {
    fallarDestino(destino.strUltimoError());
    return false;
  }
  bool correcto = true;
  // booGrabarPartida adds its own message on failure, so fallarDestino is not called here.
  if (lngContadorAplicacion > 0 &&
      !booGrabarPartida(destino, lngContadorAplicacion, QStringLiteral("A"), avisos_)) {
    correcto = false;
  }

  for (std::size_t i = 0; correcto && i < filas.size(); ++i) {
    const FilaPendiente& fila = filas[i];
    FilaDetalle detalle;
    const ImporteLeido pendiente = leerImporteBaseDatos(fila.pendiente);
    if (!pendiente.objFallo) avisos_.append(pendiente.objFallo);
    detalle.importe = pendiente.curImporte;
    // Zero and negative amounts are passed over before the rules are consulted, so they leave no
    // line in the log.
    if (detalle.importe <= Moneda()) continue;
    const QString concepto = lngTipo == 3 ? fila.concepto : conceptoDeEsteAno(lngTipo, fila.concepto);
    const auto configuracion = servicios_.objConfiguracion(fila.deduccion, booDiferimiento, true);
    const auto normativa = servicios_.objNormativa(fila.deduccion, booDiferimiento, concepto, true);
    const auto conceptoAnual =
        servicios_.objConcepto(fila.deduccion, booDiferimiento, concepto,
                               lngEnteroInicial(fila.ejercicio),
                               lngEnteroInicial(fila.primerEjercicio), true);
    // All three answers are dereferenced below, so each must be present. The log line carries last
    // year's concept code, not the translated one.
    if (!configuracion || !normativa || !conceptoAnual) {
      anotarRegistro(fila.deduccion, fila.concepto, fila.ejercicio);
      continue;
    }
    detalle.clave = claveBase;
    // The position counts the rows read, including those passed over, so numbers may have gaps: if
    // the second of three rows is skipped, the keys end in 0001 and 0003.
    detalle.posicion = QStringLiteral("%1").arg(i + 1, 4, 10, QChar(u'0'));
    detalle.configuracion = *configuracion;
    detalle.normativa = *normativa;
    detalle.concepto = *conceptoAnual;
    detalle.primerEjercicio = lngEnteroInicial(fila.primerEjercicio);
    detalle.ultimoEjercicio = lngEnteroInicial(fila.ultimoAno);
    if (!escribirDetalle(destino, servicios_, detalle)) {
      fallarDestino(destino.strUltimoError());
      correcto = false;
    }
  }

  // Last year's own negative base becomes a row of its own.
  if (correcto && lngTipo == 1 && curBaseAnterior < Moneda()) {
    // The base has no source row, so its concept is given directly by this year's code, without
    // conceptoDeEsteAno.
    const QString bf01 = QStringLiteral("BF01");
    const auto configuracion = servicios_.objConfiguracion(kCompensacion, false, false);
    const auto normativa = servicios_.objNormativa(kCompensacion, false, bf01, false);
    const auto conceptoAnual = servicios_.objConcepto(kCompensacion, false, bf01, 2002, 0, false);
    // Without one of the three answers no row is added, and the import can still succeed.
    if (configuracion && normativa && conceptoAnual) {
      FilaDetalle detalle;
      detalle.clave = claveBase;
      // Cannot clash with a row of the loop, whose positions start at 0001.
      detalle.posicion = QStringLiteral("0000");
      detalle.configuracion = *configuracion;
      detalle.normativa = *normativa;
      detalle.concepto = *conceptoAnual;
      // The sign is turned because pending amounts are stored as positive: a base of -1500 is
      // written as 1500.
      detalle.importe = -curBaseAnterior;
      if (!escribirDetalle(destino, servicios_, detalle)) {
        fallarDestino(destino.strUltimoError());
        correcto = false;
      }
    }
  }

  if (correcto && !destino.booConfirmar()) {
    fallarDestino(destino.strUltimoError());
    correcto = false;
  }
  // Every failure since the transaction began ends here, a failed confirmation included.
  if (!correcto) destino.Deshacer();
  return correcto;
}

QString ImportacionDeducciones::strRutaRegistro() {
  return strComponerRuta(strCarpetaPrograma(), QStringLiteral("DEDUCCIONES.TXT"));
}

// Truncate empties an existing log, and opening for writing creates a missing one.
void ImportacionDeducciones::vaciarRegistro() {
  QFile fichero(rutaNativa(strRutaRegistro()));
  if (fichero.open(QIODevice::WriteOnly | QIODevice::Truncate)) fichero.close();
}

void ImportacionDeducciones::anotarRegistro(const QString& deduccion, const QString& concepto,
                                            const QString& ejercicio) {
  QFile fichero(rutaNativa(strRutaRegistro()));
  if (!fichero.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  // The file is opened without text mode, so the bytes go out as encoded here and the line end is
  // written out in full.
  QStringEncoder codificador("windows-1252");
  const QByteArray linea =
      codificador.encode(deduccion + QStringLiteral(" - ") + concepto + QStringLiteral(" - ") +
                         ejercicio + QStringLiteral("\r\n"));
  fichero.write(linea);
}

}  // namespace quelt
