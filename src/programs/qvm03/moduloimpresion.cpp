/*
 * Reads a run's parameters and print data and, when both load, makes either the internet filing
 * file or the printed forms. The two roads share the run's members: both add receipts to
 * justificantes_ and report to the log, and a failure in either does not end the run early.
 * Control ends in intTerminarModulo, which writes the receipts and then the log and gives the exit
 * code.
 */
#include "moduloimpresion.h"

#include "datosimpresion.h"
#include "entornomodulo.h"
#include "ficherointernet.h"
#include "textosmodulo.h"

#include "common/ficherotexto.h"
#include "common/rutas.h"
#include "common/textoansi.h"
#include "sibling/gestorficheros.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using Tipo = RegistroModulo::Tipo;

const QString kFormatoInternet = u"MODIMP\\_TAB\\F_INT_200.TXT"_s;
const QString kFormatoRegistro = u"MODIMP\\_TAB\\F_LOG_200.TXT"_s;

QString strEnPrograma(const QString& relativa) { return strComponerRuta(strCarpetaPrograma(), relativa); }

}  // namespace

int intTerminarModulo(EntornoModulo& entorno, const QString& salida, const QStringList& justificantes,
                      const QString& registro) {
  // The receipts come before the log, so that a failure to write them is still logged; the log's
  // own failure can only show in the exit code.
  if (!salida.trimmed().isEmpty()) {
    QByteArray bytes;
    for (const QString& j : justificantes) bytes += bytesAnsi(j) + "\r\n";
    QString error;
    if (!booEscribirFicheroEntero(salida, bytes, error)) entorno.Grave(TextosModulo::kEscritura, {salida, error});
  }
  QString error;
  return entorno.registro().booEscribir(registro, strEnPrograma(kFormatoRegistro), error) ? 0 : 2;
}

int ModuloImpresion::intEjecutar(const QString& ficheroParametros) {
  QString error;
  if (!ParametrosModulo::booLeer(ficheroParametros, parametros_, error)) return 2;
  // Without a log path no error could be reported, so the run ends before any work.
  if (parametros_.strFicheroErrores.trimmed().isEmpty()) return 2;
  EntornoModulo entorno(registro_);
  DatosImpresion datos;
  // When either step fails nothing is made, yet the log below is still written.
  if (entorno.booPreparar(parametros_.strIdioma) && entorno.booLeerDatos(parametros_.strFicheroDatos, datos)) {
    if (!parametros_.strFicheroInternet.trimmed().isEmpty())
      Internet(entorno, datos);
    else
      Impresos(entorno, datos);
  }
  return intTerminarModulo(entorno, parametros_.strFicheroSalida, justificantes_, parametros_.strFicheroErrores);
}

void ModuloImpresion::Internet(EntornoModulo& entorno, const DatosImpresion& datos) {
  GestorFicheros formato;
  if (!formato.booCargarFormato(strEnPrograma(kFormatoInternet))) {
    entorno.Grave(TextosModulo::kFormato, {strEnPrograma(kFormatoInternet)});
    return;
  }
  QByteArray bytes;
  QString error;
  // The file is written only once all its bytes are composed; either step leaves its reason in
  // error, which one message then reports.
  if (!FicheroInternet::booComponer(formato, datos.objIdentificacion(), datos.colCasillas(), bytes, error) ||
      !booEscribirFicheroEntero(parametros_.strFicheroInternet, bytes, error)) {
    entorno.Grave(TextosModulo::kEscritura, {parametros_.strFicheroInternet, error});
    return;
  }
  entorno.Agregar(Tipo::Informacion, TextosModulo::kInternet, {QString::number(datos.colCasillas().size())});
  justificantes_ << entorno.textos().strTexto(TextosModulo::kJustificanteInternet,
                                              {rutaNativa(parametros_.strFicheroInternet)});
}

void ModuloImpresion::Impresos(EntornoModulo& entorno, const DatosImpresion& datos) {
  const IdentificacionImpresa& id = datos.objIdentificacion();
  const bool hojasSueltas = !parametros_.strOpciones.trimmed().isEmpty();
  // Codes are stored in upper case without blanks: "a1, b2" asks for A1 and B2. A blank OPCIONES
  // passes no set at all, which is not the same as an empty set.
  QSet<QString> pedidas;
  for (const QString& h : parametros_.strOpciones.split(u',', Qt::SkipEmptyParts)) pedidas.insert(h.trimmed().toUpper());
  const QList<HojaImpreso> hojas = entorno.colHojas(datos, hojasSueltas ? &pedidas : nullptr,
                                                    [&datos](int i) { return datos.colCasillas()[i].strValorPantalla(); });
  const QStringList ejemplares = entorno.colEjemplares(parametros_.intCopiasInteresado,
                                                       parametros_.intCopiasAdministracion,
                                                       entorno.textos().strTexto(TextosModulo::kEjemplarAdministracion));
  if (ejemplares.isEmpty() || hojas.isEmpty()) {
    entorno.Agregar(Tipo::Aviso, TextosModulo::kSinCopias);
    return;
  }
  // Loose sheets get the _HOJAS name, so printing a few of them does not replace the PDF of the
  // whole form.
  const QString pdf = strComponerRuta(EntornoModulo::strCarpetaDeclaraciones(),
                                      id.strNif + u'_' + id.strModelo + (hojasSueltas ? u"_HOJAS"_s : QString()) +
                                          u".PDF"_s);
  entorno.booImprimir(entorno.objCabecera(datos, TextosModulo::kTituloImpreso), hojas, ejemplares,
                      parametros_.strImpresora, pdf,
                      hojasSueltas ? TextosModulo::kJustificanteHojas : TextosModulo::kJustificantePdf, justificantes_);
}

}  // namespace quelt
