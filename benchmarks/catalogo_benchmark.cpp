// Synchronising the declaration catalogue with a folder of 1,000
// declaration files: the first start (every file new), a refresh with
// nothing changed, and a refresh after every file was saved again. The
// counter "por_fichero" is the time per file.

#include "entornoalmacen.h"
#include "store/clsgestordeclaraciones.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

using namespace quelt;
using namespace quelt::pruebas;

// The benchmarks compare their results with this number, so the folder must hold exactly this many
// .S03 files.
constexpr int kFicheros = 1000;

// One installation with 1,000 declarations, made once for all runs.
class Carpeta {
 public:
  static Carpeta& una() {
    static Carpeta carpeta;
    return carpeta;
  }

  EntornoAlmacen entorno{QStringLiteral(QUELT_PROGRAMA_GENERADO)};

  QStringList ficheros() const { return QDir(entorno.datos()).entryList({QStringLiteral("*.S03")}, QDir::Files); }

  // Only the catalogue's rows go and the files stay, so the next directory update finds each of
  // them new again.
  void vaciarCatalogo() const {
    ejecutarEn(entorno.baseTrabajo(), QStringLiteral("DELETE FROM T_CABECERAS_DECLARACION"));
  }

  // Every file saved again: a new last-write time.
  void tocarTodos(int vez) const {
    // An hour back plus `vez` seconds, so the time differs from the one the copies got when they
    // were made. Callers pass a growing `vez`: two calls within one second would otherwise set the
    // same second.
    const QDateTime momento = QDateTime::currentDateTime().addSecs(-3600 + vez);
    for (const QString& n : ficheros()) {
      QFile f(QDir(entorno.datos()).filePath(n));
      // setFileTime needs an open file; the contents are left as they are.
      if (f.open(QIODevice::ReadWrite)) f.setFileTime(momento, QFileDevice::FileModificationTime);
    }
  }

 private:
  // Runs at the first una(), which each benchmark calls ahead of its timed loop.
  Carpeta() {
    const QString modelo = QDir(entorno.datos()).filePath(QStringLiteral("MODELO.BIN"));
    entorno.crearDeclaracion(modelo, {{1, QStringLiteral("B12345678")},
                              {2, QStringLiteral("EMPRESA DE PRUEBA, S.A.")},
                              {1213, QStringLiteral("200")},
                              {482, QStringLiteral("20030101")},
                              {483, QStringLiteral("20031231")}});
    for (int i = 0; i < kFicheros; ++i) {
      QString nombre = QStringLiteral("2003");
      // Four letters as base-26 digits of i, lowest first: 0 gives 2003AAAA, 27 gives 2003BBAA and
      // 999 gives 2003LMBA. No name repeats below 26^4, and a repeated one would fail to copy, as
      // QFile::copy does not overwrite.
      for (int n = i, k = 0; k < 4; ++k, n /= 26) nombre += QChar(u'A' + n % 26);
      QFile::copy(modelo, QDir(entorno.datos()).filePath(nombre + QStringLiteral(".S03")));
    }
    QFile::remove(modelo);
  }
};

// Call it after the loop, when iterations() holds the final count. The inverted rate is time over
// files: 10 iterations in 5 s are 10,000 files, so 0.0005 s each.
void porFichero(benchmark::State& estado) {
  estado.counters[QStringLiteral("por_fichero").toStdString()] =
      benchmark::Counter(static_cast<double>(kFicheros) * static_cast<double>(estado.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PrimerArranque(benchmark::State& estado) {
  Carpeta& c = Carpeta::una();
  for (auto _ : estado) {
    estado.PauseTiming();
    c.vaciarCatalogo();
    estado.ResumeTiming();
    // Built inside the loop, so opening the catalogue and destroying it at the end of the body are
    // both timed.
    clsGestorDeclaraciones catalogo(c.entorno.carpetaTrabajoPrograma());
    catalogo.booInicializar(2003);
    catalogo.booRecuperarDeclaraciones();
    if (catalogo.lngActualizarDirectorio() != kFicheros) estado.SkipWithError("faltan declaraciones");
  }
  porFichero(estado);
}

// A catalogue that has just taken in every file of the folder.
std::unique_ptr<clsGestorDeclaraciones> catalogoCompleto(const Carpeta& c) {
  // Emptied first, so the result does not depend on which benchmarks ran before on the shared
  // folder.
  c.vaciarCatalogo();
  auto catalogo = std::make_unique<clsGestorDeclaraciones>(c.entorno.carpetaTrabajoPrograma());
  catalogo->booInicializar(2003);
  catalogo->lngActualizarDirectorio();
  return catalogo;
}

void BM_RefrescoSinCambios(benchmark::State& estado) {
  Carpeta& c = Carpeta::una();
  const auto catalogo = catalogoCompleto(c);
  for (auto _ : estado) {
    catalogo->Refresh();
    if (catalogo->lstDeclaraciones().size() != kFicheros) estado.SkipWithError("faltan declaraciones");
  }
  porFichero(estado);
}

void BM_RefrescoTodasGuardadas(benchmark::State& estado) {
  Carpeta& c = Carpeta::una();
  const auto catalogo = catalogoCompleto(c);
  int vez = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    // The new times are set while the clock is stopped; only the refresh that notices them counts.
    c.tocarTodos(++vez);
    estado.ResumeTiming();
    catalogo->Refresh();
  }
  porFichero(estado);
}

BENCHMARK(BM_PrimerArranque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefrescoSinCambios)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefrescoTodasGuardadas)->Unit(benchmark::kMillisecond);

}  // namespace
