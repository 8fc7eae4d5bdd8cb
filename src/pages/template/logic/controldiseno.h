#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace quelt {

// One row of a page layout (table DisenoPaginas): one control of a window,
// with its place and size in twips, its captions in both languages and what
// it does. The format is described for page developers in
// definitions/pages/README.md.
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

  // Builds a row from a table row (column names in upper case). Values that
  // do not fit their column are reported in `errores`, prefixed by `origen`.
  static ControlDiseno desdeFila(const QHash<QString, QVariant>& fila, const QString& origen,
                                 QStringList& errores);

  static Tipo tipoDeCodigo(const QString& codigo);
  static QStringList colCodigosTipo();

  QString strVentana;
  QString strNombre;
  int intIndice = 0;
  Tipo tipo = Tipo::Desconocido;
  QString strCodigoTipo;
  // The container: empty for the window itself.
  QString strContenedor;
  int intIndiceContenedor = 0;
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
  bool booSalida = false;
  bool booVisible = true;
  bool booHabilitado = true;
  int intAlineacion = 0;  // 0 left, 1 right, 2 centre
  bool booNegrita = false;
  QString strTag;
  // Design settings of an entry box ("TipoDato=1;Decimales=2").
  QVariantMap colAjustes;
  // The window row: "APARTADO" (default) or "RESUMEN".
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
  // "edText(3)"
  QString strReferencia() const;

  // A stored caption as it is shown: one closing "_" removed.
  static QString strTextoVisible(const QString& caption);
};

}  // namespace quelt
