#pragma once

#include "basedefinicionesprueba.h"
#include "declaracionprueba.h"

#include "sibling/agentecontrol.h"
#include "sibling/servidoraplicaciones.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace quelt {
class DatosDeclaracion;
}

namespace quelt::pruebas {

// A definitions database with the test declaration's records, messages in
// both languages, value lists, screens and the test rules; an application
// server open on it and a control agent with its rules loaded and a new,
// empty declaration open. `anadir` makes tables of its own first (with more
// columns, if it likes); the standard rows go into them.
class EntornoCalculo {
 public:
  // With `comprobar`, loading the rules must succeed.
  explicit EntornoCalculo(const std::function<void(BaseDefinicionesPrueba&)>& anadir = {}, bool comprobar = true);
  ~EntornoCalculo();

  QString carpeta() const { return dir_.path(); }
  ServidorAplicaciones& servidor() { return servidor_; }
  AgenteControl& agente() { return agente_; }
  DatosDeclaracion& declaracion() { return *declaracion_; }
  RegistroPtr raiz() const;

 private:
  QTemporaryDir dir_;
  ServidorAplicaciones servidor_;
  AgenteControl agente_;
  std::shared_ptr<DatosDeclaracion> declaracion_;
};

}  // namespace quelt::pruebas
