#include "declarations/logic/copiadeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/declaracionenuso.h"
#include "declarations/logic/catalogodeclaraciones.h"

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

QString strDescripcionDeclaracion(const CabeceraDeclaracion& e) {
  return QString(5, u' ') + e.strNif + u" - "_s + e.strNombre + kSalto + QString(10, u' ') +
         u"con última modificación  "_s + e.strFecha + u' ' + e.strHora;
}

bool booCopiarDec(const QString& p_strOrigen, const QString& p_strDestino, CatalogoDeclaraciones& catalogo) {
  bool copiar = true;
  // An existing target is held until it has been replaced, so that nobody
  // opens it meanwhile.
  BloqueoDeclaracion retenida;
  if (booExisteFichero(p_strDestino)) {
    copiar = false;
    if (const UsoDeclaracion uso = retenerDeclaracion(retenida, rutaNativa(p_strDestino)); uso.booEnUso) {
      informar(u"Reemplazar Declaración"_s,
               u"La declaración existente está abierta y no se puede reemplazar:"_s + kSalto + p_strDestino +
                   (uso.strTitular.isEmpty() ? QString() : kSalto + uso.strTitular));
      return true;
    }
    const auto origen = entradaDe(catalogo, p_strOrigen);
    const auto destino = origen ? entradaDe(catalogo, p_strDestino) : std::nullopt;
    if (!origen || !destino) return true;
    const QString pregunta = u"¿Desear reemplazar la declaración la declaración existente "_s + kSalto + kSalto +
                             strDescripcionDeclaracion(*destino) + kSalto + kSalto + u" por esta otra? "_s +
                             kSalto + kSalto + strDescripcionDeclaracion(*origen);
    switch (preguntar(u"Reemplazar Declaración"_s, pregunta, Botones::SiNoCancelar, Respuesta::Si)) {
      case Respuesta::Si: copiar = true; break;
      case Respuesta::Cancelar: return false;
      default: break;
    }
  }
  if (!copiar) return true;
  for (;;) {
    const Resultado copia = booCopiarFichero(p_strOrigen, p_strDestino);
    if (copia) return true;
    switch (preguntar(u"Copiar Declaración"_s, copia.strMensaje(), Botones::AnularReintentarOmitir,
                      Respuesta::Anular, Icono::Informacion)) {
      case Respuesta::Reintentar: continue;
      case Respuesta::Omitir: return true;
      default: return false;
    }
  }
}

}  // namespace quelt
