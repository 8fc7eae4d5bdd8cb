/*
 * Registers the run in the users folder first and goes on to the shared lock database only when
 * that worked, since the early return skips the second step. Each failure shows one warning, and
 * the caller gets the manager back in either case, never a null pointer.
 */
#include "shell/logic/configurarred.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "sibling/textosprograma.h"

using namespace Qt::StringLiterals;

namespace quelt {

std::unique_ptr<clsGestorRed> ConfigurarRed(const QString& strCarpetaTrabajo, const TextoMensaje& mensaje) {
  // Calling an empty std::function throws, so a missing table gives empty texts instead.
  auto texto = [&mensaje](const QString& grupo, int numero) { return mensaje ? mensaje(grupo, numero) : QString(); };
  auto gestor = std::make_unique<clsGestorRed>();
  const QString usuarios = strComponerRuta(strCarpetaTrabajo, QStringLiteral("\\_Usuarios"));
  if (!gestor->booInicializar(usuarios)) {
    const QString red = QStringLiteral("RED");
    QString causa;
    switch (gestor->FalloAlta()) {
      case clsGestorRed::Fallo::Carpeta: causa = texto(red, 2); break;
      case clsGestorRed::Fallo::Ocupados: causa = texto(red, 3); break;
      // Faults other than these two show the manager's own error text.
      default: causa = gestor->strErrorAlta(); break;
    }
    informar(texto(QStringLiteral("GENERAL"), 100), texto(red, 1).arg(gestor->strCarpetaUsuarios(), causa),
             Icono::Exclamacion);
    return gestor;
  }
  gestor->setStrBD_RED(strComponerRuta(strCarpetaTrabajo, QStringLiteral("QV03RED.mdb")));
  if (!gestor->booConectarAccesoCompartido())
    informar(texto(QStringLiteral("GENERAL"), 100), strTextoPrograma(u"RED_PUESTOS"_s, 3),
             Icono::Exclamacion);
  return gestor;
}

}  // namespace quelt
