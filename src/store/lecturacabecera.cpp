/*
 * Fills a catalogue entry from ten numbered boxes of a declaration's PARTIDAS table. A single
 * query fetches them, and a switch on the box number puts each trimmed value into its field.
 */
#include "store/lecturacabecera.h"

#include "sibling/conexionbd.h"
#include "store/fechasdeclaracion.h"

namespace quelt {
namespace {

// The comparison is exact, so the caller trims the value first, and a lower-case "x" does not
// count.
bool marcaModelo(const QString& valor) {
  return valor == QStringLiteral("1") || valor == QStringLiteral("X") || valor == QStringLiteral("S");
}

}  // namespace

bool booLeerCabecera(const QString& rutaNativa, qint32 ejercicio, CabeceraDeclaracion& entrada,
                     QString& error) {
  error.clear();
  ConexionBD conexion;
  if (!conexion.booConectar(rutaNativa, ConexionBD::Acceso::Lectura)) {
    error = conexion.strUltimoError();
    return false;
  }
  // Unlike the other fields, the model kind is reset: it is "N" unless box 37 or 38 is ticked.
  entrada.strTipoModelo = QStringLiteral("N");
  {
    FilasBD filas;
    if (!conexion.booConsultar(QStringLiteral("SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS "
                                              "WHERE CONTADORPARTIDA IN "
                                              "(1, 2, 1213, 1221, 482, 483, 1346, 1229, 37, 38)"),
                               filas)) {
      error = conexion.strUltimoError();
      return false;
    }
    for (const QVariantList& fila : std::as_const(filas.filas)) {
      const QVariant bruto = fila.value(1);
      // A null value becomes empty text and, for the plain text boxes, overwrites what the entry
      // held.
      const QString valor = bruto.isNull() ? QString() : bruto.toString().trimmed();
      switch (fila.value(0).toInt()) {
        case 1: entrada.strNif = valor; break;
        case 2: entrada.strNombre = valor; break;
        case 37:
          if (marcaModelo(valor)) entrada.strTipoModelo = QStringLiteral("B");
          break;
        case 38:
          if (marcaModelo(valor)) entrada.strTipoModelo = QStringLiteral("A");
          break;
        case 482: {
          // The start date also gives the year, taken from the first four characters of the
          // converted date. When the conversion yields nothing, both fields keep their values.
          const QString fecha = strConvertirFecha(valor, ejercicio);
          if (!fecha.isEmpty()) {
            entrada.strPeriodoInicio = fecha;
            entrada.strEjercicio = fecha.left(4);
          }
          break;
        }
        case 483: {
          const QString fecha = strConvertirFecha(valor, ejercicio);
          if (!fecha.isEmpty()) entrada.strPeriodoFin = fecha;
          break;
        }
        case 1213: entrada.strModelo = valor; break;
        case 1221: entrada.strPrintFecha = valor; break;
        case 1229: entrada.strFicheroAnterior = valor; break;
        case 1346: entrada.strPrintHora = valor; break;
        default: break;
      }
    }
  }
  return true;
}

}  // namespace quelt
