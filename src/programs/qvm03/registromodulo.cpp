/*
 * Keeps a run's events in memory and writes them at its end as fixed-layout lines. Events stay in
 * the order they were added, and booEscribir builds the whole text before it writes the file, so
 * one refused field leaves no partial log.
 */
#include "registromodulo.h"

#include "common/ficherotexto.h"
#include "common/reloj.h"
#include "common/rutas.h"
#include "common/textoansi.h"
#include "sibling/gestorficheros.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// A text the log line can hold: on one line, every character one the code
// page has, no longer than the field (a text is cut; numbers never reach
// here).
QString strAjustado(const QString& texto, int longitud) {
  // Line breaks and tabs become blanks before the code-page test, so they never turn into question
  // marks. Runs of blanks shrink to one before the cut, so "a", a tab, two blanks and "b" take
  // three characters of the field.
  QString t;
  for (QChar c : texto) {
    if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    t += booRepresentableAnsi(QString(c)) ? c : u'?';
  }
  t = t.simplified();
  return t.left(longitud);
}

}  // namespace

void RegistroModulo::Agregar(Tipo tipo, int codigo, const QString& texto) {
  // The time is that of the event, not of the writing.
  lineas_.append({reloj().ahora(), tipo, codigo, texto});
}

bool RegistroModulo::booGrave() const {
  for (const Linea& l : lineas_)
    if (l.tipo == Tipo::Grave) return true;
  return false;
}

QString RegistroModulo::strTipo(Tipo tipo) {
  switch (tipo) {
    case Tipo::Grave: return u"GRV"_s;
    case Tipo::Aviso: return u"AVISO"_s;
    case Tipo::Informacion: return u"INFO"_s;
  }
  return {};
}

bool RegistroModulo::booEscribir(const QString& ruta, const QString& formato, QString& error) const {
  GestorFicheros disposicion;
  if (!disposicion.booCargarFormato(formato)) {
    error = formato;
    return false;
  }
  // The log's lines use the record type with an empty name, here and in the calls below; TEXTO is
  // looked up for its length.
  const RegistroFormato* registro = disposicion.objRegistro(QString());
  const CampoFormato* campoTexto = registro ? registro->objCampo(u"TEXTO"_s) : nullptr;
  if (!campoTexto) {
    error = formato;
    return false;
  }
  QByteArray bytes;
  for (const Linea& l : lineas_) {
    QString linea = disposicion.strNuevaLinea(QString());
    const bool bien =
        disposicion.booEscribirCampo(linea, l.momento.toString(u"yyyy/MM/dd HH:mm:ss"_s), u"FECHA_HORA"_s, {}) &&
        disposicion.booEscribirCampo(linea, strTipo(l.tipo), u"TIPO_ERROR"_s, {}) &&
        disposicion.booEscribirCampo(linea, QString::number(l.codigo), u"CODIGO"_s, {}) &&
        disposicion.booEscribirCampo(linea, strAjustado(l.texto, campoTexto->intLongitud), u"TEXTO"_s, {});
    if (!bien) {
      error = disposicion.strDetalleFallo();
      return false;
    }
    bytes += bytesAnsi(linea) + "\r\n";
  }
  return booEscribirFicheroEntero(ruta, bytes, error);
}

}  // namespace quelt
