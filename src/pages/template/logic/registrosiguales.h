#pragma once

namespace quelt {

class RegistroDatos;

// Whether two records of one definition hold the same: every value as
// stored, their child records alike, and their child lists the same list or
// lists of the same rows in the same order. A page's copy equal to its
// declaration's record holds no change.
bool booRegistrosIguales(const RegistroDatos& a, const RegistroDatos& b);

}  // namespace quelt
