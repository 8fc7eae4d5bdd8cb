#pragma once

#include <QPointer>

class QMdiSubWindow;
class QWidget;

namespace quelt {

// The frame a page is shown in: a child window of the main window's MDI
// area while the program shows one, else the page as a window of its own.
// The frame never takes the page with it: the page lives on, readable, until
// its opener releases it.
class MarcoPagina {
 public:
  explicit MarcoPagina(QWidget* pagina) : pagina_(pagina) {}
  ~MarcoPagina() { Soltar(); }
  MarcoPagina(const MarcoPagina&) = delete;
  MarcoPagina& operator=(const MarcoPagina&) = delete;

  // Shows the page, in a frame of the MDI area when there is one.
  void Mostrar();
  // Hides the page and takes its frame out of the MDI area.
  void Ocultar();
  // Gives the page back from its frame and removes the frame (before the page goes).
  void Soltar();

 private:
  QPointer<QWidget> pagina_;
  QPointer<QMdiSubWindow> marco_;
};

}  // namespace quelt
