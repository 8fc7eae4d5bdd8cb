#include "pages/template/pantallaapartado.h"

#include "common/esperasencurso.h"
#include "controls/anchorotulo.h"
#include "controls/ayudasventana.h"
#include "controls/edtext.h"
#include "pages/template/anchoimportes.h"
#include "pages/template/constructorpagina.h"
#include "pages/template/ganchopagina.h"
#include "pages/template/logic/entornopaginas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt {
PantallaApartado::PantallaApartado(const DisenoPagina& diseno, const QString& ventana, const QString& clave,
                                   std::unique_ptr<GanchoPagina> gancho, QWidget* padre)
    : QWidget(padre), diseno_(diseno), ciclo_(*this), gancho_(std::move(gancho)), ventana_(this), marco_(this) {
  setObjectName(ventana);
  ciclo_.strPantalla(clave);
  for (const auto& [fila, control] : ConstructorPagina::Construir(diseno_, *this))
    if (control != this) conectar(*fila, control);
  // The layout is laid out in fixed places: the frame that shows the page
  // takes its whole size.
  setMinimumSize(size());
  // Cancelling reads nothing: leaving a box for the cancel button is no
  // reason to read it.
  if (QWidget* cancelar = objWidget(u"Cmd"_s, 1)) cancelar->setProperty("CausesValidation", false);
  // The description label, when the layout has one, shows the box in focus.
  if (auto* descripcion = qobject_cast<QLabel*>(objWidget(u"ssDescripcion"_s)))
    for (edText* caja : findChildren<edText*>()) caja->ssDescripcion(descripcion);
  if (gancho_) gancho_->Construida(*this);
}

PantallaApartado::~PantallaApartado() {
  // Boxes that lose the focus while they are destroyed must not call back
  // into a page that is already half gone.
  for (QWidget* control : findChildren<QWidget*>()) control->disconnect(this);
  CursorEspera(false);
  // The MDI frame must not take the page with it, nor keep an empty frame.
  marco_.Soltar();
}

void PantallaApartado::conectar(const ControlDiseno& fila, QWidget* control) {
  using T = ControlDiseno::Tipo;
  const int indice = fila.intIndice;
  if (fila.tipo == T::Caja) {
    auto* caja = static_cast<edText*>(control);
    connect(caja, &edText::Validate, this, [this, indice](bool&) { cajaValidada(indice); });
    connect(caja, &edText::ClickBoton, this, [this, indice] {
      if (gancho_) gancho_->edText_ClickBoton(*this, indice);
    });
    return;
  }
  if (fila.tipo == T::Boton || fila.tipo == T::Casilla || fila.tipo == T::Opcion) {
    // The row lives as long as the page's layout.
    const ControlDiseno* f = &fila;
    connect(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this, [this, f] { pulsado(*f); });
  }
}

void PantallaApartado::pulsado(const ControlDiseno& fila) {
  if (gancho_ && gancho_->Click(*this, fila.strNombre, fila.intIndice)) return;
  if (!fila.strPantalla.isEmpty()) {
    abrirDetalle(fila);
    return;
  }
  if (fila.tipo == ControlDiseno::Tipo::Boton && fila.strNombre.compare(u"Cmd"_s, Qt::CaseInsensitive) == 0)
    ciclo_.Cmd_Click(fila.intIndice);
}

void PantallaApartado::abrirDetalle(const ControlDiseno& fila) {
  const auto tipo = static_cast<TipoAccion>(fila.intAccion);
  // A deduction list edits the rows inside the page's own records.
  const std::shared_ptr<ColeccionRegistros> propios =
      tipo == TipoAccion::PanDeduccion ? ciclo_.objColRegistros() : nullptr;
  AbrirDesdeBoton(
      [&] {
        entornoPaginas().Ejecutar(fila.strPantalla, tipo, -1, QString(), fila.strDeduccion, fila.booDiferimiento,
                                  propios);
      },
      fila.strNombre, fila.intIndice);
}

void PantallaApartado::AbrirDesdeBoton(const QString& clave, TipoAccion tipo, const QString& deduccion,
                                       const std::shared_ptr<ColeccionRegistros>& registros, const QString& boton,
                                       int indice, bool enfocar) {
  AbrirDesdeBoton([&] { entornoPaginas().Ejecutar(clave, tipo, -1, QString(), deduccion, false, registros); }, boton,
                  indice, enfocar);
}

void PantallaApartado::AbrirDesdeBoton(const std::function<void()>& apertura, const QString& boton, int indice,
                                       bool enfocar) {
  // While the other page is open nothing on this page can be used.
  QWidget* area = objWidget(u"fraArea"_s);
  if (area) area->setEnabled(false);
  apertura();
  CursorEspera(true);
  ciclo_.PAN_MEM();
  CursorEspera(false);
  if (area) area->setEnabled(true);
  window()->activateWindow();
  if (enfocar) PonerFocoEn(objWidget(boton, indice));
}

void PantallaApartado::cajaValidada(int indice) {
  auto* caja = qobject_cast<edText*>(objWidget(u"edText"_s, indice));
  ciclo_.edText_Validate(indice, caja && caja->booChanged());
  if (gancho_) gancho_->edText_Validate(*this, indice);
}

void PantallaApartado::Propiedad(const QString& nombre, const QVariant& valor) {
  if (nombre.compare(u"strPantalla"_s, Qt::CaseInsensitive) == 0) ciclo_.strPantalla(valor.toString());
  propiedades_.insert(nombre.toUpper(), valor);
}

QVariant PantallaApartado::Propiedad(const QString& nombre) const {
  if (nombre.compare(u"strPantalla"_s, Qt::CaseInsensitive) == 0) return ciclo_.strPantalla();
  return propiedades_.value(nombre.toUpper());
}

void PantallaApartado::Mostrar(bool modal) {
  terminada_ = false;
  ciclo_.Form_Load();
  // The boxes know their digits once the page is loaded: those too narrow
  // for their largest value widen, and the page with them.
  if (const int mas = EnsancharImportes(*this); mas > 0) {
    resize(width() + mas, height());
    setMinimumSize(size());
  }
  // Captions the page's rules put on while it loaded show whole too, in the
  // room free beside them.
  AnchosSegunRotulos(*this, false);
  if (modal) setWindowModality(Qt::ApplicationModal);
  marco_.Mostrar();
  activateWindow();
  if (const QList<const ControlDiseno*> orden = diseno_.colOrdenTabulacion(); !orden.isEmpty())
    for (const ControlDiseno* f : orden)
      if (QWidget* w = objWidget(f->strNombre, f->intIndice); w && w->isEnabled() && w->isVisibleTo(this)) {
        w->setFocus(Qt::OtherFocusReason);
        break;
      }
  if (!modal) return;
  // Modal: the call returns once the page has ended.
  if (terminada_) return;
  QEventLoop espera;
  connect(this, &PantallaApartado::Terminada, &espera, &QEventLoop::quit);
  const EsperaEnCurso enCurso;
  espera.exec();
}

void PantallaApartado::LeerPantalla() {
  if (Estado() == iFormEsperaActiva::kMostrada) ciclo_.PAN_MEM();
}

bool PantallaApartado::booTerminar(bool aceptar) {
  if (Estado() != iFormEsperaActiva::kMostrada) return true;
  if (booPreguntarAlTerminar())
    ciclo_.Cmd_Click(aceptar ? 0 : 1);
  else
    close();
  return Estado() != iFormEsperaActiva::kMostrada;
}

bool PantallaApartado::booPreguntarAlTerminar() const { return !gancho_ || !gancho_->booTerminaComoAlCerrar(); }

QWidget* PantallaApartado::objWidget(const QString& nombre, int indice) const {
  return qobject_cast<QWidget*>(objControl(nombre, indice));
}

QString PantallaApartado::strTitulo() const { return ventana_.strTitulo(); }

QObject* PantallaApartado::objControl(const QString& nombre, int indice) const {
  // -1 names a control outside any array.
  return indice < 0 ? ventana_.controlSinIndice(nombre) : ventana_.objControl(nombre, indice);
}

bool PantallaApartado::booEnfocar(const QString& nombre, int indice) {
  if (indice >= 0) return ventana_.booEnfocar(nombre, indice);
  QWidget* control = objWidget(nombre);
  PonerFocoEn(control);
  return control != nullptr;
}

void PantallaApartado::ProcesarEventos() { ventana_.ProcesarEventos(); }

void PantallaApartado::CursorEspera(bool espera) { ventana_.CursorEspera(espera); }

void PantallaApartado::Descargar() {
  marco_.Ocultar();
  if (!terminada_) {
    terminada_ = true;
    emit Terminada();
  }
}

bool PantallaApartado::booCentrar() const { return !gancho_ || gancho_->booCentrar(); }

void PantallaApartado::INICIALIZAR_VALORES() {
  if (gancho_) gancho_->INICIALIZAR_VALORES(*this);
}

void PantallaApartado::Pintado() {
  // The boxes now show the records: none counts as changed.
  for (edText* caja : findChildren<edText*>()) caja->booChanged(false);
  if (gancho_) gancho_->Pintado(*this);
}

void PantallaApartado::Leido() {
  if (gancho_) gancho_->Leido(*this);
}

void PantallaApartado::LineaAplicable(const QString& control, int indice, bool aplicable) {
  if (aplicable) return;
  if (auto* caja = qobject_cast<edText*>(objWidget(control, indice))) {
    caja->booDeSalida(true);
  } else if (QWidget* otro = objWidget(control, indice)) {
    otro->setEnabled(false);
  }
}

QAbstractButton* PantallaApartado::botonDeTecla(const QKeyEvent& tecla) const {
  if (tecla.key() == Qt::Key_Escape && tecla.modifiers() == Qt::NoModifier) {
    // Escape is the page's cancel button.
    auto* boton = qobject_cast<QAbstractButton*>(objWidget(u"Cmd"_s, diseno_.intBotonCancelar()));
    return boton && boton->isVisible() && boton->isEnabled() ? boton : nullptr;
  }
  if (!(tecla.modifiers() & Qt::AltModifier)) return nullptr;
  const QKeySequence pulsada(tecla.keyCombination());
  for (QAbstractButton* boton : findChildren<QAbstractButton*>())
    if (boton->isVisible() && boton->isEnabled() && QKeySequence::mnemonic(boton->text()) == pulsada) return boton;
  return nullptr;
}

bool PantallaApartado::event(QEvent* evento) {
  // The page's own buttons come before the main window's menus, whose
  // letters they share ("&Aceptar" and "&Ayuda").
  if (evento->type() == QEvent::ShortcutOverride && botonDeTecla(*static_cast<QKeyEvent*>(evento))) {
    evento->accept();
    return true;
  }
  return QWidget::event(evento);
}

void PantallaApartado::keyPressEvent(QKeyEvent* evento) {
  if (QAbstractButton* boton = botonDeTecla(*evento)) {
    evento->accept();
    // As a click would: the box being left is read first.
    boton->setFocus(Qt::ShortcutFocusReason);
    boton->click();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void PantallaApartado::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  // A page the user maximises, or brings back, keeps its work area centred.
  if (isVisible() && booCentrar() && objWidget(u"fraArea"_s)) CentrarFormulario(this, QString(), false);
}

void PantallaApartado::closeEvent(QCloseEvent* evento) {
  if (!terminada_ && gancho_ && !gancho_->booCerrar(*this)) {
    evento->ignore();
    return;
  }
  ciclo_.Cerrado();
  evento->accept();
  if (!terminada_) {
    terminada_ = true;
    emit Terminada();
  }
}

}  // namespace quelt
