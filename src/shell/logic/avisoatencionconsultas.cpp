/*
 * Gathers texts by position and index in nested sorted maps and joins them only when the notice is
 * shown, so the order of the calls that set them does not matter.
 */
#include "shell/logic/avisoatencionconsultas.h"

#include "common/interaccionusuario.h"
#include "sibling/textosprograma.h"

namespace quelt {

void AvisoAtencionConsultas::AsignarTexto(int intPropiedad, const QString& texto) {
  AsignarTexto(intPropiedad, 0, texto);
}

void AvisoAtencionConsultas::AsignarTexto(int intPropiedad, int intIndice, const QString& texto) {
  // Positions outside 1 to 14 are dropped silently, as is the language's, which has its own
  // setter.
  if (intPropiedad < 1 || intPropiedad > kPropiedades || intPropiedad == kIdioma) return;
  textos_[intPropiedad][intIndice] = texto;
}

QString AvisoAtencionConsultas::strTitulo() const {
  const QString titulo = textos_.value(kTitulo).value(0).trimmed();
  return titulo.isEmpty() ? titulo_ : titulo;
}

QString AvisoAtencionConsultas::strTexto() const {
  QStringList bloques;
  // QMap iterates by ascending key: "A" at 1 and "B", "C" at 4 give "A", a blank line, then "B"
  // and "C".
  for (auto it = textos_.cbegin(); it != textos_.cend(); ++it) {
    if (it.key() == kTitulo || it.key() == kBoton) continue;
    QStringList lineas;
    for (const QString& t : it.value())
      if (!t.trimmed().isEmpty()) lineas.append(t.trimmed());
    if (!lineas.isEmpty()) bloques.append(lineas.join(u'\n'));
  }
  return bloques.join(QStringLiteral("\n\n"));
}

void AvisoAtencionConsultas::Mostrar() const {
  QString texto = strTexto();
  if (texto.isEmpty())
    texto = strTextoPrograma(QStringLiteral("PROGRAMA"), 5, idioma_);
  informar(strTitulo(), texto);
}

}  // namespace quelt
