#pragma once

#include <QString>
#include <QtGui/qwindowdefs.h>

#include <memory>

namespace quelt {

// What the program asks of the system shell when it opens a document with
// the program associated with it. Paths are native.
struct PeticionAbrir {
  QString verbo;           // "open"
  QString fichero;
  QString parametros;
  QString carpetaTrabajo;  // may be empty
  WId ventana = 0;         // the window that asks, 0 for none
};

// How an opening went: the document (or address) was handed to a program,
// no program is associated with its kind of file, or it failed otherwise.
enum class ResultadoAbrir { Abierto, SinPrograma, Fallo };

// The shell, injectable so that tests record what would be opened instead
// of starting programs.
class AbridorProgramas {
 public:
  virtual ~AbridorProgramas() = default;
  // True when the document was handed to a program.
  virtual bool abrir(const PeticionAbrir& peticion) = 0;
  // The same, telling a document that no program opens apart from the other
  // failures. `fichero` may also be an address ("https://...").
  virtual ResultadoAbrir abrirDocumento(const PeticionAbrir& peticion) {
    return abrir(peticion) ? ResultadoAbrir::Abierto : ResultadoAbrir::Fallo;
  }
};

// The shell in force; by default the desktop's (QDesktopServices), which
// opens the file and has no use for the parameters or the working folder.
AbridorProgramas& abridorProgramas();
// Installs a shell and returns the one it replaces (nullptr: the default).
std::unique_ptr<AbridorProgramas> instalarAbridorProgramas(std::unique_ptr<AbridorProgramas> nuevo);

}  // namespace quelt
