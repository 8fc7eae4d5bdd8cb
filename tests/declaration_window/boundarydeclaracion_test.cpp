#include "paginasprueba.h"

#include "imprimirqt.h"

#include "controls/edtext.h"
#include "sibling/coleccionregistros.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "common/moneda.h"
#include "sibling/registrodatos.h"

#include <QApplication>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

// A window with a class of its own (the deduction pages, the gains and
// losses page): it notes what its opener gives it and ends as its script says.
class PaginaFalsa final : public PaginaSeccion {
 public:
  using Guion = std::function<void(PaginaFalsa&)>;
  PaginaFalsa(QString nombre, Guion guion) : nombre_(std::move(nombre)), guion_(std::move(guion)) {}

  qint32 Estado() const override { return estado; }
  ColeccionRegistros& colRegistros() override { return *registros; }
  void colRegistros(std::shared_ptr<ColeccionRegistros> r) override { registros = std::move(r); }
  bool AgregarRegistro(const RegistroPtr& registro, const QString& clave) override {
    claves << (clave.isEmpty() ? u"(definición)"_s : clave);
    return registros->Agregar(registro, clave);
  }
  void Propiedad(const QString& nombre, const QVariant& valor) override {
    propiedades << nombre + u'=' + valor.toString();
  }
  QVariant Propiedad(const QString&) const override { return {}; }
  QString strNombre() const override { return nombre_; }
  void Mostrar(bool m) override {
    modal = m;
    estado = 4;
    guion_(*this);
  }

  qint32 estado = 0;
  bool modal = false;
  std::shared_ptr<ColeccionRegistros> registros = std::make_shared<ColeccionRegistros>();
  QStringList propiedades;
  QStringList claves;

 private:
  QString nombre_;
  Guion guion_;
};

class Opener : public PaginasPrueba {
 protected:
  // The window's page, as the opener gets it, runs `guion` when shown.
  void ventanaPropia(const QString& ventana, PaginaFalsa::Guion guion) {
    ganchos().RegistrarVentana(ventana, [this, ventana, guion](const QString& clave) {
      claveRecibida = clave;
      auto p = std::make_unique<PaginaFalsa>(ventana, [this, guion](PaginaFalsa& pagina) {
        guion(pagina);
        // The page goes with the opener's call: what it got is kept here.
        vista = Vista{true, pagina.modal, pagina.propiedades, pagina.claves, pagina.registros};
      });
      return p;
    });
  }

  QStringList socios() {
    QStringList filas;
    const ListaPtr lista = registro(u"DECLARACION"_s)->objLista(u"SOCIOS"_s);
    for (qint32 i = 1; i <= lista->lngNumElementos(); ++i)
      filas << lista->strValor(i, u"CLAVE_INSERCION"_s) + u':' + lista->strValor(i, u"NOMBRE"_s);
    return filas;
  }

  void agregarSocio(const QString& clave, const QString& nombre) {
    const RegistroPtr fila = registro(u"DECLARACION"_s)->objLista(u"SOCIOS"_s)->objAgregarNuevo();
    fila->strValor(u"CLAVE_INSERCION"_s, clave);
    fila->strValor(u"NOMBRE"_s, nombre);
  }

  static bool hayPaginaVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<PantallaApartado*>(w) && w->isVisible()) return true;
    return false;
  }

  struct Vista {
    bool mostrada = false;
    bool modal = false;
    QStringList propiedades;
    QStringList claves;
    std::shared_ptr<ColeccionRegistros> registros;
  };

  QString claveRecibida;
  Vista vista;
};

const QString kFalta = u"Falta por definir el acceso a: "_s;

struct Rechazo {
  const char* nombre;
  TipoAccion tipo;
  const char16_t* clave;
};

class ClaveRechazada : public Opener, public ::testing::WithParamInterface<Rechazo> {};

TEST_P(ClaveRechazada, SeAvisaYNoSeAbreNada) {
  registro(u"ACTIVO_200"_s)->curValor(u"A"_s, Moneda::desdeCentimos(100));
  const QString clave = QString::fromUtf16(GetParam().clave);
  abrir(clave, GetParam().tipo, 0, u"2003010112000001"_s);
  ASSERT_EQ(interaccion_.mensajes().size(), 1);
  const PeticionMensaje& m = interaccion_.mensajes().first();
  EXPECT_EQ(m.texto, kFalta + clave);
  EXPECT_TRUE(m.titulo.isEmpty());  // the application's own title
  EXPECT_EQ(m.botones, Botones::Aceptar);
  EXPECT_EQ(m.icono, Icono::Ninguno);
  EXPECT_FALSE(entorno().diario.join(u'|').contains(u"inicializa"_s));
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), 100);
  EXPECT_EQ(socios(), QStringList());
  // The dispatcher recalculates whatever the outcome.
  EXPECT_TRUE(entorno().diario.contains(u"calcula la declaración"_s));
}

INSTANTIATE_TEST_SUITE_P(
    Opener, ClaveRechazada,
    ::testing::Values(Rechazo{"desconocida", TipoAccion::PanMantenimientoSinRegistros, u"NO_EXISTE"}, Rechazo{"minusculas", TipoAccion::PanMantenimientoSinRegistros, u"bal_prueba"},
                      Rechazo{"con_blanco", TipoAccion::PanMantenimiento, u"BAL_PRUEBA "},
                      Rechazo{"de_detalle_como_apartado", TipoAccion::PanMantenimientoSinRegistros, u"SOCIO_DET"},
                      Rechazo{"de_apartado_como_detalle", TipoAccion::PanMantenimientoLista, u"BAL_PRUEBA"},
                      Rechazo{"sin_diseno_ni_clase", TipoAccion::PanMantenimientoSinRegistros, u"SIN_DISENO"},
                      Rechazo{"ventana_fija_como_apartado", TipoAccion::PanMantenimientoSinRegistros, u"GAN_PER_INF_PATR"}),
    [](const ::testing::TestParamInfo<Rechazo>& i) { return std::string(i.param.nombre); });

TEST_F(Opener, LosRegistrosDelLlamanteSeEditanEnSuSitioYNoSeDevuelven) {
  // The caller's own working record, handed with action type 1.
  const RegistroPtr propio = registro(u"PASIVO_200"_s)->objCopia(0);
  auto coleccion = std::make_shared<ColeccionRegistros>();
  coleccion->Agregar(propio);
  for (const bool aceptar : {false, true}) {
    cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
      ASSERT_EQ(p.colRegistros().intNumElementos(), 2);
      EXPECT_EQ(p.colRegistros().objElemento(2), propio);  // not a copy
      p.colRegistros().objElemento(2)->curValor(u"A"_s, Moneda::desdeCentimos(aceptar ? 200 : 100));
      pulsar(p, u"Cmd"_s, aceptar ? 0 : 1);
    });
    entorno().Ejecutar(u"BAL_PRUEBA"_s, TipoAccion::PanMantenimiento, -1, {}, {}, false, coleccion);
    EXPECT_EQ(propio->curValor(u"A"_s).centimos(), aceptar ? 200 : 100);
    EXPECT_TRUE(registro(u"PASIVO_200"_s)->booEsNulo(u"A"_s));  // never written back
  }
  // Action type 2 hands only the copies, even when the caller has records.
  cuandoSeMuestre(u"frmBalPrueba"_s, [&](PantallaApartado& p) {
    EXPECT_EQ(p.colRegistros().intNumElementos(), 1);
    pulsar(p, u"Cmd"_s, 1);
  });
  entorno().Ejecutar(u"BAL_PRUEBA"_s, TipoAccion::PanMantenimientoSinRegistros, -1, {}, {}, false, coleccion);
}

// A page that puts a record of its own before the copies it is handed: on
// acceptance the opener takes back its copies by name, and the page's own
// record reaches no record of the declaration.
TEST_F(Opener, LasCopiasAceptadasVuelvenPorSuNombre) {
  definiciones_.Pantalla(u"PROPIA"_s, u"ACTIVO_200"_s, u"frmPropia"_s, u"Propia_"_s);
  definiciones_.Marco(u"PROPIA"_s, u"Propia_"_s);
  definiciones_.Fila(u"AccesosPaginas"_s, {{u"CLAVE"_s, u"PROPIA"_s}, {u"VENTANA"_s, u"frmPropia"_s},
                                          {u"OPERACION"_s, u"PanMantenimiento"_s}});
  const RegistroPtr suyo = registro(u"PASIVO_200"_s)->objCopia(0);
  suyo->curValor(u"A"_s, Moneda::desdeCentimos(99900));
  ganchos().RegistrarVentana(u"frmPropia"_s, [&](const QString&) {
    auto p = std::make_unique<PaginaFalsa>(u"frmPropia"_s, [](PaginaFalsa& pagina) {
      ASSERT_EQ(pagina.registros->lngNumElementos(), 2);
      pagina.registros->objElemento(u"ACTIVO_200"_s)->curValor(u"A"_s, Moneda::desdeCentimos(30000));
      pagina.estado = 5;
    });
    p->registros->Agregar(suyo, u"PROPIO"_s);
    return p;
  });
  abrir(u"PROPIA"_s, TipoAccion::PanMantenimiento);
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), 30000);
  EXPECT_TRUE(registro(u"PASIVO_200"_s)->booEsNulo(u"A"_s));
  EXPECT_TRUE(interaccion_.textos().isEmpty()) << interaccion_.textos().join(u'\n').toStdString();
}

TEST_F(Opener, UnaPaginaQueNoRecibeSusRegistrosNoSeMuestra) {
  definiciones_.Pantalla(u"AUSENTE"_s, u"ACTIVO_200,NO_EXISTE"_s, u"frmAusente"_s, u"Ausente_"_s);
  definiciones_.Marco(u"AUSENTE"_s, u"Ausente_"_s);
  definiciones_.Fila(u"AccesosPaginas"_s, {{u"CLAVE"_s, u"AUSENTE"_s}, {u"VENTANA"_s, u"frmAusente"_s},
                                          {u"OPERACION"_s, u"PanMantenimiento"_s}});
  bool mostrada = false;
  cuandoSeMuestre(u"frmAusente"_s, [&](PantallaApartado& p) {
    mostrada = true;
    pulsar(p, u"Cmd"_s, 0);
  });
  abrir(u"AUSENTE"_s);
  EXPECT_FALSE(mostrada);
  EXPECT_FALSE(hayPaginaVisible());
  EXPECT_EQ(interaccion_.titulos(), QStringList({u"Mantener Pantalla"_s}));
  EXPECT_EQ(interaccion_.textos(), QStringList({u"La declaración no tiene el registro 'NO_EXISTE'."_s}));
}

TEST_F(Opener, UnaFilaNuevaAceptadaSeAnadeConSuClave) {
  agregarSocio(u"K1"_s, u"Ana"_s);
  cuandoSeMuestre(u"frmSocioDet"_s, [&](PantallaApartado& p) {
    EXPECT_EQ(p.colRegistros().objRegistro(u"SOCIO"_s)->strValor(u"CLAVE_INSERCION"_s), u"K2"_s);
    teclear(p, 0, u"Bego"_s);
    pulsar(p, u"Cmd"_s, 0);
  });
  abrir(u"SOCIO_DET"_s, TipoAccion::PanMantenimientoLista, 0, u"K2"_s);
  EXPECT_EQ(socios(), QStringList({u"K1:Ana"_s, u"K2:Bego"_s}));

  cuandoSeMuestre(u"frmSocioDet"_s, [&](PantallaApartado& p) {
    teclear(p, 0, u"Carmen"_s);
    pulsar(p, u"Cmd"_s, 1);
  });
  abrir(u"SOCIO_DET"_s, TipoAccion::PanMantenimientoLista, 0, u"K3"_s);
  EXPECT_EQ(socios(), QStringList({u"K1:Ana"_s, u"K2:Bego"_s}));
}

TEST_F(Opener, UnaFilaCambiadaAceptadaQuedaEnSuSitio) {
  agregarSocio(u"K1"_s, u"Ana"_s);
  agregarSocio(u"K2"_s, u"Bego"_s);
  agregarSocio(u"K3"_s, u"Carmen"_s);
  const RegistroPtr original = registro(u"DECLARACION"_s)->objLista(u"SOCIOS"_s)->objElemento(2);
  cuandoSeMuestre(u"frmSocioDet"_s, [&](PantallaApartado& p) {
    EXPECT_NE(p.colRegistros().objRegistro(u"SOCIO"_s), original);  // a copy of the row
    EXPECT_EQ(caja(p, 0)->Text(), u"Bego"_s);
    teclear(p, 0, u"Beatriz"_s);
    pulsar(p, u"Cmd"_s, 0);
  });
  abrir(u"SOCIO_DET"_s, TipoAccion::PanMantenimientoLista, 2, u"K2"_s);
  EXPECT_EQ(socios(), QStringList({u"K1:Ana"_s, u"K2:Beatriz"_s, u"K3:Carmen"_s}));
  EXPECT_EQ(original->strValor(u"NOMBRE"_s), u"Bego"_s);

  // A row that is not there opens nothing.
  abrir(u"SOCIO_DET"_s, TipoAccion::PanMantenimientoLista, 9, u"K9"_s);
  EXPECT_FALSE(hayPaginaVisible());
  EXPECT_EQ(interaccion_.textos(), QStringList({u"La lista 'SOCIOS' no tiene la fila 9."_s}));
  EXPECT_EQ(socios().size(), 3);
}

TEST_F(Opener, ElEditorDeDeduccionesEsModalYDevuelveSuFila) {
  entorno().listasDeduccion.insert(u"Deducción X|D"_s, u"DEDUCCIONES_X"_s);
  ventanaPropia(u"frmDeduccionesMNT_G"_s, [](PaginaFalsa& p) {
    EXPECT_TRUE(p.modal);
    const RegistroPtr fila = p.colRegistros().objRegistro(u"DED_X"_s);
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->strValor(u"CLAVE_INSERCION"_s), u"D1"_s);
    fila->curValor(u"IMPORTE"_s, Moneda::desdeCentimos(4200));
    p.estado = 5;
  });
  entorno().Ejecutar(u"Deducción por inversiones"_s, TipoAccion::PanDeduccionMNT, 0, u"D1"_s, u"Deducción X"_s, true, nullptr);
  ASSERT_TRUE(vista.mostrada);
  // Set in this order before the row is handed over.
  EXPECT_EQ(vista.propiedades,
            QStringList({u"intElemento=0"_s, u"strDeduccion=Deducción X"_s, u"booDiferimiento=true"_s}));
  const ListaPtr lista = registro(u"DECLARACION"_s)->objLista(u"DEDUCCIONES_X"_s);
  ASSERT_EQ(lista->lngNumElementos(), 1);
  EXPECT_EQ(lista->curValor(1, u"IMPORTE"_s).centimos(), 4200);
  EXPECT_EQ(claveRecibida, u"Deducción por inversiones"_s);
}

struct Patrimonial {
  const char16_t* clave;
  const char16_t* cb;
  const char16_t* grupo;
};

class Patrimoniales : public Opener, public ::testing::WithParamInterface<Patrimonial> {};

TEST_P(Patrimoniales, RecibeSusCopiasYElRegistroDelGrupo) {
  const QString clave = QString::fromUtf16(GetParam().clave);
  const QString grupo = QString::fromUtf16(GetParam().grupo);
  definiciones_.Pantalla(clave, u"ACTIVO_200"_s, u"frmGAN_PER_PATR"_s, u"Ganancias_"_s);
  ventanaPropia(u"frmGAN_PER_PATR"_s, [&](PaginaFalsa& p) {
    p.colRegistros().objElemento(1)->curValor(u"A"_s, Moneda::desdeCentimos(700));
    p.colRegistros().objElemento(2)->curValor(u"IMPORTE"_s, Moneda::desdeCentimos(900));
    p.estado = 5;
  });
  abrir(clave, TipoAccion::PanPyGPatrimoniales);
  ASSERT_TRUE(vista.mostrada);
  EXPECT_FALSE(vista.modal);
  EXPECT_EQ(vista.propiedades,
            QStringList({u"strPantalla="_s + clave, u"strCB="_s + QString::fromUtf16(GetParam().cb)}));
  EXPECT_EQ(vista.claves, QStringList({u"(definición)"_s, grupo}));
  EXPECT_NE(vista.registros->objElemento(1), registro(u"ACTIVO_200"_s));
  EXPECT_EQ(vista.registros->objElemento(2), registro(grupo));  // the declaration's own
  EXPECT_EQ(registro(u"ACTIVO_200"_s)->curValor(u"A"_s).centimos(), 700);
  EXPECT_EQ(registro(grupo)->curValor(u"IMPORTE"_s).centimos(), 900);
  EXPECT_EQ(interaccion_.mensajes().size(), 0) << interaccion_.textos().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Opener, Patrimoniales,
                         ::testing::Values(Patrimonial{u"GAN_PER_INF_PATR", u"CBP_GR2", u"DED_COMP_BAS_GR2"},
                                           Patrimonial{u"GAN_PER_SUP_PATR", u"CBP_GR3", u"DED_COMP_BAS_GR3"}));

TEST_F(Opener, LaListaDeDeduccionesTrabajaSobreLaColeccionDelLlamante) {
  auto coleccion = std::make_shared<ColeccionRegistros>();
  coleccion->Agregar(registro(u"ACTIVO_200"_s));
  ventanaPropia(u"frmDeducciones_G"_s, [&](PaginaFalsa& p) {
    EXPECT_EQ(p.registros, coleccion);
    p.estado = 6;
  });
  entorno().Ejecutar(u"DEDUCCIONES"_s, TipoAccion::PanDeduccion, -1, {}, u"Deducción X"_s, false, coleccion);
  ASSERT_TRUE(vista.mostrada);
  EXPECT_EQ(vista.propiedades, QStringList({u"strDeduccion=Deducción X"_s, u"booDiferimiento=false"_s}));
  EXPECT_TRUE(vista.claves.isEmpty());  // nothing handed over
}

}  // namespace
