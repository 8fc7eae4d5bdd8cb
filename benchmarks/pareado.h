#pragma once

// Paired timings: in each iteration the project's way and a baseline do the
// same work in turn, each after a preparation that is not timed. The
// iteration time is the project's; the counters give both means in
// milliseconds and "proporcion", the project's time over the baseline's,
// beside "meta", the ratio to stay under.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace quelt::medidas {

struct Lado {
  std::function<bool()> preparar;
  std::function<bool()> medir;
};

inline bool cronometrar(const Lado& lado, double& segundos) {
  if (lado.preparar && !lado.preparar()) return false;
  const auto inicio = std::chrono::steady_clock::now();
  const bool bien = lado.medir();
  segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  return bien;
}

inline void medirPareado(benchmark::State& estado, const Lado& proyecto, const Lado& base, double meta) {
  double totalProyecto = 0, totalBase = 0;
  for (auto _ : estado) {
    double p = 0, b = 0;
    if (!cronometrar(proyecto, p) || !cronometrar(base, b)) {
      estado.SkipWithError("la medida ha fallado");
      return;
    }
    totalProyecto += p;
    totalBase += b;
    estado.SetIterationTime(p);
  }
  const double n = static_cast<double>(estado.iterations());
  estado.counters["proyecto_ms"] = 1000 * totalProyecto / n;
  estado.counters["base_ms"] = 1000 * totalBase / n;
  estado.counters["proporcion"] = totalBase > 0 ? totalProyecto / totalBase : 0;
  estado.counters["meta"] = meta;
}

// A measure with a goal in milliseconds rather than a baseline.
inline void medirContraMeta(benchmark::State& estado, const Lado& proyecto, double metaMs) {
  double total = 0;
  for (auto _ : estado) {
    double p = 0;
    if (!cronometrar(proyecto, p)) {
      estado.SkipWithError("la medida ha fallado");
      return;
    }
    total += p;
    estado.SetIterationTime(p);
  }
  estado.counters["proyecto_ms"] = 1000 * total / static_cast<double>(estado.iterations());
  estado.counters["meta_ms"] = metaMs;
}

}  // namespace quelt::medidas
