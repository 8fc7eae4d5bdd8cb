#pragma once

#include "imprimirqt.h"
#include "programaprueba.h"

#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

#include <functional>

class QTimer;

class QTreeWidget;

namespace quelt {
class PantallaApartado;
class frmDeclaracion;
}  // namespace quelt

namespace quelt::pruebas {

// One list page as a user reaches and fills it: its key and window, the
// section button of the declaration window that opens it (-1: a page that
// button does not open in a model 200 declaration without fiscal
// transparency; it is opened through the declaration's dispatcher, as that
// button does), its detail page with the buttons that accept and cancel it,
// and what the user types there for four rows (0, 1 and 3 new rows, 2 a
// change of a row): pairs of box index and text, typed in that order.
struct PaginaLista {
  const char* nombre;
  QString clave;
  QString ventana;
  int boton;
  QString detalle;
  int aceptar;
  int cancelar;
  QString titulo;
  QString lista;
  QString campoEtiqueta;
  bool preguntaSistema;
  int cajaCuenta;
  // The template's empty-list rule: Modificar and Borrar are disabled only
  // by a refresh without a row key (else by every refresh of an empty list).
  bool vaciaSinClave;
  // A column to sort by (from 1) and the row field it shows: a number
  // column, sorted by value, where the list has one.
  int columnaOrden;
  QString campoOrden;
  QList<QList<std::pair<int, QString>>> filas;
};

// Statements and queries on a declaration file, behind the program's back.
class Fichero {
 public:
  explicit Fichero(const QString& ruta);
  ~Fichero();
  Fichero(const Fichero&) = delete;
  Fichero& operator=(const Fichero&) = delete;

  void ejecutar(const QString& sql);
  // The first column of the rows a query selects.
  QStringList columna(const QString& sql);
  QStringList tablas();
  QStringList columnas(const QString& tabla);

 private:
  QString nombre_;
};

// While it lives, every page of the window that is shown is counted and
// closed with its button `cerrar` (a page that should not open).
class VigiaPagina {
 public:
  VigiaPagina(const QString& ventana, int cerrar);
  ~VigiaPagina();
  int intVistas() const { return vistas_; }

 private:
  QTimer* reloj_;
  int vistas_ = 0;
};

// The five list pages of the relations of the declaration.
const QList<PaginaLista>& paginasLista();

// The running program with a new model 200 declaration in its declaration
// window; the list pages are driven with real clicks and keys.
class ProgramaListas : public ProgramaPrueba {
 protected:
  void SetUp() override;

  // The declaration window shown in the frame; nullptr when there is none.
  frmDeclaracion* ventana() const;
  // The open declaration's root record.
  static RegistroPtr raiz();
  static ListaPtr listaDeclaracion(const QString& nombre);

  // Opens the page the way a user does and runs `accion` on it once it is
  // shown; false when the page never showed.
  bool abrir(const PaginaLista& p, const std::function<void(PantallaApartado&)>& accion);
  // Nuevo, the detail page filled with row `fila` and accepted (or
  // cancelled).
  static void nuevo(PantallaApartado& lista, const PaginaLista& p, int fila, bool aceptar = true);
  // Nuevo, the detail page filled with these boxes (after `antes`, when
  // given) and accepted; false when it never showed.
  static bool nuevoCon(PantallaApartado& lista, const PaginaLista& p, const QList<std::pair<int, QString>>& cajas,
                       const std::function<void(PantallaApartado&)>& antes = {});
  // Types each text into its box and leaves it for the next one.
  static void rellenar(PantallaApartado& detalle, const QList<std::pair<int, QString>>& cajas);
  // Modificar on the item shown at `elemento` (from 1): the detail page
  // takes what is typed for row `fila` of the page's rows (2, the change) and
  // is accepted.
  static void modificar(PantallaApartado& lista, const PaginaLista& p, int elemento, int fila = 2);
  // The user's click on an item (from 1).
  static void elegir(PantallaApartado& lista, int elemento);
  static void pulsarColumna(PantallaApartado& lista, int columna);

  static QTreeWidget* vista(PantallaApartado& lista);
  // The row keys the list view shows, in order.
  static QStringList claves(PantallaApartado& lista);
  // The texts of one column, in order.
  static QStringList columna(PantallaApartado& lista, int columna);
  static int seleccionado(PantallaApartado& lista);
  static bool habilitado(PantallaApartado& lista, const QString& control, int indice);
  static QString textoCaja(PantallaApartado& lista, int indice);

  // The declaration's file (as the declaration window shows it) and its
  // native path.
  QString ficheroDeclaracion() const;
  QString rutaDeclaracion() const;
  // "Declaración > Cerrar" in the declaration window: saved and closed.
  void cerrarDeclaracion();
  // "Abrir" in the list of declarations on the declaration of that file.
  bool abrirDeLaLista(const QString& ficheroDeclaracion);
};

}  // namespace quelt::pruebas
