#pragma once

#include "pages/template/logic/perfillista.h"
#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

namespace quelt {

class CicloPagina;
class ColeccionRegistros;
class FormularioPagina;
class ReglasLista;
class VistaLista;

// The list template: a section page that shows the rows of one list of the
// declaration in its list view, opens a row's detail page to add or change
// it (through the declaration's dispatcher, action type 3), deletes, sorts by
// a column and prints the rows, and ends with Salir, which validates and
// accepts the page, or with its window's close box, which accepts it without
// refusing; there is no cancel. Its list record (the page's copy
// named by the page key) shares its list with the declaration, so the rows
// the detail page writes are the rows it shows.
//
// Rows are addressed by their row key CLAVE_INSERCION: a command takes the
// key of the item the user picked and works on the row of that key wherever
// a sort or a refresh has put it. What differs between list pages is their
// profile (PerfilLista) and, for a few, their rules (ReglasLista).
class CicloLista {
 public:
  CicloLista(CicloPagina& ciclo, FormularioPagina& formulario, VistaLista& vista, PerfilLista perfil,
             ReglasLista* reglas = nullptr);

  const PerfilLista& objPerfil() const { return perfil_; }
  CicloPagina& objCiclo() { return ciclo_; }
  VistaLista& objVista() { return vista_; }
  ColeccionRegistros& colRegistros();
  // The list record (the page's record named by the page key) and its rows;
  // nullptr when the page has none.
  RegistroPtr objRegistroLista();
  ListaPtr objLista();

  // While loading, before the first calculation: every row gets a row key
  // (rows brought from elsewhere may have none), and the popup menu's items
  // are read (colMenu).
  void INICIALIZAR_VALORES();
  QStringList colMenu() const { return menu_; }

  // The refresh: the records painted into the window, then the count box,
  // Modificar and Borrar, and the row of that key selected (row 1 when the
  // key is empty), as the profile says.
  void Mem_Pan(const QString& clave);
  // The template's steps of the refresh, once the boxes show the records;
  // the window calls it after every repaint.
  void Pintado();

  // 0 Nuevo, 1 Modificar, 2 Borrar, 3 Salir. A command that starts while
  // another is still at work (inside a detail page) does nothing.
  void Cmd_Click(int comando);
  // Sorts the rows by the column clicked (from 1, among the columns shown):
  // ascending, then the other way on each further click of that column.
  void ColumnClick(int columna);
  void Imprimir();
  // The window's close box, or the program closing it: the boxes read into
  // the records and the page accepted, whatever its checks say; always true.
  bool booCerrar();
  bool booOcupada() const { return enOrden_; }

  // Row i's key; "" outside the list.
  QString ObtenerClave(int fila);
  // The position in the list of the row the selected item shows; 0 when
  // none is selected.
  int intFilaSeleccionada();
  // The position of the row of that key; 0 when none has it.
  int intPosicionClave(const QString& clave);

  // The delete question: text 1, two line breaks, " => ", the row's label,
  // two line breaks, text 2.
  static QString strPreguntaBorrar(const QString& texto1, const QString& etiqueta, const QString& texto2);
  // The same with texts 1 and 2 of message group BORRAR.
  static QString strPreguntaBorrar(const QString& etiqueta);
  // The number of rows as the count box shows it: grouped by thousands with
  // the locale's separator.
  static QString strCuenta(qint64 filas);

 private:
  void ejecutar(int comando);
  void abrirDetalle(int fila, const QString& clave);
  void borrar();
  void salir();
  // The refresh that follows a command.
  void despues(const QString& clave);
  bool booBorrarConfirmado(const QString& texto);

  CicloPagina& ciclo_;
  FormularioPagina& formulario_;
  VistaLista& vista_;
  PerfilLista perfil_;
  ReglasLista* reglas_;
  QStringList menu_;
  QString claveRefresco_;
  int columnaOrden_ = 0;
  bool descendente_ = false;
  bool enOrden_ = false;
};

}  // namespace quelt
