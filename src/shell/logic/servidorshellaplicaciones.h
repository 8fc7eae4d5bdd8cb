/*
 * Adapts the application server to the interface the shell works with, so shell code needs only
 * iServidorShell.
 */
#pragma once

#include "shell/logic/iservidorshell.h"

namespace quelt {

class ServidorAplicaciones;

// The shell's view of the application server of the data layer.
class ServidorShellAplicaciones final : public iServidorShell {
 public:
  explicit ServidorShellAplicaciones(ServidorAplicaciones& servidor) : servidor_(servidor) {}

  QString strIdioma() const override;
  void establecerIdioma(const QString& strIdioma) override;
  using iServidorShell::strMensaje;
  // The default table name is declared in the interface, not repeated here.
  QString strMensaje(const QString& strGrupo, const QString& strNumero,
                     const QString& strTabla) const override;
  QList<DefinicionMenu> colDefMenus(const QString& strGrupo) const override;
  QList<Resultado> colTomarAvisos() override;

 private:
  // Held by reference and not owned: the server must outlive this object.
  ServidorAplicaciones& servidor_;
};

}  // namespace quelt
