#include "sibling/gestorficheros.h"

#include "common/rutas.h"
#include "common/textoansi.h"

#include <QFile>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

bool booTipoCampo(const QString& codigo, TipoCampoFormato& tipo) {
  const QString c = codigo.trimmed().toUpper();
  if (c == u"A") tipo = TipoCampoFormato::Texto;
  else if (c == u"N") tipo = TipoCampoFormato::Digitos;
  else if (c == u"S") tipo = TipoCampoFormato::Entero;
  else if (c == u"R") tipo = TipoCampoFormato::Registro;
  else return false;
  return true;
}

bool booSoloDigitos(QStringView texto) {
  if (texto.isEmpty()) return false;
  for (const QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

const CampoFormato* RegistroFormato::objCampo(const QString& nombre) const {
  for (const CampoFormato& c : campos)
    if (c.strNombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

bool GestorFicheros::fallar(Fallo fallo, int linea, const QString& detalle) {
  fallo_ = fallo;
  lineaFallo_ = linea;
  detalleFallo_ = detalle;
  return false;
}

bool GestorFicheros::booCargarFormato(const QString& ruta) {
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
  QStringList cabecera;
  const QStringList lineas = texto.split(u'\n');
  for (int n = 0; n < lineas.size(); ++n) {
    QString linea = lineas[n];
    if (linea.endsWith(u'\r')) linea.chop(1);
    if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
    const QStringList columnas = linea.split(u'\t');
    if (cabecera.isEmpty()) {
      for (const QString& c : columnas) cabecera.append(c.trimmed().toUpper());
      for (const char* necesaria : {"REGISTRO", "CAMPO", "LONGITUD", "TIPO"})
        if (!cabecera.contains(QString::fromLatin1(necesaria)))
          return fallar(Fallo::LineaErronea, n + 1, QString::fromLatin1(necesaria));
      continue;
    }
    auto valor = [&](const char* columna) {
      return columnas.value(cabecera.indexOf(QString::fromLatin1(columna))).trimmed();
    };
    CampoFormato campo;
    campo.strNombre = valor("CAMPO");
    campo.strDescripcion = valor("DESCRIPCION");
    bool numero = false;
    campo.intLongitud = valor("LONGITUD").toInt(&numero);
    if (campo.strNombre.isEmpty() || valor("REGISTRO").isEmpty())
      return fallar(Fallo::LineaErronea, n + 1, linea);
    if (!numero || campo.intLongitud < 1) return fallar(Fallo::LineaErronea, n + 1, valor("LONGITUD"));
    if (!booTipoCampo(valor("TIPO"), campo.tipo)) return fallar(Fallo::LineaErronea, n + 1, valor("TIPO"));
    for (const QString& parte : valor("REGISTRO").split(u',', Qt::SkipEmptyParts)) {
      const QString tipo = parte.trimmed();
      const QString clave = tipo.toUpper();
      if (!registros.contains(clave)) {
        registros.insert(clave, RegistroFormato{tipo, {}, 0});
        orden.append(tipo);
      }
      RegistroFormato& r = registros[clave];
      if (r.objCampo(campo.strNombre)) return fallar(Fallo::CampoRepetido, n + 1, campo.strNombre);
      CampoFormato c = campo;
      c.intPosicion = r.intLongitud + 1;
      r.intLongitud += c.intLongitud;
      r.campos.append(c);
    }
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
  if (tipo.trimmed().isEmpty()) return orden_.size() == 1 ? &*registros_.constFind(orden_.first().toUpper()) : nullptr;
  const auto it = registros_.constFind(tipo.trimmed().toUpper());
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
  if (linea.size() != r->intLongitud) return fallar(Fallo::LineaAjena, 0, r->strTipo);
  QString texto;
  if (valor.isEmpty()) {
    texto = QString(c->intLongitud, u' ');
  } else {
    switch (c->tipo) {
      case TipoCampoFormato::Digitos:
        if (!booSoloDigitos(valor)) return fallar(Fallo::NoNumerico, 0, valor);
        texto = valor.rightJustified(c->intLongitud, u'0');
        break;
      case TipoCampoFormato::Entero:
        if (!booSoloDigitos(valor.startsWith(u'-') ? QStringView(valor).mid(1) : QStringView(valor)))
          return fallar(Fallo::NoNumerico, 0, valor);
        texto = valor.rightJustified(c->intLongitud, u' ');
        break;
      default:
        if (!booRepresentableAnsi(valor)) return fallar(Fallo::Caracter, 0, valor);
        texto = valor.leftJustified(c->intLongitud, u' ');
        break;
    }
    if (texto.size() > c->intLongitud) return fallar(Fallo::NoCabe, 0, valor);
  }
  linea.replace(c->intPosicion - 1, c->intLongitud, texto);
  return true;
}

QString GestorFicheros::strLeerCampo(const QString& linea, const QString& campo, const QString& tipo) const {
  const RegistroFormato* r = objRegistro(tipo);
  const CampoFormato* c = r ? r->objCampo(campo) : nullptr;
  if (!c) return {};
  return linea.mid(c->intPosicion - 1, c->intLongitud).leftJustified(c->intLongitud, u' ');
}

QString GestorFicheros::strTipoLinea(const QString& linea) const {
  for (const QString& tipo : orden_) {
    const RegistroFormato& r = registros_[tipo.toUpper()];
    for (const CampoFormato& c : r.campos)
      if (c.tipo == TipoCampoFormato::Registro &&
          linea.mid(c.intPosicion - 1, c.intLongitud).trimmed().compare(r.strTipo, Qt::CaseInsensitive) == 0)
        return r.strTipo;
  }
  return {};
}

}  // namespace quelt
