/*
 * Stores a screen text through the overload that reports into a Resultado, then passes that result
 * to mostrar whether or not the field took the text.
 */
#include "sibling/ui/valorpantallaventana.h"

#include "common/interaccionusuario.h"
#include "sibling/valorpantalla.h"

namespace quelt {

bool booValorDesdePantalla(RegistroDatos& registro, const QString& campo, const QString& texto) {
  Resultado aviso;
  const bool hecho = booValorDesdePantalla(registro, campo, texto, aviso);
  mostrar(aviso);
  return hecho;
}

}  // namespace quelt
