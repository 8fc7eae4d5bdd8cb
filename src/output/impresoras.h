#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

// The printers of the system, as the windows that ask for one list them.
struct ImpresorasInstaladas {
  QStringList colNombres;  // device names, in the system's order
  QString strActual;       // the program's current printer ("" none)
};

// Where the printers come from: the system's (installed by the program at
// start-up), or a test's. Without one installed, no printer is there.
class ListaImpresoras {
 public:
  virtual ~ListaImpresoras() = default;
  virtual ImpresorasInstaladas objInstaladas() const = 0;
};

ListaImpresoras& listaImpresoras();
// Installs a source (nullptr: none) and returns the one it replaces.
std::unique_ptr<ListaImpresoras> instalarListaImpresoras(std::unique_ptr<ListaImpresoras> nueva);

// What a window offers: the installed printers, then "PDF", a destination
// of ours (the print module writes the forms as a PDF beside the
// declarations), so that a machine without a printer can still print; the
// current printer preselected, "PDF" when there is none.
struct ImpresorasOfrecidas {
  QStringList colNombres;
  int intActual = -1;  // index in colNombres, -1 none
};
ImpresorasOfrecidas objImpresorasOfrecidas();

inline const QString kDestinoPdf = QStringLiteral("PDF");

}  // namespace quelt
