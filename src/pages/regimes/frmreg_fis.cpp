/*
 * Keeps the controls of the regimes page and its REG_FIS record in step. INICIALIZAR_VALORES
 * builds the rules and loads the two investment rates; Pintado ticks the option whose rate is in
 * the record, and Leido writes the rate of the ticked option back. A click on a chk box runs
 * compatibilizar, where reglas_ works on the page through the view methods at the end. Those
 * methods need pagina_, set in Construida, and do nothing or answer false when the page or the
 * control is lacking.
 */
#include "pages/regimes/frmreg_fis.h"

#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "pages/regimes/logic/regimenesfiscales.h"
#include "pages/template/logic/ciclopagina.h"
#include "pages/template/logic/entornodetalle.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/pantalladetalle.h"
#include "sibling/agentecontrol.h"
#include "sibling/calculadorapantalla.h"
#include "sibling/clscompatibilidadcaracteres.h"
#include "sibling/coleccionregistros.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/marcasdeclaracion.h"
#include "sibling/motorreglas.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// The regimes record (MarcasDeclaracion::kRegistroRegimenes, which may not be
// made yet while this file's constants are).
const QString kRegistro = u"REG_FIS"_s;
const QString kPorcentaje = u"INST_INV_COL_POR"_s;
const QString kTipoTransparente = u"TIP_ENT_TRAN"_s;

// A rate as the options show it: "1%", "32,5%".
QString caption(const QString& valor) { return QString(valor).replace(u'.', u',') + u'%'; }

// Compares values, not spelling: "25" and "25.00" both become "25". An empty text matches nothing,
// not even another empty one, so a missing parameter cannot tick its option for a record without a
// rate.
bool mismaTasa(const QString& a, const QString& b) { return !a.isEmpty() && !b.isEmpty() && QString::number(a.toDouble()) == QString::number(b.toDouble()); }

}  // namespace

const QString frmREG_FIS::kVentana = u"frmREG_FIS"_s;
const QString frmREG_FIS::kTipoInversion = u"TIPO_IIC"_s;
const QString frmREG_FIS::kTipoGeneral = u"TIPO_GENERAL"_s;

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types, which the header only declares in advance.
frmREG_FIS::frmREG_FIS() = default;
frmREG_FIS::~frmREG_FIS() = default;

void frmREG_FIS::Construida(PantallaApartado& pagina) {
  // Must come before the calls to Mostrar, which does nothing while pagina_ is null.
  pagina_ = &pagina;
  // The model marks are the declaration's, set when it is made.
  for (int i : {29, 30}) Mostrar(u"chk1"_s, i, false);
}

void frmREG_FIS::INICIALIZAR_VALORES(PantallaApartado& pagina) {
  const CalculadoraPantalla* calculadora = pagina.objCiclo().objCalculadora();
  const MotorReglas* motor = calculadora ? calculadora->objMotor() : nullptr;
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  DefinicionPantalla* definicion = pagina.objCiclo().objDefinicionPantalla();
  // Leaving here on the first load keeps reglas_ null and tasas_ empty; compatibilizar then
  // returns at once and no option is matched to a rate.
  if (!motor || !servidor || !definicion) return;
  const DefRegistroPtr regimenes = servidor->objDefRegistro(kRegistro);
  // Made before reglas_, which is constructed with a reference to it. The members are declared in
  // the same order, so reglas_ is also destroyed first.
  matriz_ = std::make_unique<clsCompatibilidadCaracteres>(motor->objTabla(), regimenes.get());
  reglas_ = std::make_unique<RegimenesFiscales>(*this, *definicion, *matriz_);
  if (!reglas_->booCargaColecciones(*servidor))
    informar(QString(), PantallaDetalle::strMensaje(pagina.strPantalla(), 2));
  // The options show the rates they stand for.
  const QString parametros[2] = {kTipoInversion, kTipoGeneral};
  for (int i = 0; i < 2; ++i) {
    const TablaReglas::Parametro* p = motor->objTabla().objParametro(parametros[i]);
    // A parameter the rules lack leaves an empty rate and a blank caption; Pintado then leaves
    // that option clear and Leido never writes it.
    tasas_[i] = p ? p->valor : QString();
    if (auto* opcion = qobject_cast<QAbstractButton*>(pagina.objWidget(u"opb1"_s, i)))
      opcion->setText(p ? caption(p->valor) : QString());
  }
}

void frmREG_FIS::Pintado(PantallaApartado& pagina) {
  // While this is set, a Click on chk or opb2 neither runs the rules nor reads the screen, so a
  // half-painted page is not taken for the user's input.
  pintando_ = true;
  const RegistroPtr copia = pagina.colRegistros().objElemento(kRegistro);
  // A null rate is treated like a missing record: the text is empty and both options end up clear.
  const QString tasa = copia && !copia->booEsNulo(kPorcentaje) ? copia->strValor(kPorcentaje) : QString();
  for (int i = 0; i < 2; ++i) Marcar(u"opb1"_s, i, mismaTasa(tasa, tasas_[i]));
  compatibilizar();
  pintando_ = false;
}

void frmREG_FIS::Leido(PantallaApartado& pagina) {
  const RegistroPtr copia = pagina.colRegistros().objElemento(kRegistro);
  if (!copia) return;
  // No kind of transparent entity chosen (or none offered): none is kept.
  bool tipo = false;
  for (int i = 0; i <= 3; ++i) tipo = booMarcada(u"opb2"_s, i) || tipo;
  if (!tipo && copia->booTieneCampo(kTipoTransparente)) copia->EstablecerNulo(kTipoTransparente);
  if (!copia->booTieneCampo(kPorcentaje)) return;
  // The first ticked option that has a rate decides. With neither ticked, the record keeps the
  // rate it had, which may be one that matches no option.
  for (int i = 0; i < 2; ++i)
    if (booMarcada(u"opb1"_s, i) && !tasas_[i].isEmpty()) {
      copia->strValor(kPorcentaje, tasas_[i]);
      return;
    }
}

void frmREG_FIS::compatibilizar() {
  if (!reglas_ || !pagina_) return;
  const MarcasDeclaracion marcas(entornoPaginas().objRegistroRaiz(), nullptr);
  // Runs before box 18 is looked at, because the rules may change the boxes and the rate must
  // follow their final state.
  reglas_->CompatibilizarCaracteres(0, marcas.strModelo(), marcas.strLetraNIF());
  // Without collective investment there is no rate of it.
  if (!booMarcada(u"chk"_s, 18))
    if (const RegistroPtr copia = pagina_->colRegistros().objElemento(kRegistro);
        copia && copia->booTieneCampo(kPorcentaje))
      copia->curValor(kPorcentaje, Moneda());
}

bool frmREG_FIS::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"chk"_s, Qt::CaseInsensitive) == 0) {
    if (!pintando_) compatibilizar();
    return true;
  }
  if (control.compare(u"opb2"_s, Qt::CaseInsensitive) == 0) {
    // The choice goes into the record at once, and Leido then sees the options as they are now.
    if (!pintando_) pagina.PAN_MEM();
    return true;
  }
  // Nothing to do yet: the rate is written when the screen is next read, in Leido.
  if (control.compare(u"opb1"_s, Qt::CaseInsensitive) == 0) return true;
  if (control.compare(u"Cmd"_s, Qt::CaseInsensitive) != 0) return false;
  if (indice == 2) {
    if (reglas_) reglas_->Desmarcar();
    // The rules run again after the clearing, since what may be ticked or enabled depends on the
    // boxes.
    compatibilizar();
    return true;
  }
  if (indice != 0) return false;
  aceptar(pagina);
  return true;
}

void frmREG_FIS::aceptar(PantallaApartado& pagina) {
  // Once the page has been accepted or cancelled, a further click must not validate or delete
  // anything.
  if (pagina.Estado() != iFormEsperaActiva::kMostrada) return;
  // The screen is read before validating and before the marks are looked up, so both work on what
  // the user sees.
  pagina.PAN_MEM();
  pagina.ProcesarEventos();
  if (!pagina.objCiclo().Validar()) return;
  const RegistroPtr copia = pagina.colRegistros().objElemento(kRegistro);
  bool conSocios = false;
  // Any one of the four marks means partners are expected, and then the sections are left alone
  // and no question is asked.
  for (const QString& marca : {u"ENT_TRAN_FIS"_s, u"AEIE"_s, u"AIE"_s, u"UTE"_s})
    conSocios = MarcasDeclaracion::booMarca(copia, marca) || conSocios;
  AgenteControl* agente = entornoDetalle().objAgenteControl();
  const QString secciones[2] = {u"SOCIOS"_s, u"PORCENTAJE_TRIBUTACION"_s};
  if (!conSocios && agente) {
    bool conDatos = false;
    // This pass passes false as the last argument and only asks whether there is data. The call
    // stands to the left of ||, so both sections are looked at even when the first has some.
    for (const QString& s : secciones) conDatos = agente->booPantallaConDatos(s, true, nullptr, false) || conDatos;
    if (conDatos) {
      auto* titulo = qobject_cast<QLabel*>(pagina.objWidget(u"lblTitulo"_s, 0));
      const Respuesta r = preguntar(titulo ? titulo->text() : pagina.windowTitle(),
                                    PantallaDetalle::strMensaje(pagina.strPantalla(), 1), Botones::SiNoCancelar,
                                    Respuesta::Si, Icono::Pregunta);
      // No and Cancel are alike here: nothing is deleted and the page stays open.
      if (r != Respuesta::Si) return;
      // The same call with true at the end deletes the data; it is reached only after validation
      // and a Yes.
      for (const QString& s : secciones) agente->booPantallaConDatos(s, true, nullptr, true);
    }
  }
  pagina.Estado(iFormEsperaActiva::kAceptada);
  pagina.Descargar();
}

bool frmREG_FIS::booMarcada(const QString& control, int indice) const {
  const auto* b = pagina_ ? qobject_cast<QAbstractButton*>(pagina_->objWidget(control, indice)) : nullptr;
  return b && b->isChecked();
}

void frmREG_FIS::Marcar(const QString& control, int indice, bool marcada) {
  auto* b = pagina_ ? qobject_cast<QAbstractButton*>(pagina_->objWidget(control, indice)) : nullptr;
  if (!b || b->isChecked() == marcada) return;
  // An option of a group is cleared alone.
  const bool exclusiva = b->autoExclusive();
  // Qt refuses to uncheck the checked button of an exclusive group, so the rule is lifted for the
  // change and then put back as it was.
  if (!marcada) b->setAutoExclusive(false);
  b->setChecked(marcada);
  b->setAutoExclusive(exclusiva);
}

void frmREG_FIS::Habilitar(const QString& control, int indice, bool habilitado) {
  if (QWidget* w = pagina_ ? pagina_->objWidget(control, indice) : nullptr) w->setEnabled(habilitado);
}

bool frmREG_FIS::booHabilitado(const QString& control, int indice) const {
  const QWidget* w = pagina_ ? pagina_->objWidget(control, indice) : nullptr;
  return w && w->isEnabled();
}

void frmREG_FIS::Mostrar(const QString& control, int indice, bool visible) {
  if (QWidget* w = pagina_ ? pagina_->objWidget(control, indice) : nullptr) w->setVisible(visible);
}

void frmREG_FIS::VaciarCaja(int indice) {
  if (auto* caja = pagina_ ? qobject_cast<edText*>(pagina_->objWidget(u"edText"_s, indice)) : nullptr) caja->Text(QString());
}

}  // namespace quelt
