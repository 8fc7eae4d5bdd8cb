#pragma once

// Paired timings: in each iteration the project's way and a baseline do the
// same work in turn, each after a preparation that is not timed. The
// iteration time is the project's; the counters give both means in
// milliseconds and "proporcion", the project's time over the baseline's,
// beside "meta", the ratio to stay under.
//
// Times are the processor time of the thread doing the work (the files are
// in memory, so it waits for nothing): on a machine shared with other work
// the wall clock mostly measures the others.

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <optional>

namespace quelt::medidas {

struct Lado {
  std::function<bool()> preparar;
  std::function<bool()> medir;
};

inline double segundosDelHilo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline bool cronometrar(const Lado& lado, double& segundos) {
  if (lado.preparar && !lado.preparar()) return false;
  const double inicio = segundosDelHilo();
  const bool bien = lado.medir();
  segundos = segundosDelHilo() - inicio;
  return bien;
}

// One side's run as it measures itself: its seconds, nothing when it failed.
using Medida = std::function<std::optional<double>()>;

inline void medirPareado(benchmark::State& estado, const Medida& proyecto, const Medida& base, double meta) {
  double totalProyecto = 0, totalBase = 0;
  for (auto _ : estado) {
    const std::optional<double> p = proyecto();
    const std::optional<double> b = p ? base() : std::nullopt;
    if (!p || !b) {
      estado.SkipWithError("la medida ha fallado");
      return;
    }
    totalProyecto += *p;
    totalBase += *b;
    estado.SetIterationTime(*p);
  }
  const double n = static_cast<double>(estado.iterations());
  estado.counters["proyecto_ms"] = 1000 * totalProyecto / n;
  estado.counters["base_ms"] = 1000 * totalBase / n;
  estado.counters["proporcion"] = totalBase > 0 ? totalProyecto / totalBase : 0;
  estado.counters["meta"] = meta;
}

// Both sides timed here, on the thread's processor time.
inline void medirPareado(benchmark::State& estado, const Lado& proyecto, const Lado& base, double meta) {
  auto cronometrado = [](const Lado& lado) -> Medida {
    return [&lado]() -> std::optional<double> {
      double segundos = 0;
      if (!cronometrar(lado, segundos)) return std::nullopt;
      return segundos;
    };
  };
  medirPareado(estado, cronometrado(proyecto), cronometrado(base), meta);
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
