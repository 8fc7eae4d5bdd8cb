/*
 * Keeps one replaceable source of printers and turns its answer into the list that a window
 * offers, asking whichever source is installed at the moment of each call.
 */
#include "output/impresoras.h"

#include "common/servicioinstalado.h"

namespace quelt {
namespace {

class SinImpresoras final : public ListaImpresoras {
 public:
  ImpresorasInstaladas objInstaladas() const override { return {}; }
};

using ImpresorasInstaladasServicio = ServicioInstalado<ListaImpresoras, SinImpresoras>;

}  // namespace

ListaImpresoras& listaImpresoras() { return ImpresorasInstaladasServicio::actual(); }

std::unique_ptr<ListaImpresoras> instalarListaImpresoras(std::unique_ptr<ListaImpresoras> nueva) {
  return ImpresorasInstaladasServicio::instalar(std::move(nueva));
}

ImpresorasOfrecidas objImpresorasOfrecidas() {
  const ImpresorasInstaladas instaladas = listaImpresoras().objInstaladas();
  ImpresorasOfrecidas o;
  o.colNombres = instaladas.colNombres;
  // The comparison is case-sensitive and adds the name only when it is absent: {"HP"} with no
  // current printer gives {"HP", "PDF"} and index 1, while a current printer that is not in the
  // list gives -1.
  if (!o.colNombres.contains(kDestinoPdf)) o.colNombres << kDestinoPdf;
  // The last entry of that name, as the system's lists are searched.
  o.intActual = int(o.colNombres.lastIndexOf(instaladas.strActual.isEmpty() ? kDestinoPdf : instaladas.strActual));
  return o;
}

}  // namespace quelt
