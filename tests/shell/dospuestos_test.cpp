// Two workstations on one work folder, through the running program's
// windows: a declaration that the other workstation has open is neither
// opened nor deleted here, and the user is told who has it; a workstation
// that dies leaves nothing held. And a declaration whose save was cut short
// by a kill comes back as its last complete save.

#include "procesored.h"
#include "programaprueba.h"

#include "common/rutas.h"
#include "declaration_window/frmdeclaracion.h"
#include "declarations/frmdeclaracionlista.h"
#include "declarations/listacatalogo.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/boundarymain.h"
#include "shell/logic/clsgestorred.h"
#include "sibling/agentecontrol.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QFileInfo>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

constexpr int kNombre = 2;

RegistroPtr empresa() {
  const std::shared_ptr<DatosDeclaracion> d = aplicacion()->objAgenteControl->objDeclaracion();
  return d ? RegistroDatos::objRegistroDeclaracion(d->objRegistroRaiz(), u"DAT_IDEN_EMP_G"_s) : nullptr;
}

class DosPuestos : public ProgramaPrueba {
 protected:
  // Starts the program and saves one new declaration named `nombre`; its
  // native path.
  QString arrancarConUna(const QString& nombre) {
    EXPECT_TRUE(booArrancar()) << interaccion_.textos().join(u'\n').toStdString();
    frmDeclaracion* ventana = nuevaDeclaracion(1);
    EXPECT_TRUE(ventana);
    if (!ventana) return {};
    const QString fichero = rutaNativa(qobject_cast<QLabel*>(ventana->control(u"lblDato"_s, 26))->text());
    empresa()->strValor(u"APEL_NOM"_s, nombre);
    cerrarDeclaracion(ventana);
    EXPECT_FALSE(hija<frmDeclaracion>());
    EXPECT_EQ(valorEnFichero(fichero, kNombre), nombre);
    return fichero;
  }
  // Another workstation on the same work folder.
  std::unique_ptr<ProcesoRed> otroPuesto() {
    auto otro = std::make_unique<ProcesoRed>(programa_);
    EXPECT_TRUE(otro->iniciado());
    const QString trabajo = rutaPrograma(programa_);
    EXPECT_EQ(otro->orden(u"INICIALIZAR\t"_s + strComponerRuta(trabajo, u"_Usuarios"_s)), u"1\tUsuario_0002.TXT"_s);
    EXPECT_EQ(otro->orden(u"BD\t"_s + strComponerRuta(trabajo, u"QV03RED.mdb"_s)), u"1"_s);
    EXPECT_EQ(otro->orden(u"COMPARTIDO"_s), u"1"_s);
    return otro;
  }
  QString mensaje(int numero) const { return aplicacion()->objServidorAplicaciones->strMensaje(u"RED"_s, numero); }
};

TEST_F(DosPuestos, LaAbiertaEnOtroPuestoNiSeAbreNiSeBorraYSeDiceQuienLaTiene) {
  const QString fichero = arrancarConUna(u"ZUBIETA, S.A."_s);
  ASSERT_FALSE(fichero.isEmpty());
  ASSERT_TRUE(aplicacion()->objGesRed && aplicacion()->objGesRed->booConectado());
  ASSERT_EQ(aplicacion()->objGesRed->strUsuario(), u"Usuario_0001.TXT"_s);

  auto otro = otroPuesto();
  ASSERT_EQ(otro->orden(u"ABRIRDECLARACION\t"_s + fichero), u"1\t"_s);

  // Opening it here is refused, naming the other workstation: from the
  // list, and from the recent declarations (straight to the controller).
  interaccion_.limpiar();
  EXPECT_FALSE(abrirLaUnica());
  const QString quien = mensaje(4).arg(aplicacion()->objGesRed->strDescribirUsuario(u"Usuario_0002.TXT"_s));
  ASSERT_TRUE(quien.startsWith(u"La tiene abierta el puesto Usuario_0002"_s)) << quien.toStdString();
  ASSERT_FALSE(interaccion_.textos().isEmpty());
  EXPECT_TRUE(interaccion_.textos().last().endsWith(u'\n' + quien)) << interaccion_.textos().join(u'\n').toStdString();
  interaccion_.limpiar();
  EXPECT_FALSE(aplicacion()->objBoundaryMain->booAbrirDeclaracion(QFileInfo(fichero).fileName(), QString()));
  EXPECT_TRUE(interaccion_.textos().contains(mensaje(5).arg(QFileInfo(fichero).fileName()) + u'\n' + quien))
      << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_FALSE(aplicacion()->objAgenteControl->booDeclaracionAbierta());

  // So is deleting it.
  auto* lista = hija<frmDeclaracionLista>();
  ASSERT_TRUE(lista);
  lista->lista()->clearSelection();
  lista->lista()->topLevelItem(0)->setSelected(true);
  interaccion_.limpiar();
  interaccion_.responder(Respuesta::Si);
  lista->Borrar();
  EXPECT_TRUE(QFileInfo::exists(fichero));
  ASSERT_FALSE(interaccion_.textos().isEmpty());
  EXPECT_TRUE(interaccion_.textos().last().startsWith(u"La declaración está abierta y no se puede borrar: "_s));
  EXPECT_TRUE(interaccion_.textos().last().endsWith(u'\n' + quien)) << interaccion_.textos().last().toStdString();

  // The other workstation dies with it open: nothing of it stays held, and
  // the declaration opens here as it was saved.
  otro->matar();
  interaccion_.limpiar();
  frmDeclaracion* ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(empresa()->strValor(u"APEL_NOM"_s), u"ZUBIETA, S.A."_s);

  // Now this workstation has it: the other is refused, and told who has it.
  auto tercero = otroPuesto();
  const QString respuesta = tercero->orden(u"ABRIRDECLARACION\t"_s + fichero);
  EXPECT_TRUE(respuesta.startsWith(u"0\tUsuario_0001"_s)) << respuesta.toStdString();
  cerrarDeclaracion(ventana);
  EXPECT_EQ(tercero->orden(u"ABRIRDECLARACION\t"_s + fichero), u"1\t"_s);
}

TEST_F(DosPuestos, UnaDeclaracionCuyoGuardadoSeCortoSeListaYSeAbreComoSeGuardoPorUltimaVez) {
  const QString fichero = arrancarConUna(u"ZUBIETA, S.A."_s);
  ASSERT_FALSE(fichero.isEmpty());
  {
    auto otro = otroPuesto();
    ASSERT_EQ(otro->orden(u"GUARDARAMEDIAS\t"_s + fichero + u"\tA MEDIAS, S.L."_s), u"1\t"_s);
    otro->matar();
  }
  ASSERT_TRUE(QFileInfo::exists(fichero + u"-journal"_s));

  interaccion_.limpiar();
  frmDeclaracion* ventana = abrirLaUnica();
  ASSERT_TRUE(ventana) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_TRUE(interaccion_.textos().filter(u"dañad"_s).isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
  EXPECT_EQ(empresa()->strValor(u"APEL_NOM"_s), u"ZUBIETA, S.A."_s);
  EXPECT_FALSE(QFileInfo::exists(fichero + u"-journal"_s));
}

}  // namespace
}  // namespace quelt::pruebas
