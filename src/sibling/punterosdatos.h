#pragma once

#include <memory>

namespace quelt {

// Records, lists and definitions are shared: a list page and the declaration
// hold the same list, a copy of a record shares the original's lists, and
// every record points at its definition.
class RegistroDatos;
class ListaRegistros;
class DefinicionRegistro;
class DefinicionAccesoBD;
class DefinicionPantalla;
class ListaValores;

using RegistroPtr = std::shared_ptr<RegistroDatos>;
using ListaPtr = std::shared_ptr<ListaRegistros>;
using DefRegistroPtr = std::shared_ptr<const DefinicionRegistro>;
using DefAccesoPtr = std::shared_ptr<const DefinicionAccesoBD>;
using DefPantallaPtr = std::shared_ptr<DefinicionPantalla>;
using ListaValoresPtr = std::shared_ptr<const ListaValores>;

}  // namespace quelt
