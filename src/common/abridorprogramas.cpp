/*
 * Hands documents and web addresses to the desktop through QDesktopServices, behind a replaceable
 * service. Callers reach the shell in force through abridorProgramas(), and a replacement takes
 * over from the next call. Of the request, the default shell reads just the file.
 */
#include "common/abridorprogramas.h"

#include "common/servicioinstalado.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace quelt {
namespace {

class AbridorEscritorio final : public AbridorProgramas {
 public:
  bool abrir(const PeticionAbrir& peticion) override {
    if (!QFileInfo::exists(peticion.fichero)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(peticion.fichero));
  }
  ResultadoAbrir abrirDocumento(const PeticionAbrir& peticion) override {
    const QUrl direccion(peticion.fichero, QUrl::StrictMode);
    if (direccion.scheme() == u"http" || direccion.scheme() == u"https")
      return QDesktopServices::openUrl(direccion) ? ResultadoAbrir::Abierto : ResultadoAbrir::Fallo;
    if (!QFileInfo::exists(peticion.fichero)) return ResultadoAbrir::Fallo;
    // The desktop opens a file that exists with the program of its kind, and
    // fails only when there is none.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(peticion.fichero)) ? ResultadoAbrir::Abierto
                                                                           : ResultadoAbrir::SinPrograma;
  }
};

using AbridorInstalado = ServicioInstalado<AbridorProgramas, AbridorEscritorio>;

}  // namespace

AbridorProgramas& abridorProgramas() { return AbridorInstalado::actual(); }

std::unique_ptr<AbridorProgramas> instalarAbridorProgramas(std::unique_ptr<AbridorProgramas> nuevo) {
  return AbridorInstalado::instalar(std::move(nuevo));
}

}  // namespace quelt
