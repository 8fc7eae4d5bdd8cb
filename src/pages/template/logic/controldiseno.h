#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace quelt {

// One control of a page layout, with its place and size in twips, its
// captions in both languages and what it does: a row of
// DefPantallas_Controles (a control bound to no field) or of
// DefPantallas_DefRegistros (a bound control), or the window itself (the
// screen's row of DefPantallas). The format is described for page
// developers in definitions/pages/README.md.
class ControlDiseno {
 public:
  enum class Tipo {
    Formulario,  // FORM: the window itself (size, caption, template)
    Marco,       // FRA: a frame with a caption
    Panel,       // PNL: a 3-D panel, with or without caption
    Etiqueta,    // LBL
    Caja,        // ED: the entry box
    Boton,       // CMD
    Casilla,     // CHK: check box
    Opcion,      // OPB: option button (grouped with the others of its container)
    Combo,       // CMB
    ListaVista,  // LSV: list view
    Desconocido,
  };

  // A control from a row of either control table (column names in upper
  // case; columns the table lacks take their defaults). Values that do not
  // fit their column are reported in `errores`, prefixed by `origen`.
  static ControlDiseno desdeFila(const QHash<QString, QVariant>& fila, const QString& origen,
                                 QStringList& errores);
  // The window from the screen's row of DefPantallas.
  static ControlDiseno desdePantalla(const QHash<QString, QVariant>& fila, const QString& origen,
                                     QStringList& errores);

  static Tipo tipoDeCodigo(const QString& codigo);
  static QStringList colCodigosTipo();

  QString strNombre;
  // The index in the control array; -1 for a control outside any array.
  int intIndice = -1;
  Tipo tipo = Tipo::Desconocido;
  QString strCodigoTipo;
  // The container: empty for the window itself.
  QString strContenedor;
  int intIndiceContenedor = -1;
  // Twips, relative to the container.
  int lngIzquierda = 0;
  int lngArriba = 0;
  int lngAncho = 0;
  int lngAlto = 0;
  QString strCaptionCas;
  QString strCaptionEus;
  // Place in the tab order; -1 when the row gives none.
  int intOrdenTab = -1;
  // Detail buttons: the page key opened, and the action type of the opening.
  QString strPantalla;
  int intAccion = 1;
  // A deduction list (action type 5): its request and deferral flag; it
  // works on the page's own records, not on copies.
  QString strDeduccion;
  bool booDiferimiento = false;
  bool booSalida = false;
  bool booVisible = true;
  bool booHabilitado = true;
  int intAlineacion = 0;  // 0 left, 1 right, 2 centre
  bool booNegrita = false;
  QString strTag;
  // Design settings of an entry box ("TipoDato=1;Decimales=2").
  QVariantMap colAjustes;
  // A bound control (a row of DefPantallas_DefRegistros) and the caption of
  // its label (or, for a check box or option without a label of its own, of
  // the control itself).
  bool booEnlazado = false;
  QString strEtiquetaCas;
  QString strEtiquetaEus;
  // The index of the label given by the row; -1 when it gives none.
  int intIndiceEtiqueta = -1;
  // The window row: the template ("APARTADO" unless the screen says
  // otherwise).
  QString strPlantilla;
  // Where the row came from, for messages.
  QString strOrigen;

  bool booEsContenedor() const {
    return tipo == Tipo::Formulario || tipo == Tipo::Marco || tipo == Tipo::Panel;
  }
  // The caption shown in a language (empty: the current one): the stored
  // caption without its closing "_"; the Spanish text when the Basque one is
  // missing.
  QString strCaption(const QString& idioma = {}) const;
  QString strEtiqueta(const QString& idioma = {}) const;
  // "edText(3)", or "fraArea" outside any array.
  QString strReferencia() const;

  // A stored caption as it is shown: one closing "_" removed.
  static QString strTextoVisible(const QString& caption);
  // The text of a language (empty: the current one), the Spanish one when
  // the Basque one is missing, as it is shown.
  static QString strTextoVisible(const QString& cas, const QString& eus, const QString& idioma);
};

}  // namespace quelt
