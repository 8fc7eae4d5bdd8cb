#pragma once

#include <QList>
#include <QString>

namespace quelt {

// A value list (table ListasValores): rows with a code and a text in Spanish
// and in Basque, counted from 1 in their order.
class ListaValores {
 public:
  struct Elemento {
    QString codigo;
    QString textoCas;
    QString textoEus;
  };

  ListaValores() = default;
  ListaValores(const QString& nombre, const QList<Elemento>& elementos);

  QString strNombre() const { return nombre_; }
  // The number of elements; intNumElementos is the name the pages use.
  qint16 lngNumElementos() const { return static_cast<qint16>(elementos_.size()); }
  qint16 intNumElementos() const { return lngNumElementos(); }
  // Text of element i in the current language ("" outside 1..lngNumElementos).
  QString strElemento(int i) const;
  QString strTexto(int i, const QString& idioma = {}) const;
  QString strCodigo(int i) const;
  // The element whose text in that language (empty: the current one), or
  // whose code, equals the given one, both trimmed and compared without regard
  // to letter case; 0 when there is none.
  int intBuscarTexto(const QString& texto, const QString& idioma = {}) const;
  int intBuscarCodigo(const QString& codigo) const;

 private:
  QString nombre_;
  QList<Elemento> elementos_;
};

}  // namespace quelt
