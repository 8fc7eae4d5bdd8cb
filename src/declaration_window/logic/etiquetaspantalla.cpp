/*
 * Holds one screen definition taken from the application server and answers title and caption
 * lookups from it. booCargar must succeed first: until then strTitulo gives an empty text and
 * strCaption the caller's default.
 */
#include "declaration_window/logic/etiquetaspantalla.h"

#include "sibling/definicionpantalla.h"
#include "sibling/idiomaactual.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString EtiquetasPantalla::kTablaControles = u"DefPantallas_Controles"_s;

bool EtiquetasPantalla::booCargar(ServidorAplicaciones& servidor, const QString& clave) {
  // A failed load also drops the definition held before, so its texts are no longer given.
  definicion_ = servidor.objDefPantalla(clave, u"DefPantallas"_s, kTablaControles);
  return definicion_ != nullptr;
}

QString EtiquetasPantalla::strTitulo() const { return definicion_ ? definicion_->strTitulo() : QString(); }

QString EtiquetasPantalla::strCaption(const QString& control, int indice, const QString& defecto) const {
  if (!definicion_) return defecto;
  const CampoPantalla* c = definicion_->BuscarCampoControl(control, indice);
  if (!c) return defecto;
  const QString texto = textoSegunIdioma(c->varPropiedad(u"CAPTION_CAS"_s).toString(),
                                         c->varPropiedad(u"CAPTION_EUS"_s).toString());
  return texto.isEmpty() ? defecto : texto;
}

}  // namespace quelt
