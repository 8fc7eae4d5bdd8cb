// Every amount box of every page of the program, in both languages, shows
// its largest value whole and lines its figures up on the right.

#include "entornoestados.h"

#include "controls/edtext.h"
#include "pages/template/fabricapaginasmotor.h"
#include "program/ganchospaginas.h"
#include "pages/template/logic/lectordisenos.h"
#include "pages/template/pantallaapartado.h"
#include "sibling/conexionbd.h"
#include "sibling/servidoraplicaciones.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace quelt::pruebas {
namespace {

// An amount has twelve integer places and two decimals: the largest one,
// negative, as the box shows it.
const QString kMayorImporte = u"-999.999.999.999,99"_s;

struct CajaImporte {
  QString control;
  int indice;
};

class ImportesDeCadaPagina : public PruebaEstados, public ::testing::WithParamInterface<const char*> {
 protected:
  // The pages of the program with a layout, each with its window and the
  // boxes its rows bind to an amount field.
  struct Pagina {
    QString clave, ventana;
    QList<CajaImporte> cajas;
  };
  QList<Pagina> paginas() {
    QList<Pagina> todas;
    LectorDisenos lector(entorno().definiciones());
    QSqlQuery q(entorno().definiciones().objBaseDatos());
    EXPECT_TRUE(q.exec(u"SELECT PANTALLA, FORMULARIO FROM DefPantallas WHERE TIPO <> 'VENTANA' ORDER BY PANTALLA"_s));
    while (q.next())
      if (lector.booExisteDiseno(q.value(0).toString())) todas.append({q.value(0).toString(), q.value(1).toString(), {}});
    for (Pagina& p : todas) {
      QSqlQuery c(entorno().definiciones().objBaseDatos());
      c.prepare(u"SELECT b.CONTROL, b.INDICE FROM DefPantallas_DefRegistros b JOIN DefRegistros_Campos f "
                "ON upper(f.REGISTRO) = upper(b.REGISTRO) AND upper(f.CAMPO) = upper(b.CAMPO) "
                "WHERE b.PANTALLA = ? AND f.TIPO = 'IM'"_s);
      c.addBindValue(p.clave);
      EXPECT_TRUE(c.exec());
      while (c.next()) p.cajas.append({c.value(0).toString(), c.value(1).isNull() ? -1 : c.value(1).toInt()});
    }
    return todas;
  }
};

// The text shows whole: with the caret at its end its first character is
// in view, and with the caret in front its last one.
bool seVeEntero(QLineEdit& caja) {
  const int medio = caja.height() / 2;
  caja.setCursorPosition(int(caja.text().size()));
  caja.grab();
  const bool principio = caja.cursorPositionAt(QPoint(1, medio)) == 0;
  caja.setCursorPosition(0);
  caja.grab();
  const bool fin = caja.cursorPositionAt(QPoint(caja.width() - 2, medio)) == caja.text().size();
  return principio && fin;
}

TEST_P(ImportesDeCadaPagina, MuestranSuMayorValorAlineadoALaDerecha) {
  entorno().servidor().strIdioma(QString::fromLatin1(GetParam()));
  int vistas = 0;
  QStringList faltas;
  for (const Pagina& p : paginas()) {
    if (p.cajas.isEmpty()) continue;
    FabricaPaginasMotor fabrica(registroGanchosPrograma());
    std::unique_ptr<PaginaSeccion> hecha = fabrica.objNuevaPagina(p.ventana, p.clave);
    auto* pagina = dynamic_cast<PantallaApartado*>(hecha.get());
    if (!pagina) {
      faltas << p.clave + u": not built"_s;
      continue;
    }
    pagina->Mostrar(false);
    for (const CajaImporte& c : p.cajas) {
      auto* caja = qobject_cast<edText*>(pagina->objWidget(c.control, c.indice));
      if (!caja) continue;
      ++vistas;
      const QString nombre = u"%1 %2(%3)"_s.arg(p.clave, c.control).arg(c.indice);
      if (!(caja->cajaTexto()->alignment() & Qt::AlignRight)) faltas << nombre + u": not right-aligned"_s;
      caja->Text(kMayorImporte);
      if (!seVeEntero(*caja->cajaTexto()))
        faltas << nombre + u": %1 px cannot show %2"_s.arg(caja->width()).arg(kMayorImporte);
    }
  }
  interaccion_.limpiar();
  // The statement pages of the four models hold well over a thousand.
  EXPECT_GT(vistas, 1000);
  EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " boxes:\n" << faltas.mid(0, 40).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, ImportesDeCadaPagina, ::testing::Values("CAS", "EUS"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
}  // namespace quelt::pruebas
