/*
 * Asks Qt on each call for the installed printers' names and the default.
 */
#include "output/ui/impresorassistema.h"

#include <QPrinterInfo>

namespace quelt {

ImpresorasInstaladas ImpresorasSistema::objInstaladas() const {
  return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

}  // namespace quelt
