#include "declarations/logic/copiadeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "declarations/logic/bloqueofichero.h"
#include "declarations/logic/capturamensajes.h"
#include "declarations/logic/catalogodeclaraciones.h"
#include "sibling/registrodatos.h"

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSalto = u"\r\n"_s;

// Reads one file's header values into a new entry; nullptr when unreadable.
RegistroPtr entradaDe(CatalogoDeclaraciones& catalogo, const QString& ruta) {
  RegistroPtr e = catalogo.objNuevaEntrada();
  if (!e || !catalogo.booRecuperarValores(e, ruta)) return nullptr;
  return e;
}

}  // namespace

QString strDescripcionDeclaracion(const RegistroPtr& e) {
  if (!e) return {};
  return QString(5, u' ') + e->strValor(u"NIF"_s) + u" - "_s + e->strValor(u"NOMBRE"_s) + kSalto +
         QString(10, u' ') + u"con última modificación  "_s + e->strValor(u"FECHA"_s) + u' ' +
         e->strValor(u"HORA"_s);
}

bool booCopiarDec(const QString& p_strOrigen, const QString& p_strDestino, CatalogoDeclaraciones& catalogo) {
  bool copiar = true;
  if (booExisteFichero(p_strDestino)) {
    copiar = false;
    if (BloqueoFichero::booEnUso(rutaNativa(p_strDestino))) {
      informar(u"Reemplazar Declaración"_s,
               u"La declaración existente está abierta y no se puede reemplazar:"_s + kSalto + p_strDestino);
      return true;
    }
    const RegistroPtr origen = entradaDe(catalogo, p_strOrigen);
    const RegistroPtr destino = origen ? entradaDe(catalogo, p_strDestino) : nullptr;
    if (!origen || !destino) return true;
    const QString pregunta = u"¿Desear reemplazar la declaración la declaración existente "_s + kSalto + kSalto +
                             strDescripcionDeclaracion(destino) + kSalto + kSalto + u" por esta otra? "_s +
                             kSalto + kSalto + strDescripcionDeclaracion(origen);
    switch (preguntar(u"Reemplazar Declaración"_s, pregunta, Botones::SiNoCancelar, Respuesta::Si)) {
      case Respuesta::Si: copiar = true; break;
      case Respuesta::Cancelar: return false;
      default: break;
    }
  }
  if (!copiar) return true;
  for (;;) {
    QStringList errores;
    {
      CapturaMensajes captura;
      if (booCopiarFichero(p_strOrigen, p_strDestino)) return true;
      errores = captura.textos();
    }
    switch (preguntar(u"Copiar Declaración"_s, errores.join(kSalto), Botones::AnularReintentarOmitir,
                      Respuesta::Anular, Icono::Informacion)) {
      case Respuesta::Reintentar: continue;
      case Respuesta::Omitir: return true;
      default: return false;
    }
  }
}

}  // namespace quelt
