/*
 * Ties the fields of a structure to the named keys of a parameter file through one table, which
 * listing, writing and reading share. A new key needs a field, a row and a larger array size, and
 * the row's position sets its place in the written file.
 */
#include "output/parametrosmodulo.h"

#include "output/ficheroparametros.h"

namespace quelt {
namespace {

using P = ParametrosModulo;
using C = ficheroparametros::Clave<P>;

// The keys in the order they are written.
const std::array<C, 10> kClaves{{
    {u"FICHERODATOS", &P::strFicheroDatos},
    {u"FICHEROERRORES", &P::strFicheroErrores},
    {u"FICHEROINTERNET", &P::strFicheroInternet},
    {u"COPIASINTERESADO", nullptr, &P::intCopiasInteresado},
    {u"COPIASADMINISTRACION", nullptr, &P::intCopiasAdministracion},
    {u"FICHEROSALIDA", &P::strFicheroSalida},
    {u"OPCIONES", &P::strOpciones},
    {u"IMPRESORA", &P::strImpresora},
    {u"KZR", &P::strKzr},
    {u"IDIOMA", &P::strIdioma},
}};

}  // namespace

QList<QPair<QString, QString>> ParametrosModulo::colClaves() const {
  return ficheroparametros::colValores(*this, kClaves);
}

bool ParametrosModulo::booEscribir(const QString& fichero, QString& error) const {
  return ficheroparametros::booEscribir(fichero, colClaves(), error);
}

bool ParametrosModulo::booLeer(const QString& fichero, ParametrosModulo& p, QString& error) {
  QHash<QString, QString> valores;
  if (!ficheroparametros::booLeer(fichero, valores, error)) return false;
  // Assigned only after a successful read, so a failure leaves the caller's structure as it was.
  p = ficheroparametros::objDeValores(valores, kClaves);
  return true;
}

}  // namespace quelt
