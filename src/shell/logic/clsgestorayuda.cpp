/*
 * Builds the path of a help page from folder, name and language, checks that the page exists and
 * hands it to the desktop's opener. MostrarAyuda only supplies the stored folder to Ayuda, which
 * does the work. Failures become shell codes that strTextoError turns into text for a message box;
 * the caller gets no result back.
 */
#include "shell/logic/clsgestorayuda.h"

#include "common/abridorprogramas.h"
#include "common/interaccionusuario.h"
#include "common/rutas.h"

#include <QFileInfo>

namespace quelt {
namespace {

// Failure codes of the shell, as its messages name them.
constexpr int kFicheroNoEncontrado = 2;
constexpr int kSinAsociacion = 31;

// The text comes from strTextoError, so a code that its table lacks shows as "Unknown error".
void mostrarFallo(int codigo) {
  interaccion().mostrarMensaje({QString(), clsGestorAyuda::strTextoError(codigo), Icono::Ninguno,
                                Botones::Aceptar, Respuesta::Aceptar});
}

}  // namespace

QString clsGestorAyuda::strTextoError(int intCodigo) {
  switch (intCodigo) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Path not found");
    case 5: return QStringLiteral("Access denied");
    case 8: return QStringLiteral("Out of memory");
    case 11: return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26: return QStringLiteral("A sharing violation occurred");
    case 27: return QStringLiteral("Incomplete or invalid file association");
    case 28: return QStringLiteral("DDE Time out");
    case 29: return QStringLiteral("DDE transaction failed");
    case 30: return QStringLiteral("DDE busy");
    case 31: return QStringLiteral("No association for file extension");
    case 32: return QStringLiteral("DLL not found");
    default: return QStringLiteral("Unknown error");
  }
}

// For example, name "Manual" and language "E" give "Manual_E.HTML" in the folder.
QString clsGestorAyuda::strFicheroAyuda(const QString& p_strRuta, const QString& p_strNombre,
                                        const QString& p_strIdioma) {
  return strComponerRuta(p_strRuta, p_strNombre + u'_' + p_strIdioma + QStringLiteral(".HTML"));
}

void clsGestorAyuda::MostrarAyuda(const QString& p_strNombre, const QString& p_strIdioma,
                                  const QString& p_strMarcador) {
  Ayuda(strRuta, p_strNombre, p_strIdioma, p_strMarcador);
}

void clsGestorAyuda::Ayuda(const QString& p_strRuta, const QString& p_strNombre,
                           const QString& p_strIdioma, const QString& p_strMarcador) {
  const QString fichero = rutaNativa(strFicheroAyuda(p_strRuta, p_strNombre, p_strIdioma));
  // Checked first so that a missing page is reported as code 2; a refusal by the opener below is
  // shown as code 31 whatever its cause.
  if (!QFileInfo(fichero).isFile()) {
    mostrarFallo(kFicheroNoEncontrado);
    return;
  }
  PeticionAbrir peticion;
  peticion.verbo = QStringLiteral("open");
  peticion.fichero = fichero;
  // A bookmark made of blanks counts as none, and parametros is then left unset.
  const QString marcador = p_strMarcador.trimmed();
  // With a bookmark the browser is given the page and its anchor.
  if (!marcador.isEmpty()) peticion.parametros = fichero + u'#' + marcador;
  if (!abridorProgramas().abrir(peticion)) mostrarFallo(kSinAsociacion);
}

}  // namespace quelt
