#include "output/parametrosmodulo.h"

#include "common/ficheroini.h"
#include "common/rutas.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quelt {

const QString ParametrosModulo::kSeccion = u"Parametros"_s;

QList<QPair<QString, QString>> ParametrosModulo::colClaves() const {
  return {
      {u"FICHERODATOS"_s, strFicheroDatos},
      {u"FICHEROERRORES"_s, strFicheroErrores},
      {u"FICHEROINTERNET"_s, strFicheroInternet},
      {u"COPIASINTERESADO"_s, QString::number(intCopiasInteresado)},
      {u"COPIASADMINISTRACION"_s, QString::number(intCopiasAdministracion)},
      {u"FICHEROSALIDA"_s, strFicheroSalida},
      {u"OPCIONES"_s, strOpciones},
      {u"IMPRESORA"_s, strImpresora},
      {u"KZR"_s, strKzr},
      {u"IDIOMA"_s, strIdioma},
  };
}

bool ParametrosModulo::booEscribir(const QString& fichero, QString& error) const {
  FicheroIni ini;
  for (const auto& [clave, valor] : colClaves()) ini.establecer(kSeccion, clave, valor);
  if (ini.guardar(rutaNativa(fichero))) return true;
  error = ini.error();
  return false;
}

bool ParametrosModulo::booLeer(const QString& fichero, ParametrosModulo& p, QString& error) {
  const QString nativa = rutaNativa(fichero);
  FicheroIni ini;
  if (!QFileInfo(nativa).isFile()) {
    error = nativa;
    return false;
  }
  if (!ini.cargar(nativa)) {
    error = ini.error();
    return false;
  }
  auto leer = [&](const QString& clave) { return ini.valor(kSeccion, clave).value_or(QString()); };
  p = ParametrosModulo();
  p.strFicheroDatos = leer(u"FICHERODATOS"_s);
  p.strFicheroErrores = leer(u"FICHEROERRORES"_s);
  p.strFicheroInternet = leer(u"FICHEROINTERNET"_s);
  p.intCopiasInteresado = static_cast<qint16>(leer(u"COPIASINTERESADO"_s).toShort());
  p.intCopiasAdministracion = static_cast<qint16>(leer(u"COPIASADMINISTRACION"_s).toShort());
  p.strFicheroSalida = leer(u"FICHEROSALIDA"_s);
  p.strOpciones = leer(u"OPCIONES"_s);
  p.strImpresora = leer(u"IMPRESORA"_s);
  p.strKzr = leer(u"KZR"_s);
  p.strIdioma = leer(u"IDIOMA"_s);
  return true;
}

}  // namespace quelt
