#include "store/lecturacabecera.h"

#include "store/conexionsqlite.h"
#include "store/fechasdeclaracion.h"

#include <QSqlError>
#include <QSqlQuery>

namespace quelt {
namespace {

bool marcaModelo(const QString& valor) {
  return valor == QStringLiteral("1") || valor == QStringLiteral("X") || valor == QStringLiteral("S");
}

}  // namespace

bool booLeerCabecera(const QString& rutaNativa, qint32 ejercicio, CabeceraDeclaracion& entrada,
                     QString& error) {
  error.clear();
  ConexionSqlite conexion;
  if (!conexion.abrir(rutaNativa, ConexionSqlite::Acceso::Lectura)) {
    error = conexion.error();
    return false;
  }
  entrada.strTipoModelo = QStringLiteral("N");
  {
    QSqlQuery q;
    if (!conexion.consultar(q, QStringLiteral("SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS "
                                              "WHERE CONTADORPARTIDA IN "
                                              "(1, 2, 1213, 1221, 482, 483, 1346, 1229, 37, 38)"))) {
      error = conexion.error();
      return false;
    }
    while (q.next()) {
      const QVariant bruto = q.value(1);
      const QString valor = bruto.isNull() ? QString() : bruto.toString().trimmed();
      switch (q.value(0).toInt()) {
        case 1: entrada.strNif = valor; break;
        case 2: entrada.strNombre = valor; break;
        case 37:
          if (marcaModelo(valor)) entrada.strTipoModelo = QStringLiteral("B");
          break;
        case 38:
          if (marcaModelo(valor)) entrada.strTipoModelo = QStringLiteral("A");
          break;
        case 482: {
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
    if (q.lastError().isValid()) {
      error = strErrorSql(q.lastError());
      return false;
    }
  }
  return true;
}

}  // namespace quelt
