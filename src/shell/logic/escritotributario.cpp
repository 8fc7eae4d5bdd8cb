#include "shell/logic/escritotributario.h"

#include "common/abridorprogramas.h"
#include "common/interaccionusuario.h"
#include "common/reloj.h"
#include "sibling/idiomaactual.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace quelt {
namespace {

struct Par {
  const char* cas;
  const char* eus;
};

// What tells one letter from another.
struct TextosEscrito {
  const char* fichero;
  Par titulo;
  Par introduccion;  // %1 the year, %2 the model
  Par expone;
  Par solicita;
};

const TextosEscrito& textosDe(EscritoTributario::Clase clase) {
  static const TextosEscrito contestacion{
      "Contestacion",
      {"CONTESTACIÓN A REQUERIMIENTO", "ERREKERIMENDUARI ERANTZUNA"},
      {"En relación con el requerimiento número ____________ de fecha ____________, relativo al "
       "Impuesto sobre Sociedades del ejercicio %1, modelo %2,",
       "%1 ekitaldiko Sozietateen gaineko Zergari (%2 eredua) buruzko ____________ zenbakiko "
       "errekerimenduari dagokionez (data: ____________),"},
      {"Que aporta la documentación y las aclaraciones siguientes:",
       "Honako agiri eta azalpen hauek aurkezten dituela:"},
      {"Que se tenga por contestado el requerimiento.", "Errekerimendua erantzuntzat jo dadila."}};
  static const TextosEscrito rectificacion{
      "Rectificacion",
      {"SOLICITUD DE RECTIFICACIÓN DE AUTOLIQUIDACIÓN", "AUTOLIKIDAZIOA ZUZENTZEKO ESKAERA"},
      {"Respecto de la autoliquidación del Impuesto sobre Sociedades del ejercicio %1, modelo %2, "
       "presentada el ____________,",
       "%1 ekitaldiko Sozietateen gaineko Zergaren autolikidazioari dagokionez (%2 eredua, "
       "aurkezte-data: ____________),"},
      {"Que la autoliquidación contiene los errores siguientes:",
       "Autolikidazioak honako akats hauek dituela:"},
      {"Que se rectifique la autoliquidación y, en su caso, se devuelva el ingreso indebido.",
       "Autolikidazioa zuzen dadila eta, hala badagokio, bidegabeko sarrera itzul dadila."}};
  static const TextosEscrito recurso{
      "Recurso",
      {"RECURSO DE REPOSICIÓN", "BERRAZTERTZE ERREKURTSOA"},
      {"Contra el acto administrativo ____________ notificado el ____________, relativo al Impuesto "
       "sobre Sociedades del ejercicio %1, modelo %2, interpone recurso de reposición.",
       "%1 ekitaldiko Sozietateen gaineko Zergari (%2 eredua) buruzko ____________ "
       "administrazio-egintzaren aurka (jakinarazpen-data: ____________), berraztertze errekurtsoa "
       "aurkezten du."},
      {"Que el acto no es conforme a derecho por los motivos siguientes:",
       "Egintza ez dela zuzenbidearen araberakoa, arrazoi hauengatik:"},
      {"Que se anule el acto recurrido.", "Errekurritutako egintza baliogabe dadila."}};
  switch (clase) {
    case EscritoTributario::Clase::Contestacion: return contestacion;
    case EscritoTributario::Clase::Rectificacion: return rectificacion;
    case EscritoTributario::Clase::Recurso: break;
  }
  return recurso;
}

QString en(const Par& par, const QString& idioma) {
  return textoSegunIdioma(QString::fromUtf8(par.cas), QString::fromUtf8(par.eus), idioma);
}

QString celda(const QString& etiqueta, const QString& valor) {
  return QStringLiteral("<tr><td width=\"35%\"><b>") + etiqueta.toHtmlEscaped() + QStringLiteral("</b></td><td>") +
         valor.toHtmlEscaped() + QStringLiteral("</td></tr>");
}

QString lineasEnBlanco(int numero) {
  QString html;
  for (int i = 0; i < numero; ++i)
    html += QStringLiteral("<p>______________________________________________________________________</p>");
  return html;
}

}  // namespace

void EscritoTributario::AsignarNIF(const QString& valor, bool p_booRepresentante) {
  (p_booRepresentante ? nifRepresentante_ : nif_) = valor;
}

void EscritoTributario::AsignarNombre(const QString& valor, bool p_booRepresentante) {
  (p_booRepresentante ? nombreRepresentante_ : nombre_) = valor;
}

QString EscritoTributario::strHtml(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas,
                                   const QString& p_strEjercicio) const {
  const TextosEscrito& t = textosDe(clase_);
  auto tr = [&p_strIdioma](const char* cas, const char* eus) { return en({cas, eus}, p_strIdioma); };
  QString html = QStringLiteral("<html><body>");
  if (p_booPruebas)
    html += QStringLiteral("<p align=\"center\"><b>") +
            tr("DOCUMENTO DE PRUEBAS - SIN VALIDEZ", "PROBA-AGIRIA - BALIORIK GABE") + QStringLiteral("</b></p>");
  html += QStringLiteral("<p>") + strTitulo.toHtmlEscaped() + QStringLiteral("</p>");
  html += QStringLiteral("<h2 align=\"center\">") + en(t.titulo, p_strIdioma).toHtmlEscaped() + QStringLiteral("</h2>");
  html += QStringLiteral("<p align=\"center\">") +
          (tr("Impuesto sobre Sociedades", "Sozietateen gaineko Zerga") + QStringLiteral(" - ") +
           tr("Ejercicio", "Ekitaldia") + u' ' + p_strEjercicio + QStringLiteral(" - ") + tr("Modelo", "Eredua") +
           u' ' + p_strModelo)
              .toHtmlEscaped() +
          QStringLiteral("</p>");
  if (!colModelos.isEmpty()) {
    html += QStringLiteral("<p>");
    for (const QString& modelo : colModelos) html += QStringLiteral("[&nbsp;&nbsp;] ") + modelo.toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    html += QStringLiteral("</p>");
  }

  html += QStringLiteral("<h3>") + tr("Datos del obligado tributario", "Zergadunaren datuak") + QStringLiteral("</h3>");
  html += QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"100%\">");
  html += celda(tr("NIF", "IFZ"), nif_);
  html += celda(tr("Razón social", "Izena edo sozietate-izena"), nombre_);
  html += celda(tr("Domicilio", "Helbidea"), domicilio_);
  html += celda(tr("Número", "Zenbakia"), numero_);
  html += celda(tr("Piso", "Solairua"), piso_);
  html += celda(tr("Código postal", "Posta-kodea"), cpo_);
  html += celda(tr("Municipio", "Udalerria"), municipio_);
  html += celda(tr("Provincia", "Probintzia"), provincia_);
  html += celda(tr("Teléfono", "Telefonoa"), telefono_);
  html += QStringLiteral("</table>");
  html += QStringLiteral("<h3>") + tr("Representante legal", "Legezko ordezkaria") + QStringLiteral("</h3>");
  html += QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"100%\">");
  html += celda(tr("NIF", "IFZ"), nifRepresentante_);
  html += celda(tr("Nombre", "Izena"), nombreRepresentante_);
  html += QStringLiteral("</table>");

  html += QStringLiteral("<p>") + en(t.introduccion, p_strIdioma).arg(p_strEjercicio, p_strModelo).toHtmlEscaped() +
          QStringLiteral("</p>");
  html += QStringLiteral("<h3>") + tr("EXPONE:", "ADIERAZTEN DU:") + QStringLiteral("</h3><p>") +
          en(t.expone, p_strIdioma).toHtmlEscaped() + QStringLiteral("</p>") + lineasEnBlanco(6);
  html += QStringLiteral("<h3>") + tr("SOLICITA:", "ESKATZEN DU:") + QStringLiteral("</h3><p>") +
          en(t.solicita, p_strIdioma).toHtmlEscaped() + QStringLiteral("</p>") + lineasEnBlanco(2);
  html += QStringLiteral("<p>") +
          tr("En ____________________, a ____ de ____________________ de ________",
             "____________________(e)n, ________(e)ko ____________________aren ____(e)an") +
          QStringLiteral("</p><p>") + tr("Firma:", "Sinadura:") + QStringLiteral("</p>");
  html += QStringLiteral("</body></html>");
  return html;
}

bool EscritoTributario::booEscribirPdf(const QString& html, const QString& ruta) const {
  {
    QPdfWriter pdf(ruta);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setCreator(QStringLiteral("QUELT_2003"));
    pdf.setTitle(QString::fromUtf8(textosDe(clase_).titulo.cas));
    QTextDocument documento;
    documento.setHtml(html);
    documento.print(&pdf);
  }
  const QFileInfo escrito(ruta);
  return escrito.isFile() && escrito.size() > 0;
}

bool EscritoTributario::Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas,
                                const QString& p_strEjercicio, const QString& p_strBaseCompartida) {
  Q_UNUSED(p_strBaseCompartida);
  const TextosEscrito& t = textosDe(clase_);
  const QString titulo = en(t.titulo, p_strIdioma);
  rutaDocumento_ = QDir(QDir::tempPath())
                       .filePath(QStringLiteral("QUELT_%1_%2.pdf")
                                     .arg(QString::fromLatin1(t.fichero),
                                          reloj().ahora().toString(QStringLiteral("yyyyMMddHHmmsszzz"))));
  if (!booEscribirPdf(strHtml(p_strIdioma, p_strModelo, p_booPruebas, p_strEjercicio), rutaDocumento_)) {
    informar(titulo, en({"No se puede escribir el documento '%1'.", "Ezin da '%1' agiria idatzi."}, p_strIdioma)
                         .arg(rutaDocumento_));
    return false;
  }
  PeticionAbrir peticion;
  peticion.verbo = QStringLiteral("open");
  peticion.fichero = rutaDocumento_;
  if (!abridorProgramas().abrir(peticion)) {
    informar(titulo, en({"No hay ningún programa para abrir el documento '%1'.",
                         "Ez dago '%1' agiria irekitzeko programarik."},
                        p_strIdioma)
                         .arg(rutaDocumento_));
    return false;
  }
  return true;
}

}  // namespace quelt
