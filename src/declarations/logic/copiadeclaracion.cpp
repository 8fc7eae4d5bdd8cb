/*
 * Copies one declaration file over another path, asking first when the target exists. An existing
 * target is locked, both headers are read through the catalogue, and the user compares the two
 * descriptions before anything is replaced. The result steers a batch: true lets the caller go on
 * to the next file, false ends the run.
 */
#include "declarations/logic/copiadeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/declaracionenuso.h"
#include "declarations/logic/catalogodeclaraciones.h"
#include "sibling/textosprograma.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSalto = u"\r\n"_s;

// Reads one file's header values into a new entry; nothing when unreadable.
std::optional<CabeceraDeclaracion> entradaDe(CatalogoDeclaraciones& catalogo, const QString& ruta) {
  CabeceraDeclaracion e;
  if (!catalogo.booRecuperarValores(e, ruta)) return std::nullopt;
  return e;
}

}  // namespace

// The first line is indented by 5 blanks and the second by 10, so the date line sits under its
// declaration in the question box.
QString strDescripcionDeclaracion(const CabeceraDeclaracion& e) {
  return QString(5, u' ') + e.strNif + u" - "_s + e.strNombre + kSalto + QString(10, u' ') +
         strTextoPrograma(u"DECLARACIONES"_s, 12) + e.strFecha + u' ' + e.strHora;
}

bool booCopiarDec(const QString& p_strOrigen, const QString& p_strDestino, CatalogoDeclaraciones& catalogo) {
  // Stays true when there is no target, so a new file is copied without a question.
  bool copiar = true;
  // An existing target is held until it has been replaced, so that nobody
  // opens it meanwhile.
  BloqueoDeclaracion retenida;
  if (booExisteFichero(p_strDestino)) {
    copiar = false;
    // A declaration in use is reported, with its holder when known, and counts as skipped, so the
    // batch goes on.
    if (const UsoDeclaracion uso = retenerDeclaracion(retenida, rutaNativa(p_strDestino)); uso.booEnUso) {
      informar(strTextoPrograma(u"DECLARACIONES"_s, 13),
               strTextoPrograma(u"DECLARACIONES"_s, 14) + kSalto + p_strDestino +
                   (uso.strTitular.isEmpty() ? QString() : kSalto + uso.strTitular));
      return true;
    }
    const auto origen = entradaDe(catalogo, p_strOrigen);
    // The target is read only when the source could be read; if either fails, the file is skipped
    // without a message, since the question needs both descriptions.
    const auto destino = origen ? entradaDe(catalogo, p_strDestino) : std::nullopt;
    if (!origen || !destino) return true;
    const QString pregunta = strTextoPrograma(u"DECLARACIONES"_s, 15) + kSalto + kSalto +
                             strDescripcionDeclaracion(*destino) + kSalto + kSalto + strTextoPrograma(u"DECLARACIONES"_s, 16) +
                             kSalto + kSalto + strDescripcionDeclaracion(*origen);
    switch (preguntar(strTextoPrograma(u"DECLARACIONES"_s, 13), pregunta, Botones::SiNoCancelar, Respuesta::Si)) {
      case Respuesta::Si: copiar = true; break;
      case Respuesta::Cancelar: return false;
      // The answer No leaves copiar false, which skips this file but not the rest.
      default: break;
    }
  }
  if (!copiar) return true;
  // Each pass is one attempt. Retry reaches the loop through continue, Ignore skips the file and
  // any other answer stops the batch; the lock on an existing target lasts through all attempts.
  for (;;) {
    const Resultado copia = booCopiarFichero(p_strOrigen, p_strDestino);
    if (copia) return true;
    switch (preguntar(strTextoPrograma(u"DECLARACIONES"_s, 17), copia.strMensaje(), Botones::AnularReintentarOmitir,
                      Respuesta::Anular, Icono::Informacion)) {
      case Respuesta::Reintentar: continue;
      case Respuesta::Omitir: return true;
      default: return false;
    }
  }
}

}  // namespace quelt
