#include "common/abridorprogramas.h"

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

std::unique_ptr<AbridorProgramas>& abridorActual() {
  static std::unique_ptr<AbridorProgramas> a = std::make_unique<AbridorEscritorio>();
  return a;
}

}  // namespace

AbridorProgramas& abridorProgramas() { return *abridorActual(); }

std::unique_ptr<AbridorProgramas> instalarAbridorProgramas(std::unique_ptr<AbridorProgramas> nuevo) {
  if (!nuevo) nuevo = std::make_unique<AbridorEscritorio>();
  abridorActual().swap(nuevo);
  return nuevo;
}

}  // namespace quelt
