#pragma once

#include "sibling/punterosdatos.h"

#include <QString>

#include <memory>

namespace quelt {

class CalculadoraPantalla;
class ColeccionRegistros;
class ConexionBD;
class ControlCalculos;
class DatosDeclaracion;
class GestorDeducciones;
class CamposPersona;
class ServidorAplicaciones;
class clsGestorRed;

// The control agent of the calculation library: it holds the open
// declaration and the managers that calculate it, and answers the value-list,
// person and tax-identification questions of the pages.
class AgenteControl {
 public:
  AgenteControl();
  ~AgenteControl();
  AgenteControl(const AgenteControl&) = delete;
  AgenteControl& operator=(const AgenteControl&) = delete;

  ServidorAplicaciones* objServidor() const { return servidor_; }
  void objServidor(ServidorAplicaciones* servidor);
  clsGestorRed* objGestorRed() const { return gestorRed_; }
  void objGestorRed(clsGestorRed* gestor) { gestorRed_ = gestor; }
  // The connection of the open declaration (none while no declaration is open).
  ConexionBD* objBDDeclaracion() const { return bdDeclaracion_; }
  void objBDDeclaracion(ConexionBD* conexion) { bdDeclaracion_ = conexion; }

  // The data of the open declaration. Setting it builds its list of persons.
  const std::shared_ptr<DatosDeclaracion>& objDeclaracion() const { return declaracion_; }
  void objDeclaracion(std::shared_ptr<DatosDeclaracion> declaracion);
  bool booDeclaracionAbierta() const { return abierta_; }
  void booDeclaracionAbierta(bool valor) { abierta_ = valor; }
  // The root record of the open declaration; nullptr when none is open.
  RegistroPtr objRegistroRaiz() const;

  ControlCalculos& objControlCalculos() { return *control_; }
  GestorDeducciones& objGestorDeducciones() { return *deducciones_; }
  // The calculator of a page.
  std::unique_ptr<CalculadoraPantalla> objCalculadora(const QString& pantalla) const;

  // Looks a value up in a value list of the application server, in both
  // directions: with a code, finds it and gives its text in the language;
  // without one, finds the text (without regard to letter case, blanks
  // around and accents, in the language and then in the other one) and
  // gives its code. True when found; the arguments are unchanged otherwise.
  // The second list name is kept for callers (they pass the same one).
  bool booBuscarValorLista(QString& codigo, QString& texto, const QString& idioma, const QString& lista,
                           const QString& listaTextos = {}) const;
  // Rewrites a typed text into the list's own spelling of that entry in the
  // language; a text the list lacks stays as typed.
  void NormalizarValorLista(QString& texto, const QString& idioma, const QString& lista,
                            const QString& listaTextos, bool& encontrado) const;

  // Fills the record `registroFila` of a page's collection from the person at
  // `posicion` (from 1) of the open declaration's list of persons.
  bool CopiarDatosPersona(ColeccionRegistros& registros, const QString& registroFila, qint32 posicion) const;

  // The control character of a tax identification number typed without it
  // (see nif.h); true with the character in `resultado` when there is one.
  bool booComprobarNIF(const QString& numero, bool extranjera, QString& resultado) const;
  // Recognises a complete number: `valido` true for a right number, with
  // `tipo` "NIF" for a natural person and "CIF" for a legal entity.
  void ClasificarNIF(const QString& numero, QString& tipo, bool& valido) const;
  // The first letter of the declarant's identification number
  // (DAT_IDEN_EMP_G.CIF), upper case; "" when there is none.
  QString strLetraNIF() const;

  // Whether the section of a screen holds data: any value or list row in the
  // records its screen definition names, taken from the open declaration
  // (`enDeclaracion`) or from `registros`. With `borrar` the data is
  // removed as well.
  bool booPantallaConDatos(const QString& pantalla, bool enDeclaracion, ColeccionRegistros* registros,
                           bool borrar);

  // Where the records keep the persons they name (the server's mapping;
  // none without a server).
  const CamposPersona& camposPersona() const;

 private:
  ServidorAplicaciones* servidor_ = nullptr;
  clsGestorRed* gestorRed_ = nullptr;
  ConexionBD* bdDeclaracion_ = nullptr;
  std::shared_ptr<DatosDeclaracion> declaracion_;
  bool abierta_ = false;
  std::unique_ptr<ControlCalculos> control_;
  std::unique_ptr<GestorDeducciones> deducciones_;
};

}  // namespace quelt
