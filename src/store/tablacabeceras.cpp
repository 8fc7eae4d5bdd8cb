#include "store/tablacabeceras.h"

#include <QSqlError>
#include <QSqlRecord>

namespace quelt {
namespace {

// Columns in record order; every one is text except TAMAÑO.
QString listaColumnas() {
  QStringList r;
  for (const QString& c : CabeceraDeclaracion::campos()) r << strIdentificadorSql(c);
  return r.join(QStringLiteral(", "));
}

QString esquemaTabla() {
  QStringList columnas;
  for (const QString& c : CabeceraDeclaracion::campos()) {
    const bool clave = c == QStringLiteral("FICHERO") || c == QStringLiteral("TIPO_FICHERO");
    const bool entero = c == QStringLiteral("TAMAÑO");
    columnas << strIdentificadorSql(c) +
                    (entero ? QStringLiteral(" INTEGER NOT NULL DEFAULT 0")
                            : clave ? QStringLiteral(" TEXT NOT NULL")
                                    : QStringLiteral(" TEXT NOT NULL DEFAULT ''"));
  }
  columnas << QStringLiteral("PRIMARY KEY (\"FICHERO\", \"TIPO_FICHERO\")");
  return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + strIdentificadorSql(TablaCabeceras::kNombre) +
         QStringLiteral(" (") + columnas.join(QStringLiteral(", ")) + QStringLiteral(")");
}

}  // namespace

const QString TablaCabeceras::kNombre = QStringLiteral("T_CABECERAS_DECLARACION");

bool TablaCabeceras::booCrearTabla(ConexionSqlite& conexion) {
  return conexion.ejecutar(esquemaTabla());
}

bool TablaCabeceras::booCrearBaseTrabajo(const QString& rutaNativa, QString& error) {
  ConexionSqlite conexion;
  if (!conexion.abrir(rutaNativa, ConexionSqlite::Acceso::Crear) || !booCrearTabla(conexion)) {
    error = conexion.error();
    return false;
  }
  return true;
}

bool TablaCabeceras::abrir(const QString& rutaNativa) {
  error_.clear();
  guardar_.reset();
  borrar_.reset();
  if (!conexion_.abrir(rutaNativa, ConexionSqlite::Acceso::Escritura) || !booCrearTabla(conexion_)) {
    conexion_.cerrar();
    return false;
  }
  const QString tabla = strIdentificadorSql(kNombre);
  QStringList marcas;
  for (qsizetype i = 0; i < CabeceraDeclaracion::campos().size(); ++i) marcas << QStringLiteral("?");
  if (!preparar(guardar_, QStringLiteral("INSERT OR REPLACE INTO ") + tabla + QStringLiteral(" (") +
                              listaColumnas() + QStringLiteral(") VALUES (") +
                              marcas.join(QStringLiteral(", ")) + QStringLiteral(")")) ||
      !preparar(borrar_, QStringLiteral("DELETE FROM ") + tabla +
                             QStringLiteral(" WHERE \"FICHERO\" = ? AND \"TIPO_FICHERO\" = ?"))) {
    guardar_.reset();
    borrar_.reset();
    conexion_.cerrar();
    return false;
  }
  return true;
}

bool TablaCabeceras::preparar(std::unique_ptr<QSqlQuery>& consulta, const QString& sql) {
  consulta = std::make_unique<QSqlQuery>(conexion_.bd());
  if (consulta->prepare(sql)) return true;
  error_ = strErrorSql(consulta->lastError());
  return false;
}

bool TablaCabeceras::cargar(const QString& tipoFichero, QList<CabeceraDeclaracion>& filas) {
  error_.clear();
  filas.clear();
  QSqlQuery q;
  if (!conexion_.consultar(q,
                           QStringLiteral("SELECT ") + listaColumnas() + QStringLiteral(" FROM ") +
                               strIdentificadorSql(kNombre) +
                               QStringLiteral(" WHERE \"TIPO_FICHERO\" = ? ORDER BY \"FICHERO\""),
                           {tipoFichero})) {
    return false;
  }
  const QStringList& campos = CabeceraDeclaracion::campos();
  while (q.next()) {
    CabeceraDeclaracion fila;
    for (int i = 0; i < campos.size(); ++i) {
      const QVariant v = q.value(i);
      fila.establecerValor(campos.at(i), v.isNull() ? QString() : v.toString());
    }
    filas.append(fila);
  }
  if (q.lastError().isValid()) {
    error_ = strErrorSql(q.lastError());
    return false;
  }
  return true;
}

bool TablaCabeceras::guardar(const CabeceraDeclaracion& fila) {
  error_.clear();
  if (!guardar_) {
    error_ = QStringLiteral("La base de datos de trabajo no está abierta.");
    return false;
  }
  const QStringList& campos = CabeceraDeclaracion::campos();
  for (int i = 0; i < campos.size(); ++i) {
    if (campos.at(i) == QStringLiteral("TAMAÑO")) {
      guardar_->bindValue(i, fila.lngTamano);
    } else {
      guardar_->bindValue(i, fila.strValor(campos.at(i)));
    }
  }
  if (guardar_->exec()) return true;
  error_ = strErrorSql(guardar_->lastError());
  return false;
}

bool TablaCabeceras::borrar(const QString& fichero, const QString& tipoFichero) {
  error_.clear();
  if (!borrar_) {
    error_ = QStringLiteral("La base de datos de trabajo no está abierta.");
    return false;
  }
  borrar_->bindValue(0, fichero);
  borrar_->bindValue(1, tipoFichero);
  if (borrar_->exec()) return true;
  error_ = strErrorSql(borrar_->lastError());
  return false;
}

}  // namespace quelt
