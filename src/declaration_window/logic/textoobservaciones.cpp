/*
 * Turns the remarks of a declaration into lines of at most 75 characters and into list rows, and
 * joins rows back into one text. colLineas trims the text, has colDescomponerCadena split it at
 * the breaks and passes each piece to AgregarLinea, which cuts it to width; objNuevaLista then
 * stores such lines as rows. strUnirFilas goes the other way, but it puts a break between rows, so
 * a line that was cut for width stays cut.
 */
#include "declaration_window/logic/textoobservaciones.h"

#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

QString sinBlancosIzquierda(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  return s.mid(i);
}

QString sinBlancosDerecha(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

}  // namespace

const QString TextoObservaciones::kLista = u"OBSERVACIONES"_s;

QString TextoObservaciones::strUnirFilas(const ListaRegistros& lista) {
  QStringList textos;
  // Rows are numbered from 1, so the last index is the count itself.
  for (qint32 i = 1; i <= lista.lngNumElementos(); ++i) textos.append(lista.strValor(i, u"TEXTO"_s));
  return textos.join(u"\r\n"_s);
}

QStringList TextoObservaciones::colDescomponerCadena(const QString& texto) {
  QStringList lineas;
  QString actual;
  for (const QChar c : texto) {
    // Dropping the line feed makes CR LF count as one break: "A", CR LF, CR LF, "B" gives "A", an
    // empty line and "B".
    if (c == u'\n') continue;
    if (c == u'\r') {
      lineas.append(actual);
      actual.clear();
      continue;
    }
    actual.append(c);
  }
  if (!actual.isEmpty()) lineas.append(actual);
  return lineas;
}

void TextoObservaciones::AgregarLinea(QStringList& lineas, const QString& linea) {
  if (linea.size() <= kAnchoLinea) {
    lineas.append(linea);
    return;
  }
  // The last blank up to position 76 (index 75); a cut there leaves the
  // first part within 75 characters once its trailing blanks are gone.
  const qsizetype blanco = linea.left(kAnchoLinea + 1).lastIndexOf(u' ');
  // With 80 characters and the last usable blank at index 70, the first part keeps at most 70
  // characters and the rest has 9. Both parts go through the rule again, and each is shorter than
  // the line, so the recursion ends.
  if (blanco >= 0) {
    AgregarLinea(lineas, sinBlancosDerecha(linea.left(blanco + 1)));
    AgregarLinea(lineas, sinBlancosIzquierda(linea.mid(blanco + 1)));
    return;
  }
  // A run of 160 characters without blanks comes out as 75, 75 and 10.
  AgregarLinea(lineas, linea.left(kAnchoLinea));
  AgregarLinea(lineas, linea.mid(kAnchoLinea));
}

QStringList TextoObservaciones::colLineas(const QString& texto) {
  QStringList lineas;
  for (const QString& linea : colDescomponerCadena(sinBlancosIzquierda(sinBlancosDerecha(texto))))
    AgregarLinea(lineas, linea);
  return lineas;
}

ListaPtr TextoObservaciones::objNuevaLista(const DefRegistroPtr& definicionFila, const QStringList& lineas) {
  if (!definicionFila) return nullptr;
  ListaPtr lista = definicionFila->objNuevaLista();
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const RegistroPtr fila = lista->objAgregarNuevo(0);
    if (!fila) return nullptr;
    // The && chain stops at the first value the row refuses, and the whole list is then given up.
    const bool ok = fila->strValor(u"CLAVE"_s, u"OBS"_s) &&
                    fila->strValor(u"CLAVE_INSERCION"_s, u"K_"_s + QString::number(i + 1)) &&
                    fila->strValor(u"TEXTO"_s, lineas[i]);
    if (!ok) return nullptr;
  }
  return lista;
}

}  // namespace quelt
