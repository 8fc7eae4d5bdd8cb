// The wizard of the commercial-register deposit on a declaration of the
// program's definitions: its steps, its refusals, and the choices that reach
// the register program's parameter file.

#include "entornoventana.h"

#include "common/rutas.h"
#include "declaration_window/logic/asistenteregistro.h"
#include "declaration_window/logic/depositoregistro.h"
#include "output/parametrosregistro.h"
#include "sibling/datosdeclaracion.h"
#include "sibling/registrodatos.h"
#include "store/cabeceradeclaracion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

using A = AsistenteRegistro;

// Last year's catalogue with one declaration of the same company and one
// of another.
std::shared_ptr<CabeceraDeclaracion> cabecera(const QString& fichero, const QString& nif, const QString& nombre,
                                              const QString& modelo, const QString& tipo) {
  auto e = std::make_shared<CabeceraDeclaracion>();
  e->strFichero = fichero;
  e->strNif = nif;
  e->strNombre = nombre;
  e->strModelo = modelo;
  e->strTipoModelo = tipo;
  return e;
}

class Asistente : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz_ = e_.declaracion().objRegistroRaiz();
    raiz_->strValor(u"MODELO"_s, u"200"_s);
    const RegistroPtr empresa = RegistroDatos::objRegistroDeclaracion(raiz_, u"DAT_IDEN_EMP_G"_s);
    empresa->strValor(u"CIF"_s, u"A48000001"_s);
    empresa->strValor(u"APEL_NOM"_s, u"Talleres Ibáñez, S.A."_s);
    misma_ = cabecera(u"2002AAAA.MDB"_s, u"A48000001"_s, u"Talleres Ibáñez, S.A."_s, u"200"_s, u"N"_s);
    otra_ = cabecera(u"2002BBBB.MDB"_s, u"a48000001"_s, u"Talleres Ibáñez, S.A."_s, u"200"_s, u"N"_s);
  }
  A::CatalogoAnterior catalogo() {
    return {[this](const QString& f) { return f == misma_->strFichero ? misma_ : (f == otra_->strFichero ? otra_ : nullptr); },
            u"C:\\QUELT2002\\DATOS"_s};
  }
  std::unique_ptr<A> asistente(const QStringList& impresoras = {u"Oficina"_s, u"Planta 2"_s},
                               const QString& porDefecto = u"Planta 2"_s) {
    return std::make_unique<A>(raiz_, catalogo(), impresoras, porDefecto);
  }

  EntornoVentana e_;
  RegistroPtr raiz_;
  std::shared_ptr<CabeceraDeclaracion> misma_, otra_;
};

TEST_F(Asistente, LosPasosAvanzanSoloConSuEleccion) {
  auto a = asistente();
  EXPECT_EQ(a->lngPaso(), 0);
  EXPECT_FALSE(a->booAtrasHabilitado());
  EXPECT_EQ(a->intImpresora, 1);
  EXPECT_EQ(a->Siguiente(), A::kSinOpcion);
  EXPECT_EQ(a->lngPaso(), 0);
  a->intTipo = 0;
  EXPECT_EQ(a->Siguiente(), A::kNinguno);
  EXPECT_EQ(a->Siguiente(), A::kSinOpcion);
  a->intModelo = 1;
  EXPECT_EQ(a->Siguiente(), A::kNinguno);
  EXPECT_EQ(a->lngPaso(), 2);
  EXPECT_EQ(a->intTextoSiguiente(), A::kSiguiente);
  // Back keeps the choices.
  a->Anterior();
  a->Anterior();
  EXPECT_EQ(a->lngPaso(), 0);
  a->Anterior();
  EXPECT_EQ(a->lngPaso(), 0);
  EXPECT_EQ(a->intTipo, 0);
  EXPECT_EQ(a->intModelo, 1);
  // The data file finishes on step 2.
  a->intTipo = 1;
  a->Siguiente();
  a->Siguiente();
  EXPECT_EQ(a->intTextoSiguiente(), A::kFinalizar);
  a->MarcarAnterior(true);
  EXPECT_TRUE(a->booEscogerHabilitado());
  EXPECT_EQ(a->Siguiente(), A::kSinAnterior);
  a->Escogida(otra_);
  EXPECT_EQ(raiz_->strValor(u"FICHERO_ANTERIOR"_s), u"2002BBBB.MDB"_s);
  EXPECT_EQ(a->Siguiente(), A::kAnteriorDistinta);
  EXPECT_FALSE(a->booTerminado());
  a->Escogida(misma_);
  EXPECT_EQ(a->colDatosAnterior(), (QStringList{u"200"_s, u"A48000001"_s, u"Talleres Ibáñez, S.A."_s, u"2002AAAA.MDB"_s}));
  EXPECT_EQ(a->Siguiente(), A::kNinguno);
  EXPECT_TRUE(a->booTerminado());
  EXPECT_TRUE(a->booProceder);
  EXPECT_EQ(a->strFicAnterior, u"C:\\QUELT2002\\DATOS\\2002AAAA.MDB"_s);
}

TEST_F(Asistente, LaDeclaracionQueNombraLaDeclaracionSePropone) {
  raiz_->strValor(u"FICHERO_ANTERIOR"_s, u"2002AAAA.MDB"_s);
  auto a = asistente();
  EXPECT_TRUE(a->booAnterior());
  EXPECT_EQ(a->colDatosAnterior().value(3), u"2002AAAA.MDB"_s);
  // Unticking forgets it, in the declaration too.
  a->MarcarAnterior(false);
  EXPECT_TRUE(raiz_->strValor(u"FICHERO_ANTERIOR"_s).isEmpty());
  EXPECT_EQ(a->colDatosAnterior(), (QStringList{QString(), QString(), QString(), QString()}));
  a->MarcarAnterior(true);
  a->intTipo = 1;
  a->intModelo = 0;
  a->Siguiente();
  a->Siguiente();
  EXPECT_EQ(a->Siguiente(), A::kSinAnterior);
}

struct CasoModelo {
  const char* modelo;     // this year's
  const char* anterior;   // last year's MODELO
  const char* tipo;       // and TIPO_MODELO
  bool coincide;
};

class AsistenteModelos : public Asistente, public ::testing::WithParamInterface<CasoModelo> {};

TEST_P(AsistenteModelos, ElModeloDelAnteriorLlevaSuTipo) {
  raiz_->strValor(u"MODELO"_s, QString::fromLatin1(GetParam().modelo));
  misma_->strModelo = QString::fromLatin1(GetParam().anterior);
  misma_->strTipoModelo = QString::fromLatin1(GetParam().tipo);
  auto a = asistente();
  a->intTipo = 1;
  a->intModelo = 0;
  a->Siguiente();
  a->Siguiente();
  a->MarcarAnterior(true);
  a->Escogida(misma_);
  EXPECT_EQ(a->Siguiente(), GetParam().coincide ? A::kNinguno : A::kAnteriorDistinta);
}

INSTANTIATE_TEST_SUITE_P(Registro, AsistenteModelos,
                         ::testing::Values(CasoModelo{"200", "200", "N", true}, CasoModelo{"200B", "200", "B", true},
                                           CasoModelo{"200", "200", "B", false}, CasoModelo{"200A", "200", "A", true},
                                           CasoModelo{"200B", "200", "N", false},
                                           CasoModelo{"201", "201", "", true}));

TEST_F(Asistente, SinImpresoraSoloElFichero) {
  auto a = asistente({}, {});
  EXPECT_FALSE(a->booImpresosPosibles());
  EXPECT_EQ(a->intImpresora, -1);
  a->intTipo = 0;
  EXPECT_EQ(a->Siguiente(), A::kSinOpcion);
  EXPECT_EQ(a->lngPaso(), 0);
}

// The wizard's choices, made step by step, in the parameter file.
struct CasoParametros {
  const char* nombre;
  int tipo;             // 0 printed forms, 1 data file
  int modelo;           // 0 normal, 1 abbreviated
  bool anterior;        // last year's declaration chosen
  const char* copias[2];
  int impresora;        // -1 none chosen
  const char* fichero;  // the parameter file's lines
};

class AsistenteParametros : public Asistente, public ::testing::WithParamInterface<CasoParametros> {};

TEST_P(AsistenteParametros, LasEleccionesLleganAlFicheroDeParametros) {
  const CasoParametros& c = GetParam();
  auto a = asistente();
  a->intTipo = c.tipo;
  ASSERT_EQ(a->Siguiente(), A::kNinguno);
  a->intModelo = c.modelo;
  ASSERT_EQ(a->Siguiente(), A::kNinguno);
  if (c.anterior) {
    a->MarcarAnterior(true);
    a->Escogida(misma_);
  }
  ASSERT_EQ(a->Siguiente(), A::kNinguno);
  if (c.tipo == 0) {
    a->txt[0] = QString::fromUtf8(c.copias[0]);
    a->txt[1] = QString::fromUtf8(c.copias[1]);
    a->intImpresora = c.impresora;
    if (c.impresora < 0) {
      ASSERT_EQ(a->Siguiente(), A::kSinImpresora);
      a->intImpresora = 0;
    }
    ASSERT_EQ(a->Siguiente(), A::kNinguno);
  }
  ASSERT_TRUE(a->booProceder);
  EXPECT_EQ(a->strFicAnterior.isEmpty(), !c.anterior);
  const ParametrosRegistro p = DepositoRegistro::objParametros(
      *a, u"C:\\TMP\\QS1.TMP"_s, c.anterior ? u"C:\\TMP\\QS2.TMP"_s : QString(), u"C:\\TMP\\QS4.TXT"_s,
      u"C:\\QUELT\\R_MERCAN\\A48000001.ASC"_s, u"EUS"_s);
  QTemporaryDir carpeta;
  QString error;
  ASSERT_TRUE(p.booEscribir(rutaPrograma(carpeta.filePath(u"P.INI"_s)), error)) << error.toStdString();
  QFile f(carpeta.filePath(u"P.INI"_s));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(f.readAll()), QString::fromLatin1(c.fichero));
}

INSTANTIATE_TEST_SUITE_P(
    Registro, AsistenteParametros,
    ::testing::Values(
        CasoParametros{"FicheroSinAnterior", 1, 0, false, {"", ""}, 0,
                       "[Parametros]\r\nFICHERODATOS=C:\\TMP\\QS1.TMP\r\nFICHERODATOS2=\r\n"
                       "FICHEROERRORES=C:\\TMP\\QS4.TXT\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=0\r\n"
                       "COPIASADMINISTRACION=0\r\nFICHEROSALIDA=C:\\QUELT\\R_MERCAN\\A48000001.ASC\r\nOPCIONES=N\r\n"
                       "IMPRESORA=\r\nKZR=S\r\nIDIOMAMENSAJESEJECUCION=EUS\r\n"},
        CasoParametros{"FicheroConAnteriorAbreviado", 1, 1, true, {"", ""}, 0,
                       "[Parametros]\r\nFICHERODATOS=C:\\TMP\\QS1.TMP\r\nFICHERODATOS2=C:\\TMP\\QS2.TMP\r\n"
                       "FICHEROERRORES=C:\\TMP\\QS4.TXT\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=0\r\n"
                       "COPIASADMINISTRACION=0\r\nFICHEROSALIDA=C:\\QUELT\\R_MERCAN\\A48000001.ASC\r\nOPCIONES=A\r\n"
                       "IMPRESORA=\r\nKZR=S\r\nIDIOMAMENSAJESEJECUCION=EUS\r\n"},
        CasoParametros{"ImpresosConAnterior", 0, 0, true, {"3 copias", " 2"}, 0,
                       "[Parametros]\r\nFICHERODATOS=C:\\TMP\\QS1.TMP\r\nFICHERODATOS2=C:\\TMP\\QS2.TMP\r\n"
                       "FICHEROERRORES=C:\\TMP\\QS4.TXT\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=3\r\n"
                       "COPIASADMINISTRACION=2\r\nFICHEROSALIDA=\r\nOPCIONES=N\r\nIMPRESORA=Oficina\r\nKZR=S\r\n"
                       "IDIOMAMENSAJESEJECUCION=EUS\r\n"},
        CasoParametros{"ImpresosSinAnteriorNiNumeros", 0, 1, false, {"", "dos"}, -1,
                       "[Parametros]\r\nFICHERODATOS=C:\\TMP\\QS1.TMP\r\nFICHERODATOS2=\r\n"
                       "FICHEROERRORES=C:\\TMP\\QS4.TXT\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=0\r\n"
                       "COPIASADMINISTRACION=0\r\nFICHEROSALIDA=\r\nOPCIONES=A\r\nIMPRESORA=Oficina\r\nKZR=S\r\n"
                       "IDIOMAMENSAJESEJECUCION=EUS\r\n"}),
    [](const ::testing::TestParamInfo<CasoParametros>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace quelt::pruebas
