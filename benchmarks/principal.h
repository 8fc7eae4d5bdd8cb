#pragma once

// The entry of the benchmark programs: the Qt application the database
// driver (and the windows, for a program that shows them) needs, then
// Google Benchmark.

#include <benchmark/benchmark.h>

namespace quelt::medidas {

template <class Aplicacion>
int ejecutarMedidas(int argc, char** argv) {
  Aplicacion app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quelt::medidas
