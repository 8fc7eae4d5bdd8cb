#include "sibling/datosdeclaracion.h"

#include "common/claveinsercion.h"
#include "sibling/actualizacionlistas.h"
#include "sibling/conexionbd.h"
#include "sibling/conversionsql.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kClave = u"CLAVE_INSERCION"_s;
const QString kClavePadre = u"CLAVE_INSERCION2"_s;
// The boxes' table: one row per filled box, its counter and its value.
const QString kPartidas = u"PARTIDAS"_s;
const QStringList kColumnasPartidas{u"CONTADORPARTIDA"_s, u"VALOR"_s};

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

// A new row key, unique among the keys of its table.
QString nuevaClave(GeneradorClaves& claves, QSet<QString>& usadas) {
  const QString clave = claves.strNueva(usadas);
  usadas.insert(clave);
  return clave;
}

// A text of the data layer's messages: the program's own, since a failure
// must say why even when the definitions' message table cannot be read.
QString texto(int numero) { return strTextoPrograma(u"DATOS_DECLARACION"_s, numero); }

Resultado fallo(const QString& operacion, const QString& ruta, const QString& detalle) {
  return Resultado::Fallo(operacion, texto(operacion == u"booCargar" ? 1 : 2).arg(ruta, detalle));
}

// Reads the rows of one list table into new row records, each column into
// the value field it holds, as the rows come: no row is kept twice.
bool leerFilas(ConexionBD& conexion, const TablaLista& lista, QList<RegistroPtr>& filas, QString& error) {
  ConexionBD::Lectura lectura{.tabla = lista.tabla};
  if (lista.booFiltrada()) {
    lectura.filtros = {{lista.strColumnaFiltro(), lista.valorFiltro}};
    lectura.sinMayusculas = true;
  }
  const DefinicionRegistro& def = *lista.fila;
  QList<ConexionBD::Destino> mapa;
  QStringList columnas;
  const auto cabecera = [&](const QStringList& nombres) {
    columnas = nombres;
    mapa = conexion.colDestinos(lista.tabla, def, nombres);
    return true;
  };
  const auto fila = [&](const FilaLeida& valores) {
    RegistroPtr registro = def.objNuevoRegistro();
    for (const ConexionBD::Destino& d : std::as_const(mapa)) {
      ValorLeido v = normalizarValorLeido(valores.texto(d.columna), *d.tipo);
      if (!v.valido) {
        error = texto(11).arg(lista.tabla, columnas.at(d.columna), v.valor.value_or(QString()));
        return false;
      }
      registro->EstablecerValorBaseDatos(d.campo, std::move(v.valor));
    }
    filas.append(std::move(registro));
    return true;
  };
  if (conexion.booRecorrerTextos(lectura, cabecera, fila)) return true;
  if (error.isEmpty()) error = texto(10).arg(lista.tabla, lista.ruta, conexion.strUltimoError());
  return false;
}

// The readings of one load in one read transaction of the file, ended
// however the load ends.
class LecturaUnica {
 public:
  explicit LecturaUnica(ConexionBD& conexion) : conexion_(conexion), propia_(conexion.booComenzarLectura()) {}
  ~LecturaUnica() {
    if (propia_) conexion_.TerminarLectura();
  }
  LecturaUnica(const LecturaUnica&) = delete;
  LecturaUnica& operator=(const LecturaUnica&) = delete;

 private:
  ConexionBD& conexion_;
  bool propia_;
};

// Keeps the failure for the caller and answers false.
bool registrar(Resultado& destino, const QString& operacion, const QString& ruta, const QString& detalle) {
  destino = fallo(operacion, ruta, detalle);
  return false;
}

}  // namespace

DatosDeclaracion::DatosDeclaracion(ServidorAplicaciones& servidor, const QString& raiz)
    : servidor_(servidor), nombreRaiz_(raiz) {
  if (DefRegistroPtr def = servidor_.objDefRegistro(nombreRaiz_)) raiz_ = def->objNuevoRegistro();
}

bool DatosDeclaracion::booCargar(ConexionBD& conexion, bool booCargarListas) {
  const QString op = u"booCargar"_s;
  const QString ruta = conexion.strRuta();
  if (!conexion.booAbierta()) return registrar(fallo_, op, ruta, texto(3));
  const DefRegistroPtr def = servidor_.objDefRegistro(nombreRaiz_);
  if (!def) {
    // The server's notices say why; they go with this failure.
    QStringList motivos;
    for (const Resultado& aviso : servidor_.colTomarAvisos()) motivos << aviso.strMensaje();
    if (motivos.isEmpty()) motivos << texto(4).arg(nombreRaiz_);
    return registrar(fallo_, op, ruta, motivos.join(u'\n'));
  }

  RegistroPtr nueva = def->objNuevoRegistro();
  QList<Casilla> casillas;
  QList<TablaLista> listas;
  recorrerRegistro(*nueva, def->strNombre(), casillas, listas);

  if (!conexion.booExisteTabla(kPartidas)) return registrar(fallo_, op, ruta, texto(5));
  if (booCargarListas && !conexion.booSoloLectura()) {
    QList<ActualizacionListas::Tabla> tablas;
    // A table that several lists share is brought up to date once.
    QSet<QString> vistas;
    for (const TablaLista& l : std::as_const(listas))
      if (!vistas.contains(l.tabla.toUpper())) {
        vistas.insert(l.tabla.toUpper());
        tablas.append({l.tabla, l.fila});
      }
    QString error;
    if (!ActualizacionListas::booActualizar(conexion, tablas, ActualizacionListas::colAnteriores(servidor_), error))
      return registrar(fallo_, op, ruta, texto(6).arg(error));
  }
  const LecturaUnica lectura(conexion);
  if (booCargarListas)
    for (const TablaLista& l : std::as_const(listas))
      if (!conexion.booExisteTabla(l.tabla))
        return registrar(fallo_, op, ruta, texto(7).arg(l.tabla, l.ruta));

  QHash<qint64, Casilla> porContador;
  for (const Casilla& c : std::as_const(casillas))
    porContador.insert(c.registro->objDefinicion()->objCampo(c.indice + 1)->lngContador(), c);

  QList<QPair<QVariant, QVariant>> ajenas;
  {
    FilasBD partidas;
    if (!conexion.booLeerTabla({.tabla = kPartidas, .columnas = kColumnasPartidas}, partidas))
      return registrar(fallo_, op, ruta, texto(8).arg(conexion.strUltimoError()));
    QSet<qint64> leidos;
    for (const QVariantList& fila : std::as_const(partidas.filas)) {
      bool ok = false;
      const qint64 contador = fila.value(0).toLongLong(&ok);
      const auto it = ok ? porContador.constFind(contador) : porContador.constEnd();
      if (it == porContador.constEnd()) {
        ajenas.append({fila.value(0), fila.value(1)});
        continue;
      }
      if (leidos.contains(contador)) continue;  // a repeated box: the first row counts
      leidos.insert(contador);
      const DefinicionCampo* campo = it->registro->objDefinicion()->objCampo(it->indice + 1);
      const ValorLeido v = normalizarValorLeido(textoDesdeSql(fila.value(1)), campo->objTipo());
      if (!v.valido)
        return registrar(fallo_, op, ruta,
                         texto(9).arg(QString::number(contador), nombreCampo(*it->registro, it->indice),
                                      v.valor.value_or(QString())));
      it->registro->EstablecerValorBaseDatos(it->indice, v.valor);
    }
  }

  if (booCargarListas) {
    QList<QList<RegistroPtr>> filasPorLista;
    for (const TablaLista& l : std::as_const(listas)) {
      QList<RegistroPtr> filas;
      QString error;
      if (!leerFilas(conexion, l, filas, error)) return registrar(fallo_, op, ruta, error);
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
  if (!conexion_) return registrar(fallo_, u"booGuardar"_s, QString(), texto(12));
  return booGuardar(*conexion_);
}

bool DatosDeclaracion::booGuardar(ConexionBD& conexion) {
  const QString op = u"booGuardar"_s;
  const QString ruta = conexion.strRuta();
  if (!raiz_) return registrar(fallo_, op, ruta, texto(13));
  if (!conexion.booAbierta() || conexion.booSoloLectura())
    return registrar(fallo_, op, ruta, texto(14));

  QList<Casilla> casillas;
  QList<TablaLista> listas;
  recorrerRegistro(*raiz_, raiz_->objDefinicion()->strNombre(), casillas, listas);

  // The boxes with a value, then the rows of boxes this program does not
  // know, kept as they were read.
  QList<QVariantList> partidas;
  for (const Casilla& c : std::as_const(casillas)) {
    const std::optional<QString> valor = c.registro->valorBaseDatos(c.indice);
    if (!valor || valor->trimmed().isEmpty()) continue;
    partidas.append({c.registro->objDefinicion()->objCampo(c.indice + 1)->lngContador(), *valor});
  }
  for (const auto& [contador, valor] : std::as_const(partidasAjenas_)) partidas.append({contador, valor});

  if (!conexion.booComenzarEscritura()) return registrar(fallo_, op, ruta, conexion.strUltimoError());
  QString error;
  bool ok = conexion.booVaciarTabla(kPartidas) && conexion.booInsertarFilas(kPartidas, kColumnasPartidas, partidas);

  QSet<QString> tablas;
  QList<QList<RegistroPtr>> filasPorLista;
  GeneradorClaves claves;
  for (int n = 0; ok && listasCargadas_ && n < listas.size(); ++n) {
    const TablaLista& l = listas[n];
    // A shared table holds each list's rows under its own filter value.
    const QString clave = l.tabla.toUpper() + (l.booFiltrada() ? u'=' + l.valorFiltro.toUpper() : QString());
    if (tablas.contains(clave) || (!l.booFiltrada() && tablas.contains(l.tabla.toUpper() + u'='))) {
      error = texto(15).arg(l.tabla);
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
    usadas.reserve(filas.size());
    for (const auto& [f, padre] : std::as_const(filas)) usadas.insert(f->strValor(kClave));
    claves.NuevaTabla();
    QList<RegistroPtr> escritas;
    for (const auto& [f, padre] : std::as_const(filas)) {
      if (conClave && f->booEsNulo(kClave)) f->strValor(kClave, nuevaClave(claves, usadas));
      if (l.padre >= 0 && f->booTieneCampo(kClavePadre)) f->strValor(kClavePadre, padre);
      if (l.booFiltrada()) f->strValor(l.campoFiltro, l.valorFiltro);
      escritas.append(f);
    }
    filasPorLista.append(escritas);

    // A filtered list replaces only its own rows: rows of the table that no
    // list of this declaration holds stay as they are.
    ok = l.booFiltrada() ? conexion.booVaciarTabla(l.tabla, {{l.strColumnaFiltro(), l.valorFiltro}})
                         : conexion.booVaciarTabla(l.tabla);
    if (!ok || escritas.isEmpty()) continue;
    if (conexion.colCamposEnTabla(l.tabla, *l.fila).isEmpty()) {
      error = texto(16).arg(l.tabla, l.ruta);
      ok = false;
      break;
    }
    ok = conexion.booInsertarRegistros(l.tabla, escritas);
  }

  if (ok) ok = conexion.booConfirmar();
  if (!ok) {
    if (error.isEmpty()) error = conexion.strUltimoError();
    conexion.Deshacer();
    return registrar(fallo_, op, ruta, error);
  }
  return true;
}

}  // namespace quelt
