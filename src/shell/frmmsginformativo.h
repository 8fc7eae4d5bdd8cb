#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTextBrowser;

namespace quelt {

// A rich-text document in a resizable modal window with an accept button, a
// print button and, optionally, a box for not showing the window again
// (remembered in section "Ventanas Informativas" of the program INI).
class frmMsgInformativo final : public QDialog {
  Q_OBJECT

 public:
  explicit frmMsgInformativo(QWidget* padre = nullptr);
  ~frmMsgInformativo() override;

  QString strIdioma = QStringLiteral("C");  // "C" Spanish, "E" Basque
  QString strTitulo;
  QString strDocumento;  // program path of the document
  QString strClave;      // key in "Ventanas Informativas"
  bool booMostrarCheck = true;

  // Window kind 1: the information about the direct debit of electronic
  // filings. Any other kind leaves the fields as they are.
  void Inicializar(int p_lngTipoVentana, bool p_booMostrarChek);
  // Shows the window modally, unless the user asked not to see it again.
  void Mostrar();
  bool booDebeMostrarse() const;

  QTextBrowser* rtb() const { return rtb_; }
  QPushButton* cmd() const { return cmd_; }
  QPushButton* cmdImprimir() const { return cmdImprimir_; }
  QCheckBox* chk() const { return chk_; }

 private:
  void cargar();
  void aceptar();
  void imprimir();

  QTextBrowser* rtb_ = nullptr;
  QPushButton* cmd_ = nullptr;
  QPushButton* cmdImprimir_ = nullptr;
  QCheckBox* chk_ = nullptr;
};

}  // namespace quelt
