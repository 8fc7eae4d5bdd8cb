/*
 * Turns the settings of a run into pairs of key and value for a parameter file, and back again.
 * One table ties each key to a text member or, in the third position, to a 16-bit count. Writing
 * follows the order of the table, while reading looks the values up in a hash.
 */
#include "output/parametrosregistro.h"

#include "output/ficheroparametros.h"

namespace quelt {
namespace {

using P = ParametrosRegistro;
using C = ficheroparametros::Clave<P>;

// The keys in the order they are written.
const std::array<C, 11> kClaves{{
    {u"FICHERODATOS", &P::strFicheroDatos},
    {u"FICHERODATOS2", &P::strFicheroDatos2},
    {u"FICHEROERRORES", &P::strFicheroErrores},
    {u"FICHEROINTERNET", &P::strFicheroInternet},
    {u"COPIASINTERESADO", nullptr, &P::intCopiasInteresado},
    {u"COPIASADMINISTRACION", nullptr, &P::intCopiasAdministracion},
    {u"FICHEROSALIDA", &P::strFicheroSalida},
    {u"OPCIONES", &P::strOpciones},
    {u"IMPRESORA", &P::strImpresora},
    {u"KZR", &P::strKzr},
    {u"IDIOMAMENSAJESEJECUCION", &P::strIdiomaMensajes},
}};

}  // namespace

QList<QPair<QString, QString>> ParametrosRegistro::colClaves() const {
  return ficheroparametros::colValores(*this, kClaves);
}

bool ParametrosRegistro::booEscribir(const QString& fichero, QString& error) const {
  return ficheroparametros::booEscribir(fichero, colClaves(), error);
}

bool ParametrosRegistro::booLeer(const QString& fichero, ParametrosRegistro& p, QString& error) {
  QHash<QString, QString> valores;
  // On failure the function leaves here with the reason in error and p untouched.
  if (!ficheroparametros::booLeer(fichero, valores, error)) return false;
  p = ficheroparametros::objDeValores(valores, kClaves);
  return true;
}

}  // namespace quelt
