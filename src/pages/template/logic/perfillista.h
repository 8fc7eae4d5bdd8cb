#pragma once

#include <QString>

#include <optional>

namespace quelt {

class RegistroDatos;
class ServidorAplicaciones;

// What makes one list page differ from another on the list template: a row
// of DefPantallas_Listas. Values the row leaves empty are the template's.
struct PerfilLista {
  // How a delete is asked: the sibling message object's question, or the
  // system box with a question icon and Yes and No.
  enum class Pregunta { Mensaje, Sistema };
  // When an empty list disables Modificar and Borrar: after a refresh that
  // has no row key to select, or after every refresh.
  enum class ReglaVacia { SinClave, Siempre };

  QString strPantalla;       // page key: the screen and the list record's name
  QString strLista;          // the list record's child list that holds the rows
  QString strAccion;         // what opens a row's detail page (action type 3)
  QString strCampoEtiqueta;  // the row field the delete question shows
  Pregunta pregunta = Pregunta::Mensaje;
  bool booRecalcular = true;  // Calcular before the refresh that follows a command
  int intCajaCuenta = -1;     // the entry box the page fills with the number of rows
  ReglaVacia vacia = ReglaVacia::SinClave;
  bool booRepintar = true;  // repaint of the list view when the window is activated
  int intImpresion = 7;     // the letter size of the printed listing
  bool booHorizontal = false;
  QString strMenu;  // the value list of the popup menu; empty: none

  static PerfilLista desdeRegistro(const RegistroDatos& fila);
  // The profile of a page key (compared exactly); nullopt when the
  // definitions have none.
  static std::optional<PerfilLista> objLeer(ServidorAplicaciones& servidor, const QString& pantalla);
};

}  // namespace quelt
