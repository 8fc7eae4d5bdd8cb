#pragma once

#include "controls/marcopagina.h"
#include "pages/deductions/logic/relaciondeducciones.h"
#include "pages/template/logic/disenopagina.h"
#include "sibling/formulariopagina.h"
#include "pages/template/logic/paginaseccion.h"
#include "sibling/ui/formularioventana.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QMenu;
class QTreeWidget;

namespace quelt {

// The deduction list page (window frmDeducciones_G, screen DEDUCCIONES):
// the rows of one kind of deduction with their totals generated, applied and
// pending, the maximum deductible amount and what is left of it, and, for
// the compensation kinds, the limit box and the automatic-application
// switch. Its opener (action type 5) hands it the caller's own collection;
// rows are added and changed in the row editor (action type 6), deleted
// here, and every change is in the caller's records at once. It has no
// cancel: "Salir", like the window's close box, ends it with state 5.
class frmDeducciones_G final : public QWidget, public PaginaSeccion, public FormularioPagina {
  Q_OBJECT

 public:
  static const QString kVentana;  // "frmDeducciones_G"

  explicit frmDeducciones_G(QWidget* padre = nullptr);
  ~frmDeducciones_G() override;

  // A new page for the opener's factory.
  static std::unique_ptr<PaginaSeccion> objNueva(const QString& clave);

  // What the opener uses.
  qint32 Estado() const override { return estado_; }
  void Estado(qint32 estado) { estado_ = estado; }
  ColeccionRegistros& colRegistros() override { return *relacion_.colRegistros; }
  void colRegistros(std::shared_ptr<ColeccionRegistros> registros) override;
  bool AgregarRegistro(const RegistroPtr& registro, const QString& clave = {}) override;
  // "strDeduccion" and "booDiferimiento" (a Boolean or its text form).
  void Propiedad(const QString& nombre, const QVariant& valor) override;
  QVariant Propiedad(const QString& nombre) const override;
  QString strNombre() const override { return objectName(); }
  void Mostrar(bool modal) override;

  // The page's own members.
  const RelacionDeducciones& objRelacion() const { return relacion_; }
  void Calcular() { relacion_.Calcular(); }
  // Repaints the page and selects the row with that key.
  void Mem_Pan(const QString& clave);
  // The clicks of cmd(0) to cmd(3) (and of the popup items).
  void cmd_Click(int indice);
  // The list view's selected row (from 1); 0 when none.
  int intFilaSeleccionada() const;
  QTreeWidget* lsv() const { return lista_; }
  QMenu* objMenu() const { return menu_; }

  // What the interface agent uses.
  QString strTitulo() const override { return ventana_.strTitulo(); }
  QObject* objControl(const QString& nombre, int indice) const override { return ventana_.objControl(nombre, indice); }
  bool booEnfocar(const QString& nombre, int indice) override { return ventana_.booEnfocar(nombre, indice); }
  void ProcesarEventos() override { ventana_.ProcesarEventos(); }
  void CursorEspera(bool espera) override { ventana_.CursorEspera(espera); }
  void Descargar() override;

 signals:
  void Terminada();

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  QWidget* control(const QString& nombre, int indice = -1) const;
  void conectar();
  void Form_Load();
  void CargarValoresConstantes();
  void PAN_MEM();
  void abrirEditor(int fila, const QString& clave);
  void borrar(int fila);
  void chk_Click();
  void cajaValidada(int indice);
  void lsv_ColumnClick(int columna);
  void imprimir();
  void menuEmergente(const QPoint& punto);
  void pintarLimite();

  RelacionDeducciones relacion_;
  DisenoPagina diseno_;
  FormularioVentana ventana_;
  MarcoPagina marco_;
  DefPantallaPtr defLista_;
  DefPantallaPtr defPantalla_;
  QHash<QString, QVariant> propiedades_;
  QTreeWidget* lista_ = nullptr;
  QCheckBox* automatico_ = nullptr;
  QMenu* menu_ = nullptr;
  qint32 estado_ = 0;
  bool booEnMemPan_ = false;
  bool booEnValidacion_ = false;
  bool terminada_ = false;
};

}  // namespace quelt
