#include "pages/template/logic/lectordisenos.h"

#include "common/interaccionusuario.h"
#include "sibling/conexionbd.h"
#include "sibling/identificadorsql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace quelt {

const QString LectorDisenos::kTablaPantallas = u"DefPantallas"_s;
const QString LectorDisenos::kTablaEnlaces = u"DefPantallas_DefRegistros"_s;
const QString LectorDisenos::kTablaControles = u"DefPantallas_Controles"_s;
const QString LectorDisenos::kGrupoMarco = u"APARTADO"_s;

const MarcoEstandar::Textos& LectorDisenos::textosMarco() {
  if (textosMarco_) return *textosMarco_;
  MarcoEstandar::Textos textos;
  if (bd_.booAbierta() && bd_.booExisteTabla(u"Mensajes"_s)) {
    QSqlQuery q(bd_.objBaseDatos());
    q.setForwardOnly(true);
    q.prepare(u"SELECT NUMERO, TEXTO_CAS, TEXTO_EUS FROM Mensajes WHERE GRUPO = ?"_s);
    q.addBindValue(kGrupoMarco);
    if (q.exec())
      while (q.next()) {
        const int numero = q.value(0).toInt();
        if (numero == 1) {
          textos.strAceptarCas = q.value(1).toString();
          textos.strAceptarEus = q.value(2).toString();
        } else if (numero == 2) {
          textos.strCancelarCas = q.value(1).toString();
          textos.strCancelarEus = q.value(2).toString();
        }
      }
  }
  textosMarco_ = textos;
  return *textosMarco_;
}

bool LectorDisenos::leerTabla(const QString& tabla, const QString& pantalla, bool obligatoria,
                              QList<QHash<QString, QVariant>>& filas, QString& error) {
  if (!bd_.booExisteTabla(tabla)) {
    if (obligatoria) error = u"Falta la tabla de definiciones '%1'."_s.arg(tabla);
    return !obligatoria;
  }
  QSqlQuery q(bd_.objBaseDatos());
  q.setForwardOnly(true);
  // Rows in the order they were written: the order of creation within a
  // container, and of tabulation among rows without ORDEN.
  q.prepare(u"SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid"_s.arg(strIdentificadorSql(tabla),
                                                                  strIdentificadorSql(u"PANTALLA"_s)));
  q.addBindValue(pantalla);
  if (!q.exec()) {
    error = u"No se puede leer la tabla '%1'.\n%2"_s.arg(tabla, q.lastError().text());
    return false;
  }
  const QSqlRecord columnas = q.record();
  while (q.next()) {
    QHash<QString, QVariant> fila;
    for (int c = 0; c < columnas.count(); ++c) fila.insert(columnas.fieldName(c).toUpper(), q.value(c));
    filas.append(fila);
  }
  return true;
}

bool LectorDisenos::leer(const QString& pantalla, Filas& filas, QString& error) {
  if (!bd_.booAbierta()) {
    error = u"La base de datos de definiciones no está abierta."_s;
    return false;
  }
  return leerTabla(kTablaPantallas, pantalla, true, filas.pantalla, error) &&
         leerTabla(kTablaEnlaces, pantalla, false, filas.enlaces, error) &&
         leerTabla(kTablaControles, pantalla, false, filas.controles, error);
}

bool LectorDisenos::booExisteDiseno(const QString& pantalla) {
  if (disenos_.contains(pantalla)) return true;
  Filas filas;
  QString error;
  return leer(pantalla, filas, error) && !filas.pantalla.isEmpty() &&
         (!filas.enlaces.isEmpty() || !filas.controles.isEmpty());
}

DisenoPagina LectorDisenos::objDiseno(const QString& pantalla) {
  if (const auto it = disenos_.constFind(pantalla); it != disenos_.constEnd()) return *it;
  const QString titulo = u"Diseño de página"_s;
  Filas filas;
  QString error;
  if (!leer(pantalla, filas, error)) {
    informar(titulo, error);
    return {};
  }
  if (filas.pantalla.isEmpty() || (filas.enlaces.isEmpty() && filas.controles.isEmpty())) {
    informar(titulo, u"No existe el diseño de la página '%1'."_s.arg(pantalla));
    return {};
  }
  QStringList errores;
  const ControlDiseno formulario =
      ControlDiseno::desdePantalla(filas.pantalla.first(), u"%1 %2"_s.arg(kTablaPantallas, pantalla), errores);
  QList<ControlDiseno> controles;
  for (int i = 0; i < filas.controles.size(); ++i)
    controles.append(ControlDiseno::desdeFila(filas.controles[i],
                                              u"%1 %2, fila %3"_s.arg(kTablaControles, pantalla).arg(i + 1), errores));
  for (int i = 0; i < filas.enlaces.size(); ++i)
    controles.append(ControlDiseno::desdeFila(filas.enlaces[i],
                                              u"%1 %2, fila %3"_s.arg(kTablaEnlaces, pantalla).arg(i + 1), errores));
  const DisenoPagina diseno(pantalla, formulario, controles, textosMarco());
  errores.append(diseno.colErrores());
  if (!errores.isEmpty()) {
    informar(titulo, u"El diseño de la página '%1' no es correcto:\n%2"_s.arg(pantalla, errores.join(u'\n')));
    return {};
  }
  disenos_.insert(pantalla, diseno);
  return diseno;
}

}  // namespace quelt
