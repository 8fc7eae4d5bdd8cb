/*
 * Drives the pages that edit one row of an identification list: each test opens a page, types into
 * boxes by index, and compares the texts shown, the row stored and the messages raised. The
 * differences between pages sit in Pagina, so one test body can loop over several of them. The
 * callback given to nueva or existente runs on the open page and ends by pressing cmd 1 to accept
 * or cmd 2 to cancel; stored rows are checked after that. Rows, messages and counters build up
 * within a test, which is why loops clear them or look at the last row.
 */
#include "entornoidentificacion.h"

#include "controls/edtext.h"
#include "pages/identification/paginasidentificacion.h"
#include "pages/template/pantallaapartado.h"
#include "pages/template/registroganchos.h"
#include "sibling/conexionbd.h"
#include "sibling/definicionregistro.h"
#include "sibling/listaregistros.h"
#include "sibling/registrodatos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHash>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// The detail pages and what tells them apart.
struct Pagina {
  QString clave;
  QString ventana;
  // The list record the page adds its row to; fila and filas read it back by this name.
  QString lista;
  // Where the stored row keeps the text of the name box: NOMBRE for administrators, SOC_PAR for
  // holdings.
  QString campoNombre;
  int nombre;       // the name box
  int fj;           // the legal-form box, -1 without one
  // One box for two uses: it takes a province, or a country while the non-resident mark is ticked.
  int provincia;
  int porcentaje;   // -1 without one
};

const Pagina kAdministrador{u"DAT_ADM_G"_s, u"frmDAT_ADM_G"_s, u"REL_ADM_LST"_s, u"NOMBRE"_s, 2, 1, 3, -1};
// With no legal-form box, the later boxes move down by one: name 1, province 2 and percentage 3,
// against 2, 3 and 4 in kParticipacionOtr.
const Pagina kParticipacionDec{u"DAT_PART_DEC_G"_s, u"frmDAT_PART_DEC_G"_s, u"REL_PAR_DEC_LST"_s, u"SOC_PAR"_s,
                               1, -1, 2, 3};
const Pagina kParticipacionOtr{u"DAT_PART_OTR_G"_s, u"frmDAT_PART_OTR_G"_s, u"REL_PAR_OTR_LST"_s, u"SOC_PAR"_s,
                               2, 1, 3, 4};
// Copies the three constants, so it has to stay below them: objects at namespace scope in one file
// are initialised in the order they are defined.
const Pagina kPaginas[] = {kAdministrador, kParticipacionDec, kParticipacionOtr};

// Adds row helpers to the shared fixture. GoogleTest builds a new fixture for each test, so the
// key counter starts again from zero, but it runs on through the loops inside a test.
class Detalle : public Identificacion {
 protected:
  // A new row: the list page's "Nuevo" (type 3, position 0, a new key).
  void nueva(const Pagina& p, std::function<void(PantallaApartado&)> accion) {
    // The counter is padded to two digits: the first call gives 2003123112000001, the second
    // 2003123112000002. From the hundredth row in one test the key would grow by a digit.
    abrir(p.clave, p.ventana, std::move(accion), TipoAccion::PanMantenimientoLista, 0, u"20031231120000%1"_s.arg(++claves_, 2, 10, QChar(u'0')));
  }
  void existente(const Pagina& p, qint16 fila, std::function<void(PantallaApartado&)> accion) {
    // The row is found by position and its own insertion key is passed along with it; if no record
    // comes back, the key is empty.
    const RegistroPtr r = lista(p.lista)->objElemento(fila);
    abrir(p.clave, p.ventana, std::move(accion), TipoAccion::PanMantenimientoLista, fila, r ? r->strValor(u"CLAVE_INSERCION"_s) : QString());
  }
  // Positions start at 1, so filas(p) is also the position of the last row, and fila(p, filas(p))
  // reads the row just added.
  RegistroPtr fila(const Pagina& p, qint32 i = 1) { return lista(p.lista)->objElemento(i); }
  qint32 filas(const Pagina& p) { return lista(p.lista)->lngNumElementos(); }
  static QString etiqueta(PantallaApartado& pagina, int indice) {
    auto* l = qobject_cast<QLabel*>(pagina.objWidget(u"lbl"_s, indice));
    // A missing label gives a marker text, so the comparison fails with a readable value instead
    // of using a null pointer.
    return l ? l->text() : u"<sin etiqueta>"_s;
  }

  int claves_ = 0;
};

// 12345678Z gives F and B12345674 gives J, while 12345678A carries the wrong check letter and
// leaves the form empty. The box stays disabled throughout, since the user does not choose the
// form of a resident. The row is accepted in all three cases, even with the wrong letter.
TEST_F(Detalle, LaFormaJuridicaSaleDelNumeroDeUnResidente) {
  struct Caso {
    QString numero;
    QString forma;  // empty: unchanged
  };
  // kParticipacionDec is left out because it has no legal-form box to look at.
  for (const Pagina& p : {kAdministrador, kParticipacionOtr})
    for (const Caso& c : {Caso{u"12345678Z"_s, u"F"_s}, Caso{u"B12345674"_s, u"J"_s}, Caso{u"12345678A"_s, QString()}}) {
      SCOPED_TRACE(p.clave.toStdString() + " " + c.numero.toStdString());
      nueva(p, [&](PantallaApartado& pagina) {
        EXPECT_FALSE(caja(pagina, p.fj)->isEnabled());
        teclear(pagina, 0, c.numero);
        salir(pagina, 0, p.nombre);
        EXPECT_EQ(texto(pagina, p.fj), c.forma);
        EXPECT_FALSE(caja(pagina, p.fj)->isEnabled());
        pulsar(pagina, u"cmd"_s, 1);
      });
      EXPECT_EQ(fila(p, filas(p))->strValor(u"FJ"_s), c.forma);
    }
}

// Presses the button of boxes 0 to 3 and compares the recorded pairs of box index and flag. The
// flag is false just for the legal form: administrators give (0,true), (1,false), (2,true),
// (3,true). In kParticipacionDec fj is -1, which matches no index, so all four are true.
TEST_F(Detalle, SoloLaFormaJuridicaEligeElCodigoDeSuLista) {
  for (const Pagina& p : kPaginas) {
    SCOPED_TRACE(p.clave.toStdString());
    // The record of selections belongs to the fixture and would otherwise still hold the previous
    // page's four.
    selecciones.clear();
    nueva(p, [&](PantallaApartado& pagina) {
      for (int i = 0; i <= 3; ++i) emit caja(pagina, i)->ClickBoton();
      pulsar(pagina, u"cmd"_s, 2);
    });
    QList<std::pair<int, bool>> esperadas;
    for (int i = 0; i <= 3; ++i) esperadas.append({i, i != p.fj});
    EXPECT_EQ(selecciones, esperadas);
  }
}

// The same number gives F on the pages that have a legal form; here leaving the box must fill
// nothing in boxes 1 to 4. Cancelling then leaves the list empty.
TEST_F(Detalle, LaParticipacionEnOtraEntidadNoTieneFormaJuridica) {
  nueva(kParticipacionDec, [&](PantallaApartado& pagina) {
    teclear(pagina, 0, u"12345678Z"_s);
    salir(pagina, 0, 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(texto(pagina, i), QString()) << i;
    pulsar(pagina, u"cmd"_s, 2);
  });
  EXPECT_EQ(filas(kParticipacionDec), 0);
}

// Ticking the mark switches the label from Provincia to País and the auxiliary list from DPROV to
// DPAIS, and opens the legal-form box where there is one. The second half reopens the same row and
// unticks the mark to check the way back.
TEST_F(Detalle, LaMarcaDeNoResidenteCambiaEtiquetaListaYFormaJuridica) {
  for (const Pagina& p : kPaginas) {
    SCOPED_TRACE(p.clave.toStdString());
    nueva(p, [&](PantallaApartado& pagina) {
      EXPECT_EQ(etiqueta(pagina, p.provincia), u"Provincia"_s);
      EXPECT_EQ(caja(pagina, p.provincia)->property("ListaAuxiliar").toString(), u"DPROV"_s);
      pulsar(pagina, u"chk"_s, 0);
      EXPECT_EQ(etiqueta(pagina, p.provincia), u"País"_s);
      EXPECT_EQ(caja(pagina, p.provincia)->property("ListaAuxiliar").toString(), u"DPAIS"_s);
      if (p.fj >= 0) {
        EXPECT_TRUE(caja(pagina, p.fj)->isEnabled());
      }
      teclear(pagina, p.provincia, u"francia"_s);
      // Leaving the box is what looks the text up: "francia" becomes FRANCIA, and its code 250 is
      // found later in COD_PRO, the field that also takes province codes.
      salir(pagina, p.provincia, p.nombre);
      EXPECT_EQ(texto(pagina, p.provincia), u"FRANCIA"_s);
      if (p.fj >= 0) {
        teclear(pagina, p.fj, u"J"_s);
        salir(pagina, p.fj, p.nombre);
      }
      pulsar(pagina, u"cmd"_s, 1);
    });
    ASSERT_EQ(filas(p), 1);
    EXPECT_TRUE(fila(p)->booValor(u"MARCA"_s));
    EXPECT_EQ(fila(p)->strValor(u"COD_PRO"_s), u"250"_s);
    if (p.fj >= 0) {
      EXPECT_EQ(fila(p)->strValor(u"FJ"_s), u"J"_s);
    }
    // Unticked again: a province, and the legal form from the number.
    existente(p, 1, [&](PantallaApartado& pagina) {
      // The label is checked before anything is pressed, which shows that the stored mark is
      // applied when the row is opened.
      EXPECT_EQ(etiqueta(pagina, p.provincia), u"País"_s);
      // The number is typed while the row is still marked and holds J. Unticking then has to work
      // the form out from the number, so J changes to F and the box is disabled again.
      teclear(pagina, 0, u"12345678Z"_s);
      salir(pagina, 0, p.nombre);
      pulsar(pagina, u"chk"_s, 0);
      EXPECT_EQ(etiqueta(pagina, p.provincia), u"Provincia"_s);
      EXPECT_EQ(caja(pagina, p.provincia)->property("ListaAuxiliar").toString(), u"DPROV"_s);
      if (p.fj >= 0) {
        EXPECT_FALSE(caja(pagina, p.fj)->isEnabled());
        EXPECT_EQ(texto(pagina, p.fj), u"F"_s);
      }
      pulsar(pagina, u"cmd"_s, 1);
    });
    EXPECT_FALSE(fila(p)->booValor(u"MARCA"_s));
    EXPECT_EQ(fila(p)->strValor(u"COD_PRO"_s), u"000"_s);  // FRANCIA is no province
  }
}

// Each row starts as ÁVILA with code 05, so a code left alone can be told from one that was reset.
// "  tarvenia " is trimmed and matched to TARVENA, 48; "zaragoza" gives 50; NARNIA is kept as text
// with 000. Emptying the box clears the name but leaves 05 in place.
TEST_F(Detalle, LaProvinciaDaSuCodigo) {
  struct Caso {
    QString tecleado;
    QString mostrado;
    QString codigo;
  };
  for (const Pagina& p : kPaginas)
    for (const Caso& c : {Caso{u"  tarvenia "_s, u"TARVENA"_s, u"48"_s}, Caso{u"zaragoza"_s, u"ZARAGOZA"_s, u"50"_s},
                          Caso{u"NARNIA"_s, u"NARNIA"_s, u"000"_s}, Caso{QString(), QString(), u"05"_s}}) {
      SCOPED_TRACE(p.clave.toStdString() + " '" + c.tecleado.toStdString() + "'");
      const RegistroPtr r = nuevaFila(p.lista, {{u"CLAVE_INSERCION"_s, u"2003123112000099"_s},
                                                {u"PROVINCIA"_s, u"ÁVILA"_s}, {u"COD_PRO"_s, u"05"_s}});
      existente(p, static_cast<qint16>(filas(p)), [&](PantallaApartado& pagina) {
        teclear(pagina, p.provincia, c.tecleado);
        salir(pagina, p.provincia, p.nombre);
        EXPECT_EQ(texto(pagina, p.provincia), c.mostrado);
        pulsar(pagina, u"cmd"_s, 1);
      });
      EXPECT_EQ(fila(p, filas(p))->strValor(u"COD_PRO"_s), c.codigo);
      EXPECT_EQ(fila(p, filas(p))->strValor(u"PROVINCIA"_s), c.mostrado);
    }
}

// Each list keeps a person in fields of its own: an administrator's name in
// NOMBRE, a holding's number in CIF and its name in SOC_PAR, a partner's
// code in COD_PROVINCIA and its mark as "X" or "R". Persons entered on their
// pages are offered on the others with every datum in its place.
TEST_F(Detalle, LaPersonaDeUnaListaSeImportaEnLasDemasConSuNombre) {
  const auto aceptar = [&](const Pagina& p, const QList<std::pair<int, QString>>& tecleos, bool noResidente = false) {
    nueva(p, [&](PantallaApartado& pagina) {
      // The mark goes first because it decides which list box 3 is checked against and whether box
      // 1 can be typed in; the second person needs both.
      if (noResidente) pulsar(pagina, u"chk"_s, 0);
      for (const auto& [i, t] : tecleos) {
        teclear(pagina, i, t);
        // The focus has to go to a different box for the edited one to be left: normally the name
        // box, or box 0 when the name itself was typed.
        salir(pagina, i, p.nombre == i ? 0 : p.nombre);
      }
      pulsar(pagina, u"cmd"_s, 1);
    });
    // Done after the page has closed, when the accepted row is already in the list, so that the
    // next page can offer this person.
    rehacerPersonas();
  };
  aceptar(kAdministrador, {{0, u"B12345674"_s}, {2, u"ZUBIETA SA"_s}, {3, u"tarvenia"_s}});
  aceptar(kAdministrador, {{0, u"FR4455"_s}, {1, u"J"_s}, {2, u"DUPONT SARL"_s}, {3, u"francia"_s}}, true);
  aceptar(kParticipacionDec, {{0, u"A58818501"_s}, {1, u"TALLERES SA"_s}, {2, u"zaragoza"_s}});
  // Drops whatever was raised while entering the three persons, so the count at the end begins
  // with the imports.
  interaccion.limpiar();

  // A partner: the page's own fields for each datum of an administrator.
  const Pagina socio{u"SOCIOS_LST"_s, u"frmSOCIOS_DET"_s, u"SOCIOS_LST"_s, u"SOC_PAR"_s, 2, 1, 3, 4};
  struct Socio {
    QString numero, nombre, provincia, codigo, marca;
  };
  for (const Socio& c : {Socio{u"B12345674"_s, u"ZUBIETA SA"_s, u"TARVENA"_s, u"48"_s, u"R"_s},
                         Socio{u"FR4455"_s, u"DUPONT SARL"_s, u"FRANCIA"_s, u"250"_s, u"X"_s}}) {
    SCOPED_TRACE(c.numero.toStdString());
    // The answer is queued before the page opens, because the question comes up while the callback
    // is leaving the number box.
    interaccion.responder(Respuesta::Si);
    nueva(socio, [&](PantallaApartado& pagina) {
      teclear(pagina, 0, c.numero);
      salir(pagina, 0, 2);
      EXPECT_EQ(texto(pagina, 2), c.nombre);
      EXPECT_EQ(texto(pagina, 1), u"J"_s);
      // The import also sets the mark: ticked for the person stored with X, unticked for the one
      // stored with R.
      EXPECT_EQ(qobject_cast<QAbstractButton*>(pagina.objWidget(u"chk"_s, 0))->isChecked(), c.marca == u"X"_s);
      pulsar(pagina, u"cmd"_s, 1);
    });
    const RegistroPtr r = fila(socio, filas(socio));
    EXPECT_EQ(r->strValor(u"SOC_PAR"_s), c.nombre);
    EXPECT_EQ(r->strValor(u"PROVINCIA"_s), c.provincia);
    EXPECT_EQ(r->strValor(u"COD_PROVINCIA"_s), c.codigo);
    EXPECT_EQ(r->strValor(u"F_J"_s), u"J"_s);
    EXPECT_EQ(r->strValor(u"MARCA_NO_RESI"_s), c.marca);
  }

  // A holding, kept under CIF, is offered to the administrators.
  interaccion.responder(Respuesta::Si);
  nueva(kAdministrador, [&](PantallaApartado& pagina) {
    teclear(pagina, 0, u"A58818501"_s);
    salir(pagina, 0, 2);
    EXPECT_EQ(texto(pagina, 2), u"TALLERES SA"_s);
    pulsar(pagina, u"cmd"_s, 1);
  });
  EXPECT_EQ(fila(kAdministrador, filas(kAdministrador))->strValor(u"NOMBRE"_s), u"TALLERES SA"_s);
  // Nobody typed a province here: code 50 comes from the holding entered with "zaragoza".
  EXPECT_EQ(fila(kAdministrador, filas(kAdministrador))->strValor(u"COD_PRO"_s), u"50"_s);

  // And an administrator is the contact person of the declaration.
  interaccion.responder(Respuesta::Si);
  // On this page the number is box 4 and the name it fills in is box 5.
  abrir(u"DAT_IDEN_DEC_G"_s, u"frmDAT_IDEN_DEC_G"_s, [&](PantallaApartado& pagina) {
    teclear(pagina, 4, u"B12345674"_s);
    salir(pagina, 4, 6);
    EXPECT_EQ(texto(pagina, 5), u"ZUBIETA SA"_s);
    pulsar(pagina, u"cmd"_s, 1);
  });
  // One question for each import: two partners, one administrator and one contact person. An extra
  // message, such as a second question for the same number, would break the count.
  EXPECT_EQ(interaccion.mensajes().size(), 4) << interaccion.textos().join(u'\n').toStdString();
  for (const PeticionMensaje& m : interaccion.mensajes()) EXPECT_TRUE(m.texto.contains(u"N.I.F."_s));
}

// The persons of the definitions name fields their records have; every
// record a page imports into gives its number and its name.
TEST_F(Detalle, LasPersonasDeLasDefinicionesNombranCamposDeSusRegistros) {
  FilasBD filas;
  // Reads the definitions directly and opens no page, so a wrong row in the table is reported by
  // record and field.
  ASSERT_TRUE(servidor().objBDLectura().booLeerTabla({.tabla = u"DefPersonas"_s}, filas));
  QHash<QString, QStringList> datos;
  for (qsizetype i = 0; i < filas.filas.size(); ++i) {
    const auto f = filas.porNombre(i);
    const QString registro = f.value(u"REGISTRO"_s).toString();
    const QString campo = f.value(u"CAMPO"_s).toString();
    const DefRegistroPtr def = servidor().objDefRegistro(registro);
    // Stops the test here because the definition is dereferenced just below.
    ASSERT_TRUE(def) << registro.toStdString();
    const DefinicionCampo* c = def->objCampo(campo);
    EXPECT_TRUE(c && c->objTipo().booEscalar()) << registro.toStdString() << "." << campo.toStdString();
    // Groups the data by record and person, as in "REL_ADM_LST/1". A record can describe several
    // persons, and each of them needs its own NIF.
    datos[registro + u'/' + f.value(u"PERSONA"_s).toString()].append(f.value(u"DATO"_s).toString());
  }
  for (auto it = datos.cbegin(); it != datos.cend(); ++it)
    EXPECT_TRUE(it->contains(u"NIF"_s)) << it.key().toStdString() << " names a person without a number";
  for (const QString& registro : {u"REL_ADM_LST"_s, u"REL_PAR_DEC_LST"_s, u"REL_PAR_OTR_LST"_s, u"SOCIOS_LST"_s,
                                 u"PERSONA_CON"_s})
    EXPECT_TRUE(datos.value(registro + u"/1"_s).contains(u"NOMBRE"_s)) << registro.toStdString();
}

// Typing a number already in the declaration asks whether to import. Yes brings TARVENA into the
// new row, No leaves the province empty, and an unknown number asks nothing. In all three cases
// the row is added with the number as typed.
TEST_F(Detalle, UnNumeroConocidoOfreceImportarLaPersona) {
  nuevaFila(u"REL_ADM_LST"_s, {{u"CLAVE_INSERCION"_s, u"2003010100000001"_s}, {u"NIF"_s, u"12345678Z"_s},
                               {u"NOMBRE"_s, u"PEREZ GIL, ANA"_s}, {u"PROVINCIA"_s, u"TARVENA"_s},
                               {u"COD_PRO"_s, u"48"_s}});
  // The row was put straight into the list, so the persons have to be rebuilt before a page can
  // recognise its number.
  rehacerPersonas();
  struct Caso {
    QString numero;
    bool pregunta;
    Respuesta respuesta;
    QString provincia;  // what the row holds afterwards
  };
  for (const Pagina& p : kPaginas)
    for (const Caso& c : {Caso{u"12345678Z"_s, true, Respuesta::Si, u"TARVENA"_s},
                          Caso{u"12345678Z"_s, true, Respuesta::No, QString()},
                          Caso{u"B12345674"_s, false, Respuesta::Si, QString()}}) {
      SCOPED_TRACE(p.clave.toStdString() + " " + c.numero.toStdString() + (c.respuesta == Respuesta::Si ? " si" : " no"));
      interaccion.limpiar();
      if (c.pregunta) interaccion.responder(c.respuesta);
      // Rows from earlier cases stay in the list, so the check is for one more than before, not
      // for a fixed total.
      const qint32 antes = filas(p);
      nueva(p, [&](PantallaApartado& pagina) {
        teclear(pagina, 0, c.numero);
        salir(pagina, 0, p.nombre);
        EXPECT_EQ(texto(pagina, p.provincia), c.provincia);
        // Leaving the box again, unchanged, asks nothing more.
        salir(pagina, 0, p.nombre);
        pulsar(pagina, u"cmd"_s, 1);
      });
      if (c.pregunta) {
        ASSERT_EQ(interaccion.mensajes().size(), 1);
        EXPECT_EQ(interaccion.mensajes()[0].texto,
                  u"¿Desea importar los datos ya introducidos en la declaración para el N.I.F. 12345678Z ?"_s);
        EXPECT_EQ(interaccion.mensajes()[0].titulo, p.clave == u"DAT_ADM_G" ? u"Datos de un administrador"_s
                                                                             : u"Datos de una participación"_s);
      } else {
        EXPECT_TRUE(interaccion.mensajes().isEmpty());
      }
      ASSERT_EQ(filas(p), antes + 1);
      EXPECT_EQ(fila(p, filas(p))->strValor(u"PROVINCIA"_s), c.provincia);
      // The number is stored under NIF for administrators and under CIF for holdings.
      EXPECT_EQ(fila(p, filas(p))->strValor(p.clave == u"DAT_ADM_G" ? u"NIF"_s : u"CIF"_s), c.numero);
    }
}

// The two holding pages warn about different things: kParticipacionDec about an empty percentage
// but not about 0, kParticipacionOtr about zero, written "0" or "0,00". 25 and 12,5 pass without a
// message.
TEST_F(Detalle, ElPorcentajeAvisaVacioOCeroSinImpedirAceptar) {
  struct Caso {
    Pagina pagina;
    QString valor;
    bool aviso;
  };
  const QString vacio = u"No ha indicado el porcentaje de participación."_s;
  const QString cero = u"El porcentaje de participación es cero."_s;
  for (const Caso& c : {Caso{kParticipacionDec, QString(), true}, Caso{kParticipacionDec, u"25"_s, false},
                        Caso{kParticipacionDec, u"0"_s, false}, Caso{kParticipacionOtr, u"0"_s, true},
                        Caso{kParticipacionOtr, u"0,00"_s, true}, Caso{kParticipacionOtr, u"12,5"_s, false}}) {
    const Pagina& p = c.pagina;
    SCOPED_TRACE(p.clave.toStdString() + " '" + c.valor.toStdString() + "'");
    interaccion.limpiar();
    nueva(p, [&](PantallaApartado& pagina) {
      teclear(pagina, p.nombre, u"ACME SA"_s);
      salir(pagina, p.nombre, p.porcentaje);
      teclear(pagina, p.porcentaje, c.valor);
      // The percentage box is entered and left even when nothing is typed; the import test accepts
      // pages with this box untouched and counts no such warning.
      salir(pagina, p.porcentaje, 0);
      pulsar(pagina, u"cmd"_s, 1);
    });
    if (c.aviso) {
      ASSERT_EQ(interaccion.mensajes().size(), 1);
      // The page alone is enough to pick the text, since the one warning case of kParticipacionDec
      // is the empty value and those of kParticipacionOtr are zeros.
      EXPECT_EQ(interaccion.mensajes()[0].texto, p.clave == u"DAT_PART_DEC_G" ? vacio : cero);
      EXPECT_EQ(interaccion.mensajes()[0].titulo, u"Datos de una participación"_s);
    } else {
      EXPECT_TRUE(interaccion.mensajes().isEmpty()) << interaccion.textos().join(u'|').toStdString();
    }
    ASSERT_GE(filas(p), 1);  // the warning does not hold the page back
    EXPECT_EQ(fila(p, filas(p))->strValor(p.campoNombre), u"ACME SA"_s);
  }
}

// Follows one row through four openings: a new row cancelled, a new row accepted, the stored row
// changed and cancelled, and a last one for the character dialog. Estado() reads 6 after
// cancelling and 5 after accepting.
TEST_F(Detalle, AceptarDevuelveLaFilaYCancelarLaDejaComoEstaba) {
  for (const Pagina& p : kPaginas) {
    SCOPED_TRACE(p.clave.toStdString());
    nueva(p, [&](PantallaApartado& pagina) {
      teclear(pagina, p.nombre, u"SIN GUARDAR"_s);
      pulsar(pagina, u"cmd"_s, 2);
      EXPECT_EQ(pagina.Estado(), 6);
    });
    // Cancelling a new row must leave nothing behind, not even an empty row; the next count of 1
    // depends on it.
    EXPECT_EQ(filas(p), 0);
    nueva(p, [&](PantallaApartado& pagina) {
      teclear(pagina, p.nombre, u"PRIMERA"_s);
      pulsar(pagina, u"cmd"_s, 1);
      EXPECT_EQ(pagina.Estado(), 5);
    });
    ASSERT_EQ(filas(p), 1);
    existente(p, 1, [&](PantallaApartado& pagina) {
      EXPECT_EQ(texto(pagina, p.nombre), u"PRIMERA"_s);
      teclear(pagina, p.nombre, u"CAMBIADA"_s);
      // The box is left before cancelling, so the page has already dealt with CAMBIADA and still
      // has to give back PRIMERA.
      salir(pagina, p.nombre, 0);
      pulsar(pagina, u"cmd"_s, 2);
    });
    EXPECT_EQ(fila(p)->strValor(p.campoNombre), u"PRIMERA"_s);
    nueva(p, [&](PantallaApartado& pagina) {
      pulsar(pagina, u"cmdPantalla"_s, 0);
      pulsar(pagina, u"cmd"_s, 2);
    });
  }
  // The counter is not reset between pages: one press of cmdPantalla on each of the three gives 3.
  EXPECT_EQ(dialogosCaracter, 3);
}

}  // namespace
}  // namespace quelt::pruebas

namespace quelt::pruebas {
namespace {

// A row editor on the reduced template keeps the cycle, the import and the
// "..." button, without the legal-form, resident and province rules.
TEST_F(Detalle, LaVarianteReducidaSoloGuardaElCicloLaImportacionYElDialogo) {
  RegistroGanchos ganchos;
  // Registers under the key, window and list of the full administrator page, so
  // nueva(kAdministrador) opens the reduced one. The hooks must be in use before that call.
  registrarDetalleReducido(ganchos, kAdministrador.clave, kAdministrador.ventana, kAdministrador.lista);
  usarGanchos(ganchos);
  nuevaFila(u"REL_ADM_LST"_s, {{u"CLAVE_INSERCION"_s, u"2003010100000001"_s}, {u"NIF"_s, u"12345678Z"_s},
                               {u"NOMBRE"_s, u"PEREZ GIL, ANA"_s}});
  rehacerPersonas();
  interaccion.responder(Respuesta::Si);
  nueva(kAdministrador, [&](PantallaApartado& pagina) {
    // The label is remembered and compared after the mark is pressed, so the test does not depend
    // on its wording. The class name is needed because the local variable hides the function.
    const QString etiqueta = Detalle::etiqueta(pagina, 3);
    teclear(pagina, 0, u"12345678Z"_s);
    salir(pagina, 0, 2);
    EXPECT_EQ(texto(pagina, 2), u"PEREZ GIL, ANA"_s);  // imported
    EXPECT_EQ(texto(pagina, 1), QString());           // no legal form from the number
    pulsar(pagina, u"chk"_s, 0);
    EXPECT_EQ(Detalle::etiqueta(pagina, 3), etiqueta);
    teclear(pagina, 3, u"tarvenia"_s);
    salir(pagina, 3, 2);
    EXPECT_EQ(texto(pagina, 3), u"tarvenia"_s);       // no province rule
    pulsar(pagina, u"cmdPantalla"_s, 0);
    pulsar(pagina, u"cmd"_s, 1);
    EXPECT_EQ(pagina.Estado(), 5);
  });
  EXPECT_EQ(dialogosCaracter, 1);
  EXPECT_EQ(interaccion.mensajes().size(), 1);
  ASSERT_EQ(filas(kAdministrador), 2);
  // The full page would turn "tarvenia" into TARVENA with code 48. Here no lookup runs, so the
  // code stays empty rather than 000, while the mark is still stored.
  EXPECT_EQ(fila(kAdministrador, 2)->strValor(u"COD_PRO"_s), QString());
  EXPECT_TRUE(fila(kAdministrador, 2)->booValor(u"MARCA"_s));
}

}  // namespace
}  // namespace quelt::pruebas
