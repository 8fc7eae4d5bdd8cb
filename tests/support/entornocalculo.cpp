/*
 * Prepares everything a calculation test needs, in a fixed sequence: write the definitions file,
 * open the server on it, load deductions and rules into the agent, then open an empty declaration.
 * Tests work on the record tree that raiz returns and calculate through the agent, which shares
 * the same declaration object. Taking it down starts from the other end, with the agent letting go
 * of the declaration before the server stops.
 */
#include "entornocalculo.h"

#include "sibling/controlcalculos.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/gestordeducciones.h"


#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {

// The checks are EXPECT, so a failed step marks the test as failed but construction runs on to the
// end.
EntornoCalculo::EntornoCalculo(const std::function<void(BaseDefinicionesPrueba&)>& anadir, bool comprobar) {
  EXPECT_TRUE(dir_.isValid());
  const QString ruta = dir_.filePath(u"QUELTR03.MDB"_s);
  {
    // The block ends the life of base before the server opens the same file.
    BaseDefinicionesPrueba base(ruta);
    if (anadir) anadir(base);
    base.registros(registrosDeclaracion());
    // Each row is group, number, Spanish text and Basque text. Numbers need only be unique within
    // their group: 1 occurs under both ING and DETALLE_DEDUCCION.
    base.mensajes(u"MENSAJES_VALIDACION"_s,
                  {{u"ING"_s, u"1"_s, u"Las devoluciones superan a las ventas."_s,
                    u"Itzulketak salmentak baino handiagoak dira."_s},
                   {u"LIQ"_s, u"2"_s, u"El NIF no es correcto."_s, u"IFZ ez da zuzena."_s},
                   {u"INM_LST"_s, u"3"_s, u"Falta el NIF."_s, u"IFZ falta da."_s},
                   {u"DECLARACION"_s, u"4"_s, u"Modelo desconocido."_s, u"Eredu ezezaguna."_s},
                   {u"DETALLE_DEDUCCION"_s, u"1"_s, u"Concepto o ejercicio no válido."_s,
                    u"Kontzeptu edo ekitaldi okerra."_s},
                   {u"DETALLE_DEDUCCION"_s, u"2"_s, u"El importe generado ha de ser mayor que cero."_s,
                    u"Sortutako zenbatekoak zero baino handiagoa izan behar du."_s},
                   {u"DETALLE_DEDUCCION"_s, u"4"_s, u"El importe aplicado supera al generado."_s,
                    u"Aplikatutako zenbatekoa sortutakoa baino handiagoa da."_s}});
    base.mensajes(u"Mensajes"_s, {{u"IMPORTAR"_s, u"11"_s, u"¿Desea importar los datos del NIF"_s,
                                   u"IFZ honen datuak inportatu nahi dituzu"_s}});
    // ORDEN starts again at 1 for each list.
    base.tabla(u"ListasValores"_s, {u"LISTA"_s, u"ORDEN"_s, u"CODIGO"_s, u"TEXTO_CAS"_s, u"TEXTO_EUS"_s},
               {{u"LISTAPROVINCIAS"_s, u"1"_s, u"01"_s, u"Álava"_s, u"Araba"_s},
                {u"LISTAPROVINCIAS"_s, u"2"_s, u"20"_s, u"Gipuzkoa"_s, u"Gipuzkoa"_s},
                {u"LISTAPROVINCIAS"_s, u"3"_s, u"48"_s, u"Tarvena"_s, u"Tarbena"_s},
                {u"LISTAPAISES"_s, u"1"_s, u"011"_s, u"Francia"_s, u"Frantzia"_s},
                {u"LISTAPAISES"_s, u"2"_s, u"108"_s, u"Portugal"_s, u"Portugal"_s}});
    base.tabla(u"DefPantallas"_s, {u"PANTALLA"_s, u"REGISTROS"_s, u"TITULO_CAS"_s, u"TITULO_EUS"_s},
               {{u"SOCIOS"_s, u"SOCIOS"_s, u"Socios"_s, u"Bazkideak"_s},
                {u"INGRESOS"_s, u"ING,PYG"_s, u"Ingresos"_s, u"Diru-sarrerak"_s}});
    base.tabla(u"DefPantallas_DefRegistros"_s,
               {u"PANTALLA"_s, u"CONTROL"_s, u"INDICE"_s, u"ORDEN"_s, u"TIPO_CONTROL"_s, u"REGISTRO"_s, u"CAMPO"_s},
               {{u"INGRESOS"_s, u"edText"_s, u"0"_s, u"1"_s, u"ED"_s, u"ING"_s, u"VENTAS"_s}});
    // The function itself is passed, not its result, as the rule text depends on the kind asked
    // for.
    base.reglas(reglasPrueba);
  }
  servidor_.Inicializar(500);
  servidor_.objBDLectura().strRuta(ruta);
  EXPECT_TRUE(servidor_.objBDLectura().booAbrir());
  servidor_.strIdioma(u"CAS"_s);
  // The agent gets its server before its managers are told to load.
  agente_.objServidor(&servidor_);
  // Both loads run before either result is looked at, so a failure in the deductions does not keep
  // the rules from loading. With comprobar false the results are dropped, which lets a test bring
  // faulty rules through anadir and examine the outcome.
  const bool deducciones = agente_.objGestorDeducciones().booCargar();
  const bool reglas = agente_.objControlCalculos().booCargar();
  if (comprobar) {
    EXPECT_TRUE(deducciones);
    EXPECT_TRUE(reglas);
  }
  // Checked whatever comprobar says: it excuses faulty rules, not missing record definitions.
  EXPECT_TRUE(agente_.objControlCalculos().objGestorDefRegistros().booCargar(servidor_.objBDLectura()));
  declaracion_ = std::make_shared<DatosDeclaracion>(servidor_);
  agente_.objDeclaracion(declaracion_);
  agente_.booDeclaracionAbierta(true);
}

// The agent's reference is cleared while the server still runs. The members then go in reverse
// order: declaration, agent, server and last the folder with the database file.
EntornoCalculo::~EntornoCalculo() {
  agente_.objDeclaracion(nullptr);
  servidor_.Terminar();
}

RegistroPtr EntornoCalculo::raiz() const { return declaracion_->objRegistroRaiz(); }

}  // namespace quelt::pruebas
