/*
 * Runs one modal editing session on a deduction row, moving values between the widgets and the row
 * held by editor_. Loading fills list 0, and selecting the row's codes then makes cboClick refill
 * the later lists one after another. The codes behind the visible texts are kept in opciones_,
 * parallel to the items of each list. On acceptance the widgets are written into the row, the
 * screen is repainted from it and only then is it validated. The opener has to set the properties
 * and add the row before Mostrar, because the configuration and the initial selection are derived
 * from them.
 */
#include "pages/deductions/frmdeduccionesmnt_g.h"

#include "controls/logic/avisosservidor.h"
#include "common/interaccionusuario.h"
#include "controls/controlesventana.h"
#include "pages/deductions/logic/relaciondeducciones.h"
#include "pages/template/constructorpagina.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/lectordisenos.h"
#include "sibling/definicionpantalla.h"
#include "sibling/informevalidacion.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/textosprograma.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quelt {

const QString frmDeduccionesMNT_G::kVentana = u"frmDeduccionesMNT_G"_s;

namespace {

// The lists in the order the user goes through them: the year comes before
// the first year.
constexpr int kOrden[EditorDeduccion::kListas] = {0, 1, 3, 2};

}  // namespace

frmDeduccionesMNT_G::frmDeduccionesMNT_G(QWidget* padre) : QDialog(padre), ventana_(this) {
  setObjectName(kVentana);
  if (ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones()) {
    // The widgets have to be built from this design before the loops below, which find them by
    // name and index and skip those that are absent.
    LectorDisenos lector(servidor->objBDLectura());
    diseno_ = lector.objDiseno(EditorDeduccion::kPantalla);
  }
  ConstructorPagina::Construir(diseno_, *this);
  setFixedSize(size());
  for (int i = 0; i < EditorDeduccion::kListas; ++i)
    if (QComboBox* lista = cbo(i)) {
      lista->setEditable(false);
      // Qt emits this signal for changes made in code as well as by the user, so filling or
      // selecting a list also runs the cascade, unless booEnCurso_ is set.
      connect(lista, &QComboBox::currentIndexChanged, this, [this, i] { cboClick(i); });
    }
  for (int i = 0; i < 2; ++i)
    if (auto* boton = qobject_cast<QPushButton*>(control(u"cmd"_s, i)))
      connect(boton, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
}

frmDeduccionesMNT_G::~frmDeduccionesMNT_G() {
  // The child widgets are destroyed by the base class after editor_ and opciones_ are gone;
  // cutting their connections first keeps a late signal from running a handler on destroyed
  // members.
  for (QWidget* c : findChildren<QWidget*>()) c->disconnect(this);
  CursorEspera(false);
}

std::unique_ptr<PaginaSeccion> frmDeduccionesMNT_G::objNueva(const QString&) {
  return std::make_unique<frmDeduccionesMNT_G>();
}

QWidget* frmDeduccionesMNT_G::control(const QString& nombre, int indice) const {
  // -1 names a control outside any array.
  return qobject_cast<QWidget*>(indice < 0 ? buscarControl(this, nombre) : objControl(nombre, indice));
}

QComboBox* frmDeduccionesMNT_G::cbo(int i) const { return qobject_cast<QComboBox*>(control(u"cbo"_s, i)); }

bool frmDeduccionesMNT_G::AgregarRegistro(const RegistroPtr& registro, const QString& clave) {
  if (editor_.colRegistros.Agregar(registro, clave)) return true;
  // A refused record is reported under the key passed in or, when that is empty, under the
  // record's own key.
  const QString nombre = clave.isEmpty() ? ColeccionRegistros::strClaveDe(registro) : clave;
  informar(strTextoPrograma(u"VENTANA"_s, 19).arg(nombre), strTextoPrograma(u"PAGINAS"_s, 1).arg(nombre));
  return false;
}

// Names are matched without regard to case. The three known ones go to editor_, which is also
// where the getter reads them back; any other name lives only in propiedades_, under its
// upper-case form.
void frmDeduccionesMNT_G::Propiedad(const QString& nombre, const QVariant& valor) {
  if (nombre.compare(u"intElemento"_s, Qt::CaseInsensitive) == 0) editor_.intElemento = static_cast<qint16>(valor.toInt());
  if (nombre.compare(u"strDeduccion"_s, Qt::CaseInsensitive) == 0) editor_.strDeduccion = valor.toString();
  if (nombre.compare(u"booDiferimiento"_s, Qt::CaseInsensitive) == 0) editor_.booDiferimiento = valor.toBool();
  propiedades_.insert(nombre.toUpper(), valor);
}

QVariant frmDeduccionesMNT_G::Propiedad(const QString& nombre) const {
  if (nombre.compare(u"intElemento"_s, Qt::CaseInsensitive) == 0) return editor_.intElemento;
  if (nombre.compare(u"strDeduccion"_s, Qt::CaseInsensitive) == 0) return editor_.strDeduccion;
  if (nombre.compare(u"booDiferimiento"_s, Qt::CaseInsensitive) == 0) return editor_.booDiferimiento;
  return propiedades_.value(nombre.toUpper());
}

void frmDeduccionesMNT_G::Mostrar(bool) {
  Form_Load();
  setWindowModality(Qt::ApplicationModal);
  // The editor is always modal: the call returns when it has closed.
  exec();
}

// The order matters: ConfigurarPantalla has to fill list 0 before Mem_Pan can find the row's code
// in it. Without a screen definition the bound boxes are not loaded, but the lists still are,
// since they do not depend on it.
void frmDeduccionesMNT_G::Form_Load() {
  CursorEspera(true);
  EntornoPaginas& entorno = entornoPaginas();
  ServidorAplicaciones* servidor = entorno.objServidorAplicaciones();
  definicion_ = servidor ? servidor->objDefPantalla(EditorDeduccion::kPantalla) : nullptr;
  if (definicion_) entorno.Inicializar(*this, *definicion_, 0);
  ConfigurarPantalla();
  Calcular();
  Mem_Pan();
  mostrarAvisos(servidor);
  CursorEspera(false);
}

void frmDeduccionesMNT_G::ConfigurarPantalla() {
  const auto conf = EditorDeduccion::objConfiguracion(editor_.strClave());
  // Leaving here keeps configurado_ false, and Validar then refuses to accept the row.
  if (!conf) {
    informar(u"ConfigurarPantalla"_s, strTextoPrograma(u"PAGINAS"_s, 2).arg(editor_.strDeduccion));
    return;
  }
  configurado_ = true;
  setWindowTitle(editor_.strTitulo());
  auto rotulo = [this](int i) { return qobject_cast<QLabel*>(control(u"lbl"_s, i)); };
  if (QLabel* l = rotulo(0)) l->setText(RelacionDeducciones::strMensaje(conf->booTipoRegla() ? 3 : 4));
  LlenarCombo(0, editor_.colOpciones(0, {}, {}, {}));
  for (int i : {1}) {
    if (QLabel* l = rotulo(i)) l->setEnabled(conf->booConcepto);
    if (QComboBox* c = cbo(i)) c->setEnabled(conf->booConcepto);
  }
  if (QLabel* l = rotulo(2)) l->setEnabled(conf->booPrimerEjercicio);
  if (QComboBox* c = cbo(2)) c->setEnabled(conf->booPrimerEjercicio);
  QWidget* ultimo = control(u"edTxt"_s, 0);
  // The number is both switch and caption: 0 disables the last-year box, as for DED_COMP_BAS,
  // while 1 or 5 enables it and names the message shown as its label.
  if (conf->intUltimoEjercicio == 0) {
    if (QLabel* l = rotulo(4)) l->setEnabled(false);
    if (ultimo) ultimo->setEnabled(false);
  } else {
    const QString texto = RelacionDeducciones::strMensaje(conf->intUltimoEjercicio);
    if (QLabel* l = rotulo(4)) {
      l->setText(texto);
      l->setToolTip(texto);
      l->setEnabled(true);
    }
    if (ultimo) ultimo->setEnabled(true);
  }
  if (QLabel* l = rotulo(5)) {
    const QString texto = RelacionDeducciones::strMensaje(conf->intGenerado);
    l->setText(texto);
    l->setToolTip(texto);
  }
  QWidget* anterior = nullptr;
  // Tab order follows the cascade, 0, 1, 3, 2, so the user reaches the first-year list after the
  // year that determines its contents.
  for (int i : kOrden) {
    if (QComboBox* c = cbo(i)) {
      if (anterior) setTabOrder(anterior, c);
      anterior = c;
    }
  }
  // The key of an existing row is never changed here.
  if (editor_.intElemento > 0)
    for (int i = 0; i < EditorDeduccion::kListas; ++i)
      if (QComboBox* c = cbo(i)) c->setEnabled(false);
  booAplicacionAutomatica_ = editor_.booAplicacionAutomatica();
  // An automatically applied amount is not typed, so its label and box are hidden.
  if (booAplicacionAutomatica_)
    for (QWidget* w : {static_cast<QWidget*>(rotulo(6)), control(u"edTxt"_s, 2)})
      if (w) w->setVisible(false);
}

void frmDeduccionesMNT_G::LlenarCombo(int lista, const GestorDeducciones::Opciones& opciones) {
  QComboBox* c = cbo(lista);
  if (!c) return;
  c->clear();
  // The codes are stored before the items are added because Qt selects the first item put into an
  // empty list and signals it; a handler running at that moment already needs the codes.
  opciones_[lista] = opciones;
  for (const GestorDeducciones::Opcion& o : opciones) c->addItem(o.valor, o.codigo);
  // A sole option is chosen for the user; with none or several, nothing is selected and the
  // cascade stops at this list.
  c->setCurrentIndex(c->count() == 1 ? 0 : -1);
}

QString frmDeduccionesMNT_G::strRecuperarValorCombo(int lista) const {
  const QComboBox* c = cbo(lista);
  // Clearing a list leaves its opciones_ entry in place, so the current index decides first: with
  // nothing selected the code is empty, whatever opciones_ still holds.
  if (!c || c->currentIndex() < 0 || c->currentIndex() >= opciones_[lista].size()) return {};
  return opciones_[lista].at(c->currentIndex()).codigo;
}

// Codes are compared trimmed and in upper case, and the first match wins. Changing the index
// signals cboClick, which refills the lists that follow; an empty or unmatched code leaves the
// list without a selection.
void frmDeduccionesMNT_G::SeleccionarCombo(int lista, const QString& codigo) {
  QComboBox* c = cbo(lista);
  if (!c) return;
  const QString k = codigo.trimmed().toUpper();
  int posicion = -1;
  for (int i = 0; i < opciones_[lista].size() && posicion < 0; ++i)
    if (opciones_[lista].at(i).codigo.trimmed().toUpper() == k) posicion = i;
  if (posicion == c->currentIndex() && posicion >= 0) {
    // Choosing what is chosen already runs the cascade all the same.
    cboClick(lista);
    return;
  }
  c->setCurrentIndex(k.isEmpty() ? -1 : posicion);
}

// Empties the lists that depend on the one changed and refills the next. If a rule offers one
// concept and that concept two years, choosing the rule selects the concept, fills the years and
// stops there, because no year is selected yet.
void frmDeduccionesMNT_G::cboClick(int lista) {
  // Clearing and filling below emit the same signal; without this guard each of those changes
  // would start a nested cascade on half-filled lists.
  if (booEnCurso_) return;
  booEnCurso_ = true;
  CursorEspera(true);
  int siguiente = -1;
  auto vaciar = [this](std::initializer_list<int> listas) {
    for (int i : listas)
      if (QComboBox* c = cbo(i)) c->clear();
  };
  const auto conf = EditorDeduccion::objConfiguracion(editor_.strClave());
  if (lista == 0) {
    vaciar({1, 3, 2});
    if (const QString codigo = strRecuperarValorCombo(0); !codigo.isEmpty()) {
      LlenarCombo(1, editor_.colOpciones(1, codigo, {}, {}));
      siguiente = 1;
    }
  } else if (lista == 1) {
    vaciar({3, 2});
    if (const QString codigo = strRecuperarValorCombo(1); !codigo.isEmpty()) {
      LlenarCombo(3, editor_.colOpciones(3, {}, codigo, {}));
      siguiente = 3;
    }
  } else if (lista == 3) {
    vaciar({2});
    if (conf && conf->booPrimerEjercicio) {
      const QString ano = strRecuperarValorCombo(3);
      if (!ano.isEmpty()) {
        LlenarCombo(2, editor_.colOpciones(2, {}, strRecuperarValorCombo(1), ano));
        siguiente = 2;
      }
    }
  }
  CursorEspera(false);
  booEnCurso_ = false;
  // The next step runs only after the guard is released, or it would return at once. It is needed
  // because the signal of an automatic selection was swallowed while the guard was set.
  if (siguiente >= 0) cboClick(siguiente);
}

// The lists are selected in cascade order, since each selection rebuilds those after it: a first
// year chosen before the year would be cleared again.
void frmDeduccionesMNT_G::Mem_Pan() {
  ProcesarEventos();
  EntornoPaginas& entorno = entornoPaginas();
  if (definicion_) entorno.Mem_Pan(*this, *definicion_, nullptr, 0, entorno.objRegistroRaiz(), editor_.colRegistros);
  const auto conf = EditorDeduccion::objConfiguracion(editor_.strClave());
  SeleccionarCombo(0, editor_.strCodigoFila(0));
  SeleccionarCombo(1, editor_.strCodigoFila(1));
  SeleccionarCombo(3, editor_.strCodigoFila(3));
  if (conf && conf->booPrimerEjercicio) SeleccionarCombo(2, editor_.strCodigoFila(2));
}

void frmDeduccionesMNT_G::PAN_MEM() {
  ProcesarEventos();
  EntornoPaginas& entorno = entornoPaginas();
  if (definicion_) entorno.Pan_Mem(*this, *definicion_, nullptr, editor_.colRegistros);
  // The codes have to be read before Mem_Pan, which rebuilds the lists. The year is passed ahead
  // of the first year, matching the parameter order 0, 1, 3, 2.
  editor_.EscribirCodigos(strRecuperarValorCombo(0), strRecuperarValorCombo(1), strRecuperarValorCombo(3),
                          strRecuperarValorCombo(2));
  Calcular();
  Mem_Pan();
}

bool frmDeduccionesMNT_G::Validar() {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  const MensajeUsuario mensajes(servidor);
  // A list the user must choose in.
  for (int i : kOrden) {
    QComboBox* c = cbo(i);
    // Disabled lists are not demanded: those of an existing row, and the first year of a kind that
    // has none.
    if (!c || !c->isEnabled() || c->currentIndex() >= 0) continue;
    const auto* rotulo = qobject_cast<QLabel*>(control(u"lbl"_s, i));
    mensajes.MostrarInformacion(RelacionDeducciones::strMensaje(7) + u": "_s + (rotulo ? rotulo->text() : QString()),
                                windowTitle());
    c->setFocus();
    return false;
  }
  if (!configurado_) return false;
  InformeValidacion informe;
  if (!editor_.booValidarFila(informe)) {
    QString titulo = windowTitle();
    entornoPaginas().MostrarMensajeValidacion(*this, definicion_.get(), informe, titulo);
    return false;
  }
  // Duplicates are looked for last, once the row has passed the manager's check.
  if (const int duplicado = editor_.intDuplicado(); duplicado != 0) {
    mensajes.MostrarInformacion(RelacionDeducciones::strMensaje(duplicado), windowTitle());
    return false;
  }
  return true;
}

void frmDeduccionesMNT_G::cmd_Click(int indice) {
  if (indice == 0) {
    PAN_MEM();
    ProcesarEventos();
    // A failed check leaves the dialog open and the state unchanged; the row keeps what PAN_MEM
    // wrote, and the next acceptance overwrites it.
    if (!Validar()) return;
    estado_ = iFormEsperaActiva::kAceptada;
  } else if (indice == 1) {
    estado_ = iFormEsperaActiva::kCancelada;
  } else {
    return;
  }
  Descargar();
}

// Ends exec() through done() and not reject(), with a result that mirrors the state set by
// cmd_Click.
void frmDeduccionesMNT_G::Descargar() { QDialog::done(estado_ == iFormEsperaActiva::kAceptada ? Accepted : Rejected); }

// Escape and the close box leave the state at 0, which the opener takes as
// not accepted: the edit is discarded as with Cancelar.
void frmDeduccionesMNT_G::reject() { QDialog::reject(); }

// QDialog's handler calls reject() on a visible dialog, so the close box ends the same way as
// Escape.
void frmDeduccionesMNT_G::closeEvent(QCloseEvent* evento) { QDialog::closeEvent(evento); }

}  // namespace quelt
