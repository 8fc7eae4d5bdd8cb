// Checking a backup before a restore: the whole manifest of a backup of
// 100,000 files (empty ones, so that the time is the manifest's, not the
// bytes'). The counter "por_fichero" is the time per file.

#include "store/archivocopia.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace quelt;

constexpr int kFicheros = 100000;

// The backup, written once for all runs.
class Copia {
 public:
  static Copia& una() {
    static Copia copia;
    return copia;
  }
  QString ruta() const { return QDir(raiz_.path()).filePath(QStringLiteral("DOD2003.SG")); }

 private:
  Copia() {
    const QString vacio = QDir(raiz_.path()).filePath(QStringLiteral("VACIO"));
    QFile(vacio).open(QIODevice::WriteOnly);
    QList<ArchivoCopia::Origen> ficheros;
    ficheros.reserve(kFicheros);
    for (int i = 0; i < kFicheros; ++i)
      ficheros.append({QStringLiteral("DATOS/2003%1.S03").arg(i, 6, 10, QLatin1Char('0')), vacio});
    QString error;
    ArchivoCopia(QStringLiteral("CAS"))
        .booEscribir(ruta(), QStringLiteral("DECLARACIONES"), QStringLiteral("QUELTW03.MDB"), ficheros, error);
  }
  QTemporaryDir raiz_;
};

void BM_ComprobarCopia(benchmark::State& estado) {
  const QString ruta = Copia::una().ruta();
  const ArchivoCopia archivo(QStringLiteral("CAS"));
  for (auto _ : estado) {
    ArchivoCopia::Indice indice;
    QString error;
    if (!archivo.booVerificar(ruta, indice, error)) estado.SkipWithError(error.toUtf8().constData());
    benchmark::DoNotOptimize(indice.entradas.size());
  }
  estado.counters["por_fichero"] =
      benchmark::Counter(kFicheros, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComprobarCopia)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
