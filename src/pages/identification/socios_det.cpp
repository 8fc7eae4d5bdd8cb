#include "pages/identification/socios_det.h"

#include "common/interaccionusuario.h"
#include "pages/identification/ayudasdetalle.h"
#include "pages/identification/logic/agentepaginas.h"
#include "pages/identification/logic/codigolista.h"
#include "pages/identification/logic/marcanoresidente.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/agentecontrol.h"
#include "sibling/campopantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

constexpr int kCajaNif = 0;
constexpr int kCajaFJ = 1;
constexpr int kCajaProvincia = 3;

QString idioma() {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  return servidor ? servidor->strIdioma() : QString();
}

QAbstractButton* casillaNoResidente(PantallaApartado& pagina) {
  return qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, 0));
}

bool noResidenteEnPantalla(PantallaApartado& pagina) {
  QAbstractButton* c = casillaNoResidente(pagina);
  return c && c->isChecked();
}

// A resident's legal form follows a recognised number: "F" a natural
// person, "J" a legal one. An unrecognised number changes nothing.
void FormaJuridicaDelNif(PantallaApartado& pagina) {
  QString tipo;
  bool valido = false;
  agenteControlPaginas().ClasificarNIF(AyudasDetalle::strTexto(pagina, u"NIF"_s), tipo, valido);
  if (valido) AyudasDetalle::Texto(pagina, u"F_J"_s, tipo == u"NIF"_s ? u"F"_s : u"J"_s);
}

}  // namespace

const QString SOCIOS_DET::kFila = u"SOCIOS_LST"_s;

void SOCIOS_DET::Construida(PantallaApartado& pagina) {
  // Accept is Cmd(1) here: leaving a box for it reads the box; cancel,
  // Cmd(2), reads nothing.
  if (QWidget* aceptar = pagina.objWidget(u"Cmd"_s, 1)) aceptar->setProperty("CausesValidation", true);
  if (QWidget* cancelar = pagina.objWidget(u"Cmd"_s, 2)) cancelar->setProperty("CausesValidation", false);
}

void SOCIOS_DET::Pintado(PantallaApartado& pagina) {
  const RegistroPtr fila = pagina.colRegistros().objRegistro(kFila);
  const bool noResidente = fila && MarcaNoResidente::booNoResidente(fila->strValor(u"MARCA_NO_RESI"_s));
  AyudasDetalle::RotuloProvincia(pagina, u"PROVINCIA"_s, noResidente);
  AyudasDetalle::Habilitar(pagina, u"F_J"_s, noResidente);
  auto* sujeto = qobject_cast<QAbstractButton*>(AyudasDetalle::objControl(pagina, u"MARCA_SUJ_PAS"_s));
  if (sujeto) {
    sujeto->setEnabled(noResidente);
    if (!noResidente) sujeto->setChecked(false);
  }
  if (!noResidente) FormaJuridicaDelNif(pagina);
  if (QAbstractButton* c = casillaNoResidente(pagina)) c->setChecked(noResidente);
}

void SOCIOS_DET::Leido(PantallaApartado& pagina) {
  leido_ = true;
  const RegistroPtr fila = pagina.colRegistros().objRegistro(kFila);
  if (!fila) return;
  const bool noResidente = noResidenteEnPantalla(pagina);
  fila->strValor(u"MARCA_NO_RESI"_s, MarcaNoResidente::strDeCasilla(noResidente));
  // A resident cannot be liable by real obligation: the mark the screen
  // has just cleared is not kept either.
  if (!noResidente && fila->booTieneCampo(u"MARCA_SUJ_PAS"_s)) fila->booValor(u"MARCA_SUJ_PAS"_s, false);
  if (const auto codigo =
          CodigoLista::strCodigo(agenteControlPaginas(), AyudasDetalle::strTexto(pagina, u"PROVINCIA"_s), idioma(),
                                 noResidente ? CodigoLista::kPaises : CodigoLista::kProvincias, u"000"_s))
    fila->strValor(u"COD_PROVINCIA"_s, *codigo);
}

void SOCIOS_DET::edText_Validate(PantallaApartado& pagina, int indice) {
  // The engine has read the box only when it had changed.
  const bool cambiado = leido_;
  leido_ = false;
  if (indice == kCajaNif) {
    if (noResidenteEnPantalla(pagina)) {
      AyudasDetalle::Habilitar(pagina, u"F_J"_s, true);
    } else {
      QString tipo;
      bool valido = false;
      agenteControlPaginas().ClasificarNIF(AyudasDetalle::strTexto(pagina, u"NIF"_s), tipo, valido);
      if (valido) {
        AyudasDetalle::Texto(pagina, u"F_J"_s, tipo == u"NIF"_s ? u"F"_s : u"J"_s);
        AyudasDetalle::Habilitar(pagina, u"F_J"_s, false);
      }
    }
  } else if (indice == kCajaProvincia) {
    const QString texto = AyudasDetalle::strTexto(pagina, u"PROVINCIA"_s);
    const QString normalizado =
        CodigoLista::strNormalizar(agenteControlPaginas(), texto, idioma(),
                                   noResidenteEnPantalla(pagina) ? CodigoLista::kPaises : CodigoLista::kProvincias);
    if (normalizado != texto) {
      AyudasDetalle::Texto(pagina, u"PROVINCIA"_s, normalizado);
      pagina.PAN_MEM();
      leido_ = false;
    }
  }
  if (cambiado) ImportarPorNif(pagina, indice);
}

void SOCIOS_DET::ImportarPorNif(PantallaApartado& pagina, int indice) {
  const CampoPantalla* campo = AyudasDetalle::objCampo(pagina, u"NIF"_s);
  if (campo && campo->intIndex() == indice) {
    const QString numero = AyudasDetalle::strTexto(pagina, u"NIF"_s);
    AgenteControl& agente = agenteControlPaginas();
    const ListaPtr personas = agente.objDeclaracion() ? agente.objDeclaracion()->objListaPersonas() : nullptr;
    const qint32 posicion = personas && !numero.trimmed().isEmpty() ? personas->lngBuscar(u"NIF"_s, numero) : 0;
    if (posicion > 0) {
      ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
      const QString pregunta =
          (servidor ? servidor->strMensaje(u"IMPORTAR"_s, 11) : QString()) + u" "_s + numero + u" ?"_s;
      if (preguntar(pagina.strTitulo(), pregunta, Botones::SiNo, Respuesta::No) == Respuesta::Si)
        agente.CopiarDatosPersona(pagina.colRegistros(), kFila, posicion);
    }
  }
  pagina.Mem_Pan();
}

void SOCIOS_DET::edText_ClickBoton(PantallaApartado& pagina, int indice) {
  AyudasDetalle::SeleccionarValor(pagina, indice, indice != kCajaFJ);
}

bool SOCIOS_DET::Click(PantallaApartado& pagina, const QString& control, int indice) {
  if (control.compare(u"chk"_s, Qt::CaseInsensitive) == 0) {
    pagina.PAN_MEM();
    leido_ = false;
    return true;
  }
  // Accept is Cmd(1) and cancel Cmd(2) on this page.
  if (control.compare(u"Cmd"_s, Qt::CaseInsensitive) == 0) {
    if (indice == 1 || indice == 2) pagina.objCiclo().Cmd_Click(indice - 1);
    return true;
  }
  return false;
}

}  // namespace quelt
