#pragma once

#include "sibling/definicionmenu.h"

#include <QList>

#include <QString>

namespace quelt {

// The program's frame as its controller sees it. Menu items are addressed
// by control name and index, as the menu definitions name them.
class iVentanaPrincipal {
 public:
  virtual ~iVentanaPrincipal() = default;

  // 1 while the window loads, 4 once it has loaded.
  virtual int Estado() const = 0;
  // Shows the window, not modal (loading it first).
  virtual void Mostrar() = 0;
  // Unloads the window from code: its child windows first.
  virtual void Descargar() = 0;

  virtual void ConfigurarMenus(const QList<DefinicionMenu>& filas, const QString& strIdioma) = 0;
  virtual void EstablecerTitulo(const QString& strTitulo) = 0;
  virtual QString strTitulo() const = 0;

  // Caption and visibility of one item (the caption as the definitions
  // write it, "&" marking the access key).
  virtual void PonerMenu(const QString& strNombre, int intIndice, const QString& strCaption,
                         bool booVisible) = 0;
  virtual void VerMenu(const QString& strNombre, int intIndice, bool booVisible) = 0;
  virtual void MarcarMenu(const QString& strNombre, int intIndice, bool booMarcado) = 0;

  // Closes the window of the open declaration when one is shown (it closes
  // the declaration as it unloads, or stays with it); false when there was
  // no such window.
  virtual bool booCerrarVentanaDeclaracion() { return false; }
  // Closes every window inside the frame; true when none is left open.
  virtual bool booCerrarVentanasHijas() { return true; }
  // Tells every open window that the interface language has changed, so
  // that each shows its texts again (a QEvent::LanguageChange).
  virtual void ActualizarIdiomaVentanas() {}
  // A short note for the user in the window's status line ("Datos
  // guardados."), until another one replaces it.
  virtual void MostrarEstado(const QString& strTexto) {}
};

}  // namespace quelt
