#pragma once

#include "common/resultado.h"
#include "sibling/definicionmenu.h"

#include <QList>

#include <QString>

namespace quelt {

// What the shell asks of the application server: the interface language,
// user texts by group and number, and the menu definitions.
class iServidorShell {
 public:
  virtual ~iServidorShell() = default;
  virtual QString strIdioma() const = 0;
  virtual void establecerIdioma(const QString& strIdioma) = 0;
  // A text of a message table in the current language ("00100" and "100"
  // are the same number); empty when absent.
  virtual QString strMensaje(const QString& strGrupo, const QString& strNumero,
                             const QString& strTabla = QStringLiteral("Mensajes")) const = 0;
  QString strMensaje(const QString& strGrupo, int intNumero) const {
    return strMensaje(strGrupo, QString::number(intNumero));
  }
  virtual QList<DefinicionMenu> colDefMenus(const QString& strGrupo) const = 0;
  // The notices the server kept (a definitions table it could not read),
  // for the caller to show; they are no longer kept.
  virtual QList<Resultado> colTomarAvisos() { return {}; }
};

}  // namespace quelt
