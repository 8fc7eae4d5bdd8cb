/*
 * Tests the pages that edit one row of a list: establishments, partners and administrators. A new
 * row is opened at position 0 with a key of its own, an existing one at its position with its
 * stored key, and both go through the fixture's abrir as list operations. The callback types,
 * ticks and clicks; after the page has closed, the row is read back from the declaration, often as
 * the last one because rows pile up from case to case. Accepting is Cmd 0 on the establishment and
 * administrator pages, but Cmd 1 on the partner page.
 */
#include "entornoidentificacion.h"
#include "guionmodal.h"

#include "common/interaccionusuario.h"
#include "controls/edtext.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>

#include <tuple>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// Boxes of the establishment page.
constexpr int kMunicipio = 4;
// Holds PR, CE, AR or nothing, and decides which panels the page shows.
constexpr int kClave = 5;
constexpr int kNifArrendador = 6;
// The label beside this box has the same index, so the constant serves both caja and etiqueta;
// kProvinciaSocio is used in the same way.
constexpr int kProvinciaArrendador = 7;
constexpr int kProvinciaEstablecimiento = 9;
// Boxes of the partner page.
constexpr int kNifSocio = 0;
constexpr int kNombreSocio = 2;
constexpr int kProvinciaSocio = 3;

// This key opens the page, but its rows live in the list REL_EST_LST.
const QString kEstablecimiento = u"DAT_EST_G"_s;
const QString kVentanaEstablecimiento = u"frmDAT_EST_G"_s;
// Here one name is both the page key and the list that holds the rows.
const QString kSocio = u"SOCIOS_LST"_s;
const QString kVentanaSocio = u"frmSOCIOS_DET"_s;
// The rows of this page live in LIST_ADM_EMP.
const QString kAdministrador = u"DAT_ADM_EMP"_s;
const QString kVentanaAdministrador = u"frmDAT_ADM_EMP"_s;

// Adds list-row helpers to the fixture. Rows are counted from 1, which leaves 0 free to mean a new
// row and makes the number of elements the position of the last row.
class Paginas16 : public Identificacion {
 protected:
  // The list page's "Nuevo": position 0 and a new row key.
  void nueva(const QString& clave, const QString& ventana, std::function<void(PantallaApartado&)> accion,
             const QString& claveFila = {}) {
    // Without a given key, one is made from a fixed stamp and a two-digit counter: the first in a
    // test is 2003123112000001. Rows made this way in one test therefore have different keys.
    abrir(clave, ventana, std::move(accion), TipoAccion::PanMantenimientoLista, 0,
          claveFila.isEmpty() ? u"20031231120000%1"_s.arg(++claves_, 2, 10, QChar(u'0')) : claveFila);
  }
  void editar(const QString& clave, const QString& ventana, const QString& lista, qint16 fila,
              std::function<void(PantallaApartado&)> accion) {
    // The parameter hides the method of the same name, hence this->. The key comes from the row
    // itself, so position and key agree; a position without a row gives an empty key.
    const RegistroPtr r = this->lista(lista)->objElemento(fila);
    abrir(clave, ventana, std::move(accion), TipoAccion::PanMantenimientoLista, fila, r ? r->strValor(u"CLAVE_INSERCION"_s) : QString());
  }
  qint16 ultima(const QString& lista) { return static_cast<qint16>(this->lista(lista)->lngNumElementos()); }
  RegistroPtr fila(const QString& lista, qint32 i) { return this->lista(lista)->objElemento(i); }
  static QAbstractButton* casilla(PantallaApartado& pagina, int indice) {
    return qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, indice));
  }
  static bool visible(PantallaApartado& pagina, int panel) {
    QWidget* w = pagina.objWidget(u"ssPnlSDAT_EST_G"_s, panel);
    // Asks whether the panel is shown within the page, whatever the state of the window around it.
    return w && w->isVisibleTo(&pagina);
  }
  static QString etiqueta(PantallaApartado& pagina, int indice) {
    auto* l = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, indice));
    return l ? l->text() : u"<sin etiqueta>"_s;
  }

  // Feeds the keys made by nueva and those of rows added by hand. It starts from 0 in each test,
  // as GoogleTest builds a new fixture every time.
  int claves_ = 0;
};

TEST_F(Paginas16, LaClaveDelEstablecimientoMuestraSusPanelesYAlAceptarBorraLosOcultos) {
  struct Caso {
    QString clave;
    bool arrendador, alquiler;
  };
  // PR and an empty key show neither optional panel, CE shows the lessor's, and AR shows the
  // lessor's and the rent's.
  for (const Caso& c : {Caso{u"PR"_s, false, false}, Caso{QString(), false, false}, Caso{u"CE"_s, true, false},
                        Caso{u"AR"_s, true, true}}) {
    SCOPED_TRACE(c.clave.toStdString());
    // Each row starts as AR with both optional panels filled in, so every hidden panel has stored
    // values to lose.
    nuevaFila(u"REL_EST_LST"_s, {{u"CLAVE_INSERCION"_s, u"E%1"_s.arg(++claves_)},
                                 {u"VIA"_s, u"KALE NAGUSIA"_s},
                                 {u"CLAVE"_s, u"AR"_s},
                                 {u"NIF"_s, u"12345678Z"_s},
                                 {u"PROVINCIA"_s, u"ÁLAVA"_s},
                                 {u"COD_PRO"_s, u"01"_s},
                                 {u"MARCA"_s, u"0"_s},
                                 {u"IMPORTE_ALQ"_s, u"1200"_s}});
    const qint16 n = ultima(u"REL_EST_LST"_s);
    int alturaCompleta = 0;
    editar(kEstablecimiento, kVentanaEstablecimiento, u"REL_EST_LST"_s, n, [&](PantallaApartado& pagina) {
      EXPECT_TRUE(visible(pagina, 1));
      EXPECT_TRUE(visible(pagina, 2));
      // Measured while all the panels are shown, as the height the later one is compared with.
      alturaCompleta = pagina.objWidget(u"ssPnlCentrar"_s)->height();
      teclear(pagina, kClave, c.clave);
      // The panels follow the key when its box is left, not while it is being typed.
      salir(pagina, kClave, kMunicipio);
      EXPECT_EQ(visible(pagina, 1), c.arrendador);
      EXPECT_EQ(visible(pagina, 2), c.alquiler);
      EXPECT_TRUE(visible(pagina, 3));
      // The buttons follow the last panel shown, and the page shrinks.
      QWidget* ultimo = pagina.objWidget(u"ssPnlSDAT_EST_G"_s, c.alquiler ? 2 : c.arrendador ? 1 : 0);
      EXPECT_GT(pagina.objWidget(u"ssPnlSDAT_EST_G"_s, 3)->y(), ultimo->y());
      const int altura = pagina.objWidget(u"ssPnlCentrar"_s)->height();
      // With AR nothing was hidden, so the height must be the same; with any other key it must be
      // smaller.
      if (c.alquiler) {
        EXPECT_EQ(altura, alturaCompleta);
      } else {
        EXPECT_LT(altura, alturaCompleta);
      }
      pulsar(pagina, u"Cmd"_s, 0);
    });
    const RegistroPtr r = fila(u"REL_EST_LST"_s, n);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->strValor(u"CLAVE"_s), c.clave);
    EXPECT_EQ(r->strValor(u"VIA"_s), u"KALE NAGUSIA"_s);
    // Fields behind a hidden panel end up null. CE keeps NIF, PROVINCIA and COD_PRO but loses
    // IMPORTE_ALQ, PR loses all four, and VIA survives in every case.
    EXPECT_EQ(r->booEsNulo(u"NIF"_s), !c.arrendador);
    EXPECT_EQ(r->booEsNulo(u"PROVINCIA"_s), !c.arrendador);
    EXPECT_EQ(r->booEsNulo(u"COD_PRO"_s), !c.arrendador);
    EXPECT_EQ(r->booEsNulo(u"IMPORTE_ALQ"_s), !c.alquiler);
    if (c.alquiler) {
      EXPECT_EQ(r->strValor(u"IMPORTE_ALQ"_s), u"1200"_s);
    }
  }
}

TEST_F(Paginas16, LaClaveElegidaEnSuListaMuestraSusPanelesEnSeguida) {
  // The choice has to pass through the program's own picker, so the fixture's recorded one is told
  // to let it through.
  selectorReal = true;
  nueva(kEstablecimiento, kVentanaEstablecimiento, [&](PantallaApartado& pagina) {
    // The script must be in place before the signal is emitted, because the modal picker holds
    // that call until it is answered.
    GuionModal guion({[](QWidget* d) {
      auto* valores = d->findChild<QListWidget*>();
      ASSERT_TRUE(valores);
      const QList<QListWidgetItem*> rentado = valores->findItems(u"ARRENDADO"_s, Qt::MatchContains);
      // Exactly one entry may match, or the choice would be ambiguous. On failure the number of
      // entries and the first of them are printed.
      ASSERT_EQ(rentado.size(), 1) << valores->count() << " " << (valores->count() ? valores->item(0)->text().toStdString() : std::string());
      valores->setCurrentItem(rentado.first());
      qobject_cast<QDialog*>(d)->accept();
    }});
    emit caja(pagina, kClave)->ClickBoton();
    // Trouble met while the script was answering the dialog is gathered in incidencias and
    // reported here.
    EXPECT_TRUE(guion.incidencias().isEmpty()) << guion.incidencias().join(u'\n').toStdString();
    // The picker writes the code AR, not the ARRENDADO that was looked for, and the panels appear
    // without the box being left.
    EXPECT_EQ(texto(pagina, kClave), u"AR"_s);
    EXPECT_TRUE(visible(pagina, 1));
    EXPECT_TRUE(visible(pagina, 2));
    pulsar(pagina, u"Cmd"_s, 0);
  });
  EXPECT_EQ(fila(u"REL_EST_LST"_s, 1)->strValor(u"CLAVE"_s), u"AR"_s);
}

TEST_F(Paginas16, LaProvinciaDelEstablecimientoDaSuCodigoDeDosCifras) {
  struct Caso {
    QString texto, codigo, mostrado;
  };
  // Case and accents do not matter: "alava" gives ÁLAVA and 01. The unknown Narnia stays as typed
  // and gets 00, with two digits, where the lessor's box gives 000.
  for (const Caso& c : {Caso{u"  tarvena "_s, u"48"_s, u"TARVENA"_s}, Caso{u"Tarvenia"_s, u"48"_s, u"TARVENA"_s},
                        Caso{u"alava"_s, u"01"_s, u"ÁLAVA"_s}, Caso{u"Narnia"_s, u"00"_s, u"Narnia"_s}}) {
    SCOPED_TRACE(c.texto.toStdString());
    nueva(kEstablecimiento, kVentanaEstablecimiento, [&](PantallaApartado& pagina) {
      teclear(pagina, kProvinciaEstablecimiento, c.texto);
      salir(pagina, kProvinciaEstablecimiento, kMunicipio);
      EXPECT_EQ(texto(pagina, kProvinciaEstablecimiento), c.mostrado);
      pulsar(pagina, u"Cmd"_s, 0);
    });
    const RegistroPtr r = fila(u"REL_EST_LST"_s, ultima(u"REL_EST_LST"_s));
    EXPECT_EQ(r->strValor(u"COD_PRO_EST"_s), c.codigo);
    // The lessor's code is a separate field and must not be touched by the establishment's
    // province.
    EXPECT_TRUE(r->booEsNulo(u"COD_PRO"_s));
  }
}

TEST_F(Paginas16, LaProvinciaOPaisDelArrendadorDaSuCodigoDeTresCifras) {
  struct Caso {
    bool noResidente;
    QString texto, codigo;
  };
  // The mark changes the list that is searched. Tarvenia is a known province but no country, so
  // with the mark it gets 000, while francia gets 250. A known province keeps its two digits, as
  // 01 shows.
  for (const Caso& c : {Caso{false, u"Narnia"_s, u"000"_s}, Caso{false, u"alava"_s, u"01"_s},
                        Caso{true, u"francia"_s, u"250"_s}, Caso{true, u"Tarvenia"_s, u"000"_s}}) {
    SCOPED_TRACE(c.texto.toStdString());
    nueva(kEstablecimiento, kVentanaEstablecimiento, [&](PantallaApartado& pagina) {
      // A new row has no key and hides the lessor's panel, so AR is entered before anything is
      // typed there.
      teclear(pagina, kClave, u"AR"_s);
      salir(pagina, kClave, kMunicipio);
      EXPECT_EQ(etiqueta(pagina, kProvinciaArrendador), u"Provincia"_s);
      // Ticked before the name is typed, so that the name is looked up among the countries.
      if (c.noResidente) pulsar(pagina, u"chk"_s, 0);
      EXPECT_EQ(etiqueta(pagina, kProvinciaArrendador), c.noResidente ? u"País"_s : u"Provincia"_s);
      // The property names the value list that serves the box; it has to change together with the
      // label.
      EXPECT_EQ(caja(pagina, kProvinciaArrendador)->property("ListaAuxiliar").toString(),
                c.noResidente ? u"DPAIS"_s : u"DPROV"_s);
      teclear(pagina, kProvinciaArrendador, c.texto);
      salir(pagina, kProvinciaArrendador, kNifArrendador);
      pulsar(pagina, u"Cmd"_s, 0);
    });
    const RegistroPtr r = fila(u"REL_EST_LST"_s, ultima(u"REL_EST_LST"_s));
    EXPECT_EQ(r->strValor(u"COD_PRO"_s), c.codigo);
    EXPECT_EQ(r->booValor(u"MARCA"_s), c.noResidente);
    // No province was typed for the establishment itself, so its code stays null.
    EXPECT_TRUE(r->booEsNulo(u"COD_PRO_EST"_s));
  }
}

TEST_F(Paginas16, UnaProvinciaVaciadaConservaSuCodigo) {
  // The key CE keeps the lessor's panel shown; with it hidden, accepting would clear COD_PRO and
  // the test would prove nothing about emptying the box.
  nuevaFila(u"REL_EST_LST"_s, {{u"CLAVE_INSERCION"_s, u"E1"_s}, {u"CLAVE"_s, u"CE"_s},
                               {u"PROVINCIA_EST"_s, u"ÁLAVA"_s}, {u"COD_PRO_EST"_s, u"01"_s},
                               {u"PROVINCIA"_s, u"Narnia"_s}, {u"COD_PRO"_s, u"000"_s}});
  editar(kEstablecimiento, kVentanaEstablecimiento, u"REL_EST_LST"_s, 1, [&](PantallaApartado& pagina) {
    teclear(pagina, kProvinciaEstablecimiento, QString());
    salir(pagina, kProvinciaEstablecimiento, kMunicipio);
    teclear(pagina, kProvinciaArrendador, QString());
    salir(pagina, kProvinciaArrendador, kNifArrendador);
    pulsar(pagina, u"Cmd"_s, 0);
  });
  // Both codes are those the row was created with, although the names beside them were erased.
  EXPECT_EQ(fila(u"REL_EST_LST"_s, 1)->strValor(u"COD_PRO_EST"_s), u"01"_s);
  EXPECT_EQ(fila(u"REL_EST_LST"_s, 1)->strValor(u"COD_PRO"_s), u"000"_s);
  // The same rule on the partner page, where the code is called COD_PROVINCIA and button 1
  // accepts.
  nuevaFila(kSocio, {{u"CLAVE_INSERCION"_s, u"S1"_s}, {u"PROVINCIA"_s, u"ÁLAVA"_s}, {u"COD_PROVINCIA"_s, u"01"_s}});
  editar(kSocio, kVentanaSocio, kSocio, 1, [&](PantallaApartado& pagina) {
    teclear(pagina, kProvinciaSocio, QString());
    salir(pagina, kProvinciaSocio, kNombreSocio);
    pulsar(pagina, u"Cmd"_s, 1);
  });
  EXPECT_EQ(fila(kSocio, 1)->strValor(u"COD_PROVINCIA"_s), u"01"_s);
}

TEST_F(Paginas16, LaProvinciaOPaisDelSocioDaSuCodigo) {
  struct Caso {
    bool noResidente;
    QString texto, codigo, mostrado;
  };
  // Text and code are settled apart: with the mark, Tarvenia is still rewritten as TARVENA, yet it
  // gets 000 because it is not found among the countries.
  for (const Caso& c : {Caso{false, u"Narnia"_s, u"000"_s, u"Narnia"_s}, Caso{false, u" tarvenia "_s, u"48"_s, u"TARVENA"_s},
                        Caso{true, u"francia"_s, u"250"_s, u"FRANCIA"_s}, Caso{true, u"Tarvenia"_s, u"000"_s, u"TARVENA"_s}}) {
    SCOPED_TRACE(c.texto.toStdString());
    nueva(kSocio, kVentanaSocio, [&](PantallaApartado& pagina) {
      // The mark comes first here too, since it decides whether a province or a country is looked
      // up.
      if (c.noResidente) pulsar(pagina, u"chk"_s, 0);
      teclear(pagina, kProvinciaSocio, c.texto);
      salir(pagina, kProvinciaSocio, kNombreSocio);
      EXPECT_EQ(texto(pagina, kProvinciaSocio), c.mostrado);
      pulsar(pagina, u"Cmd"_s, 1);
    });
    EXPECT_EQ(fila(kSocio, ultima(kSocio))->strValor(u"COD_PROVINCIA"_s), c.codigo);
  }
}

TEST_F(Paginas16, LaMarcaDeNoResidenteDelSocioEsSiempreXoR) {
  struct Caso {
    QString marca;  // as stored before
    bool pulsar;    // chk(0) clicked on the page
    QString guardada;
  };
  // Only a capital X counts as marked. Empty, R, Q and a small x open unticked, so without a click
  // they are stored as R, and a click on the small x stores a capital X. A click on X turns it
  // into R.
  for (const Caso& c : {Caso{QString(), false, u"R"_s}, Caso{QString(), true, u"X"_s}, Caso{u"R"_s, false, u"R"_s},
                        Caso{u"X"_s, false, u"X"_s}, Caso{u"X"_s, true, u"R"_s}, Caso{u"Q"_s, false, u"R"_s},
                        Caso{u"x"_s, true, u"X"_s}}) {
    SCOPED_TRACE((c.marca + (c.pulsar ? u" +clic"_s : QString())).toStdString());
    const bool antes = c.marca == u"X"_s;
    // The second mark is stored as 1 only on the X rows, so the case that unticks X has a mark to
    // lose.
    nuevaFila(kSocio, {{u"CLAVE_INSERCION"_s, u"S%1"_s.arg(++claves_)}, {u"NIF"_s, u"B12345674"_s},
                       {u"MARCA_NO_RESI"_s, c.marca}, {u"MARCA_SUJ_PAS"_s, antes ? u"1"_s : u"0"_s}});
    const qint16 n = ultima(kSocio);
    editar(kSocio, kVentanaSocio, kSocio, n, [&](PantallaApartado& pagina) {
      // An X opens the dependent boxes; any other mark leaves them disabled and unticked.
      EXPECT_EQ(casilla(pagina, 0)->isChecked(), antes);
      EXPECT_EQ(casilla(pagina, 1)->isEnabled(), antes);
      EXPECT_EQ(casilla(pagina, 1)->isChecked(), antes);
      EXPECT_EQ(caja(pagina, 1)->isEnabled(), antes);
      if (!antes) {
        // For a partner without the mark, the page itself puts J in the closed box.
        EXPECT_EQ(texto(pagina, 1), u"J"_s);
      }
      if (c.pulsar) pulsar(pagina, u"chk"_s, 0);
      // Taken from the mark expected in the record, so the state of the page and the stored value
      // are held to the same answer.
      const bool despues = c.guardada == u"X"_s;
      EXPECT_EQ(casilla(pagina, 1)->isEnabled(), despues);
      if (!despues) {
        EXPECT_FALSE(casilla(pagina, 1)->isChecked());
      }
      EXPECT_EQ(etiqueta(pagina, kProvinciaSocio), despues ? u"País"_s : u"Provincia"_s);
      pulsar(pagina, u"Cmd"_s, 1);
    });
    const RegistroPtr r = fila(kSocio, n);
    EXPECT_EQ(r->strValor(u"MARCA_NO_RESI"_s), c.guardada);
    // Losing the first mark must clear the second one in the record too, not only on the page.
    if (c.guardada == u"R"_s) {
      EXPECT_FALSE(r->booValor(u"MARCA_SUJ_PAS"_s));
    }
  }
}

TEST_F(Paginas16, UnNumeroYaConocidoOfreceCopiarLosDatosDelSocio) {
  // This row makes the number known; rehacerPersonas then lets the agent find it.
  nuevaFila(kSocio, {{u"CLAVE_INSERCION"_s, u"S1"_s}, {u"NIF"_s, u"B12345674"_s}, {u"SOC_PAR"_s, u"ZUBIETA, S.A."_s},
                     {u"PROVINCIA"_s, u"ÁLAVA"_s}, {u"COD_PROVINCIA"_s, u"01"_s}});
  rehacerPersonas();
  // The no case leaves a nameless row with the same number in the list, and the yes case must
  // still bring the name of the first row.
  for (const Respuesta respuesta : {Respuesta::No, Respuesta::Si}) {
    SCOPED_TRACE(respuesta == Respuesta::Si ? "sí" : "no");
    interaccion.limpiar();
    interaccion.responder(respuesta);
    nueva(kSocio, kVentanaSocio, [&](PantallaApartado& pagina) {
      teclear(pagina, kNifSocio, u"B12345674"_s);
      salir(pagina, kNifSocio, kNombreSocio);
      // Only part of the question is compared: the number, a blank and the question mark.
      EXPECT_TRUE(interaccion.textos().join(u'\n').contains(u"B12345674 ?"_s)) << interaccion.textos().join(u'\n').toStdString();
      EXPECT_EQ(texto(pagina, kNombreSocio), respuesta == Respuesta::Si ? u"ZUBIETA, S.A."_s : QString());
      pulsar(pagina, u"Cmd"_s, 1);
    });
    const RegistroPtr r = fila(kSocio, ultima(kSocio));
    EXPECT_EQ(r->strValor(u"NIF"_s), u"B12345674"_s);
    EXPECT_EQ(r->strValor(u"SOC_PAR"_s), respuesta == Respuesta::Si ? u"ZUBIETA, S.A."_s : QString());
    // The box was never ticked, and the new row still gets an explicit R.
    EXPECT_EQ(r->strValor(u"MARCA_NO_RESI"_s), u"R"_s);
  }
}

TEST_F(Paginas16, UnNombreDeAdministradorEnBlancoSeRechaza) {
  struct Caso {
    QString nombre;
    bool aceptado;
  };
  // Blanks alone do not count as a name, but an accepted name comes back with its blanks: "  Ane
  // Etxeberria  " is returned whole.
  for (const Caso& c : {Caso{QString(), false}, Caso{u"   "_s, false}, Caso{u"  Ane Etxeberria  "_s, true}}) {
    SCOPED_TRACE(c.nombre.toStdString());
    interaccion.limpiar();
    // Neither starting value is a valid outcome, so a callback that did not run cannot pass for a
    // result.
    QString devuelto = u"<sin leer>"_s;
    qint32 estado = 0;
    nueva(kAdministrador, kVentanaAdministrador, [&](PantallaApartado& pagina) {
      EXPECT_EQ(pagina.Propiedad(u"strAdministrador"_s).toString(), QString());
      teclear(pagina, 0, c.nombre);
      pulsar(pagina, u"Cmd"_s, 0);
      if (!c.aceptado) {
        EXPECT_EQ(pagina.Estado(), 4);
        EXPECT_TRUE(interaccion.textos().join(u'\n').contains(u"Debe indicar el nombre del administrador."_s))
            << interaccion.textos().join(u'\n').toStdString();
        // The refused page is still open and would keep abrir from returning, so it is cancelled.
        pulsar(pagina, u"Cmd"_s, 1);
      }
      // Read inside the callback, after the last click, because the page is at hand only there.
      devuelto = pagina.Propiedad(u"strAdministrador"_s).toString();
      estado = pagina.Estado();
    });
    EXPECT_EQ(estado, c.aceptado ? 5 : 6);
    EXPECT_EQ(devuelto, c.aceptado ? c.nombre : QString());
  }
  // Three tries leave one row: the two refused and cancelled pages added none.
  EXPECT_EQ(lista(u"LIST_ADM_EMP"_s)->lngNumElementos(), 1);
}

// The administrator of a foreign company is named in a modal dialog over the
// company page; the other detail pages are ordinary windows.
TEST_F(Paginas16, ElAdministradorDeUnaEmpresaExtranjeraSePideEnUnDialogoModal) {
  for (const auto& [clave, ventana, modal] : {std::tuple{kAdministrador, kVentanaAdministrador, true},
                                              std::tuple{kEstablecimiento, kVentanaEstablecimiento, false}}) {
    SCOPED_TRACE(clave.toStdString());
    bool visto = false;
    // The structured binding is captured through a copy of its own, which also suits compilers
    // that cannot capture one by reference.
    nueva(clave, ventana, [&, modal = modal](PantallaApartado& pagina) {
      visto = true;
      EXPECT_EQ(pagina.isModal(), modal);
      // The page's own flag is not enough: Qt must also hold this very page as the active modal
      // window.
      EXPECT_EQ(QApplication::activeModalWidget() == &pagina, modal);
      pulsar(pagina, u"Cmd"_s, 1);
    });
    EXPECT_TRUE(visto);
  }
}

// Each page opened from its list the way the list page opens it: new rows
// get their key, an accepted edit replaces its row in place, a cancelled one
// changes nothing.
TEST_F(Paginas16, CadaPaginaEditaUnaFilaDeSuListaDesdeElAbridor) {
  struct Caso {
    QString clave, ventana, lista;
    int caja;
    QString campo;
    int aceptar, cancelar;
  };
  // The last two numbers are the Cmd buttons that accept and cancel: 0 and 1 on two of the pages,
  // 1 and 2 on the partner page.
  for (const Caso& c : {Caso{kEstablecimiento, kVentanaEstablecimiento, u"REL_EST_LST"_s, kMunicipio, u"MUNICIPIO"_s, 0, 1},
                        Caso{kSocio, kVentanaSocio, kSocio, kNombreSocio, u"SOC_PAR"_s, 1, 2},
                        Caso{kAdministrador, kVentanaAdministrador, u"LIST_ADM_EMP"_s, 0, u"ADMINISTRADORES"_s, 0, 1}}) {
    SCOPED_TRACE(c.clave.toStdString());
    const auto escribir = [&](const QString& valor, int boton) {
      // The text and the button are copied because they are parameters of escribir, which has
      // returned by the time the page runs the callback.
      return [&, valor, boton](PantallaApartado& pagina) {
        teclear(pagina, c.caja, valor);
        pulsar(pagina, u"Cmd"_s, boton);
      };
    };
    // The keys are given by hand so that the checks can tell which row stands at which position.
    nueva(c.clave, c.ventana, escribir(u"UNO"_s, c.aceptar), u"K1"_s);
    nueva(c.clave, c.ventana, escribir(u"DOS"_s, c.aceptar), u"K2"_s);
    ASSERT_EQ(lista(c.lista)->lngNumElementos(), 2);
    EXPECT_EQ(fila(c.lista, 1)->strValor(u"CLAVE_INSERCION"_s), u"K1"_s);
    EXPECT_EQ(fila(c.lista, 2)->strValor(u"CLAVE_INSERCION"_s), u"K2"_s);
    EXPECT_EQ(fila(c.lista, 2)->strValor(c.campo), u"DOS"_s);

    // The first of two rows is edited, so a row removed and added again at the end would show: the
    // count must stay at 2, with K1 still in position 1.
    editar(c.clave, c.ventana, c.lista, 1, escribir(u"UNO BIS"_s, c.aceptar));
    ASSERT_EQ(lista(c.lista)->lngNumElementos(), 2);
    EXPECT_EQ(fila(c.lista, 1)->strValor(c.campo), u"UNO BIS"_s);
    EXPECT_EQ(fila(c.lista, 1)->strValor(u"CLAVE_INSERCION"_s), u"K1"_s);
    EXPECT_EQ(fila(c.lista, 2)->strValor(c.campo), u"DOS"_s);

    // The new text is typed and then cancelled; neither the edited row nor its neighbour may
    // change, and no row may be added.
    editar(c.clave, c.ventana, c.lista, 2, escribir(u"CAMBIADO"_s, c.cancelar));
    ASSERT_EQ(lista(c.lista)->lngNumElementos(), 2);
    EXPECT_EQ(fila(c.lista, 1)->strValor(c.campo), u"UNO BIS"_s);
    EXPECT_EQ(fila(c.lista, 2)->strValor(c.campo), u"DOS"_s);
    EXPECT_EQ(fila(c.lista, 2)->strValor(u"CLAVE_INSERCION"_s), u"K2"_s);
  }
}

}  // namespace
}  // namespace quelt::pruebas
