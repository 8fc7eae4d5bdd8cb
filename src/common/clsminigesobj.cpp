/*
 * Keeps a catalogue of objects and their typed properties, and reads, writes and validates sets of
 * values against it. Definitions come first: an object, then its properties, then their possible
 * values. booCrearObjeto then fills a set owned by the caller with the defaults, and the typed
 * accessors work on that set. Object and property names are stored trimmed and in upper case. A
 * failure queues messages in avisos_ and comes back as false, an empty value or nullptr.
 */
#include "common/clsminigesobj.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <optional>

#include "common/clavetexto.h"
#include "common/importes.h"
#include "common/interaccionusuario.h"
#include "common/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Descriptions of the failures, worded as the platform words a failed
// lookup, a repeated key and a failed conversion; read when shown, in the
// language current then.
QString noEncontrado() { return strTextoPrograma(u"VENTANA"_s, 15); }
QString claveRepetida() { return strTextoPrograma(u"OBJETOS"_s, 1); }
QString tiposDistintos() { return strTextoPrograma(u"OBJETOS"_s, 2); }

QString nombreNormal(const QString& nombre) { return claveTexto(nombre); }

// Tries a plain integer first and the decimal form only when that fails, with a comma or a point
// as separator. "2,5" gives 2 and "3,5" gives 4, while "1.234,5" does not match the pattern and
// gives nothing.
std::optional<qint32> textoAEntero(const QString& texto) {
  bool ok = false;
  const qint32 entero = texto.toInt(&ok);
  if (ok) return entero;
  // A number with a fraction is rounded to the even neighbour on a half.
  static const QRegularExpression numero(u"^[+-]?\\d+([.,]\\d+)?$"_s);
  if (!numero.match(texto).hasMatch()) return std::nullopt;
  QString punto = texto;
  punto.replace(u',', u'.');
  const double real = punto.toDouble(&ok);
  // The range is checked before the cast, because converting a double that does not fit in qint32
  // is undefined. "99999999999" fails toInt, matches the pattern and ends here with nothing.
  if (!ok || std::abs(real) > double(std::numeric_limits<qint32>::max())) return std::nullopt;
  return qint32(std::nearbyint(real));
}

// The pattern admits one separator at most and no blanks, so "1.234,56" is refused before
// leerImporteBaseDatos sees it. The result carries the amount together with a failure of its own.
std::optional<ImporteLeido> textoAImporte(const QString& texto) {
  static const QRegularExpression numero(u"^[+-]?\\d+([.,]\\d+)?$"_s);
  if (!numero.match(texto).hasMatch()) return std::nullopt;
  return leerImporteBaseDatos(texto);
}

// The default text turned into the default value of the type, or nothing
// when it does not convert; an amount out of range gives its failure too.
std::optional<QVariant> valorDefecto(const QString& tipo, const QString& texto, Resultado& fallo) {
  // A string default is kept as given, blanks included; the other types trim it first.
  if (tipo == clsMiniGesObj::strTipoString()) return QVariant(texto);
  if (tipo == clsMiniGesObj::strTipoBoolean()) {
    // This conversion cannot fail: "s" and " X " give true, and any other text, the empty one
    // included, gives false.
    const QString t = texto.trimmed().toUpper();
    return QVariant(t == u"S"_s || t == u"X"_s);
  }
  QString t = texto.trimmed();
  // An empty default of a numeric type means zero, not a failed conversion.
  if (t.isEmpty()) t = u"0"_s;
  if (tipo == clsMiniGesObj::strTipoLong()) {
    const auto entero = textoAEntero(t);
    if (!entero) return std::nullopt;
    return QVariant(*entero);
  }
  const auto importe = textoAImporte(t);
  if (!importe) return std::nullopt;
  fallo = importe->objFallo;
  return QVariant::fromValue(importe->curImporte);
}

// Booleans are quoted like strings because comoTexto writes them as text; amounts and integers get
// no delimiter.
QString separadorPropio(const QString& tipo) {
  return tipo == clsMiniGesObj::strTipoString() || tipo == clsMiniGesObj::strTipoBoolean()
             ? u"'"_s
             : QString();
}

// Compares exactly, so the type must already be normalised. valorDefecto depends on this check
// having passed: it treats whatever is not string, boolean or long as an amount.
bool tipoConocido(const QString& tipo) {
  return tipo == clsMiniGesObj::strTipoString() || tipo == clsMiniGesObj::strTipoCurrency() ||
         tipo == clsMiniGesObj::strTipoLong() || tipo == clsMiniGesObj::strTipoBoolean();
}

// A value as text, in the form each type writes itself.
QString comoTexto(const QString& tipo, const QVariant& valor) {
  if (tipo == clsMiniGesObj::strTipoCurrency()) return strCurrencyVAL_BAS(valor.value<Moneda>());
  if (tipo == clsMiniGesObj::strTipoLong()) return QString::number(valor.toInt());
  // False is written as the empty text. valorDefecto reads "S" back as true and the empty text as
  // false, so the two agree.
  if (tipo == clsMiniGesObj::strTipoBoolean()) return valor.toBool() ? u"S"_s : QString();
  return valor.toString();
}

}  // namespace

// --- Messages ------------------------------------------------------------------

void clsMiniGesObj::avisar(const QString& titulo, const QString& texto, Icono icono) {
  // The message is only queued, in the order of the calls, so the method that failed goes on or
  // returns without waiting for the user.
  PeticionMensaje peticion;
  peticion.titulo = titulo;
  peticion.texto = texto;
  peticion.icono = icono;
  avisos_.append(peticion);
}

void clsMiniGesObj::cajaFallo(const QString& titulo, const QString& descripcion) {
  avisar(titulo, descripcion, Icono::Informacion);
}

void clsMiniGesObj::cajaSimple(const QString& texto) { avisar(QString(), texto, Icono::Ninguno); }

void clsMiniGesObj::cajaInformacion(const QString& texto) {
  avisar(QString(), texto, Icono::Informacion);
}

// --- ValoresObjeto ------------------------------------------------------------

bool ValoresObjeto::contiene(const QString& nombre) const {
  // Case is ignored here, so a name need not be normalised, but blanks around it still count.
  for (const auto& [clave, valor] : entradas_)
    if (clave.compare(nombre, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// An absent name gives an invalid QVariant, which converts to false, zero or an empty text; ask
// contiene() to tell absence from such a value.
QVariant ValoresObjeto::valor(const QString& nombre) const {
  for (const auto& [clave, valor] : entradas_)
    if (clave.compare(nombre, Qt::CaseInsensitive) == 0) return valor;
  return {};
}

bool ValoresObjeto::quitar(const QString& nombre) {
  for (qsizetype i = 0; i < entradas_.size(); ++i) {
    if (entradas_[i].first.compare(nombre, Qt::CaseInsensitive) == 0) {
      entradas_.removeAt(i);
      return true;
    }
  }
  return false;
}

// Does not look for the name first. A second entry with the same name would stay hidden behind the
// first in valor(), which is why escribir() calls quitar() before this.
void ValoresObjeto::agregar(const QString& nombre, const QVariant& valor) {
  entradas_.append({nombre, valor});
}

QStringList ValoresObjeto::nombres() const {
  QStringList lista;
  for (const auto& entrada : entradas_) lista.append(entrada.first);
  return lista;
}

// --- Definitions -----------------------------------------------------------------

clsMiniGesObj::Objeto* clsMiniGesObj::objeto(const QString& nombre) {
  // Upper-cases the name but does not trim it; methods that accept blanks around a name normalise
  // it before calling. The pointer refers to the stored definition, so do not keep it across
  // booAgregarObjeto, whose append may move the elements.
  for (Objeto& o : colObjetos_)
    if (o.nombre == nombre.toUpper()) return &o;
  return nullptr;
}

clsMiniGesObj::Propiedad* clsMiniGesObj::propiedad(const QString& nombreObjeto,
                                                   const QString& nombre) {
  // A missing object and a missing property both give nullptr. Callers that word the two cases
  // differently ask objeto() first.
  Objeto* o = objeto(nombreObjeto);
  if (!o) return nullptr;
  for (Propiedad& p : o->propiedades)
    if (p.nombre == nombre.toUpper()) return &p;
  return nullptr;
}

bool clsMiniGesObj::booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                                     const QString& p_strTabla) {
  // Normalised before the duplicate check, so "alta" and " ALTA " count as the same object.
  const QString nombre = nombreNormal(p_strNombre);
  if (objeto(nombre)) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 3), claveRepetida());
    return false;
  }
  colObjetos_.append(Objeto{nombre, p_strDescripcion, p_strTabla, {}});
  return true;
}

bool clsMiniGesObj::booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                                        const QString& p_strDescripcion, const QString& p_strTipo,
                                        bool p_booObligatorio, const QString& p_strValorDefecto,
                                        QString& p_strCampoBD, const QString& p_strSeparadorBD) {
  // Every check comes before the append, so a refused property leaves the object's definition as
  // it was.
  const QString nombreObjeto = nombreNormal(p_strObjeto);
  const QString nombre = nombreNormal(p_strPropiedad);
  Objeto* o = objeto(nombreObjeto);
  if (!o) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 4), noEncontrado());
    cajaInformacion(strTextoPrograma(u"OBJETOS"_s, 5).arg(nombre, nombreObjeto));
    return false;
  }
  const QString tipo = nombreNormal(p_strTipo);
  if (!tipoConocido(tipo)) {
    cajaInformacion(strTextoPrograma(u"OBJETOS"_s, 6).arg(nombre, tipo));
    return false;
  }
  Resultado desborde;
  const auto defecto = valorDefecto(tipo, p_strValorDefecto, desborde);
  // An amount out of range is reported but does not refuse the property: the value that came with
  // the failure becomes its default. Only a text that does not convert, such as "abc" for an
  // integer, stops here.
  if (!desborde) avisar(desborde.strTitulo(), desborde.strMensaje(), Icono::Informacion);
  if (!defecto) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 4), tiposDistintos());
    return false;
  }
  for (const Propiedad& p : o->propiedades) {
    if (p.nombre == nombre) {
      cajaFallo(strTextoPrograma(u"OBJETOS"_s, 4), claveRepetida());
      return false;
    }
  }
  // This writes back to the caller: an empty field name comes out as the normalised property name.
  // It follows the checks, so a refusal leaves the argument untouched.
  if (p_strCampoBD.isEmpty()) p_strCampoBD = nombre;
  // Only SIN_DEFINIR() asks for the delimiter of the type; any other text is stored as given.
  const QString separador =
      p_strSeparadorBD == SIN_DEFINIR() ? separadorPropio(tipo) : p_strSeparadorBD;
  o->propiedades.append(Propiedad{nombre,
                                  p_strDescripcion.trimmed(),
                                  tipo,
                                  *defecto,
                                  p_booObligatorio,
                                  p_strCampoBD,
                                  separador,
                                  {}});
  return true;
}

bool clsMiniGesObj::booCrearObjeto(const QString& p_strObjeto, ValoresObjeto& p_colValores) {
  const QString nombre = nombreNormal(p_strObjeto);
  // Cleared before the lookup, so an unknown object leaves an empty set and not the previous
  // values.
  p_colValores.clear();
  const Objeto* o = objeto(nombre);
  if (!o) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 7), noEncontrado());
    cajaInformacion(strTextoPrograma(u"OBJETOS"_s, 8).arg(nombre));
    return false;
  }
  // Each property gets an entry, in the order of definition. escribir() and leer() need it, since
  // they report a property without an entry as a failure instead of creating it.
  for (const Propiedad& p : o->propiedades) p_colValores.agregar(p.nombre, p.valorDefecto);
  return true;
}

// --- Typed values ------------------------------------------------------------------

bool clsMiniGesObj::booTipoCorrecto(const QString& nombreObjeto, const QString& nombre,
                                    const QString& tipo) {
  // Expects names already normalised, as escribir() and leer() pass them. The object is looked up
  // on its own first so that its absence gets a different message from that of the property.
  if (!objeto(nombreObjeto)) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 9), noEncontrado());
    cajaSimple(strTextoPrograma(u"OBJETOS"_s, 10).arg(nombreObjeto));
    return false;
  }
  const Propiedad* p = propiedad(nombreObjeto, nombre);
  if (!p) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 9), noEncontrado());
    cajaSimple(strTextoPrograma(u"OBJETOS"_s, 11).arg(nombre, nombreObjeto));
    return false;
  }
  // Types must be identical and nothing is converted: lngValor on an amount property is refused.
  if (p->tipo != tipo) {
    cajaSimple(strTextoPrograma(u"OBJETOS"_s, 12).arg(nombre, nombreObjeto, p->tipo, tipo));
    return false;
  }
  return true;
}

void clsMiniGesObj::escribir(ValoresObjeto& valores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, const QString& tipo,
                             const QString& miembro, const QVariant& valor) {
  const QString nombreObjeto = nombreNormal(p_strObjeto);
  const QString nombre = nombreNormal(p_strPropiedad);
  if (!booTipoCorrecto(nombreObjeto, nombre, tipo)) return;
  // A value is replaced by removing its entry and appending a new one, which moves it to the end:
  // writing A in [A, B] leaves [B, A]. nombres() therefore follows the order of writing, while
  // colPropiedades() keeps that of the definitions.
  if (!valores.quitar(nombre)) {
    cajaFallo(u"Property Let "_s + miembro, noEncontrado());
    cajaSimple(strTextoPrograma(u"OBJETOS"_s, 13).arg(nombre, nombreObjeto));
    return;
  }
  valores.agregar(nombre, valor);
}

QVariant clsMiniGesObj::leer(const ValoresObjeto& valores, const QString& p_strObjeto,
                             const QString& p_strPropiedad, const QString& tipo,
                             const QString& miembro) {
  const QString nombreObjeto = nombreNormal(p_strObjeto);
  const QString nombre = nombreNormal(p_strPropiedad);
  // Each failure returns an invalid QVariant, which the typed getters turn into false, an empty
  // text, 0 or a default Moneda. The result alone cannot be told from a stored value like those;
  // the queued messages make the difference.
  if (!booTipoCorrecto(nombreObjeto, nombre, tipo)) return {};
  if (!valores.contiene(nombre)) {
    cajaFallo(u"Property get "_s + miembro, noEncontrado());
    cajaSimple(strTextoPrograma(u"OBJETOS"_s, 13).arg(nombre, nombreObjeto));
    return {};
  }
  return valores.valor(nombre);
}

// Setters and getters share their names, and the extra last argument selects the setter. The type
// passed on decides which properties each pair accepts.
void clsMiniGesObj::booValor(ValoresObjeto& v, const QString& o, const QString& p, bool valor) {
  escribir(v, o, p, strTipoBoolean(), u"booValor"_s, QVariant(valor));
}

void clsMiniGesObj::strValor(ValoresObjeto& v, const QString& o, const QString& p,
                             const QString& valor) {
  escribir(v, o, p, strTipoString(), u"strValor"_s, QVariant(valor));
}

void clsMiniGesObj::curValor(ValoresObjeto& v, const QString& o, const QString& p, Moneda valor) {
  escribir(v, o, p, strTipoCurrency(), u"curValor"_s, QVariant::fromValue(valor));
}

void clsMiniGesObj::lngValor(ValoresObjeto& v, const QString& o, const QString& p, qint32 valor) {
  escribir(v, o, p, strTipoLong(), u"lngValor"_s, QVariant(valor));
}

bool clsMiniGesObj::booValor(const ValoresObjeto& v, const QString& o, const QString& p) {
  return leer(v, o, p, strTipoBoolean(), u"booValor"_s).toBool();
}

QString clsMiniGesObj::strValor(const ValoresObjeto& v, const QString& o, const QString& p) {
  return leer(v, o, p, strTipoString(), u"strValor"_s).toString();
}

Moneda clsMiniGesObj::curValor(const ValoresObjeto& v, const QString& o, const QString& p) {
  return leer(v, o, p, strTipoCurrency(), u"curValor"_s).value<Moneda>();
}

qint32 clsMiniGesObj::lngValor(const ValoresObjeto& v, const QString& o, const QString& p) {
  return leer(v, o, p, strTipoLong(), u"lngValor"_s).toInt();
}

QString clsMiniGesObj::strValorSQL(const ValoresObjeto& v, const QString& p_strObjeto,
                                   const QString& p_strPropiedad) {
  const QString titulo = u"Property get strValorSQL"_s;
  const QString nombre = nombreNormal(p_strPropiedad);
  // Serves properties of any type, so it skips booTipoCorrecto. A missing object, property or
  // value gives the same message and an empty text.
  const Propiedad* p = propiedad(nombreNormal(p_strObjeto), nombre);
  if (!p) {
    cajaFallo(titulo, noEncontrado());
    return {};
  }
  if (!v.contiene(nombre)) {
    cajaFallo(titulo, noEncontrado());
    return {};
  }
  const QVariant valor = v.valor(nombre);
  // Strings lose their outer blanks here, whereas strValor() returns them as stored.
  if (p->tipo == strTipoString()) return valor.toString().trimmed();
  // The delimiter is the caller's to add.
  return comoTexto(p->tipo, valor);
}

// --- Attributes of the definitions ----------------------------------------------------

QString clsMiniGesObj::strObjetoTabla(const QString& p_strObjeto) {
  const Objeto* o = objeto(p_strObjeto);
  if (!o) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 14), noEncontrado());
    return {};
  }
  return o->tabla;
}

QStringList clsMiniGesObj::colPropiedades(const QString& p_strObjeto) {
  QStringList lista;
  const Objeto* o = objeto(p_strObjeto);
  if (!o) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 15), noEncontrado());
    return lista;
  }
  for (const Propiedad& p : o->propiedades) lista.append(p.nombre);
  return lista;
}

const clsMiniGesObj::Propiedad* clsMiniGesObj::propiedadAtributo(const QString& nombreObjeto,
                                                                 const QString& nombre,
                                                                 const QString& titulo) {
  // The single lookup behind the attribute getters below: they pass the title of their own message
  // and, on nullptr, return an empty text or false.
  const Propiedad* p = propiedad(nombreObjeto, nombre);
  if (!p) cajaFallo(titulo, noEncontrado());
  return p;
}

QString clsMiniGesObj::strPropiedadDescripcion(const QString& o, const QString& p) {
  const Propiedad* prop = propiedadAtributo(o, p, strTextoPrograma(u"OBJETOS"_s, 16));
  return prop ? prop->descripcion : QString();
}

QString clsMiniGesObj::strPropiedadValorDefecto(const QString& o, const QString& p) {
  const Propiedad* prop = propiedadAtributo(o, p, strTextoPrograma(u"OBJETOS"_s, 17));
  // The default comes back in its text form, so an integer default left empty at definition reads
  // "0" and a boolean one reads as the empty text.
  return prop ? comoTexto(prop->tipo, prop->valorDefecto) : QString();
}

QString clsMiniGesObj::strPropiedadCampoBD(const QString& o, const QString& p) {
  const Propiedad* prop = propiedadAtributo(o, p, strTextoPrograma(u"OBJETOS"_s, 18));
  return prop ? prop->campoBD : QString();
}

QString clsMiniGesObj::strPropiedadSeparadorBD(const QString& o, const QString& p) {
  const Propiedad* prop = propiedadAtributo(o, p, strTextoPrograma(u"OBJETOS"_s, 19));
  return prop ? prop->separadorBD : QString();
}

bool clsMiniGesObj::booPropiedadObligatorio(const QString& o, const QString& p) {
  const Propiedad* prop = propiedadAtributo(o, p, strTextoPrograma(u"OBJETOS"_s, 20));
  // False means either optional or not found; only the second queues a message.
  return prop && prop->obligatorio;
}

QString clsMiniGesObj::strPropiedadTipo(const QString& o, const QString& p) {
  const Propiedad* prop = propiedadAtributo(o, p, strTextoPrograma(u"OBJETOS"_s, 21));
  return prop ? prop->tipo : QString();
}

// Returns the list inside the definition, not a copy. Changes made through it are seen by later
// calls and do not pass the duplicate check of booAgregarValorPosible. An unknown property gives
// nullptr, which the caller must test.
ColValoresPosibles* clsMiniGesObj::colValoresPosibles(const QString& o, const QString& p) {
  Propiedad* prop = propiedad(o, p);
  if (!prop) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 22), noEncontrado());
    return nullptr;
  }
  return &prop->valoresPosibles;
}

bool clsMiniGesObj::booAgregarValorPosible(const QString& o, const QString& p,
                                           const QString& p_strCodigo,
                                           const QString& p_strDescripcion) {
  // Queues one message with the code, the description and the cause, and returns false so that
  // each refusal below is a single return.
  auto fallo = [&](const QString& descripcion) {
    cajaInformacion(strTextoPrograma(u"OBJETOS"_s, 23).arg(p_strCodigo, p_strDescripcion) + u'\n' + descripcion);
    return false;
  };
  Propiedad* prop = propiedad(o, p);
  if (!prop) return fallo(noEncontrado());
  // Codes are compared exactly as given, unlike names: "a" and "A" are two different values.
  for (const ValorPosible& v : prop->valoresPosibles)
    if (v.codigo == p_strCodigo) return fallo(claveRepetida());
  prop->valoresPosibles.append({p_strCodigo, p_strDescripcion});
  return true;
}

// --- Validation -----------------------------------------------------------------------

bool clsMiniGesObj::booValidarDatosObligatorios(const QString& p_strObjeto,
                                                const ValoresObjeto& p_colValores,
                                                ColErrores& p_colErrores) {
  p_colErrores.clear();
  const Objeto* o = objeto(p_strObjeto);
  if (!o) {
    cajaFallo(strTextoPrograma(u"OBJETOS"_s, 24), noEncontrado());
    return false;
  }
  // Tracks properties that have no entry in the set. Those get a message and not a line in
  // p_colErrores, so the method can return false with that list empty. The loop goes on after
  // either kind of failure, to gather them all in one pass.
  bool correcto = true;
  for (const Propiedad& p : o->propiedades) {
    if (!p.obligatorio) continue;
    if (!p_colValores.contiene(p.nombre)) {
      cajaFallo(strTextoPrograma(u"OBJETOS"_s, 24), noEncontrado());
      correcto = false;
      continue;
    }
    const QVariant valor = p_colValores.valor(p.nombre);
    // What counts as missing depends on the type: a blank string, a zero amount or a zero integer.
    // A boolean that has an entry is never missing, whichever its value.
    bool falta = false;
    if (p.tipo == strTipoString())
      falta = valor.toString().trimmed().isEmpty();
    else if (p.tipo == strTipoCurrency())
      falta = valor.value<Moneda>().esCero();
    else if (p.tipo == strTipoLong())
      falta = valor.toInt() == 0;
    if (falta) AgregarError(p.nombre, p.descripcion, strTextoPrograma(u"OBJETOS"_s, 25), p_colErrores);
  }
  return correcto && p_colErrores.isEmpty();
}

void clsMiniGesObj::AgregarError(const QString& p_strCampo, const QString& p_strDescripcionCampo,
                                 const QString& p_strError, ColErrores& p_colErrores) {
  p_colErrores.append({p_strCampo, p_strDescripcionCampo, p_strError});
}

void clsMiniGesObj::MostrarError(const QString& p_strTitulo, const ErrorObjeto& p_colError) {
  QString texto;
  // The line with the description is left out when there is none, so the message has one part or
  // two.
  if (!p_colError.descripcion.isEmpty()) texto = strTextoPrograma(u"OBJETOS"_s, 26).arg(p_colError.descripcion) + u'\n';
  texto += strTextoPrograma(u"OBJETOS"_s, 27).arg(p_colError.error);
  cajaFallo(p_strTitulo, texto);
}

}  // namespace quelt
