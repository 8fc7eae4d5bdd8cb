/*
 * Forwards each call of the shell's interface to the application server, keeping no state of its
 * own, so a language change shows in whatever the server answers next.
 */
#include "shell/logic/servidorshellaplicaciones.h"

#include "sibling/servidoraplicaciones.h"

namespace quelt {

QString ServidorShellAplicaciones::strIdioma() const { return servidor_.strIdioma(); }

// The server's setter is an overload of strIdioma that takes the new language.
void ServidorShellAplicaciones::establecerIdioma(const QString& strIdioma) {
  servidor_.strIdioma(strIdioma);
}

QString ServidorShellAplicaciones::strMensaje(const QString& strGrupo, const QString& strNumero,
                                              const QString& strTabla) const {
  return servidor_.strMensaje(strGrupo, strNumero, QString(), strTabla);
}

QList<DefinicionMenu> ServidorShellAplicaciones::colDefMenus(const QString& strGrupo) const {
  return servidor_.colDefMenus(strGrupo);
}

QList<Resultado> ServidorShellAplicaciones::colTomarAvisos() { return servidor_.colTomarAvisos(); }

}  // namespace quelt
