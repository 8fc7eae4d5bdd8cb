/*
 * Builds a letter as HTML, prints it to a PDF in the temporary folder and hands that file to the
 * desktop to open. Mostrar drives the path: strHtml fills in the assigned data and the texts,
 * booEscribirPdf lays the HTML out on A4, and the opener comes last, only once a non-empty
 * document exists. The class chosen at construction selects a row of text numbers, and the layout
 * is common to the three letters. The data must be assigned before Mostrar, since unset fields
 * print as empty cells.
 */
#include "shell/logic/escritotributario.h"

#include "common/abridorprogramas.h"
#include "common/interaccionusuario.h"
#include "common/reloj.h"
#include "common/textosprograma.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace quelt {
namespace {

// What tells one letter from another: its file name and the numbers of its
// texts in the program's own table.
struct TextosEscrito {
  const char* fichero;
  int titulo;
  int introduccion;  // %1 the year, %2 the model
  int expone;
  int solicita;
};

// The rows are static so the returned reference stays valid after the call. Recurso leaves the
// switch by break and takes the final return, which also serves a value outside the enumeration.
const TextosEscrito& textosDe(EscritoTributario::Clase clase) {
  static const TextosEscrito contestacion{"Contestacion", 101, 102, 103, 104};
  static const TextosEscrito rectificacion{"Rectificacion", 111, 112, 113, 114};
  static const TextosEscrito recurso{"Recurso", 121, 122, 123, 124};
  switch (clase) {
    case EscritoTributario::Clase::Contestacion: return contestacion;
    case EscritoTributario::Clase::Rectificacion: return rectificacion;
    case EscritoTributario::Clase::Recurso: break;
  }
  return recurso;
}

QString en(int numero, const QString& idioma) { return strTextoPrograma(QStringLiteral("ESCRITOS"), numero, idioma); }

// Label and value are escaped here, so callers pass plain text; a name such as "A & B" prints as
// typed.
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
  auto texto = [&p_strIdioma](int numero) { return en(numero, p_strIdioma); };
  QString html = QStringLiteral("<html><body>");
  if (p_booPruebas)
    html += QStringLiteral("<p align=\"center\"><b>") + texto(1) + QStringLiteral("</b></p>");
  html += QStringLiteral("<p>") + strTitulo.toHtmlEscaped() + QStringLiteral("</p>");
  html += QStringLiteral("<h2 align=\"center\">") + en(t.titulo, p_strIdioma).toHtmlEscaped() + QStringLiteral("</h2>");
  // Joined first and escaped as a whole, so year and model are covered too. With "2003" and "200"
  // the line reads text 2, a dash, text 3 and 2003, a dash, text 4 and 200.
  html += QStringLiteral("<p align=\"center\">") +
          (texto(2) + QStringLiteral(" - ") + texto(3) + u' ' + p_strEjercicio + QStringLiteral(" - ") + texto(4) +
           u' ' + p_strModelo)
              .toHtmlEscaped() +
          QStringLiteral("</p>");
  // Without models the row of tick boxes is left out altogether.
  if (!colModelos.isEmpty()) {
    html += QStringLiteral("<p>");
    for (const QString& modelo : colModelos) html += QStringLiteral("[&nbsp;&nbsp;] ") + modelo.toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    html += QStringLiteral("</p>");
  }

  html += QStringLiteral("<h3>") + texto(5) + QStringLiteral("</h3>");
  html += QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"100%\">");
  html += celda(texto(6), nif_);
  html += celda(texto(7), nombre_);
  html += celda(texto(8), domicilio_);
  html += celda(texto(9), numero_);
  html += celda(texto(10), piso_);
  html += celda(texto(11), cpo_);
  html += celda(texto(12), municipio_);
  html += celda(texto(13), provincia_);
  html += celda(texto(14), telefono_);
  html += QStringLiteral("</table>");
  html += QStringLiteral("<h3>") + texto(15) + QStringLiteral("</h3>");
  html += QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" width=\"100%\">");
  html += celda(texto(6), nifRepresentante_);
  html += celda(texto(16), nombreRepresentante_);
  html += QStringLiteral("</table>");

  // The two-value arg replaces both markers in one pass, so a percent sign inside the year cannot
  // be taken for the second marker.
  html += QStringLiteral("<p>") + en(t.introduccion, p_strIdioma).arg(p_strEjercicio, p_strModelo).toHtmlEscaped() +
          QStringLiteral("</p>");
  html += QStringLiteral("<h3>") + texto(17) + QStringLiteral("</h3><p>") +
          en(t.expone, p_strIdioma).toHtmlEscaped() + QStringLiteral("</p>") + lineasEnBlanco(6);
  html += QStringLiteral("<h3>") + texto(18) + QStringLiteral("</h3><p>") +
          en(t.solicita, p_strIdioma).toHtmlEscaped() + QStringLiteral("</p>") + lineasEnBlanco(2);
  html += QStringLiteral("<p>") + texto(19) + QStringLiteral("</p><p>") + texto(20) + QStringLiteral("</p>");
  html += QStringLiteral("</body></html>");
  return html;
}

// The inner block destroys the writer before the file is examined, so the size read is that of a
// finished document. The result rests on the file alone: a missing or empty one counts as a
// failure.
bool EscritoTributario::booEscribirPdf(const QString& html, const QString& ruta) const {
  {
    QPdfWriter pdf(ruta);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setCreator(QStringLiteral("QUELT_2003"));
    // The title in the document's properties is the "CAS" one, whatever the language of the
    // letter.
    pdf.setTitle(en(textosDe(clase_).titulo, QStringLiteral("CAS")));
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
  // The time down to the millisecond keeps letters apart, so a new one does not overwrite an
  // earlier one still open in a viewer.
  rutaDocumento_ = QDir(QDir::tempPath())
                       .filePath(QStringLiteral("QUELT_%1_%2.pdf")
                                     .arg(QString::fromLatin1(t.fichero),
                                          reloj().ahora().toString(QStringLiteral("yyyyMMddHHmmsszzz"))));
  if (!booEscribirPdf(strHtml(p_strIdioma, p_strModelo, p_booPruebas, p_strEjercicio), rutaDocumento_)) {
    informar(titulo, en(30, p_strIdioma)
                         .arg(rutaDocumento_));
    return false;
  }
  PeticionAbrir peticion;
  peticion.verbo = QStringLiteral("open");
  peticion.fichero = rutaDocumento_;
  if (!abridorProgramas().abrir(peticion)) {
    // The PDF stays on disk when no viewer starts, and the message gives its path so it can be
    // opened by hand.
    informar(titulo, en(31, p_strIdioma)
                         .arg(rutaDocumento_));
    return false;
  }
  return true;
}

}  // namespace quelt
