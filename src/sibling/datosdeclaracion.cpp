#include "sibling/datosdeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/claveinsercion.h"
#include "sibling/conexionbd.h"
#include "sibling/conversionsql.h"
#include "sibling/definicionregistro.h"
#include "sibling/identificadorsql.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kClave = u"CLAVE_INSERCION"_s;
const QString kClavePadre = u"CLAVE_INSERCION2"_s;

// A filled or fillable box: a value field with a counter.
struct Casilla {
  RegistroDatos* registro = nullptr;
  int indice = -1;
};

// A list of the declaration and the table that holds its rows. A list of a
// record (padre -1) belongs to `dueno`; a list held by the rows of another
// list (padre = that list's position) is field `indiceEnFila` of each row.
struct TablaLista {
  QString tabla;
  DefRegistroPtr fila;
  QString ruta;
  int padre = -1;
  RegistroDatos* dueno = nullptr;
  int indice = -1;
  // A table shared by several lists: the rows of this one hold `valor` in
  // the field `campoFiltro`.
  QString campoFiltro;
  QString valorFiltro;

  bool booFiltrada() const { return !campoFiltro.isEmpty(); }
  QString strColumnaFiltro() const {
    const DefinicionCampo* c = fila ? fila->objCampo(campoFiltro) : nullptr;
    return c ? c->strColumna() : campoFiltro;
  }
};

TablaLista tablaLista(const DefinicionCampo& c, const QString& ruta, int padre, RegistroDatos* dueno, int indice) {
  return {c.strTabla(), c.objDefinicionHija(), ruta, padre, dueno, indice, c.strFiltroCampo(), c.strFiltroValor()};
}

void recorrerFilas(const DefRegistroPtr& fila, int padre, const QString& ruta, QStringList camino,
                   QList<TablaLista>& listas) {
  if (!fila || camino.contains(fila->strNombre().toUpper())) return;
  camino.append(fila->strNombre().toUpper());
  for (int i = 1; i <= fila->intNumCampos(); ++i) {
    const DefinicionCampo* c = fila->objCampo(i);
    if (!c->objTipo().booLista() || !c->objDefinicionHija()) continue;
    listas.append(tablaLista(*c, ruta + u'.' + c->strNombre(), padre, nullptr, i - 1));
    recorrerFilas(c->objDefinicionHija(), static_cast<int>(listas.size()) - 1, listas.last().ruta, camino, listas);
  }
}

void recorrerRegistro(RegistroDatos& registro, const QString& ruta, QList<Casilla>& casillas,
                      QList<TablaLista>& listas) {
  const DefRegistroPtr& def = registro.objDefinicion();
  for (int i = 1; i <= def->intNumCampos(); ++i) {
    const DefinicionCampo* c = def->objCampo(i);
    if (c->objTipo().booEscalar()) {
      if (c->lngContador() > 0) casillas.append({&registro, i - 1});
    } else if (c->objTipo().booRegistro()) {
      if (RegistroPtr hijo = registro.objRegistroIndice(i - 1))
        recorrerRegistro(*hijo, ruta + u'.' + c->strNombre(), casillas, listas);
    } else if (registro.objListaIndice(i - 1)) {
      listas.append(tablaLista(*c, ruta + u'.' + c->strNombre(), -1, &registro, i - 1));
      recorrerFilas(c->objDefinicionHija(), static_cast<int>(listas.size()) - 1, listas.last().ruta, {}, listas);
    }
  }
}

QString nombreCampo(const RegistroDatos& r, int indice) {
  return r.objDefinicion()->strNombre() + u'.' + r.objDefinicion()->objCampo(indice + 1)->strNombre();
}

// A new row key, unique among the keys of its table. Keys made within one
// second differ only in their last two digits, so a list that has run out of
// them gets a longer key.
QString nuevaClave(QSet<QString>& usadas) {
  for (int intento = 0; intento < 200; ++intento) {
    const QString clave = strNuevaClaveInsercion();
    if (!usadas.contains(clave)) {
      usadas.insert(clave);
      return clave;
    }
  }
  const QString base = strNuevaClaveInsercion() + u'_';
  int n = 1;
  while (usadas.contains(base + QString::number(n))) ++n;
  usadas.insert(base + QString::number(n));
  return base + QString::number(n);
}

bool fallar(const QString& operacion, const QString& ruta, const QString& detalle) {
  informar(operacion, u"No se puede %1 la declaración '%2'.\n%3"_s
                          .arg(operacion == u"booCargar" ? u"cargar"_s : u"guardar"_s, ruta, detalle));
  return false;
}

// Reads the rows of one list table into new row records.
bool leerFilas(QSqlDatabase db, const TablaLista& lista, QList<RegistroPtr>& filas, QString& error) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  QString sql = u"SELECT * FROM %1"_s.arg(strIdentificadorSql(lista.tabla));
  if (lista.booFiltrada()) sql += u" WHERE UPPER(TRIM(%1)) = UPPER(?)"_s.arg(strIdentificadorSql(lista.strColumnaFiltro()));
  q.prepare(sql + u" ORDER BY rowid"_s);
  if (lista.booFiltrada()) q.addBindValue(lista.valorFiltro);
  if (!q.exec()) {
    error = u"No se puede leer la tabla '%1' de la lista %2: %3"_s.arg(lista.tabla, lista.ruta, q.lastError().text());
    return false;
  }
  const QSqlRecord columnas = q.record();
  QList<QPair<int, int>> mapa;
  for (int c = 0; c < columnas.count(); ++c) {
    const int f = lista.fila->intIndiceCampo(columnas.fieldName(c));
    const DefinicionCampo* campo = lista.fila->objCampo(f + 1);
    if (campo && campo->objTipo().booEscalar()) mapa.append({c, f});
  }
  while (q.next()) {
    RegistroPtr fila = lista.fila->objNuevoRegistro();
    for (const auto& [c, f] : mapa) {
      const ValorLeido v = normalizarValorLeido(textoDesdeSql(q.value(c)), lista.fila->objCampo(f + 1)->objTipo());
      if (!v.valido) {
        error = u"La tabla '%1' tiene en la columna %2 el valor '%3', que no es válido."_s.arg(
            lista.tabla, columnas.fieldName(c), v.valor.value_or(QString()));
        return false;
      }
      fila->EstablecerValorBaseDatos(f, v.valor);
    }
    filas.append(fila);
  }
  return true;
}

// A declaration file made before a field was added to a list's rows lacks
// its column: it is added, so that the field is kept like the others.
bool anadirColumnas(QSqlDatabase db, ConexionBD& conexion, const TablaLista& l, QString& error) {
  QSet<QString> existentes;
  for (const QString& c : conexion.colColumnas(l.tabla)) existentes.insert(c.toUpper());
  if (existentes.isEmpty()) return true;
  for (int i = 1; i <= l.fila->intNumCampos(); ++i) {
    const DefinicionCampo* c = l.fila->objCampo(i);
    if (!c->objTipo().booEscalar() || existentes.contains(c->strColumna().toUpper())) continue;
    QSqlQuery q(db);
    if (!q.exec(u"ALTER TABLE %1 ADD COLUMN %2 %3"_s.arg(strIdentificadorSql(l.tabla), strIdentificadorSql(c->strColumna()),
                                                       c->objTipo().booEntero() ? u"INTEGER"_s : u"TEXT"_s))) {
      error = u"No se puede añadir la columna '%1' a la tabla '%2': %3"_s.arg(c->strColumna(), l.tabla, q.lastError().text());
      return false;
    }
    existentes.insert(c->strColumna().toUpper());
    conexion.OlvidarColumnas();
  }
  return true;
}

}  // namespace

DatosDeclaracion::DatosDeclaracion(ServidorAplicaciones& servidor, const QString& raiz)
    : servidor_(servidor), nombreRaiz_(raiz) {
  if (DefRegistroPtr def = servidor_.objDefRegistro(nombreRaiz_)) raiz_ = def->objNuevoRegistro();
}

bool DatosDeclaracion::booCargar(ConexionBD& conexion, bool booCargarListas) {
  const QString op = u"booCargar"_s;
  const QString ruta = conexion.strRuta();
  if (!conexion.booAbierta()) return fallar(op, ruta, u"El fichero no está abierto."_s);
  const DefRegistroPtr def = servidor_.objDefRegistro(nombreRaiz_);
  if (!def) return fallar(op, ruta, u"No existe la definición de registro '%1'."_s.arg(nombreRaiz_));

  RegistroPtr nueva = def->objNuevoRegistro();
  QList<Casilla> casillas;
  QList<TablaLista> listas;
  recorrerRegistro(*nueva, def->strNombre(), casillas, listas);

  if (!conexion.booExisteTabla(u"PARTIDAS"_s)) return fallar(op, ruta, u"Falta la tabla PARTIDAS."_s);
  if (booCargarListas)
    for (const TablaLista& l : std::as_const(listas))
      if (!conexion.booExisteTabla(l.tabla))
        return fallar(op, ruta, u"Falta la tabla '%1' de la lista %2."_s.arg(l.tabla, l.ruta));

  QHash<qint64, Casilla> porContador;
  for (const Casilla& c : std::as_const(casillas))
    porContador.insert(c.registro->objDefinicion()->objCampo(c.indice + 1)->lngContador(), c);

  QSqlDatabase db = conexion.objBaseDatos();
  QList<QPair<QVariant, QVariant>> ajenas;
  {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT CONTADORPARTIDA, VALOR FROM PARTIDAS ORDER BY rowid"_s))
      return fallar(op, ruta, u"No se puede leer la tabla PARTIDAS: %1"_s.arg(q.lastError().text()));
    QSet<qint64> leidos;
    while (q.next()) {
      bool ok = false;
      const qint64 contador = q.value(0).toLongLong(&ok);
      const auto it = ok ? porContador.constFind(contador) : porContador.constEnd();
      if (it == porContador.constEnd()) {
        ajenas.append({q.value(0), q.value(1)});
        continue;
      }
      if (leidos.contains(contador)) continue;  // a repeated box: the first row counts
      leidos.insert(contador);
      const DefinicionCampo* campo = it->registro->objDefinicion()->objCampo(it->indice + 1);
      const ValorLeido v = normalizarValorLeido(textoDesdeSql(q.value(1)), campo->objTipo());
      if (!v.valido)
        return fallar(op, ruta, u"La casilla %1 (%2) tiene el valor '%3', que no es válido."_s.arg(
                                    QString::number(contador), nombreCampo(*it->registro, it->indice),
                                    v.valor.value_or(QString())));
      it->registro->EstablecerValorBaseDatos(it->indice, v.valor);
    }
  }

  if (booCargarListas) {
    QList<QList<RegistroPtr>> filasPorLista;
    for (const TablaLista& l : std::as_const(listas)) {
      QList<RegistroPtr> filas;
      QString error;
      if (!leerFilas(db, l, filas, error)) return fallar(op, ruta, error);
      if (l.padre < 0) {
        const ListaPtr destino = l.dueno->objListaIndice(l.indice);
        for (const RegistroPtr& f : std::as_const(filas)) destino->Insertar(0, f);
      } else {
        QHash<QString, RegistroPtr> padres;
        for (const RegistroPtr& p : std::as_const(filasPorLista[l.padre]))
          if (!padres.contains(p->strValor(kClave))) padres.insert(p->strValor(kClave), p);
        // A row whose parent row is gone has nowhere to live and is dropped.
        for (const RegistroPtr& f : std::as_const(filas))
          if (const RegistroPtr p = padres.value(f->strValor(kClavePadre)))
            p->objListaIndice(l.indice)->Insertar(0, f);
      }
      filasPorLista.append(filas);
    }
  }

  raiz_ = nueva;
  conexion_ = &conexion;
  listasCargadas_ = booCargarListas;
  partidasAjenas_ = ajenas;
  return true;
}

bool DatosDeclaracion::booGuardar() {
  if (!conexion_) return fallar(u"booGuardar"_s, QString(), u"No se ha cargado ningún fichero."_s);
  return booGuardar(*conexion_);
}

bool DatosDeclaracion::booGuardar(ConexionBD& conexion) {
  const QString op = u"booGuardar"_s;
  const QString ruta = conexion.strRuta();
  if (!raiz_) return fallar(op, ruta, u"La declaración no tiene datos."_s);
  if (!conexion.booAbierta() || conexion.booSoloLectura())
    return fallar(op, ruta, u"El fichero no está abierto para escritura."_s);

  QList<Casilla> casillas;
  QList<TablaLista> listas;
  recorrerRegistro(*raiz_, raiz_->objDefinicion()->strNombre(), casillas, listas);

  QSqlDatabase db = conexion.objBaseDatos();
  if (!db.transaction()) return fallar(op, ruta, db.lastError().text());
  QString error;
  auto ejecutar = [&](QSqlQuery& q) {
    if (q.exec()) return true;
    error = q.lastError().text();
    return false;
  };
  bool ok = true;
  {
    QSqlQuery borrar(db);
    borrar.prepare(u"DELETE FROM PARTIDAS"_s);
    ok = ejecutar(borrar);
    QSqlQuery insertar(db);
    if (ok && !insertar.prepare(u"INSERT INTO PARTIDAS (CONTADORPARTIDA, VALOR) VALUES (?, ?)"_s)) {
      error = insertar.lastError().text();
      ok = false;
    }
    for (int i = 0; ok && i < casillas.size(); ++i) {
      const Casilla& c = casillas[i];
      const std::optional<QString> valor = c.registro->valorBaseDatos(c.indice);
      if (!valor || valor->trimmed().isEmpty()) continue;
      insertar.bindValue(0, c.registro->objDefinicion()->objCampo(c.indice + 1)->lngContador());
      insertar.bindValue(1, *valor);
      ok = ejecutar(insertar);
    }
    for (int i = 0; ok && i < partidasAjenas_.size(); ++i) {
      insertar.bindValue(0, partidasAjenas_[i].first);
      insertar.bindValue(1, partidasAjenas_[i].second);
      ok = ejecutar(insertar);
    }
  }

  QSet<QString> tablas;
  QList<QList<RegistroPtr>> filasPorLista;
  for (int n = 0; ok && listasCargadas_ && n < listas.size(); ++n) {
    const TablaLista& l = listas[n];
    // A shared table holds each list's rows under its own filter value.
    const QString clave = l.tabla.toUpper() + (l.booFiltrada() ? u'=' + l.valorFiltro.toUpper() : QString());
    if (tablas.contains(clave) || (!l.booFiltrada() && tablas.contains(l.tabla.toUpper() + u'='))) {
      error = u"La tabla '%1' guarda más de una lista."_s.arg(l.tabla);
      ok = false;
      break;
    }
    tablas.insert(clave);
    if (l.booFiltrada()) tablas.insert(l.tabla.toUpper() + u'=');
    // The rows to write, with the key of their parent row.
    QList<QPair<RegistroPtr, QString>> filas;
    if (l.padre < 0) {
      for (const RegistroPtr& f : l.dueno->objListaIndice(l.indice)->colElementos()) filas.append({f, QString()});
    } else {
      for (const RegistroPtr& p : std::as_const(filasPorLista[l.padre]))
        if (const ListaPtr hijas = p->objListaIndice(l.indice))
          for (const RegistroPtr& f : hijas->colElementos()) filas.append({f, p->strValor(kClave)});
    }
    const bool conClave = l.fila->intIndiceCampo(kClave) >= 0;
    QSet<QString> usadas;
    for (const auto& [f, padre] : std::as_const(filas)) usadas.insert(f->strValor(kClave));
    QList<RegistroPtr> escritas;
    for (const auto& [f, padre] : std::as_const(filas)) {
      if (conClave && f->booEsNulo(kClave)) f->strValor(kClave, nuevaClave(usadas));
      if (l.padre >= 0 && f->booTieneCampo(kClavePadre)) f->strValor(kClavePadre, padre);
      if (l.booFiltrada()) f->strValor(l.campoFiltro, l.valorFiltro);
      escritas.append(f);
    }
    filasPorLista.append(escritas);

    if (!anadirColumnas(db, conexion, l, error)) {
      ok = false;
      break;
    }
    QStringList columnas;
    QList<int> indices;
    for (const QString& columna : conexion.colColumnas(l.tabla)) {
      const int i = l.fila->intIndiceCampo(columna);
      if (i >= 0 && l.fila->objCampo(i + 1)->objTipo().booEscalar()) {
        columnas.append(strIdentificadorSql(columna));
        indices.append(i);
      }
    }
    // A filtered list replaces only its own rows: rows of the table that no
    // list of this declaration holds stay as they are.
    QSqlQuery borrar(db);
    if (l.booFiltrada()) {
      borrar.prepare(u"DELETE FROM %1 WHERE UPPER(TRIM(%2)) = UPPER(?)"_s.arg(strIdentificadorSql(l.tabla),
                                                                            strIdentificadorSql(l.strColumnaFiltro())));
      borrar.addBindValue(l.valorFiltro);
    } else {
      borrar.prepare(u"DELETE FROM %1"_s.arg(strIdentificadorSql(l.tabla)));
    }
    ok = ejecutar(borrar);
    if (!ok || escritas.isEmpty()) continue;
    if (columnas.isEmpty()) {
      error = u"La tabla '%1' no tiene columnas para la lista %2."_s.arg(l.tabla, l.ruta);
      ok = false;
      break;
    }
    QSqlQuery insertar(db);
    if (!insertar.prepare(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
            strIdentificadorSql(l.tabla), columnas.join(u", "_s),
            QStringList(columnas.size(), u"?"_s).join(u", "_s)))) {
      error = insertar.lastError().text();
      ok = false;
      break;
    }
    for (int r = 0; ok && r < escritas.size(); ++r) {
      for (int k = 0; k < indices.size(); ++k) insertar.bindValue(k, valorParaSql(escritas[r]->valorBaseDatos(indices[k])));
      ok = ejecutar(insertar);
    }
  }

  if (ok && !db.commit()) {
    error = db.lastError().text();
    ok = false;
  }
  if (!ok) {
    db.rollback();
    conexion.OlvidarColumnas();
    return fallar(op, ruta, error);
  }
  return true;
}

}  // namespace quelt
