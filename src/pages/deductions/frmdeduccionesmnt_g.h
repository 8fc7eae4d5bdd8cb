#pragma once

#include "pages/deductions/logic/editordeduccion.h"
#include "pages/template/logic/disenopagina.h"
#include "sibling/formulariopagina.h"
#include "pages/template/logic/paginaseccion.h"
#include "sibling/ui/formularioventana.h"

#include <QDialog>
#include <QHash>
#include <QVariant>

class QComboBox;

namespace quelt {

// The deduction row editor (window frmDeduccionesMNT_G, screen
// DEDUCCIONES_MNT), modal: the rule (or, for double taxation, the type), the
// concept, the year and, for deferrals, the first year of one deduction, in
// four lists that cascade, each filled from the deductions manager for what
// the lists before it hold; the last year and the amounts in boxes bound to
// the row. An existing row's four lists are disabled: its key is never
// changed here. Aceptar checks the row and gives state 5; Cancelar, or
// closing the window, state 6 (0 until a button is pressed).
class frmDeduccionesMNT_G final : public QDialog, public PaginaSeccion, public FormularioPagina {
  Q_OBJECT

 public:
  static const QString kVentana;  // "frmDeduccionesMNT_G"

  explicit frmDeduccionesMNT_G(QWidget* padre = nullptr);
  ~frmDeduccionesMNT_G() override;

  static std::unique_ptr<PaginaSeccion> objNueva(const QString& clave);

  qint32 Estado() const override { return estado_; }
  void Estado(qint32 estado) { estado_ = estado; }
  ColeccionRegistros& colRegistros() override { return editor_.colRegistros; }
  void colRegistros(std::shared_ptr<ColeccionRegistros>) override {}
  bool AgregarRegistro(const RegistroPtr& registro, const QString& clave = {}) override;
  // "intElemento", "strDeduccion" and "booDiferimiento".
  void Propiedad(const QString& nombre, const QVariant& valor) override;
  QVariant Propiedad(const QString& nombre) const override;
  QString strNombre() const override { return objectName(); }
  void Mostrar(bool modal) override;

  const EditorDeduccion& objEditor() const { return editor_; }
  QComboBox* cbo(int i) const;
  void Mem_Pan();
  void Calcular() {}
  // Aceptar (0) and Cancelar (1).
  void cmd_Click(int indice);

  QString strTitulo() const override { return windowTitle(); }
  QObject* objControl(const QString& nombre, int indice) const override { return ventana_.objControl(nombre, indice); }
  bool booEnfocar(const QString& nombre, int indice) override { return ventana_.booEnfocar(nombre, indice); }
  void ProcesarEventos() override { ventana_.ProcesarEventos(); }
  void CursorEspera(bool espera) override { ventana_.CursorEspera(espera); }
  void Descargar() override;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  QWidget* control(const QString& nombre, int indice = -1) const;
  void Form_Load();
  void ConfigurarPantalla();
  void LlenarCombo(int lista, const GestorDeducciones::Opciones& opciones);
  QString strRecuperarValorCombo(int lista) const;
  void SeleccionarCombo(int lista, const QString& codigo);
  void cboClick(int lista);
  void PAN_MEM();
  bool Validar();

  EditorDeduccion editor_;
  DisenoPagina diseno_;
  FormularioVentana ventana_;
  DefPantallaPtr definicion_;
  QHash<QString, QVariant> propiedades_;
  GestorDeducciones::Opciones opciones_[EditorDeduccion::kListas];
  bool configurado_ = false;
  bool booAplicacionAutomatica_ = false;
  bool booEnCurso_ = false;
  qint32 estado_ = 0;
};

}  // namespace quelt
