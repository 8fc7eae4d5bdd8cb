#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace quelt {

// One bound control of a screen definition (a row of
// DefPantallas_DefRegistros): which control shows which field of which
// record, with the layout the page engine reads. Every column of the row is
// kept, so columns added to the table later are readable through
// varPropiedad without changing this class.
class CampoPantalla {
 public:
  CampoPantalla() = default;
  explicit CampoPantalla(const QHash<QString, QVariant>& columnas);

  QString strRegistro() const { return texto(QStringLiteral("REGISTRO")); }
  QString strCampo() const { return texto(QStringLiteral("CAMPO")); }
  // Control name as the page has it ("edText", "chk"; a list view's name is
  // followed by its index, "lsv0").
  QString strControl() const { return texto(QStringLiteral("CONTROL")); }
  qint16 intIndex() const { return static_cast<qint16>(entero(QStringLiteral("INDICE"))); }
  // Kind of control: "ED" entry box, "CHK" check box, "OPB" option button,
  // "LSV" list view, "CMB" combo box, "LBL" label.
  QString strTipoControl() const { return texto(QStringLiteral("TIPO_CONTROL")); }
  // Index of the box's label in the page's label array; the box's own index
  // unless the definition says otherwise.
  qint16 intIndiceEtiqueta() const;
  // List views: the column definition (a key of DefListas).
  QString strDefLista() const { return texto(QStringLiteral("DEF_LISTA")); }
  bool booEsLista() const;
  bool booLista() const { return booEsLista(); }
  int intOrden() const { return static_cast<int>(entero(QStringLiteral("ORDEN"))); }

  // The box's caption in a language (empty: the current one) and the caption
  // a page has set at run time (strEtiqueta), which wins once set.
  QString strEtiqueta(const QString& idioma = {}) const;
  void strEtiqueta(const QString& etiqueta) { etiquetaPropia_ = etiqueta; etiquetaFijada_ = true; }

  // Marked by pages when they disable a box; the interface agent neither
  // reads the box into its record nor paints it while it is set.
  bool booDeshabilitado() const { return deshabilitado_; }
  void booDeshabilitado(bool valor) { deshabilitado_ = valor; }

  // Any column of the definition row by name (null when absent).
  QVariant varPropiedad(const QString& columna) const { return columnas_.value(columna.toUpper()); }

 private:
  QString texto(const QString& columna) const;
  qint64 entero(const QString& columna) const;

  QHash<QString, QVariant> columnas_;  // upper-cased column name -> value
  bool deshabilitado_ = false;
  QString etiquetaPropia_;
  bool etiquetaFijada_ = false;
};

}  // namespace quelt
