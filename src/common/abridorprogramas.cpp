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
};

using AbridorInstalado = ServicioInstalado<AbridorProgramas, AbridorEscritorio>;

}  // namespace

AbridorProgramas& abridorProgramas() { return AbridorInstalado::actual(); }

std::unique_ptr<AbridorProgramas> instalarAbridorProgramas(std::unique_ptr<AbridorProgramas> nuevo) {
  return AbridorInstalado::instalar(std::move(nuevo));
}

}  // namespace quelt
