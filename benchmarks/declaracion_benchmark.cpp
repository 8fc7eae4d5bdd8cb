// Saving and opening an adviser's large declaration (every box, eleven lists
// of 500 rows), each against SQLite's own interface writing or reading the
// same rows: the first save of rows that have no row keys yet, a save of the
// same rows keyed, and an open.

#include "declaraciongrande.h"
#include "pareado.h"

#include <QFile>

#include <memory>

namespace {

using namespace quelt;
using namespace quelt::medidas;

DeclaracionGrande& fixture(benchmark::State& estado) {
  DeclaracionGrande& d = DeclaracionGrande::una();
  if (!d.valida()) estado.SkipWithError(d.motivo().c_str());
  return d;
}

// A connection open for writing on a file, as the program holds it.
struct Destino {
  QString ruta;
  std::unique_ptr<ConexionBD> conexion;
  bool abrir() {
    conexion = std::make_unique<ConexionBD>();
    conexion->strRuta(ruta);
    return !ruta.isEmpty() && conexion->booAbrir(true);
  }
};

bool copiar(const QString& origen, const QString& destino) {
  QFile::remove(destino);
  return QFile::copy(origen, destino) && QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
}

void BM_PrimerGuardado(benchmark::State& estado) {
  DeclaracionGrande& d = fixture(estado);
  if (!d.valida()) return;
  Destino proyecto;
  QString base;
  medirPareado(
      estado,
      {[&] {
         d.QuitarClaves();
         proyecto.conexion.reset();
         proyecto.ruta = d.copiaPlantilla(QStringLiteral("2003PRIM.S03"));
         return proyecto.abrir();
       },
       [&] { return d.datos().booGuardar(*proyecto.conexion); }},
      {[&] { return !(base = d.copiaPlantilla(QStringLiteral("2003BASE.S03"))).isEmpty(); },
       [&] { return escribirPlano(base, d.tablas()); }},
      2.0);
}

void BM_GuardadoConClaves(benchmark::State& estado) {
  DeclaracionGrande& d = fixture(estado);
  if (!d.valida()) return;
  Destino proyecto{d.carpeta() + QStringLiteral("/2003CLAV.S03"), {}};
  const QString base = d.carpeta() + QStringLiteral("/2003BASE.S03");
  // Keys of its own, as the rows were saved before.
  d.QuitarClaves();
  if (!copiar(d.plantilla(), proyecto.ruta) || !proyecto.abrir() || !d.datos().booGuardar(*proyecto.conexion)) {
    estado.SkipWithError("no se ha podido guardar la declaración");
    return;
  }
  if (!copiar(d.guardada(), base)) return estado.SkipWithError("no se ha podido copiar la declaración");
  medirPareado(estado, {{}, [&] { return d.datos().booGuardar(*proyecto.conexion); }},
               {{}, [&] { return escribirPlano(base, d.tablas()); }}, 1.5);
}

void BM_Apertura(benchmark::State& estado) {
  DeclaracionGrande& d = fixture(estado);
  if (!d.valida()) return;
  Destino proyecto{d.guardada(), {}};
  std::unique_ptr<DatosDeclaracion> leida;
  std::vector<TablaPlana> filas;
  medirPareado(
      estado,
      {[&] {
         leida.reset();
         return proyecto.abrir();
       },
       [&] {
         leida = std::make_unique<DatosDeclaracion>(d.servidor());
         return leida->booCargar(*proyecto.conexion, true);
       }},
      {[&] {
         proyecto.conexion.reset();
         return true;
       },
       [&] { return leerPlano(d.guardada(), d.tablas(), filas); }},
      2.0);
}

BENCHMARK(BM_PrimerGuardado)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuardadoConClaves)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Apertura)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
