#include "sibling/conexionbd.h"

#include "common/interaccionusuario.h"
#include "sibling/consultabd.h"
#include "sibling/conversionsql.h"
#include "sibling/definicionregistro.h"
#include "sibling/identificadorsql.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>


using namespace Qt::StringLiterals;

namespace quelt {
namespace {

std::atomic<int> contadorConexiones{0};

struct Sentencia {
  QString texto;
  QVariantList valores;
};

bool ejecutar(QSqlDatabase& db, const Sentencia& s, QSqlQuery& q, QString& error,
              bool soloAvance = false) {
  q = QSqlQuery(db);
  q.setForwardOnly(soloAvance);
  if (!q.prepare(s.texto)) {
    error = q.lastError().text();
    return false;
  }
  for (const QVariant& v : s.valores) q.addBindValue(v);
  if (!q.exec()) {
    error = q.lastError().text();
    return false;
  }
  return true;
}

}  // namespace

ConexionBD::ConexionBD()
    : nombreConexion_(u"quelt-conexion-%1"_s.arg(++contadorConexiones)) {}

ConexionBD::~ConexionBD() { Cerrar(); }

bool ConexionBD::fallo(const QString& operacion, const QString& texto) const {
  ultimoError_ = texto;
  informar(operacion, texto);
  return false;
}

bool ConexionBD::booAbrir(bool booExclusivo) {
  Cerrar();
  ultimoError_.clear();
  const QFileInfo info(ruta_);
  if (ruta_.trimmed().isEmpty() || !info.isFile())
    return fallo(u"booAbrir"_s, u"No se encuentra la base de datos '%1'."_s.arg(ruta_));
  if (booExclusivo) {
    if (!bloqueo_.booBloquear(ruta_))
      return fallo(u"booAbrir"_s, u"La base de datos '%1' está en uso."_s.arg(ruta_));
  }
  db_ = QSqlDatabase::addDatabase(u"QSQLITE"_s, nombreConexion_);
  db_.setDatabaseName(ruta_);
  db_.setConnectOptions(soloLectura_ ? u"QSQLITE_OPEN_READONLY"_s : u"QSQLITE_BUSY_TIMEOUT=5000"_s);
  QString error;
  if (!db_.open()) {
    error = db_.lastError().text();
  } else {
    // Opening is lazy: the first read tells whether the file is a database.
    QSqlQuery q(db_);
    if (!q.exec(u"SELECT count(*) FROM sqlite_master"_s) || !q.next()) error = q.lastError().text();
  }
  if (!error.isEmpty()) {
    Cerrar();
    return fallo(u"booAbrir"_s,
                 u"No se puede abrir la base de datos '%1'.\n%2"_s.arg(ruta_, error));
  }
  return true;
}

bool ConexionBD::booAbierta() const { return db_.isValid() && db_.isOpen(); }

void ConexionBD::Cerrar() {
  columnas_.clear();
  if (db_.isValid()) {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombreConexion_);
  }
  bloqueo_.Liberar();
}

QStringList ConexionBD::colTablas() const {
  QStringList tablas;
  if (!booAbierta()) return tablas;
  QSqlQuery q(db_);
  q.exec(u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view') ORDER BY name"_s);
  while (q.next()) tablas.append(q.value(0).toString());
  return tablas;
}

bool ConexionBD::booExisteTabla(const QString& tabla) const {
  if (!booAbierta()) return false;
  QSqlQuery q(db_);
  q.prepare(u"SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE"_s);
  q.addBindValue(tabla);
  return q.exec() && q.next();
}

QStringList ConexionBD::colColumnas(const QString& tabla) const {
  const QString clave = tabla.toUpper();
  if (auto it = columnas_.constFind(clave); it != columnas_.constEnd()) return *it;
  QStringList columnas;
  if (!booAbierta()) return columnas;
  QSqlQuery q(db_);
  if (q.exec(u"PRAGMA table_info(%1)"_s.arg(strIdentificadorSql(tabla))))
    while (q.next()) columnas.append(q.value(1).toString());
  columnas_.insert(clave, columnas);
  return columnas;
}

bool ConexionBD::CargarLista(ListaRegistros& lista, const ConsultaBD& consulta) {
  const DefRegistroPtr& def = lista.objDefinicion();
  if (!booAbierta()) return fallo(u"CargarLista"_s, u"La base de datos no está abierta."_s);
  if (!def || consulta.strTabla().isEmpty())
    return fallo(u"CargarLista"_s, u"La consulta no tiene tabla o la lista no tiene definición."_s);
  Sentencia s;
  const QString condicion = consulta.strCondicion(s.valores);
  s.texto = u"SELECT * FROM %1"_s.arg(strIdentificadorSql(consulta.strTabla()));
  if (!condicion.isEmpty()) s.texto += u" WHERE "_s + condicion;
  s.texto += u" ORDER BY "_s + consulta.strOrden();
  QSqlQuery q;
  QString error;
  if (!ejecutar(db_, s, q, error, true))
    return fallo(u"CargarLista"_s, u"No se pueden leer las filas de '%1'.\n%2"_s.arg(consulta.strTabla(), error));
  // Column position -> field position, worked out once.
  const QSqlRecord columnas = q.record();
  QList<QPair<int, int>> mapa;
  for (int c = 0; c < columnas.count(); ++c)
    for (int f = 1; f <= def->intNumCampos(); ++f)
      if (def->objCampo(f)->objTipo().booEscalar() &&
          def->objCampo(f)->strColumna().compare(columnas.fieldName(c), Qt::CaseInsensitive) == 0) {
        mapa.append({c, f - 1});
        break;
      }
  while (q.next()) {
    RegistroPtr fila = def->objNuevoRegistro();
    for (const auto& [columna, campo] : mapa) {
      const ValorLeido v = normalizarValorLeido(textoDesdeSql(q.value(columna)),
                                                def->objCampo(campo + 1)->objTipo());
      fila->EstablecerValorBaseDatos(campo, v.valor);
    }
    lista.Insertar(0, fila);
  }
  return true;
}

bool ConexionBD::GuardarRegistro(const RegistroDatos& registro, const ConsultaBD& consulta, int modo) {
  const QString operacion = u"GuardarRegistro"_s;
  if (!booAbierta()) return fallo(operacion, u"La base de datos no está abierta."_s);
  const QString tabla = consulta.strTabla();
  const DefRegistroPtr& def = registro.objDefinicion();
  if (tabla.isEmpty() || !def) return fallo(operacion, u"La consulta no tiene tabla."_s);
  if (modo < Insertar || modo > Reemplazar)
    return fallo(operacion, u"Modo de grabación incorrecto: %1."_s.arg(modo));

  QStringList columnas;
  QVariantList valores;
  const QStringList enTabla = colColumnas(tabla);
  for (int f = 1; f <= def->intNumCampos(); ++f) {
    const DefinicionCampo* c = def->objCampo(f);
    if (!c->objTipo().booEscalar()) continue;
    for (const QString& columna : enTabla)
      if (columna.compare(c->strColumna(), Qt::CaseInsensitive) == 0) {
        columnas.append(columna);
        valores.append(valorParaSql(registro.valorBaseDatos(f - 1)));
        break;
      }
  }
  if (columnas.isEmpty())
    return fallo(operacion, u"La tabla '%1' no tiene columnas para el registro '%2'."_s.arg(tabla, def->strNombre()));

  Sentencia donde;
  QString condicion = consulta.strCondicion(donde.valores);
  if (condicion.isEmpty()) condicion = consulta.strCondicionClave(registro, donde.valores);
  if (modo != Insertar && condicion.isEmpty())
    return fallo(operacion, u"No se sabe qué filas de '%1' corresponden al registro."_s.arg(tabla));

  QStringList quoted;
  for (const QString& c : columnas) quoted.append(strIdentificadorSql(c));
  const Sentencia insertar{u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                               strIdentificadorSql(tabla), quoted.join(u", "_s),
                               QStringList(columnas.size(), u"?"_s).join(u", "_s)),
                           valores};
  QStringList asignaciones;
  for (const QString& c : quoted) asignaciones.append(c + u" = ?"_s);
  const Sentencia actualizar{u"UPDATE %1 SET %2 WHERE %3"_s.arg(strIdentificadorSql(tabla),
                                                                asignaciones.join(u", "_s), condicion),
                             valores + donde.valores};
  const Sentencia borrar{u"DELETE FROM %1 WHERE %2"_s.arg(strIdentificadorSql(tabla), condicion), donde.valores};

  QSqlQuery q;
  QString error;
  QSqlQuery(db_).exec(u"SAVEPOINT guardar_registro"_s);
  bool ok = true;
  switch (modo) {
    case Insertar: ok = ejecutar(db_, insertar, q, error); break;
    case Actualizar: ok = ejecutar(db_, actualizar, q, error); break;
    case InsertarOActualizar:
      ok = ejecutar(db_, actualizar, q, error);
      if (ok && q.numRowsAffected() == 0) ok = ejecutar(db_, insertar, q, error);
      break;
    case Reemplazar:
      ok = ejecutar(db_, borrar, q, error) && ejecutar(db_, insertar, q, error);
      break;
  }
  q = QSqlQuery();
  if (!ok) {
    QSqlQuery(db_).exec(u"ROLLBACK TO guardar_registro"_s);
    QSqlQuery(db_).exec(u"RELEASE guardar_registro"_s);
    return fallo(operacion, u"No se puede grabar en '%1'.\n%2"_s.arg(tabla, error));
  }
  QSqlQuery(db_).exec(u"RELEASE guardar_registro"_s);
  return true;
}

bool ConexionBD::BorrarRegistros(const ConsultaBD& consulta) {
  if (!booAbierta()) return fallo(u"BorrarRegistros"_s, u"La base de datos no está abierta."_s);
  Sentencia s;
  const QString condicion = consulta.strCondicion(s.valores);
  s.texto = u"DELETE FROM %1"_s.arg(strIdentificadorSql(consulta.strTabla()));
  if (!condicion.isEmpty()) s.texto += u" WHERE "_s + condicion;
  QSqlQuery q;
  QString error;
  if (!ejecutar(db_, s, q, error))
    return fallo(u"BorrarRegistros"_s, u"No se pueden borrar filas de '%1'.\n%2"_s.arg(consulta.strTabla(), error));
  return true;
}

bool ConexionBD::booIniciarTransaccion() {
  if (!booAbierta() || !db_.transaction())
    return fallo(u"booIniciarTransaccion"_s, db_.lastError().text());
  return true;
}

bool ConexionBD::booConfirmarTransaccion() {
  if (!booAbierta() || !db_.commit()) return fallo(u"booConfirmarTransaccion"_s, db_.lastError().text());
  return true;
}

bool ConexionBD::booDeshacerTransaccion() {
  if (!booAbierta() || !db_.rollback()) return fallo(u"booDeshacerTransaccion"_s, db_.lastError().text());
  return true;
}

}  // namespace quelt
