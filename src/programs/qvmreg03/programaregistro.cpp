/*
 * Makes the commercial-register output of a declaration, with last year's beside it when a second
 * data file is named: a deposit file when an output path is given, otherwise printed sheets.
 * intEjecutar reads the parameters, prepares the environment, loads the data and chooses the road;
 * both roads start from colCuentasRegistro. Results go to justificantes_ and registro_, and the
 * log is written at the end whichever road ran.
 */
#include "programaregistro.h"

#include "cuentasregistro.h"
#include "datosimpresion.h"
#include "entornomodulo.h"
#include "lineaformato.h"
#include "moduloimpresion.h"
#include "textosmodulo.h"

#include "common/ficherotexto.h"
#include "common/rutas.h"
#include "output/print_engine/clsimpresion.h"
#include "sibling/gestorficheros.h"
#include "sibling/registrodatos.h"

#include <QHash>
#include <QSet>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using Tipo = RegistroModulo::Tipo;

const QString kFormatoRegistro = u"REGMER\\_TAB\\F_RM_200.TXT"_s;
const QString kLineasAbreviadas = u"REGMER\\_TAB\\F_RM_ABR.TXT"_s;

// Texts of the register program (group QVMREG03).
enum Texto {
  // The numbers overlap with TextosModulo::Texto (1 is a title in both), so these texts have to
  // come from a TextosModulo made for group QVMREG03.
  kTitulo = 1,           // %1 the model
  kEjemplarRegistro = 2,
  kFicheroEscrito = 3,   // %1 how many boxes
  kOtraEntidad = 4,      // %1 last year's tax number, %2 this year's
  kJustificanteFichero = 5,  // %1 the file
  kJustificantePdf = 6,      // %1 the PDF
  kSinCuentas = 7,
  kSinAbreviadas = 8,  // %1 the model
};

QString strImporte(qint64 centimos) {
  // Borrows a box of the print data so that amounts are formatted as on the forms; it takes
  // magnitude and sign apart, so -1250 becomes 1250 with booNegativa set.
  CasillaImpresa importe;
  importe.strTipo = u"IM"_s;
  importe.booNegativa = centimos < 0;
  importe.lngNumero = std::llabs(centimos);
  return importe.strValorPantalla();
}

// Last year's declaration is printed with this program's year: its year is
// that of the end of its tax period, or the year before this one.
QString strEjercicioAnterior(const DatosImpresion& actual, const DatosImpresion& anterior) {
  // The last four characters are taken as the year: 31/12/2022 gives 2022. An empty date gives 0
  // and falls back, so a current declaration of 2023 also gives 2022.
  const int fin = anterior.objIdentificacion().strFechaFin.right(4).toInt();
  return QString::number(fin > 0 ? fin : actual.objIdentificacion().strEjercicio.toInt() - 1);
}

}  // namespace

// The prefix decides, without regard to case or outer blanks; the empty result is how
// colCuentasRegistro knows a box to leave out.
QString ProgramaRegistro::strEstado(const QString& apartado) {
  const QString a = apartado.trimmed().toUpper();
  if (a.startsWith(u"BAL_"_s)) return u"B"_s;
  if (a.startsWith(u"PYG_"_s)) return u"P"_s;
  return {};
}

int ProgramaRegistro::intEjecutar(const QString& ficheroParametros) {
  QString error;
  if (!ParametrosRegistro::booLeer(ficheroParametros, parametros_, error)) return 2;
  if (parametros_.strFicheroErrores.trimmed().isEmpty()) return 2;
  // The parameter says EUS where the environment and TextosModulo expect E.
  const QString idioma = parametros_.strIdiomaMensajes.trimmed().toUpper() == u"EUS" ? u"E"_s : u"C"_s;
  EntornoModulo entorno(registro_);
  DatosImpresion actual, anterior;
  const bool conAnterior = !parametros_.strFicheroDatos2.trimmed().isEmpty();
  // The second file is read only when named; one that is named but cannot be read prevents the
  // output just as the first does.
  if (entorno.booPreparar(idioma) && entorno.booLeerDatos(parametros_.strFicheroDatos, actual) &&
      (!conAnterior || entorno.booLeerDatos(parametros_.strFicheroDatos2, anterior))) {
    const TextosModulo textos(entorno.servidor(), idioma, u"QVMREG03"_s);
    const QString nif = actual.objIdentificacion().strNif;
    // Amounts of two taxpayers must not stand side by side, so a different tax number is a grave
    // event and nothing is made.
    if (conAnterior && anterior.objIdentificacion().strNif != nif) {
      entorno.registro().Agregar(Tipo::Grave, kOtraEntidad,
                                 textos.strTexto(kOtraEntidad, {anterior.objIdentificacion().strNif, nif}));
    } else if (!parametros_.strFicheroSalida.trimmed().isEmpty()) {
      Fichero(entorno, textos, actual, conAnterior ? &anterior : nullptr);
    } else {
      Impresos(entorno, textos, actual, conAnterior ? &anterior : nullptr);
    }
  }
  // The deposit file is the output; the program lists no receipts.
  return intTerminarModulo(entorno, QString(), justificantes_, parametros_.strFicheroErrores);
}

// Builds the lines in the order CTA, TOT, CAB but puts CAB first in the file, because CAB carries
// a count and a check sum of the others. A refused field does not stop the loop; the first one is
// kept in fallo and checked before anything is written.
void ProgramaRegistro::Fichero(EntornoModulo& entorno, const TextosModulo& textos, const DatosImpresion& actual,
                               const DatosImpresion* anterior) {
  const QString layout = strComponerRuta(strCarpetaPrograma(), kFormatoRegistro);
  GestorFicheros formato;
  if (!formato.booCargarFormato(layout)) {
    entorno.Grave(TextosModulo::kFormato, {layout});
    return;
  }
  const bool abreviado = parametros_.strOpciones.trimmed().toUpper() == u"A";
  QList<CuentaRegistro> cuentas = colCuentasRegistro(entorno.impresion(), actual, anterior);
  // Model 201's statements are the abbreviated ones already.
  const QString modelo = actual.objIdentificacion().strModelo.trimmed().toUpper();
  // Only the regrouping is skipped for 201: with option A its CAB still says A.
  if (abreviado && modelo != u"201") {
    const QString ruta = strComponerRuta(strCarpetaPrograma(), kLineasAbreviadas);
    LineasAbreviadas lineas;
    QString error;
    if (!lineas.booCargar(ruta, error)) {
      entorno.Grave(TextosModulo::kFormato, {ruta});
      return;
    }
    if (lineas.colLineas(modelo).isEmpty()) {
      entorno.registro().Agregar(Tipo::Grave, kSinAbreviadas, textos.strTexto(kSinAbreviadas, {modelo}));
      return;
    }
    cuentas = colCuentasAbreviadas(cuentas, lineas.colLineas(modelo));
  }
  QByteArray cuerpo;
  QString fallo;
  for (const CuentaRegistro& c : cuentas) {
    LineaFormato cta(formato, u"CTA"_s);
    // Amounts are written as sign and magnitude: -1250 cents give "-" and "1250", and zero counts
    // as positive, as does a year without the box.
    cta.campo(u"ESTADO"_s, c.strEstado)
        .campo(u"PARTIDA"_s, QString::number(c.lngPartida))
        .campo(u"SIGNO"_s, c.lngImporte < 0 ? u"-"_s : u"+"_s)
        .campo(u"IMPORTE"_s, QString::number(std::llabs(c.lngImporte)))
        .campo(u"SIGNO_ANTERIOR"_s, c.lngImporteAnterior < 0 ? u"-"_s : u"+"_s)
        .campo(u"IMPORTE_ANTERIOR"_s, QString::number(std::llabs(c.lngImporteAnterior)));
    if (!cta.booBien() && fallo.isEmpty()) fallo = cta.strFallo();
    cuerpo += cta.bytes();
  }
  LineaFormato tot(formato, u"TOT"_s);
  tot.campo(u"NUM_CUENTAS"_s, QString::number(cuentas.size()));
  if (!tot.booBien() && fallo.isEmpty()) fallo = tot.strFallo();
  cuerpo += tot.bytes();
  const IdentificacionImpresa& id = actual.objIdentificacion();
  // NUM_REGISTROS counts the CTA lines and TOT but not CAB itself: 40 accounts give 41.
  // SUMA_CONTROL runs over the bytes of those lines, line ends included, so cuerpo must not change
  // after this point.
  LineaFormato cab(formato, u"CAB"_s);
  cab.campo(u"NIF"_s, id.strNif)
      .campo(u"RAZON_SOCIAL"_s, id.strRazonSocial)
      .campo(u"MODELO"_s, id.strModelo)
      .campo(u"MODELO_CUENTAS"_s, abreviado ? u"A"_s : u"N"_s)
      .campo(u"EJERCICIO"_s, id.strEjercicio)
      .campo(u"EJERCICIO_ANTERIOR"_s, anterior ? strEjercicioAnterior(actual, *anterior) : QString())
      .campo(u"NUM_REGISTROS"_s, QString::number(cuentas.size() + 1))
      .campo(u"SUMA_CONTROL"_s, QString::number(LineaFormato::lngSumaControl(cuerpo)));
  if (!cab.booBien() && fallo.isEmpty()) fallo = cab.strFallo();
  if (!fallo.isEmpty()) {
    entorno.Grave(TextosModulo::kEscritura, {parametros_.strFicheroSalida, fallo});
    return;
  }
  // Whole or not at all: an earlier file stays until this one is complete.
  const QByteArray bytes = cab.bytes() + cuerpo;
  QString error;
  if (!booEscribirFicheroEntero(parametros_.strFicheroSalida, bytes, error)) {
    entorno.Grave(TextosModulo::kEscritura, {parametros_.strFicheroSalida, error});
    return;
  }
  entorno.registro().Agregar(Tipo::Informacion, kFicheroEscrito,
                             textos.strTexto(kFicheroEscrito, {QString::number(cuentas.size())}));
  justificantes_ << textos.strTexto(kJustificanteFichero, {rutaNativa(parametros_.strFicheroSalida)});
}

void ProgramaRegistro::Impresos(EntornoModulo& entorno, const TextosModulo& textos, const DatosImpresion& actual,
                                const DatosImpresion* anterior) {
  const QList<CuentaRegistro> cuentas = colCuentasRegistro(entorno.impresion(), actual, anterior);
  if (cuentas.isEmpty()) {
    entorno.registro().Agregar(Tipo::Aviso, kSinCuentas, textos.strTexto(kSinCuentas));
    return;
  }
  // The two statements' sheets, each box with both years' amounts.
  QSet<QString> apartados;
  QHash<qint32, QString> valores;
  const clsImpresion::ClaveModelo clave = clsImpresion::objClaveModelo(actual.objIdentificacion().strModelo);
  for (const CuentaRegistro& c : cuentas) {
    // The sheets follow this year's print data, so a box only last year had has no row to be
    // printed on.
    if (c.intFila < 0) continue;
    // colCuentasRegistro keeps only boxes for which this same lookup gave a record, which is why
    // maestro is used without a test.
    const RegistroPtr maestro =
        entorno.impresion().objDatoMaestro_PorPartida(actual.objIdentificacion().strModelo, c.lngPartida);
    apartados.insert(clsImpresion::strApartadoImpreso(clave, *maestro).trimmed().toUpper());
    // Keyed by the row in this year's data, the index colHojas passes to the callback below; rows
    // with no entry give an empty text.
    valores.insert(c.intFila, anterior ? strImporte(c.lngImporte) + u"   "_s + strImporte(c.lngImporteAnterior)
                                       : strImporte(c.lngImporte));
  }
  const QList<HojaImpreso> hojas = entorno.colHojas(actual, &apartados, [&](int i) { return valores.value(i); });
  const QStringList ejemplares = entorno.colEjemplares(
      parametros_.intCopiasInteresado, parametros_.intCopiasAdministracion, textos.strTexto(kEjemplarRegistro));
  if (ejemplares.isEmpty()) {
    entorno.Agregar(Tipo::Aviso, TextosModulo::kSinCopias);
    return;
  }
  CabeceraImpreso cabecera = entorno.objCabecera(actual, TextosModulo::kTituloImpreso);
  cabecera.strTitulo = textos.strTexto(kTitulo, {actual.objIdentificacion().strModelo});
  const IdentificacionImpresa& id = actual.objIdentificacion();
  // The _RM ending keeps this PDF apart from the one ModuloImpresion makes in the same folder.
  const QString pdf = strComponerRuta(EntornoModulo::strCarpetaDeclaraciones(), id.strNif + u'_' + id.strModelo + u"_RM.PDF"_s);
  QStringList hechos;
  if (entorno.booImprimir(cabecera, hojas, ejemplares, parametros_.strImpresora, pdf, TextosModulo::kJustificantePdf,
                          hechos))
    justificantes_ << textos.strTexto(kJustificantePdf, {rutaNativa(pdf)});
}

}  // namespace quelt
