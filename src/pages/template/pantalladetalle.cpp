/*
 * Supplies the behaviour of a page that edits one row: what follows when a box is left, a button
 * is pressed, or the page is read or painted. Construida settles the settings and connects the
 * text boxes, so leaving a changed box runs the cycle's validation and then the import, while the
 * full variant also runs edText_LostFocus on leaving a box. Leido and Pintado then bring the
 * province code, label, picker list and legal form into line with the non-resident mark. Fields
 * are reached by name through the screen definition; an absent one gives index -1, then a null
 * box, and the helpers skip that work.
 */
#include "pages/template/pantalladetalle.h"

#include "controls/logic/importeusuario.h"
#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "pages/identification/logic/reglasidentificacion.h"
#include "pages/template/logic/entornodetalle.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/lectordatosdetalle.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/agentecontrol.h"
#include "sibling/campopantalla.h"
#include "sibling/definicionpantalla.h"
#include "sibling/mensajeusuario.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/valorpantallaventana.h"
#include "sibling/valorpantalla.h"
#include "sibling/textosprograma.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt {

namespace r = reglas_identificacion;

// A negative index stops here because objWidget takes -1 to mean a control outside any array,
// which would be a different request. The cast also gives null when the widget found is not an
// edText.
edText* PantallaDetalle::objCaja(PantallaApartado& pagina, int indice) {
  return indice < 0 ? nullptr : qobject_cast<edText*>(pagina.objWidget(u"edText"_s, indice));
}

// The -1 for a missing definition, an empty name or an unknown field can go straight into objCaja,
// which answers null, so callers chain the two and test only the box.
int PantallaDetalle::intIndiceCampo(PantallaApartado& pagina, const QString& campo) {
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  const CampoPantalla* c = definicion && !campo.isEmpty() ? definicion->objCampoPorNombre(campo) : nullptr;
  return c ? c->intIndex() : -1;
}

void PantallaDetalle::Habilitar(PantallaApartado& pagina, int indice, bool habilitada) {
  if (edText* caja = objCaja(pagina, indice)) {
    caja->Enabled(habilitada);
    caja->booActivo(habilitada);
  }
}

// The box is written first and the record afterwards. If no field is bound to the box, or its
// record is not in the page's collection, the text stays on the screen only.
void PantallaDetalle::PonerTexto(PantallaApartado& pagina, int indice, const QString& texto) {
  edText* caja = objCaja(pagina, indice);
  if (!caja) return;
  caja->Text(texto);
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  const CampoPantalla* campo = definicion ? definicion->BuscarCampoControl(u"edText"_s, indice) : nullptr;
  if (!campo) return;
  if (const RegistroPtr registro = pagina.colRegistros().objElemento(campo->strRegistro()))
    booValorDesdePantalla(*registro, campo->strCampo().trimmed(), texto);
}

QString PantallaDetalle::strIdioma() {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  return servidor ? servidor->strIdioma() : QString();
}

QString PantallaDetalle::strMensaje(const QString& grupo, int numero) {
  return MensajeUsuario(entornoPaginas().objServidorAplicaciones()).strMensaje(grupo, numero);
}

// Must run once the boxes exist and carry their Index, since each index is captured at connection
// time. A second call with `despues` replaces the earlier Validate step, because the disconnect
// drops what this page had on that signal; LostFocus connections are added to those already there.
void PantallaDetalle::ConectarCajas(PantallaApartado& pagina, std::function<void(int)> despues,
                                    std::function<void(int)> salida) {
  for (edText* caja : pagina.findChildren<edText*>()) {
    const int indice = caja->property("Index").toInt();
    if (despues) {
      // The engine's reading of a changed box, followed by the page's own step.
      QObject::disconnect(caja, &edText::Validate, &pagina, nullptr);
      // The page is the context object, so the connection ends with it and the captured reference
      // is not used after the page is gone.
      QObject::connect(caja, &edText::Validate, &pagina, [&pagina, caja, indice, despues](bool&) {
        // Taken before the cycle runs, so that the test below still speaks of the box as it was
        // left, whatever the validation does to it.
        const bool cambiado = caja->booChanged();
        pagina.objCiclo().edText_Validate(indice, cambiado);
        // Validation can change the page's state, so the extra step runs only while the page is
        // still in the shown state.
        if (cambiado && pagina.Estado() == iFormEsperaActiva::kMostrada) despues(indice);
      });
    }
    if (salida) QObject::connect(caja, &edText::LostFocus, &pagina, [indice, salida] { salida(indice); });
  }
}

// The picker needs the field behind the box. A box with no field ends in a message carrying its
// index and a false result, without opening anything.
bool PantallaDetalle::booSeleccionar(PantallaApartado& pagina, int indice, bool comoTexto,
                                     const QString& tituloError) {
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  const CampoPantalla* campo = definicion ? definicion->BuscarCampoControl(u"edText"_s, indice) : nullptr;
  if (!campo) {
    informar(tituloError, strTextoPrograma(u"PAGINAS"_s, 12).arg(indice));
    return false;
  }
  const RegistroPtr registro = pagina.colRegistros().objElemento(campo->strRegistro());
  // The definition is not null here, because the field above could only come from it. The record
  // may be null and is handed on as it is.
  return entornoDetalle().SeleccionarValor(pagina, *definicion, registro, u"edText"_s, indice, comoTexto);
}

// ConectarCajas calls this for a changed box of any kind, so the index test below singles out the
// identification box; the others go straight to the repaint.
void PantallaDetalle::ImportarPorNif(PantallaApartado& pagina, int indice, const QString& campoNif,
                                     const QString& registro, const QString& tituloError) {
  AgenteControl* agente = entornoDetalle().objAgenteControl();
  const int indiceNif = intIndiceCampo(pagina, campoNif);
  edText* caja = objCaja(pagina, indiceNif);
  if (agente && caja && indice == indiceNif) {
    const QString numero = caja->Text();
    // Positions count from 1 here: zero or less means that the number matches no person, and no
    // question is asked.
    if (const qint32 posicion = r::lngPosicionPersona(agente->objDeclaracion().get(), numero); posicion > 0) {
      const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
      const QString pregunta = r::strPreguntaImportar(mensaje.strMensaje(u"IMPORTAR"_s, 11), numero);
      // The copy is attempted only after a yes, and the error message appears only when that copy
      // fails. Answering no leaves the records alone and says nothing.
      if (mensaje.intMostrar(pregunta, pagina.strTitulo(), 3, 2, 4) == MensajeUsuario::kSi &&
          !agente->CopiarDatosPersona(pagina.colRegistros(), registro, posicion))
        informar(tituloError, strTextoPrograma(u"PAGINAS"_s, 19));
    }
  }
  pagina.Mem_Pan();
}

// Works from the text in the box but writes only the record. When the agent, the record or the box
// is missing, the code already stored stays.
void PantallaDetalle::FijarCodigo(PantallaApartado& pagina, const QString& registro, const QString& campoTexto,
                                  const QString& campoCodigo, const QString& lista, const QString& noEncontrado) {
  AgenteControl* agente = entornoDetalle().objAgenteControl();
  const RegistroPtr fila = pagina.colRegistros().objElemento(registro);
  edText* caja = objCaja(pagina, intIndiceCampo(pagina, campoTexto));
  if (!agente || !fila || !caja) return;
  // The Spanish spelling of the home territory counts as the territory, so
  // that its code is right before the box is normalised.
  const QString texto = r::strTextoTerritorio(caja->Text());
  // An empty optional means there is nothing to set, which differs from text not found in the
  // list: that yields `noEncontrado` as a real value to store.
  if (const std::optional<QString> codigo = r::codigoLista(*agente, texto, strIdioma(), lista, noEncontrado))
    fila->strValor(campoCodigo, *codigo);
}

// Only the box changes, not the record as in PonerTexto. Without an agent the territory spelling
// is still applied, and just the list lookup is left out.
void PantallaDetalle::NormalizarCaja(PantallaApartado& pagina, int indice, const QString& lista) {
  edText* caja = objCaja(pagina, indice);
  AgenteControl* agente = entornoDetalle().objAgenteControl();
  if (!caja) return;
  QString texto = r::strTextoTerritorio(caja->Text());
  bool encontrado = false;
  if (agente) agente->NormalizarValorLista(texto, strIdioma(), lista, lista, encontrado);
  caja->Text(texto);
}

void PantallaDetalle::RellenarCeros(PantallaApartado& pagina, int indice, r::Relleno lado) {
  edText* caja = objCaja(pagina, indice);
  if (!caja) return;
  const QString relleno = r::strRellenarCeros(caja->Text(), caja->MaxLength(), lado);
  // Writing only on a difference leaves the box and its record untouched when the code is already
  // complete.
  if (relleno != caja->Text()) PonerTexto(pagina, indice, relleno);
}

void PantallaDetalle::MostrarCaracterControl(PantallaApartado& pagina) { entornoDetalle().MostrarCaracterControl(pagina); }

// Reads the check box on the screen, not the record, so it follows a mark that has not been read
// yet. When the mark's field has no index, -1 is raised to 0 and the first chk is used.
bool PantallaDetalle::booNoResidente(PantallaApartado& pagina) const {
  const auto* marca =
      qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, std::max(0, intIndiceCampo(pagina, datos_.strCampoMarca))));
  return marca && marca->isChecked();
}

void PantallaDetalle::Construida(PantallaApartado& pagina) {
  // Settings given to the constructor arrive with cargados_ already true and are not looked up.
  // Otherwise there is one lookup by page key; with no server or no row the default settings stay,
  // and cargados_ is set all the same.
  if (!cargados_) {
    ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
    if (servidor)
      if (const auto datos = LectorDatosDetalle::objDatos(servidor->objBDLectura(), pagina.strPantalla())) datos_ = *datos;
    cargados_ = true;
  }
  // Leaving a box for the cancel button reads nothing; for accept it does.
  if (QWidget* aceptar = pagina.objWidget(u"cmd"_s, DatosDetalle::kAceptar)) aceptar->setProperty("CausesValidation", true);
  if (QWidget* cancelar = pagina.objWidget(u"cmd"_s, DatosDetalle::kCancelar))
    cancelar->setProperty("CausesValidation", false);
  // Comes after the settings are loaded, because booReducida is tested once, here: the reduced
  // variant passes an empty function, and ConectarCajas then makes no LostFocus connection.
  ConectarCajas(
      pagina,
      [this, &pagina](int indice) {
        ImportarPorNif(pagina, indice, datos_.strCampoNif, datos_.strRegistroFila, datos_.strTituloImportar);
      },
      datos_.booReducida ? std::function<void(int)>() : [this, &pagina](int indice) { edText_LostFocus(pagina, indice); });
}

// The mark on the screen chooses the list in which the province text is looked up, so the same
// text can give another code once the mark changes.
void PantallaDetalle::Leido(PantallaApartado& pagina) {
  if (datos_.booReducida) return;
  FijarCodigo(pagina, datos_.strRegistroFila, datos_.strCampoProvincia, datos_.strCampoCodigo,
              r::strListaProvincia(booNoResidente(pagina)), datos_.strCodigoNoEncontrado);
}

// Takes the mark from the record, unlike booNoResidente. The cargando_ flag is up for the whole
// method, so that a chk click arriving meanwhile does not make Click read a screen that is still
// being filled.
void PantallaDetalle::Pintado(PantallaApartado& pagina) {
  if (datos_.booReducida) return;
  cargando_ = true;
  const RegistroPtr fila = pagina.colRegistros().objElemento(datos_.strRegistroFila);
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  const bool noResidente = fila && fila->booValor(datos_.strCampoMarca);
  if (CampoPantalla* provincia = definicion ? definicion->objCampoPorNombre(datos_.strCampoProvincia) : nullptr) {
    // Message 2 names the box for a non-resident and message 1 for a resident. The text goes to
    // the label and to the field's definition, so both carry the same name.
    const QString etiqueta = strMensaje(datos_.strClave, noResidente ? 2 : 1);
    if (auto* lbl = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, provincia->intIndex()))) lbl->setText(etiqueta);
    provincia->strEtiqueta(etiqueta);
    if (edText* caja = objCaja(pagina, provincia->intIndex()))
      caja->setProperty("ListaAuxiliar", r::strAuxiliarProvincia(noResidente));
  }
  const int indiceFJ = intIndiceCampo(pagina, datos_.strCampoFJ);
  if (indiceFJ >= 0) {
    // A non-resident's legal form is open to typing. A resident's is closed and worked out from
    // the identification number; if none can be worked out, the text painted from the record
    // stays.
    Habilitar(pagina, indiceFJ, noResidente);
    AgenteControl* agente = entornoDetalle().objAgenteControl();
    edText* nif = objCaja(pagina, intIndiceCampo(pagina, datos_.strCampoNif));
    if (!noResidente && agente && nif)
      if (const std::optional<QString> forma = r::formaJuridica(*agente, nif->Text()))
        if (edText* fj = objCaja(pagina, indiceFJ)) fj->Text(*forma);
  }
  cargando_ = false;
}

// Runs whether or not the box changed. An absent field has index -1 and so matches no real box,
// which lets the three branches do without further tests.
void PantallaDetalle::edText_LostFocus(PantallaApartado& pagina, int indice) {
  const bool noResidente = booNoResidente(pagina);
  const int indiceFJ = intIndiceCampo(pagina, datos_.strCampoFJ);
  if (indice == intIndiceCampo(pagina, datos_.strCampoNif) && indiceFJ >= 0) {
    if (noResidente) {
      Habilitar(pagina, indiceFJ, true);
    } else if (AgenteControl* agente = entornoDetalle().objAgenteControl()) {
      edText* nif = objCaja(pagina, indice);
      // The legal form is written and closed only when the number yields one. Otherwise the box
      // keeps both its text and its enabled state, so a form entered by hand is not lost.
      if (const std::optional<QString> forma = r::formaJuridica(*agente, nif ? nif->Text() : QString())) {
        PonerTexto(pagina, indiceFJ, *forma);
        Habilitar(pagina, indiceFJ, false);
      }
    }
  } else if (indice == intIndiceCampo(pagina, datos_.strCampoProvincia)) {
    NormalizarCaja(pagina, indice, r::strListaProvincia(noResidente));
  } else if (indice == intIndiceCampo(pagina, datos_.strCampoPorcentaje)) {
    avisoPorcentaje(pagina);
  }
}

// The two settings look in different places: SiVacio asks the record whether the percentage is
// null, SiCero converts the text in the box and compares it with zero. With another setting there
// is no warning. The message only informs and does not hold the user in the box.
void PantallaDetalle::avisoPorcentaje(PantallaApartado& pagina) {
  bool avisar = false;
  if (datos_.aviso == DatosDetalle::AvisoPorcentaje::SiVacio) {
    const RegistroPtr fila = pagina.colRegistros().objElemento(datos_.strRegistroFila);
    avisar = fila && fila->booEsNulo(datos_.strCampoPorcentaje);
  } else if (datos_.aviso == DatosDetalle::AvisoPorcentaje::SiCero) {
    edText* caja = objCaja(pagina, intIndiceCampo(pagina, datos_.strCampoPorcentaje));
    avisar = caja && curPAN_VAL(caja->Text(), u"E").esCero();
  }
  if (!avisar) return;
  const MensajeUsuario mensaje(entornoPaginas().objServidorAplicaciones());
  mensaje.intMostrar(mensaje.strMensaje(datos_.strClave, datos_.intMensajeAviso), pagina.windowTitle(), 0, 1, 2,
                     strIdioma());
}

void PantallaDetalle::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  // The legal-form box is the one exception to taking the list's text, so `comoTexto` is false for
  // it alone.
  booSeleccionar(pagina, indice, indice != intIndiceCampo(pagina, datos_.strCampoFJ), datos_.strTituloClickBoton);
}

// The result tells whether the click was dealt with here. A cmd or cmdPantalla with an index not
// listed still returns true and does nothing.
bool PantallaDetalle::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"cmd"_s, Qt::CaseInsensitive) == 0) {
    // The template's own button numbers are translated into the engine's: kAceptar becomes 0,
    // accept, and kCancelar becomes 1, cancel.
    if (indice == DatosDetalle::kAceptar) pagina.objCiclo().Cmd_Click(0);
    else if (indice == DatosDetalle::kCancelar) pagina.objCiclo().Cmd_Click(1);
    return true;
  }
  if (control.compare(u"cmdPantalla"_s, Qt::CaseInsensitive) == 0) {
    if (indice == 0) MostrarCaracterControl(pagina);
    return true;
  }
  if (control.compare(u"chk"_s, Qt::CaseInsensitive) == 0) {
    // The mark decides the province list and the legal form, so the screen is read at once. While
    // Pintado is working the click counts as handled but reads nothing; the reduced variant
    // returns false instead.
    if (!cargando_ && !datos_.booReducida) pagina.PAN_MEM();
    return !datos_.booReducida;
  }
  return false;
}

}  // namespace quelt
