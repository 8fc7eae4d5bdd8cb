#include "shell/logic/configurarred.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"

namespace quelt {

std::unique_ptr<clsGestorRed> ConfigurarRed(const QString& strCarpetaTrabajo, const TextoMensaje& mensaje) {
  auto gestor = std::make_unique<clsGestorRed>();
  if (!gestor->booInicializar(strComponerRuta(strCarpetaTrabajo, QStringLiteral("\\_Usuarios"))))
    return gestor;
  gestor->setStrBD_RED(strComponerRuta(strCarpetaTrabajo, QStringLiteral("QV03RED.mdb")));
  if (!gestor->booConectarAccesoCompartido()) {
    const QString titulo = mensaje ? mensaje(QStringLiteral("GENERAL"), 100) : QString();
    informar(titulo, QStringLiteral("El programa está bloqueado por otro usuario."), Icono::Exclamacion);
  }
  return gestor;
}

}  // namespace quelt
