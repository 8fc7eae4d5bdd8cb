#include "pages/identification/ayudasdetalle.h"

#include "controls/edtext.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/campopantalla.h"
#include "sibling/coleccionregistros.h"
#include "sibling/definicionpantalla.h"
#include "sibling/servidoraplicaciones.h"
#include "sibling/ui/agenteinterface.h"

#include <QAbstractButton>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt {

CampoPantalla* AyudasDetalle::objCampo(PantallaApartado& pagina, const QString& campo) {
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  return definicion ? definicion->objCampoPorNombre(campo) : nullptr;
}

QWidget* AyudasDetalle::objControl(PantallaApartado& pagina, const QString& campo) {
  const CampoPantalla* c = objCampo(pagina, campo);
  return c ? pagina.objWidget(c->strControl(), c->intIndex()) : nullptr;
}

QString AyudasDetalle::strTexto(PantallaApartado& pagina, const QString& campo) {
  auto* caja = qobject_cast<edText*>(objControl(pagina, campo));
  return caja ? caja->Text() : QString();
}

void AyudasDetalle::Texto(PantallaApartado& pagina, const QString& campo, const QString& texto) {
  if (auto* caja = qobject_cast<edText*>(objControl(pagina, campo))) caja->Text(texto);
}

bool AyudasDetalle::booMarcada(PantallaApartado& pagina, const QString& campo) {
  auto* marca = qobject_cast<QAbstractButton*>(objControl(pagina, campo));
  return marca && marca->isChecked();
}

void AyudasDetalle::Habilitar(PantallaApartado& pagina, const QString& campo, bool habilitada) {
  if (auto* caja = qobject_cast<edText*>(objControl(pagina, campo))) {
    caja->Enabled(habilitada);
    caja->booActivo(habilitada);
  }
}

void AyudasDetalle::RotuloProvincia(PantallaApartado& pagina, const QString& campo, bool noResidente) {
  CampoPantalla* c = objCampo(pagina, campo);
  if (!c) return;
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  const QString texto = servidor ? servidor->strMensaje(pagina.strPantalla(), noResidente ? 2 : 1) : QString();
  if (auto* rotulo = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, c->intIndiceEtiqueta()))) rotulo->setText(texto);
  c->strEtiqueta(texto);
  if (QWidget* caja = pagina.objWidget(c->strControl(), c->intIndex()))
    caja->setProperty("ListaAuxiliar", noResidente ? u"DPAIS"_s : u"DPROV"_s);
}

void AyudasDetalle::SeleccionarValor(PantallaApartado& pagina, int indice, bool comoTexto) {
  DefinicionPantalla* definicion = pagina.objDefinicionPantalla();
  const CampoPantalla* c = definicion ? definicion->BuscarCampoControl(u"edText"_s, indice) : nullptr;
  if (!c) return;
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  AgenteInterface agente(servidor);
  agente.SeleccionarValor(pagina, *definicion, pagina.colRegistros().objRegistro(c->strRegistro()), u"edText"_s,
                          indice, servidor, comoTexto, nullptr);
}

}  // namespace quelt
