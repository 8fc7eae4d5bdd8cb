#include "shell/logic/configurarred.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"

namespace quelt {

std::unique_ptr<clsGestorRed> ConfigurarRed(const QString& strCarpetaTrabajo, const TextoMensaje& mensaje) {
  auto texto = [&mensaje](const QString& grupo, int numero) { return mensaje ? mensaje(grupo, numero) : QString(); };
  auto gestor = std::make_unique<clsGestorRed>();
  const QString usuarios = strComponerRuta(strCarpetaTrabajo, QStringLiteral("\\_Usuarios"));
  if (!gestor->booInicializar(usuarios)) {
    const QString red = QStringLiteral("RED");
    QString causa;
    switch (gestor->FalloAlta()) {
      case clsGestorRed::Fallo::Carpeta: causa = texto(red, 2); break;
      case clsGestorRed::Fallo::Ocupados: causa = texto(red, 3); break;
      default: causa = gestor->strErrorAlta(); break;
    }
    informar(texto(QStringLiteral("GENERAL"), 100), texto(red, 1).arg(gestor->strCarpetaUsuarios(), causa),
             Icono::Exclamacion);
    return gestor;
  }
  gestor->setStrBD_RED(strComponerRuta(strCarpetaTrabajo, QStringLiteral("QV03RED.mdb")));
  if (!gestor->booConectarAccesoCompartido())
    informar(texto(QStringLiteral("GENERAL"), 100), QStringLiteral("El programa está bloqueado por otro usuario."),
             Icono::Exclamacion);
  return gestor;
}

}  // namespace quelt
