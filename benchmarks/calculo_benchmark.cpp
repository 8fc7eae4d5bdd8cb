// The calculation of a whole large declaration as the program runs it
// before printing or checking (mode "1": rules, deductions, rules, states,
// list of persons, then the validations); its goal is in "meta_ms".

#include "declaraciongrande.h"
#include "pareado.h"

#include "sibling/controlcalculos.h"
#include "sibling/informevalidacion.h"


namespace {

using namespace quelt;
using namespace quelt::medidas;

void BM_CalculoDeclaracion(benchmark::State& estado) {
  DeclaracionGrande& d = DeclaracionGrande::una();
  AgenteControl* agente = d.valida() ? d.agente() : nullptr;
  if (!agente) return estado.SkipWithError("no se han podido cargar las reglas");
  InformeValidacion informe;
  // Once first, so that the timed runs start from computed totals.
  agente->objControlCalculos().CalcularDeclaracion(informe, nullptr, QStringLiteral("1"));
  medirContraMeta(estado,
                  {[&] {
                     informe.Vaciar();
                     return true;
                   },
                   [&] {
                     agente->objControlCalculos().CalcularDeclaracion(informe, nullptr, QStringLiteral("1"));
                     return true;
                   }},
                  3.0);
  estado.counters["avisos"] = informe.lngNumMensajes();
}

BENCHMARK(BM_CalculoDeclaracion)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
