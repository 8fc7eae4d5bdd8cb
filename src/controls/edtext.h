#pragma once

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>
#include <utility>

#include "common/filtrosteclado.h"

class QLineEdit;
class QToolButton;

namespace quelt {

class ConversionTexto;

// The entry box of every page: one control for text (TipoDato 0), numbers
// (1) and dates (2), an inner single-line box with an optional "..." button
// at its right end. Keystrokes go through the filters of the data type;
// booChanged records every change of the text made by typing or by a host,
// never the box's own rewrites.
//
// Events, as the pages rely on them: when the focus leaves the box for a
// control that causes validation, Validate first, then LostFocus, both
// before the click of a button that took the focus. A widget that is not an
// entry box causes validation unless its property "CausesValidation" is
// false.
//
// Members keep the names of the box's design settings; getters and setters
// share the name. Sizes are pixels; colours are stored values (colorvb.h).
class edText : public QWidget {
  Q_OBJECT
  // The box's value for windows that remember control values.
  Q_PROPERTY(QString Text READ Text WRITE Text USER true)

 public:
  explicit edText(QWidget* parent = nullptr);
  ~edText() override;

  // Design settings: applied as a loaded box (keys of ajustesedtext.h; keys
  // missing take their defaults) and written back in their order, without
  // the values equal to their defaults.
  void CargarAjustes(const QVariantMap& ajustes);
  QList<std::pair<QString, QVariant>> GuardarAjustes() const;

  void Refrescar();
  // The conversion object (not owned; nullptr for none).
  ConversionTexto* objTipo() const { return objTipo_; }
  void objTipo(ConversionTexto* conversion) { objTipo_ = conversion; }

  bool EnterAsTab() const { return enterAsTab_; }
  void EnterAsTab(bool valor);
  qint32 lngTag() const { return lngTag_; }
  void lngTag(qint32 valor);
  qint16 Enteros() const { return enteros_; }
  void Enteros(qint16 valor);
  qint16 Decimales() const { return decimales_; }
  void Decimales(qint16 valor);
  qint32 TipoDato() const { return tipoDato_; }
  void TipoDato(qint32 valor);
  qint32 Caracteres() const { return caracteres_; }
  void Caracteres(qint32 valor);
  bool booChanged() const { return booChanged_; }
  void booChanged(bool valor) { booChanged_ = valor; }
  QString strNombreCampo() const { return strNombreCampo_; }
  void strNombreCampo(const QString& valor);
  QString SeparadorDecimal() const { return separadorDecimal_; }
  void SeparadorDecimal(const QString& valor);
  QString SeparadorFecha() const { return separadorFecha_; }
  void SeparadorFecha(const QString& valor);
  QString Mascara() const { return mascara_; }
  void Mascara(const QString& valor);
  bool SelOnFocus() const { return selOnFocus_; }
  void SelOnFocus(bool valor);
  bool VisibleBoton() const { return visibleBoton_; }
  void VisibleBoton(bool valor);
  qint16 Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
  void Alignment(qint16 valor);
  bool Enabled() const;
  void Enabled(bool valor);
  qint16 Appearance() const { return appearance_; }  // 0 flat, 1 3-D
  void Appearance(qint16 valor);
  quint32 BackColor() const { return colorFondo_; }
  void BackColor(quint32 valor);
  qint16 BorderStyle() const { return borderStyle_; }  // 0 none, 1 single
  void BorderStyle(qint16 valor);
  bool CausesValidation() const { return causesValidation_; }
  void CausesValidation(bool valor);
  QFont Font() const;
  void Font(const QFont& valor);
  quint32 ForeColor() const { return colorTexto_; }
  void ForeColor(quint32 valor);
  bool Locked() const;
  void Locked(bool valor);
  qint32 MaxLength() const { return maxLength_; }  // 0: none
  void MaxLength(qint32 valor);
  qint32 SelLength() const;
  void SelLength(qint32 valor);
  qint32 SelStart() const;
  void SelStart(qint32 valor);
  QString SelText() const;
  void SelText(const QString& valor);
  QString Text() const;
  void Text(const QString& valor);
  QString ToolTipText() const;
  void ToolTipText(const QString& valor);
  qint32 WhatsThisHelpID() const { return whatsThisHelpID_; }
  void WhatsThisHelpID(qint32 valor);
  QIcon PictureBoton() const { return pictureBoton_; }
  void PictureBoton(const QIcon& valor);
  bool EnabledBoton() const;
  void EnabledBoton(bool valor);
  void EtoPValor();
  quint32 BackColorOnFocus() const { return colorFondoFoco_; }
  void BackColorOnFocus(quint32 valor);
  bool Signo() const { return signo_; }
  void Signo(bool valor);
  bool booEtoPValor() const { return booEtoPValor_; }
  bool Mayusculas() const { return mayusculas_; }
  void Mayusculas(bool valor);
  // The place in the tab order the layout gives the box (kept also as the
  // property "TabIndex" for whoever orders a window's controls).
  qint16 TabIndex() const { return tabIndex_; }
  void TabIndex(qint16 valor);
  // The description label and the description it shows while the box has
  // the focus (the label is not owned).
  QLabel* ssDescripcion() const { return ssDescripcion_; }
  void ssDescripcion(QLabel* etiqueta) { ssDescripcion_ = etiqueta; }
  QString strDescripcion() const { return strDescripcion_; }
  void strDescripcion(const QString& valor) { strDescripcion_ = valor; }
  // Output box: disabled, light grey with dark red text; false makes it an
  // entry box again, enabled, with the colours it was loaded with.
  bool booDeSalida() const { return booDeSalida_; }
  void booDeSalida(bool valor);
  // The enabled state of the whole box, as the layout stores it.
  bool booActivo() const { return booActivo_; }
  void booActivo(bool valor);

  // The parts, for tests and for hosts that place the box.
  QLineEdit* cajaTexto() const;
  QToolButton* boton() const;

  // A number box's largest value in its screen form ("-999.999,99" for four
  // integer places and two decimals; empty for other boxes and for numbers
  // without a limit), and the width the box needs to show it whole.
  QString strValorMaximo() const;
  int intAnchoValorMaximo() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void KeyPress(int& KeyAscii);
  void KeyDown(int& KeyCode, int Shift);
  void ClickBoton();
  void Change();
  void KeyUp(int KeyCode, int Shift);
  void MouseDownBoton(int& Button, int& Shift, float& X, float& Y);
  void MouseUpBoton(int& Button, int& Shift, float& X, float& Y);
  // Events of the box as a control of its window.
  void GotFocus();
  void Validate(bool& Cancel);
  void LostFocus();
  // A design setting was changed (its key).
  void PropiedadCambiada(const QString& clave);

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  class CajaInterna;
  class BotonInterno;
  friend class CajaInterna;
  friend class BotonInterno;
  friend class AccesosEdText;

  void disenoCambiado(const QString& clave) { emit PropiedadCambiada(clave); }
  template <class T>
  void guardar(T& miembro, const T& valor, const QString& clave);

  // Rewrites the text without counting it as a change.
  void reescribir(const QString& texto);
  void pintarFondo(quint32 color);
  void pintarColores();
  void aplicarBorde();
  void colocarBoton();
  void colorDeFoco();
  void colorNormal();

  EstadoCaja estadoCaja() const;
  void ponerEstadoCaja(const EstadoCaja& estado);
  RegistroTexto registroTexto() const;
  RegistroNumero registroNumero() const;
  RegistroFecha registroFecha() const;

  // Handlers of the inner box and button.
  bool teclaPulsada(QKeyEvent* evento);
  // A text pasted over the selection: taken whole by the rules of the data
  // type, or refused with the beep.
  void pegar(const QString& texto);
  void teclaSoltada(QKeyEvent* evento);
  void focoEntra(Qt::FocusReason razon);
  void focoSale(Qt::FocusReason razon);
  void textoCambiado();
  void botonPulsado();
  void ratonBoton(QMouseEvent* evento, bool pulsado);
  void salirDelControl();

  CajaInterna* txt_ = nullptr;
  BotonInterno* cmdBoton_ = nullptr;

  ConversionTexto* objTipo_ = nullptr;
  bool enterAsTab_ = false;
  qint32 lngTag_ = 0;
  qint16 enteros_ = 0;
  qint16 decimales_ = 0;
  qint32 tipoDato_ = 0;
  qint32 caracteres_ = 0;
  bool booChanged_ = false;
  QString strNombreCampo_;
  QString separadorDecimal_;
  QString separadorFecha_;
  QString mascara_;
  bool selOnFocus_ = true;
  bool visibleBoton_ = false;
  qint16 alignment_ = 0;
  qint16 appearance_ = 1;
  quint32 colorFondo_;
  qint16 borderStyle_ = 1;
  bool causesValidation_ = true;
  quint32 colorTexto_;
  qint32 maxLength_ = 0;
  qint32 whatsThisHelpID_ = 0;
  QIcon pictureBoton_;
  quint32 colorFondoFoco_;
  bool signo_ = true;
  bool booEtoPValor_ = false;
  bool mayusculas_ = false;
  qint16 tabIndex_ = 0;
  QPointer<QLabel> ssDescripcion_;
  QString strDescripcion_;
  bool booDeSalida_ = false;
  bool booActivo_ = true;

  bool seguimiento_ = false;   // change tracking
  bool dentro_ = false;        // the focus is inside the control
  quint32 colorFondoNormal_;   // back colour outside the first moment of focus
  quint32 colorFondoCargado_;  // restored by booDeSalida(false)
  quint32 colorTextoCargado_;  // restored by booDeSalida(false)
  bool fuentePropia_ = false;  // a font was set (else the host's)
};

}  // namespace quelt
