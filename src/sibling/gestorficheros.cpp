/*
 * Turns a tab-separated layout into a list of fields for each record type, and uses it to make,
 * fill, read and recognise fixed-width lines. booCargarFormato parses into local tables and
 * installs them only at its end, so the other methods meet a complete layout or an empty one.
 * Types and fields are looked up by claveTexto keys, while the file order of the types is kept in
 * a list of its own, as a hash has none. Load and write failures go through fallar, which records
 * the reason and answers false.
 */
#include "sibling/gestorficheros.h"

#include "common/clavetexto.h"
#include "common/rutas.h"
#include "common/textoansi.h"

#include <QFile>
#include <QStringDecoder>

#include <iterator>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The code is trimmed; a letter of one character, in either case.
bool booTipoCampo(QStringView codigo, TipoCampoFormato& tipo) {
  if (codigo.size() != 1) return false;
  switch (codigo.front().toUpper().unicode()) {
    case u'A': tipo = TipoCampoFormato::Texto; break;
    case u'N': tipo = TipoCampoFormato::Digitos; break;
    case u'S': tipo = TipoCampoFormato::Entero; break;
    case u'R': tipo = TipoCampoFormato::Registro; break;
    default: return false;
  }
  return true;
}

bool booSoloDigitos(QStringView texto) {
  // Refusing empty text also refuses a lone "-", whose sign booEscribirCampo strips before asking.
  if (texto.isEmpty()) return false;
  for (const QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

const CampoFormato* RegistroFormato::objCampo(const QString& nombre) const {
  // The index is complete only while the type's names are all ASCII; otherwise the fields are
  // scanned. The pointer leads into campos, so adding a field may invalidate it.
  if (soloAscii_ && booAscii(nombre)) {
    const auto it = indice_.constFind(claveTexto(nombre));
    return it == indice_.constEnd() ? nullptr : &campos.at(*it);
  }
  for (const CampoFormato& c : campos)
    if (c.strNombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

bool RegistroFormato::booAgregarCampo(CampoFormato campo) {
  if (soloAscii_ && booAscii(campo.strNombre)) {
    // One look-up both finds the name and makes its place.
    const qsizetype antes = indice_.size();
    qsizetype& sitio = indice_[claveTexto(campo.strNombre)];
    // operator[] has inserted the key if it was missing, so an unchanged size means a repeated
    // name.
    if (indice_.size() == antes) return false;
    sitio = campos.size();
  } else {
    if (objCampo(campo.strNombre)) return false;
    // This is never set back: from here on the index misses names, and look-ups in this type must
    // scan.
    soloAscii_ = false;
  }
  // Widths 3 and 5 give positions 1 and 4 and a line length of 8.
  campo.intPosicion = intLongitud + 1;
  intLongitud += campo.intLongitud;
  campos.append(std::move(campo));
  return true;
}

bool GestorFicheros::fallar(Fallo fallo, int linea, const QString& detalle) {
  fallo_ = fallo;
  lineaFallo_ = linea;
  detalleFallo_ = detalle;
  return false;
}

bool GestorFicheros::booCargarFormato(const QString& ruta) {
  // Emptied before anything can fail, so a failed load leaves no earlier layout in use.
  registros_.clear();
  orden_.clear();
  fallo_ = Fallo::Ninguno;
  QFile fichero(rutaNativa(ruta));
  if (!fichero.open(QIODevice::ReadOnly)) return fallar(Fallo::FicheroIlegible, 0, ruta);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString texto = utf8.decode(fichero.readAll());
  if (utf8.hasError()) return fallar(Fallo::FicheroIlegible, 0, ruta);

  QHash<QString, RegistroFormato> registros;
  QStringList orden;
  // Where each column the header names stands in a line (-1 when the
  // header lacks it): found once, from the header.
  QStringList cabecera;
  // The values index kNombres and posiciones, so both lists must keep the same order.
  enum Columna { kRegistro, kCampo, kLongitud, kTipo, kDescripcion };
  static const char* const kNombres[] = {"REGISTRO", "CAMPO", "LONGITUD", "TIPO", "DESCRIPCION"};
  qsizetype posiciones[std::size(kNombres)] = {};
  QList<QStringView> columnas;
  QString registroAnterior;  // the REGISTRO of the last field line
  QStringList claves;        // the keys of its record types
  int n = 0;
  for (QStringView linea : QStringView(texto).tokenize(u'\n')) {
    // Skipped lines count too, so a reported number is the line's place in the file.
    ++n;
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    columnas.clear();
    for (const QStringView c : linea.tokenize(u'\t')) columnas.append(c);
    if (cabecera.isEmpty()) {
      for (const QStringView c : std::as_const(columnas)) cabecera.append(c.trimmed().toString().toUpper());
      for (qsizetype i = 0; i < qsizetype(std::size(kNombres)); ++i) {
        posiciones[i] = cabecera.indexOf(QString::fromLatin1(kNombres[i]));
        // Only DESCRIPCION may be missing from the header.
        if (posiciones[i] < 0 && i != kDescripcion)
          return fallar(Fallo::LineaErronea, n, QString::fromLatin1(kNombres[i]));
      }
      continue;
    }
    // A missing column or a line that ends early reads as empty, which the checks below refuse for
    // all but the description.
    auto valor = [&](Columna columna) {
      const qsizetype i = posiciones[columna];
      return i >= 0 && i < columnas.size() ? columnas.at(i).trimmed() : QStringView();
    };
    CampoFormato campo;
    campo.strNombre = valor(kCampo).toString();
    campo.strDescripcion = valor(kDescripcion).toString();
    bool numero = false;
    campo.intLongitud = valor(kLongitud).toInt(&numero);
    const QStringView registro = valor(kRegistro);
    if (campo.strNombre.isEmpty() || registro.isEmpty()) return fallar(Fallo::LineaErronea, n, linea.toString());
    if (!numero || campo.intLongitud < 1) return fallar(Fallo::LineaErronea, n, valor(kLongitud).toString());
    if (!booTipoCampo(valor(kTipo), campo.tipo)) return fallar(Fallo::LineaErronea, n, valor(kTipo).toString());
    // Lines one after another mostly name the same record types.
    if (registro != registroAnterior) {
      registroAnterior = registro.toString();
      claves.clear();
      for (const QStringView parte : registro.tokenize(u',', Qt::SkipEmptyParts)) {
        const QString tipo = parte.trimmed().toString();
        const QString clave = claveTexto(tipo);
        // A type may come back after lines of other types; its fields then continue where they
        // stopped.
        if (!registros.contains(clave)) {
          RegistroFormato nuevo;
          nuevo.strTipo = tipo;
          registros.insert(clave, nuevo);
          orden.append(tipo);
        }
        claves.append(clave);
      }
    }
    // A type named twice in one line, as in "A,A", fails here, since its second turn finds the
    // field already added.
    for (const QString& clave : std::as_const(claves))
      if (!registros[clave].booAgregarCampo(campo)) return fallar(Fallo::CampoRepetido, n, campo.strNombre);
  }
  if (registros.isEmpty()) return fallar(Fallo::SinRegistros, 0, ruta);
  // A record type's own field must hold its name.
  for (const RegistroFormato& r : std::as_const(registros))
    for (const CampoFormato& c : r.campos)
      if (c.tipo == TipoCampoFormato::Registro && c.intLongitud < r.strTipo.size())
        return fallar(Fallo::LineaErronea, 0, r.strTipo);
  registros_ = registros;
  orden_ = orden;
  return true;
}

const RegistroFormato* GestorFicheros::objRegistro(const QString& tipo) const {
  const QString clave = claveTexto(tipo);
  // An empty type is accepted only when there is a single one to mean. The pointer is good until
  // the next load.
  if (clave.isEmpty()) return orden_.size() == 1 ? &*registros_.constFind(claveTexto(orden_.first())) : nullptr;
  const auto it = registros_.constFind(clave);
  return it == registros_.constEnd() ? nullptr : &*it;
}

QString GestorFicheros::strNuevaLinea(const QString& tipo) const {
  const RegistroFormato* r = objRegistro(tipo);
  if (!r) return {};
  QString linea;
  linea.reserve(r->intLongitud);
  for (const CampoFormato& c : r->campos)
    linea += c.tipo == TipoCampoFormato::Registro ? r->strTipo.leftJustified(c.intLongitud) : QString(c.intLongitud, u' ');
  return linea;
}

bool GestorFicheros::booEscribirCampo(QString& linea, const QString& valor, const QString& campo,
                                      const QString& tipo) {
  fallo_ = Fallo::Ninguno;
  const RegistroFormato* r = objRegistro(tipo);
  if (!r) return fallar(Fallo::TipoDesconocido, 0, tipo);
  const CampoFormato* c = r->objCampo(campo);
  if (!c || c->tipo == TipoCampoFormato::Registro) return fallar(Fallo::CampoDesconocido, 0, campo);
  // Field positions hold only for a line of exactly this length. The line is changed only after
  // the last check, so a refusal leaves it intact.
  if (linea.size() != r->intLongitud) return fallar(Fallo::LineaAjena, 0, r->strTipo);
  QString texto;
  if (valor.isEmpty()) {
    texto = QString(c->intLongitud, u' ');
  } else {
    switch (c->tipo) {
      case TipoCampoFormato::Digitos:
        if (!booSoloDigitos(valor)) return fallar(Fallo::NoNumerico, 0, valor);
        // In a width of 5, "42" becomes "00042". Justifying never cuts, so a longer value stays
        // too long and is refused below.
        texto = valor.rightJustified(c->intLongitud, u'0');
        break;
      case TipoCampoFormato::Entero:
        if (!booSoloDigitos(valor.startsWith(u'-') ? QStringView(valor).mid(1) : QStringView(valor)))
          return fallar(Fallo::NoNumerico, 0, valor);
        // Blanks rather than zeros keep the sign beside its digits: "-7" in a width of 4 is two
        // blanks and "-7".
        texto = valor.rightJustified(c->intLongitud, u' ');
        break;
      default:
        if (!booRepresentableAnsi(valor)) return fallar(Fallo::Caracter, 0, valor);
        texto = valor.leftJustified(c->intLongitud, u' ');
        break;
    }
    if (texto.size() > c->intLongitud) return fallar(Fallo::NoCabe, 0, valor);
  }
  // Positions count from 1, QString from 0.
  linea.replace(c->intPosicion - 1, c->intLongitud, texto);
  return true;
}

QString GestorFicheros::strLeerCampo(const QString& linea, const QString& campo, const QString& tipo) const {
  const RegistroFormato* r = objRegistro(tipo);
  const CampoFormato* c = r ? r->objCampo(campo) : nullptr;
  if (!c) return {};
  // With a field at position 4 and width 5, a line of 5 characters gives its last two and three
  // blanks.
  return linea.mid(c->intPosicion - 1, c->intLongitud).leftJustified(c->intLongitud, u' ');
}

QString GestorFicheros::strTipoLinea(const QString& linea) const {
  // The first type in file order whose own field matches wins; a type without an "R" field is
  // never recognised.
  for (const QString& tipo : orden_) {
    // Every type of the order has its layout.
    const RegistroFormato& r = *registros_.constFind(claveTexto(tipo));
    for (const CampoFormato& c : r.campos)
      if (c.tipo == TipoCampoFormato::Registro &&
          linea.mid(c.intPosicion - 1, c.intLongitud).trimmed().compare(r.strTipo, Qt::CaseInsensitive) == 0)
        return r.strTipo;
  }
  return {};
}

}  // namespace quelt
