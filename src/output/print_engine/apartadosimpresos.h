#pragma once

#include <QList>
#include <QString>

namespace quelt {

class ServidorAplicaciones;

// A printable section of the forms (a row of APARTADOS_PDF): its code, which
// is also the name of its sheet for loose sheets, its place and its title.
struct ApartadoImpreso {
  QString strApartado;
  qint32 lngOrden = 0;
  QString strTituloCas;
  QString strTituloEus;
  QString strTitulo(const QString& idioma) const { return idioma == QStringLiteral("E") ? strTituloEus : strTituloCas; }
};

// The printable sections of a model's form and declaration type ("200",
// "200A", "200B", "201"), in the order of the forms.
QList<ApartadoImpreso> colApartadosImpresos(ServidorAplicaciones& servidor, const QString& modelo);

}  // namespace quelt
