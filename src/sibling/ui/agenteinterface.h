#pragma once

#include "sibling/definicioncolumna.h"
#include "sibling/definicionmenu.h"
#include "sibling/punterosdatos.h"

#include <QList>
#include <QString>

class QObject;
class QTreeWidget;
class QWidget;

namespace quelt {

class CampoPantalla;
class ColeccionRegistros;
class DefinicionPantalla;
class FormularioPagina;
class ListaRegistros;
class ServidorAplicaciones;
class iFormEsperaActiva;
class iVentanaPrincipal;

// The interface agent: binds a window's controls to record fields as its
// screen definition says, by control name and index (names compared without
// regard to letter case), and paints records into them and reads them back.
// Controls by kind: entry boxes (edText), check boxes, option buttons, combo
// boxes, labels and list views; a field marked disabled by its page is
// neither painted nor read, every other bound control is read, enabled or
// not.
//
// The record of a field is, in order: the record passed (when it is of the
// field's record), the page's record of that name, and, when painting, the
// declaration's record of that name reached from the root record.
class AgenteInterface {
 public:
  explicit AgenteInterface(ServidorAplicaciones* servidor = nullptr) : servidor_(servidor) {}

  ServidorAplicaciones* objServidor() const { return servidor_; }
  void objServidor(ServidorAplicaciones* servidor) { servidor_ = servidor; }
  // The user-interface language of the application server ("CAS", "EUS").
  QString strIdioma() const;
  void strIdioma(const QString& idioma);

  // Prepares the bound controls: entry boxes get the kind, digits, decimals
  // and length of their field, its description, and become output boxes
  // (SALIDA "S") or disabled (DESHABILITADO "S") as the definition says;
  // labels and check boxes whose binding has a caption take it, in the
  // current language; every caption of the window loses the trailing "_" of
  // its stored form. `modo` is kept for callers.
  void Inicializar(FormularioPagina& formulario, DefinicionPantalla& definicion, int modo = 0);
  // Records into controls: entry boxes and labels show the screen form of
  // their field, check and option buttons their mark, combo boxes select
  // their value, list views show the rows of their list. Painted boxes count
  // as unchanged.
  void Mem_Pan(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
               int modo, const RegistroPtr& raiz, ColeccionRegistros& registros);
  // Controls into records, in database form. False when a box holds a text
  // its field does not take (the field keeps its value).
  bool Pan_Mem(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
               ColeccionRegistros& registros);
  // Puts the focus on the control bound to the field; false when none is.
  bool EnfocarCampo(FormularioPagina& formulario, DefinicionPantalla& definicion, const QString& campo);
  // The value picker of a box: the value list named by the binding
  // (LISTA_VALORES, or the auxiliary list LISTA_AUXILIAR) or set on the box
  // (property "ListaAuxiliar"); the choice is written into the box and the
  // record, as its text (`comoTexto`) or its code. False when the box has no
  // list or the user cancels. `servidor` (none: the agent's) serves the list;
  // `consulta` is kept for callers.
  bool SeleccionarValor(FormularioPagina& formulario, DefinicionPantalla& definicion, const RegistroPtr& registro,
                        const QString& control, int indice, ServidorAplicaciones* servidor, bool comoTexto,
                        const void* consulta = nullptr);
  // The same for any window, its controls found below it by name and index
  // (see FormularioVentana).
  void Inicializar(QWidget* ventana, DefinicionPantalla& definicion, int modo = 0);
  void Mem_Pan(QWidget* ventana, DefinicionPantalla& definicion, const RegistroPtr& registro, int modo,
               const RegistroPtr& raiz, ColeccionRegistros& registros);
  bool Pan_Mem(QWidget* ventana, DefinicionPantalla& definicion, const RegistroPtr& registro,
               ColeccionRegistros& registros);
  bool EnfocarCampo(QWidget* ventana, DefinicionPantalla& definicion, const QString& campo);

  // A nested event loop that ends when the window's state is no longer
  // `estado`, or the window (when it is a QObject, or `ventana` is given) is
  // destroyed or hidden; it never waits for anything else.
  void EsperarFormulario(iFormEsperaActiva& formulario, qint32 estado, QObject* ventana = nullptr);

  // One item per row of the list, in order, with the visible columns of the
  // column definitions (the row fields' screen forms); the item's data holds
  // the row's position (from 1) and its row key.
  void CargarListView(QTreeWidget* lista, const QList<DefinicionColumna>& columnas, const ListaRegistros& filas);
  // Prints the rows a list view shows under a title and a subtitle, as a
  // listing in a fixed-pitch font (landscape when `horizontal`), `tamano`
  // points (8 when 0 or less). False when it could not print. `registros` is
  // kept for callers.
  bool ImprimirListView(const QString& titulo, const QString& subtitulo, QTreeWidget* lista,
                        const QList<DefinicionColumna>& columnas, bool horizontal, int tamano,
                        ColeccionRegistros* registros = nullptr);
  // Listings go to this PDF file instead of a printer (empty: a printer).
  void strFicheroImpresion(const QString& ruta) { ficheroImpresion_ = ruta; }

  // Builds the window's menus from the definitions (those of the group,
  // when one is given) in the agent's language.
  void ConfigurarMenus(iVentanaPrincipal& ventana, const QList<DefinicionMenu>& menus, const QString& grupo = {});

 private:
  RegistroPtr registroDe(const CampoPantalla& campo, const RegistroPtr& registro, const RegistroPtr& raiz,
                         ColeccionRegistros& registros) const;

  ServidorAplicaciones* servidor_;
  QString ficheroImpresion_;
};

}  // namespace quelt
