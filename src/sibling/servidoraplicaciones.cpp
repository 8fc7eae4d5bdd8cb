/*
 * Turns the rows of definition tables, read over one read-only connection, into objects for the
 * rest of the program. A request for a record, access, value list, message or screen looks first
 * in a hash by key and reads the tables when the key is absent; menus and list columns are read
 * again on each call. Readings go through leerOrdenadas, by position or by column name, or through
 * a grouped copy of the table once many rows have been asked for. Failures end as notices in
 * avisos_ with an empty or null result. The caller must open the connection first, and Terminar
 * empties the hashes and closes it.
 */
#include "sibling/servidoraplicaciones.h"

#include "common/clavetexto.h"
#include "sibling/definicionaccesobd.h"
#include "sibling/definicionpantalla.h"
#include "sibling/definicionregistro.h"
#include "sibling/idiomaactual.h"
#include "sibling/listavalores.h"
#include "sibling/textosprograma.h"
#include "sibling/valorbasedatos.h"

#include <utility>


using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// A column the row lacks gives an invalid QVariant and so an empty text, not a failure.
QString texto(const QHash<QString, QVariant>& fila, const QString& columna) {
  return fila.value(columna).toString();
}

// The default answers alike for a missing column, a NULL, a blank text and a text that does not
// read as a whole number.
qint64 entero(const QVariant& valor, qint64 porDefecto = 0) {
  // A whole number stored as one is taken as it is, as its text would read.
  constexpr qint64 kMayorLeido = 999'999'999'999'999'999;
  // Integers of up to eighteen digits skip the conversion; longer ones go on as text, so that
  // enteroDesdeBaseDatos decides on them as it does on a stored text.
  if (valor.typeId() == QMetaType::LongLong) {
    const qint64 n = valor.toLongLong();
    if (n >= -kMayorLeido && n <= kMayorLeido) return n;
  }
  const QString t = valor.toString();
  if (t.trimmed().isEmpty()) return porDefecto;
  return enteroDesdeBaseDatos(t).value_or(porDefecto);
}

qint64 entero(const QHash<QString, QVariant>& fila, const QString& columna, qint64 porDefecto = 0) {
  return entero(fila.value(columna), porDefecto);
}

// Values of rows read at once, by the position of their columns (-1 when
// the reading has none of that name).
class Columnas {
 public:
  explicit Columnas(const FilasBD& filas) : filas_(filas) {}
  int operator()(const QString& nombre) const { return filas_.columna(nombre); }
  // The row must exist, but the column may be -1: QList::value then gives an invalid QVariant, so
  // an absent column reads as empty text or as the default number.
  QVariant valor(qsizetype fila, int columna) const { return filas_.filas.at(fila).value(columna); }
  QString texto(qsizetype fila, int columna) const { return valor(fila, columna).toString(); }

 private:
  // Held by reference: the FilasBD must outlive this object, so callers keep the reading in a
  // local variable and never pass a temporary.
  const FilasBD& filas_;
};

// The key of a definition in the cache of its table.
QString claveDefinicion(const QString& tabla, const QString& nombre) {
  // The bar keeps the parts apart: table A with name BC and table AB with name C would otherwise
  // share a key.
  return claveTexto(tabla) + u'|' + claveTexto(nombre);
}

// A text as the engine's NOCASE compares it: only A-Z folded.
QString sinMayusculas(QString texto) {
  // QString::toLower would also fold letters such as Ñ, and so put together rows that a filtered
  // reading keeps apart.
  for (QChar& c : texto)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  return texto;
}

// The server's own texts (group "SERVIDOR"): they must show when the
// definitions database cannot be read.
enum Aviso { kNoAbierta = 1, kTablaIlegible = 2, kSinRegistro = 3, kRegistroCircular = 4, kSinAcceso = 5,
             kSinLista = 6, kSinAuxiliar = 7, kSinPantalla = 8 };

}  // namespace

ServidorAplicaciones::ServidorAplicaciones() { bdLectura_.booSoloLectura(true); }

ServidorAplicaciones::~ServidorAplicaciones() { Terminar(); }

void ServidorAplicaciones::avisar(const QString& operacion, int numero, const QString& a1, const QString& a2) {
  QString texto = strTextoPrograma(u"SERVIDOR"_s, numero);
  // The two-argument arg fills both marks in one pass, so a %2 that happens to be inside a1 is not
  // taken for a mark. A text without %1 is left as it is.
  if (texto.contains(u"%1"_s)) texto = texto.contains(u"%2"_s) ? texto.arg(a1, a2) : texto.arg(a1);
  anotarAviso(Resultado::Fallo(operacion, texto));
}

void ServidorAplicaciones::anotarAviso(const Resultado& aviso) {
  // Equality is title plus message, so a reading that is tried again and fails in the same way
  // does not pile up notices.
  for (const Resultado& r : avisos_)
    if (r.strTitulo() == aviso.strTitulo() && r.strMensaje() == aviso.strMensaje()) return;
  avisos_.append(aviso);
  // Fires when the list goes from empty to one notice, and again after colTomarAvisos has emptied
  // it. The notice is added first, so that the callback can already take it.
  if (avisos_.size() == 1 && alAvisar_) alAvisar_();
}

QList<Resultado> ServidorAplicaciones::colTomarAvisos() { return std::exchange(avisos_, {}); }

bool ServidorAplicaciones::Inicializar(qint32) {
  bdLectura_.booSoloLectura(true);
  return true;
}

QList<ServidorAplicaciones::Fila> ServidorAplicaciones::leerFilas(const QString& operacion, const QString& tabla,
                                                                  const QString& columnaClave,
                                                                  const QString& valorClave, bool exacto,
                                                                  bool* leida) {
  QList<Fila> filas;
  const FilasBD leidas = leerOrdenadas(operacion, tabla, columnaClave, valorClave, exacto, leida);
  for (qsizetype i = 0; i < leidas.filas.size(); ++i) filas.append(leidas.porNombre(i));
  return filas;
}

FilasBD ServidorAplicaciones::leerOrdenadas(const QString& operacion, const QString& tabla,
                                            const QString& columnaClave, const QString& valorClave, bool exacto,
                                            bool* leida) {
  // Set to false before anything else, so that both early returns report a failed reading without
  // further care.
  if (leida) *leida = false;
  if (!bdLectura_.booAbierta()) {
    avisar(operacion, kNoAbierta);
    return {};
  }
  // Definitions are read one by one, each by its name: the statement of a
  // table's rows by name is prepared once.
  ConexionBD::Lectura lectura{
      .tabla = tabla, .sinMayusculas = !exacto, .ordenEscritura = false, .guardada = !columnaClave.isEmpty()};
  // Without a key column there is no filter and the whole table is read. The value is trimmed
  // here, so callers may pass names with blanks around them.
  if (!columnaClave.isEmpty()) lectura.filtros.append({columnaClave, valorClave.trimmed()});
  FilasBD leidas;
  if (!bdLectura_.booLeerTabla(lectura, leidas)) {
    avisar(operacion, kTablaIlegible, tabla, bdLectura_.strUltimoError());
    // Rows left by a reading that broke off are dropped, so that part of a table does not pass for
    // the whole.
    leidas.filas.clear();
    return leidas;
  }
  // True also when no row matched: this is how callers tell an empty answer from a table that
  // could not be read.
  if (leida) *leida = true;
  // Rows come in their ORDEN when the table has that column.
  if (const int c = leidas.columna(u"ORDEN"_s); c >= 0)
    std::stable_sort(leidas.filas.begin(), leidas.filas.end(), [c](const QVariantList& a, const QVariantList& b) {
      // Compared as numbers, so 10 comes after 9; a blank ORDEN counts as 0. Rows with equal
      // numbers keep the order they were read in.
      return entero(a.value(c)) < entero(b.value(c));
    });
  return leidas;
}

// The count runs per table and column, whatever the value asked for: calls one to sixteen read
// just their rows, the seventeenth loads and groups the table, and later ones copy rows out of
// memory. The grouped copy stays until Terminar, so changes made to the table meanwhile are not
// seen.
FilasBD ServidorAplicaciones::leerFilasAgrupadas(const QString& operacion, const QString& tabla,
                                                const QString& columnaClave, const QString& valorClave,
                                                bool* leida) {
  const QString clave = tabla.toUpper() + u'|' + columnaClave.toUpper();
  auto it = grupos_.constFind(clave);
  // A few definitions (what start-up reads) are read row by row: the whole
  // table pays only once many are asked for, as the first declaration does.
  if (it == grupos_.constEnd() && ++lecturasSueltas_[clave] <= kLecturasSueltas)
    return leerOrdenadas(operacion, tabla, columnaClave, valorClave, false, leida);
  if (it == grupos_.constEnd()) {
    // In the order a full scan gives them, as the filtered reading does.
    Agrupadas agrupadas;
    FilasBD& leidas = agrupadas.filas;
    // A closed connection, a failed reading and a missing column all become -1. Nothing is then
    // put in grupos_, so the next call tries the whole table again.
    const int columna = bdLectura_.booAbierta() &&
                                bdLectura_.booLeerTabla({.tabla = tabla, .ordenEscritura = false}, leidas)
                            ? leidas.columna(columnaClave)
                            : -1;
    // Whatever fails is reported by the reading of the rows asked for.
    if (columna < 0) return leerOrdenadas(operacion, tabla, columnaClave, valorClave, false, leida);
    const int orden = leidas.columna(u"ORDEN"_s);
    QList<qint64> ordenes;
    for (qsizetype i = 0; i < leidas.filas.size(); ++i) {
      const QVariant& v = leidas.filas[i].at(columna);
      // Added before the NULL test can skip the row, so that ordenes[i] always belongs to row i;
      // the sort below indexes it by row position.
      ordenes.append(orden >= 0 ? entero(leidas.filas[i].at(orden)) : 0);
      // A NULL would otherwise be filed under the empty text and come back for an empty name. The
      // second test is needed because in Qt 6 a QVariant holding a null QString is not itself
      // null.
      if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull())) continue;  // NULL matches nothing
      agrupadas.grupos[sinMayusculas(v.toString())].append(i);
    }
    // The groups hold row positions, and these are what is sorted: rows 4, 7 and 9 with ORDEN 20,
    // 10 and 20 become 7, 4, 9.
    if (orden >= 0)
      for (QList<qsizetype>& g : agrupadas.grupos)
        std::stable_sort(g.begin(), g.end(), [&](qsizetype a, qsizetype b) { return ordenes[a] < ordenes[b]; });
    it = grupos_.insert(clave, std::move(agrupadas));
  }
  if (leida) *leida = true;
  FilasBD filas;
  filas.columnas = it->filas.columnas;
  // The value is trimmed and folded as the filtered reading does it. An unknown value gives no
  // rows, yet the column names are there and *leida is true.
  for (const qsizetype i : it->grupos.value(sinMayusculas(valorClave.trimmed()))) filas.filas.append(it->filas.filas.at(i));
  return filas;
}

bool ServidorAplicaciones::CargarDefiniciones(const QString& raiz) {
  return objDefRegistro(raiz) != nullptr;
}

bool ServidorAplicaciones::booComprobarDefinicion(const QString& raiz, const QString& tabla) {
  // Uses the title of the full reading, so that a notice given here and the same one given later
  // by cargarRegistro are kept once.
  const QString operacion = u"objDefRegistro"_s;
  const QString clave = claveDefinicion(tabla, raiz);
  // A definition already loaded counts as checked, so neither case reaches the database.
  if (registros_.contains(clave) || comprobados_.contains(clave)) return true;
  if (!bdLectura_.booAbierta()) {
    avisar(operacion, kNoAbierta);
    return false;
  }
  // The rows of the root in both tables, by their key column alone: what the
  // whole reading would stop at first, without building its rows.
  for (const QString& t : {tabla, tabla + u"_Campos"_s}) {
    FilasBD filas;
    const ConexionBD::Lectura lectura{.tabla = t,
                                      .columnas = {u"REGISTRO"_s},
                                      .filtros = {{u"REGISTRO"_s, raiz.trimmed()}},
                                      .sinMayusculas = true,
                                      .ordenEscritura = false};
    if (!bdLectura_.booLeerTabla(lectura, filas)) {
      avisar(operacion, kTablaIlegible, t, bdLectura_.strUltimoError());
      return false;
    }
    // Rows are required of the main table alone; a record without fields passes, as it does in
    // cargarRegistro.
    if (t == tabla && filas.filas.isEmpty()) {
      avisar(operacion, kSinRegistro, raiz);
      return false;
    }
  }
  // Failures are not remembered, so a later call checks the tables again.
  comprobados_.insert(clave);
  return true;
}

DefRegistroPtr ServidorAplicaciones::objDefRegistro(const QString& nombre, int, const QString& tabla) {
  const QString clave = claveDefinicion(tabla, nombre);
  // During a load this can hand out a definition whose fields are still being added, which is how
  // a list of rows of its own kind gets its pointer.
  if (auto it = registros_.constFind(clave); it != registros_.constEnd()) return *it;
  return cargarRegistro(nombre, tabla);
}

// Recurses through objDefRegistro for each field that is not scalar, depth first. A child that
// fails makes its parent incomplete, and so on up to the root, which then answers nullptr.
DefRegistroPtr ServidorAplicaciones::cargarRegistro(const QString& nombre, const QString& tabla) {
  const QString operacion = u"objDefRegistro"_s;
  const QString clave = claveDefinicion(tabla, nombre);
  const FilasBD cabecera = leerFilasAgrupadas(operacion, tabla, u"REGISTRO"_s, nombre);
  if (cabecera.filas.isEmpty()) {
    // With the connection closed, the reading has already left its own notice.
    if (bdLectura_.booAbierta())
      avisar(operacion, kSinRegistro, nombre);
    return nullptr;
  }
  const Columnas c(cabecera);
  auto definicion = std::make_shared<DefinicionRegistro>(c.texto(0, c(u"REGISTRO"_s)), c.texto(0, c(u"DES_CAS"_s)),
                                                         c.texto(0, c(u"DES_EUS"_s)));
  // Known before its children are read, so that a list of rows of the same
  // definition finds it.
  registros_.insert(clave, definicion);
  // Presence in registros_ does not tell a finished definition from one under way; this set does.
  // No return may be added between here and the removal below, or the name would stay marked as
  // under way.
  registrosEnCurso_.insert(clave);
  // A definition whose fields cannot be read is missing, not empty.
  bool completa = true;
  // The reading sets completa to its own success; from then on the loop can only lower it.
  const FilasBD campos = leerFilasAgrupadas(operacion, tabla + u"_Campos"_s, u"REGISTRO"_s, nombre, &completa);
  const Columnas f(campos);
  // Positions are looked up once, before the loop, and not for each field.
  const int cCampo = f(u"CAMPO"_s), cTipo = f(u"TIPO"_s), cDesCas = f(u"DES_CAS"_s), cDesEus = f(u"DES_EUS"_s),
            cContador = f(u"CONTADOR"_s), cPartida = f(u"PARTIDA"_s), cLongitud = f(u"LONGITUD"_s),
            cDecimales = f(u"DECIMALES"_s), cColumna = f(u"COLUMNA"_s), cDefinicion = f(u"DEFINICION"_s),
            cTabla = f(u"TABLA"_s), cFiltro = f(u"FILTRO"_s);
  for (qsizetype i = 0; i < campos.filas.size(); ++i) {
    DefinicionCampo campo(f.texto(i, cCampo), TipoDato(f.texto(i, cTipo)));
    campo.EstablecerDescripciones(f.texto(i, cDesCas), f.texto(i, cDesEus));
    campo.EstablecerContador(entero(f.valor(i, cContador)), entero(f.valor(i, cPartida)));
    // Blank or absent decimals give -1, which stays distinct from a stored 0; a blank length gives
    // 0.
    campo.EstablecerFormato(static_cast<int>(entero(f.valor(i, cLongitud))),
                            static_cast<int>(entero(f.valor(i, cDecimales), -1)));
    campo.EstablecerColumna(f.texto(i, cColumna).trimmed());
    campo.EstablecerHija(f.texto(i, cDefinicion), f.texto(i, cTabla));
    campo.EstablecerFiltro(f.texto(i, cFiltro));
    if (!campo.objTipo().booEscalar()) {
      // Children are looked for in the parent's own table of definitions. strDefinicion is filled
      // by EstablecerHija, so that call must come first.
      const QString claveHija = claveDefinicion(tabla, campo.strDefinicion());
      // A record inside itself would have no end. If R has a field of record R, claveHija is
      // already in the set, so a notice is kept and R is given up; if the field is a list of R,
      // the next branch finds the pointer in registros_.
      if (campo.objTipo().booRegistro() && registrosEnCurso_.contains(claveHija)) {
        avisar(operacion, kRegistroCircular, nombre);
        completa = false;
      } else if (DefRegistroPtr hija = objDefRegistro(campo.strDefinicion(), 0, tabla)) {
        campo.EstablecerDefinicionHija(hija);
      } else {
        completa = false;
      }
    }
    // Added even when its child failed: the loop goes on so that the remaining fields leave their
    // notices too, and the definition is discarded afterwards.
    definicion->AgregarCampo(campo);
  }
  registrosEnCurso_.remove(clave);
  if (!completa) {
    // Taken out again so that a later request reads it anew instead of finding half a definition.
    // Children that loaded completely stay.
    registros_.remove(clave);
    return nullptr;
  }
  return definicion;
}

DefAccesoPtr ServidorAplicaciones::objDefAccesoBD(const QString& nombre, const QString& tabla) {
  const QString operacion = u"objDefAccesoBD"_s;
  const QString clave = claveDefinicion(tabla, nombre);
  if (auto it = accesos_.constFind(clave); it != accesos_.constEnd()) return *it;
  const FilasBD cabecera = leerOrdenadas(operacion, tabla, u"ACCESO"_s, nombre);
  if (cabecera.filas.isEmpty()) {
    if (bdLectura_.booAbierta()) avisar(operacion, kSinAcceso, nombre);
    return nullptr;
  }
  const Columnas f(cabecera);
  // The record is looked up in the default table, whatever `tabla` is. When it is missing,
  // objDefRegistro has left the notice and none is added here.
  DefRegistroPtr registro = objDefRegistro(f.texto(0, f(u"REGISTRO"_s)));
  if (!registro) return nullptr;
  auto acceso = std::make_shared<DefinicionAccesoBD>(f.texto(0, f(u"ACCESO"_s)), f.texto(0, f(u"TABLA"_s)), registro);
  acceso->EstablecerBase(f.texto(0, f(u"BASE"_s)).trimmed());
  QStringList orden;
  // A trailing comma adds nothing: "A, B," gives A and B.
  for (const QString& c : f.texto(0, f(u"ORDEN"_s)).split(u',', Qt::SkipEmptyParts)) orden.append(c.trimmed());
  acceso->EstablecerOrdenDefecto(orden);
  const FilasBD claves = leerOrdenadas(operacion, tabla + u"_Claves"_s, u"ACCESO"_s, nombre);
  const Columnas k(claves);
  const int cClave = k(u"CLAVE"_s), cCampo = k(u"CAMPO"_s);
  for (qsizetype i = 0; i < claves.filas.size(); ++i)
    acceso->AgregarCampoClave(static_cast<int>(entero(k.valor(i, cClave))), k.texto(i, cCampo).trimmed());
  accesos_.insert(clave, acceso);
  return acceso;
}

QList<DefinicionMenu> ServidorAplicaciones::colDefMenus(const QString& grupo, const QString& tabla) {
  QList<DefinicionMenu> menus;
  for (const Fila& f : leerFilas(u"colDefMenus"_s, tabla, u"GRUPO"_s, grupo)) {
    DefinicionMenu m;
    m.strGrupo = texto(f, u"GRUPO"_s);
    m.strMenu = texto(f, u"MENU"_s).trimmed();
    m.intIndice = static_cast<int>(entero(f, u"INDICE"_s));
    m.strPadre = texto(f, u"PADRE"_s).trimmed();
    m.intIndicePadre = static_cast<int>(entero(f, u"INDICE_PADRE"_s));
    m.intOrden = static_cast<int>(entero(f, u"ORDEN"_s));
    m.strCaptionCas = texto(f, u"CAPTION_CAS"_s);
    m.strCaptionEus = texto(f, u"CAPTION_EUS"_s);
    m.strTag = texto(f, u"TAG"_s);
    // Hidden by N alone, in either case and with blanks around it; an empty or absent VISIBLE
    // shows the item.
    m.booVisible = texto(f, u"VISIBLE"_s).trimmed().toUpper() != u"N";
    menus.append(m);
  }
  return menus;
}

QString ServidorAplicaciones::strMensaje(const QString& grupo, const QString& numero, const QString& idioma,
                                         const QString& tabla) {
  const auto n = enteroDesdeBaseDatos(numero);
  // A text that is not a number is answered before any table is read.
  if (!n) return {};
  return strMensaje(grupo, static_cast<int>(*n), idioma, tabla);
}

QString ServidorAplicaciones::strMensaje(const QString& grupo, int numero, const QString& idioma,
                                         const QString& tabla) {
  // The key is folded so that one table named in different letter cases is read once.
  const QString claveTabla = tabla.trimmed().toUpper();
  auto it = mensajes_.find(claveTabla);
  if (it == mensajes_.end()) {
    // The whole table, its four columns taken by position: the first
    // message asked for (the main window's caption) reads every one.
    Mensajes textos;
    const FilasBD leidas = leerOrdenadas(u"strMensaje"_s, tabla, {}, {}, false);
    const Columnas c(leidas);
    const int g = c(u"GRUPO"_s), n = c(u"NUMERO"_s), cas = c(u"TEXTO_CAS"_s), eus = c(u"TEXTO_EUS"_s);
    // The rows of a group mostly follow one another: its messages are
    // looked up once a run.
    QString anterior;
    TextosGrupo* delGrupo = nullptr;
    for (qsizetype i = 0; i < leidas.filas.size(); ++i) {
      const QString grupoFila = c.texto(i, g);
      if (!delGrupo || grupoFila != anterior) {
        anterior = grupoFila;
        // Inserting a group may move the others within the hash, but the pointer is renewed in
        // that same statement, so an old one is never used.
        delGrupo = &textos[claveTexto(grupoFila)];
      }
      // A number repeated within a group keeps the last row read.
      delGrupo->insert(entero(c.valor(i, n)), {c.texto(i, cas), c.texto(i, eus)});
    }
    // Nothing is kept while the connection is closed, so the messages appear once it has been
    // opened. With it open, whatever was read is kept, even no rows, until Terminar.
    if (!bdLectura_.booAbierta()) return {};
    it = mensajes_.insert(claveTabla, textos);
  }
  const auto mensajes = it->constFind(claveTexto(grupo));
  if (mensajes == it->constEnd()) return {};
  const auto mensaje = mensajes->constFind(numero);
  if (mensaje == mensajes->constEnd()) return {};
  // Both texts are kept and the choice is made on each call, so a change of language needs no new
  // reading.
  return textoSegunIdioma(mensaje->first, mensaje->second, idioma);
}

QString ServidorAplicaciones::strIdioma() const { return idiomaActual(); }

void ServidorAplicaciones::strIdioma(const QString& idioma) {
  // The language is not a member of this object but the one idiomaActual gives. " eus " sets EUS;
  // an empty text or any other code sets CAS.
  establecerIdiomaActual(idioma.trimmed().toUpper() == u"EUS" ? u"EUS"_s : u"CAS"_s);
}

ListaValoresPtr ServidorAplicaciones::objListaValores(const QString& nombre, const QString& tabla) {
  const QString clave = claveDefinicion(tabla, nombre);
  if (auto it = listas_.constFind(clave); it != listas_.constEnd()) return *it;
  QList<ListaValores::Elemento> elementos;
  const QList<Fila> filas = leerFilas(u"objListaValores"_s, tabla, u"LISTA"_s, nombre);
  for (const Fila& f : filas)
    elementos.append({texto(f, u"CODIGO"_s), texto(f, u"TEXTO_CAS"_s), texto(f, u"TEXTO_EUS"_s)});
  auto lista = std::make_shared<const ListaValores>(nombre.trimmed(), elementos);
  // A missing list comes back as an empty object, not as nullptr, so callers need no null test for
  // it. It is not kept, and the next call looks again.
  if (filas.isEmpty()) {
    if (bdLectura_.booAbierta()) avisar(u"objListaValores"_s, kSinLista, nombre);
    return lista;
  }
  listas_.insert(clave, lista);
  return lista;
}

// The reference to the loaded object is valid until Terminar, which destroys it; the empty one
// lasts as long as the program.
const CamposPersona& ServidorAplicaciones::objCamposPersona() {
  static const CamposPersona ninguno;
  if (!bdLectura_.booAbierta()) return ninguno;
  if (!camposPersona_) {
    // Created before loading and kept even if that fails, so the table is tried once and its
    // notice is given once until Terminar.
    camposPersona_ = std::make_unique<CamposPersona>();
    QString error;
    if (!camposPersona_->booCargar(bdLectura_, error))
      avisar(u"objCamposPersona"_s, kTablaIlegible, CamposPersona::kTabla, error);
  }
  return *camposPersona_;
}

ListaValoresPtr ServidorAplicaciones::objListaAuxiliar(const QString& nombre) {
  const QList<Fila> filas = leerFilas(u"objListaAuxiliar"_s, u"ListasAuxiliares"_s, u"AUXILIAR"_s, nombre);
  if (filas.isEmpty()) {
    if (bdLectura_.booAbierta())
      avisar(u"objListaAuxiliar"_s, kSinAuxiliar, nombre);
    return std::make_shared<const ListaValores>(nombre.trimmed(), QList<ListaValores::Elemento>());
  }
  // Two steps: the auxiliary name gives a LISTA, and that names the value list. The first row
  // decides when there are several. The mapping is read on each call; the list itself is kept.
  return objListaValores(texto(filas.first(), u"LISTA"_s));
}

DefPantallaPtr ServidorAplicaciones::objDefPantalla(const QString& clave, const QString& tabla,
                                                    const QString& tablaCampos) {
  const QString operacion = u"objDefPantalla"_s;
  // The screen key goes in unfolded because it is compared exactly: keys that differ in letter
  // case are different screens. Table names are folded.
  const QString claveCache = tabla.toUpper() + u'|' + tablaCampos.toUpper() + u'|' + clave;
  auto it = pantallas_.constFind(claveCache);
  if (it == pantallas_.constEnd()) {
    const QList<Fila> cabecera = leerFilas(operacion, tabla, u"PANTALLA"_s, clave, true);
    if (cabecera.isEmpty()) {
      if (bdLectura_.booAbierta()) avisar(operacion, kSinPantalla, clave);
      return nullptr;
    }
    // A screen whose bindings cannot be read is missing, not empty.
    bool leida = false;
    QList<Fila> enlaces = leerFilas(operacion, tablaCampos, u"PANTALLA"_s, clave, true, &leida);
    // Leaves nothing in the cache, so the screen is read again when next asked for. A table that
    // was read but has no bindings for the key is accepted.
    if (!leida) return nullptr;
    it = pantallas_.insert(claveCache, {cabecera.first(), std::move(enlaces)});
  }
  QList<CampoPantalla> campos;
  for (const Fila& f : it->second) campos.append(CampoPantalla(f));
  // The cache holds rows, not the object: each call builds a new definition, so what one caller
  // changes in it does not reach another.
  return std::make_shared<DefinicionPantalla>(it->first, campos);
}

bool ServidorAplicaciones::booExistePantalla(const QString& clave, const QString& tabla) {
  // Asks the table on each call and does not look in pantallas_. A table that cannot be read also
  // answers false, and leaves its notice.
  return !leerFilas(u"booExistePantalla"_s, tabla, u"PANTALLA"_s, clave, true).isEmpty();
}

QList<DefinicionColumna> ServidorAplicaciones::colDefLista(const QString& clave, const QString& tabla) {
  QList<DefinicionColumna> columnas;
  for (const Fila& f : leerFilas(u"colDefLista"_s, tabla, u"LISTA"_s, clave)) {
    DefinicionColumna c;
    c.strLista = texto(f, u"LISTA"_s);
    c.intOrden = static_cast<int>(entero(f, u"ORDEN"_s));
    c.strOrigenDato = texto(f, u"ORIGEN_DATO"_s).trimmed();
    c.strTituloCas = texto(f, u"TITULO_CAS"_s);
    c.strTituloEus = texto(f, u"TITULO_EUS"_s);
    // A blank or absent width gives -1, distinct from a stored 0.
    c.lngAncho = static_cast<qint32>(entero(f, u"ANCHO"_s, -1));
    c.intAlineacion = static_cast<int>(entero(f, u"ALINEACION"_s));
    c.booVisible = texto(f, u"VISIBLE"_s).trimmed().toUpper() != u"N";
    columnas.append(c);
  }
  return columnas;
}

void ServidorAplicaciones::Terminar() {
  // All of these go together: anything left behind would answer for the closed database after
  // another one is opened. Definitions already handed out live on through their shared pointers.
  // The destructor also ends here, so this must stand being run twice.
  registros_.clear();
  registrosEnCurso_.clear();
  comprobados_.clear();
  lecturasSueltas_.clear();
  accesos_.clear();
  listas_.clear();
  mensajes_.clear();
  pantallas_.clear();
  grupos_.clear();
  camposPersona_.reset();
  bdLectura_.Cerrar();
}

}  // namespace quelt
