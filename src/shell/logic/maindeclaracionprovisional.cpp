/*
 * Switches the language on the server first, so the CONFIGURARMAIN command run last already meets
 * the new one; the INI entry is written even without a server.
 */
#include "shell/logic/maindeclaracionprovisional.h"

#include "common/ini.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/iservidorshell.h"

namespace quelt {

void MainDeclaracionProvisional::CambiarIdioma(const QString& p_strIdioma) {
  if (iServidorShell* servidor = boundary_.servidor()) servidor->establecerIdioma(p_strIdioma);
  EscribirIni(strRutaIniPrograma(), QStringLiteral("Preferencias"), QStringLiteral("Idioma"), p_strIdioma);
  boundary_.Ejecutar(QStringLiteral("CONFIGURARMAIN"), QString());
}

}  // namespace quelt
