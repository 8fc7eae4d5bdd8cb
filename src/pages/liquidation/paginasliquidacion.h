#pragma once

namespace quelt {

class RegistroGanchos;

// The hooks of the corrections and liquidation pages: the effective quota
// (general and patrimonial), its other-tax-rate dialog, the liquidation
// result and the patrimonial gains and losses.
void registrarPaginasLiquidacion(RegistroGanchos& registro);

}  // namespace quelt
