/*
 * Hands a document to the desktop opener and falls back step by step when that fails: a missing
 * file is reported at once, a kind that no program reads is named in a message, and for a PDF the
 * user is asked whether to open the reader's download page. That page goes through the same
 * opener, its address looked up in the INI by the user's language.
 */
#include "pages/accounting_plan/logic/documentosinstrucciones.h"

#include "common/abridorprogramas.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "controls/logic/iniusuario.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The reader's download page when the installation names none.
const QString kDescargaPorDefecto = u"https://get.adobe.com/es/reader/"_s;

}  // namespace

DocumentosInstrucciones::DocumentosInstrucciones(ServidorAplicaciones* servidor, QString carpetaPrograma,
                                                 QString ficheroIni, QString titulo, WId ventana)
    : servidor_(servidor),
      carpeta_(std::move(carpetaPrograma)),
      ini_(std::move(ficheroIni)),
      titulo_(std::move(titulo)),
      ventana_(ventana) {}

QString DocumentosInstrucciones::strMensaje(int numero) const {
  return servidor_ ? servidor_->strMensaje(u"DECLARACION"_s, numero) : QString();
}

// Only "EUS" has its own key; any other language, the empty one included, reads DescargaCAS. With
// no INI path or an empty setting the built-in address is returned, so the result is never empty.
QString DocumentosInstrucciones::strDireccionDescarga(const QString& idioma) const {
  const QString clave = idioma == u"EUS" ? u"DescargaEUS"_s : u"DescargaCAS"_s;
  const QString direccion = ini_.isEmpty() ? QString() : strLeerIni(ini_, u"PDF"_s, clave, QString());
  return direccion.isEmpty() ? kDescargaPorDefecto : direccion;
}

void DocumentosInstrucciones::AbrirDocumentoPDF(const QString& p_strRuta) {
  const QString extension = strExtraerExtension(p_strRuta).trimmed().toUpper();
  if (!booExisteFichero(p_strRuta)) {
    informar(titulo_, strMensaje(53).arg(p_strRuta));
    return;
  }
  PeticionAbrir peticion;
  peticion.verbo = u"open"_s;
  peticion.fichero = rutaNativa(p_strRuta);
  peticion.carpetaTrabajo = rutaNativa(carpeta_);
  peticion.ventana = ventana_;
  // Any outcome other than SinPrograma ends here without a message from this class.
  if (abridorProgramas().abrirDocumento(peticion) != ResultadoAbrir::SinPrograma) return;
  // The extension was upper-cased above, so "pdf" and "Pdf" also reach the offer.
  if (extension != u"PDF") {
    informar(QString(), strMensaje(54).arg(extension));
    return;
  }
  if (preguntar(titulo_, strMensaje(7), Botones::SiNo, Respuesta::Si) == Respuesta::Si) booInstalarAcrobat();
}

bool DocumentosInstrucciones::booInstalarAcrobat() {
  PeticionAbrir peticion;
  peticion.verbo = u"open"_s;
  peticion.fichero = strDireccionDescarga(servidor_ ? servidor_->strIdioma() : QString());
  peticion.carpetaTrabajo = rutaNativa(carpeta_);
  peticion.ventana = ventana_;
  // The browser shows the page; what it answers is not looked at.
  abridorProgramas().abrirDocumento(peticion);
  return true;
}

}  // namespace quelt
