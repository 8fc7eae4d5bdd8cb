/*
 * Loads a screen definition and reads from it the title and control captions in the current
 * language. booCargar has to succeed first; until then the title and the list of captions are
 * empty.
 */
#include "sibling/etiquetaspantalla.h"

#include "sibling/definicionpantalla.h"
#include "sibling/idiomaactual.h"
#include "sibling/servidoraplicaciones.h"

using namespace Qt::StringLiterals;

namespace quelt {

const QString EtiquetasPantalla::kTablaControles = u"DefPantallas_Controles"_s;

bool EtiquetasPantalla::booCargar(ServidorAplicaciones& servidor, const QString& clave) {
  // Passing the controls table makes each field of the definition one control row, which is why
  // colRotulos can walk them with objCampo.
  definicion_ = servidor.objDefPantalla(clave, u"DefPantallas"_s, kTablaControles);
  return definicion_ != nullptr;
}

QString EtiquetasPantalla::strTitulo() const { return definicion_ ? definicion_->strTitulo() : QString(); }

QList<EtiquetasPantalla::Rotulo> EtiquetasPantalla::colRotulos() const {
  QList<Rotulo> rotulos;
  if (!definicion_) return rotulos;
  for (int i = 1; i <= definicion_->intNumCampos(); ++i) {
    const CampoPantalla* c = definicion_->objCampo(i);
    const QString texto = textoSegunIdioma(c->varPropiedad(u"CAPTION_CAS"_s).toString(),
                                           c->varPropiedad(u"CAPTION_EUS"_s).toString());
    if (texto.isEmpty()) continue;
    const QVariant indice = c->varPropiedad(u"INDICE"_s);
    // An INDICE of 0 is a real array index, so it must stay distinct from an empty one, which
    // gives nullopt.
    rotulos.append({c->strControl().trimmed(),
                    indice.isNull() || indice.toString().isEmpty() ? std::nullopt : std::optional<int>(indice.toInt()),
                    texto});
  }
  return rotulos;
}

}  // namespace quelt
