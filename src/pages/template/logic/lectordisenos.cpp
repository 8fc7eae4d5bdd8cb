#include "pages/template/logic/lectordisenos.h"

#include "common/interaccionusuario.h"
#include "sibling/conexionbd.h"
#include "sibling/identificadorsql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace quelt {

const QString LectorDisenos::kTabla = u"DisenoPaginas"_s;

bool LectorDisenos::leer(const QString& ventana, QList<ControlDiseno>& filas, QStringList& errores,
                         QString& error) {
  if (!bd_.booAbierta()) {
    error = u"La base de datos de definiciones no está abierta."_s;
    return false;
  }
  if (!bd_.booExisteTabla(kTabla)) {
    error = u"Falta la tabla de definiciones '%1'."_s.arg(kTabla);
    return false;
  }
  QSqlQuery q(bd_.objBaseDatos());
  q.setForwardOnly(true);
  // Rows in the order they were written: that is the order of creation
  // within a container and of tabulation among equal ORDEN_TAB.
  q.prepare(u"SELECT * FROM %1 WHERE %2 = ? COLLATE NOCASE ORDER BY rowid"_s.arg(strIdentificadorSql(kTabla),
                                                                                 strIdentificadorSql(u"VENTANA"_s)));
  q.addBindValue(ventana.trimmed());
  if (!q.exec()) {
    error = u"No se puede leer la tabla '%1'.\n%2"_s.arg(kTabla, q.lastError().text());
    return false;
  }
  const QSqlRecord columnas = q.record();
  int n = 0;
  while (q.next()) {
    ++n;
    QHash<QString, QVariant> fila;
    for (int c = 0; c < columnas.count(); ++c) fila.insert(columnas.fieldName(c).toUpper(), q.value(c));
    filas.append(ControlDiseno::desdeFila(fila, u"%1 %2, fila %3"_s.arg(kTabla, ventana).arg(n), errores));
  }
  return true;
}

bool LectorDisenos::booExisteDiseno(const QString& ventana) {
  if (disenos_.contains(ventana.trimmed().toUpper())) return true;
  QList<ControlDiseno> filas;
  QStringList errores;
  QString error;
  return leer(ventana, filas, errores, error) && !filas.isEmpty();
}

DisenoPagina LectorDisenos::objDiseno(const QString& ventana) {
  const QString clave = ventana.trimmed().toUpper();
  if (const auto it = disenos_.constFind(clave); it != disenos_.constEnd()) return *it;
  const QString titulo = u"Diseño de página"_s;
  QList<ControlDiseno> filas;
  QStringList errores;
  QString error;
  if (!leer(ventana, filas, errores, error)) {
    informar(titulo, error);
    return {};
  }
  if (filas.isEmpty()) {
    informar(titulo, u"No existe el diseño de la página '%1'."_s.arg(ventana));
    return {};
  }
  DisenoPagina diseno(filas.first().strVentana, filas);
  errores.append(diseno.colErrores());
  if (!errores.isEmpty()) {
    informar(titulo, u"El diseño de la página '%1' no es correcto:\n%2"_s.arg(ventana, errores.join(u'\n')));
    return {};
  }
  disenos_.insert(clave, diseno);
  return diseno;
}

}  // namespace quelt
