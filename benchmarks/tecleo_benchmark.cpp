// One amount typed on a statement page, from leaving its box to the page's
// totals repainted (screen to records, the page's rules, records to screen),
// on the program's own page of the generated definitions, shown offscreen.
// The baseline is a plain Qt form with as many boxes that, on leaving one,
// reads every box and writes their sum into the last. Timed until the boxes
// show the new totals (the window painted at Qt's next pass), and, in the
// second case ("/1"), until the window has been painted:
// "proporcion" is the page's time over the form's; "meta_ms" is the goal
// for the page alone.

#include "entornoestados.h"
#include "interacciongrabadora.h"
#include "paginasprueba.h"
#include "pareado.h"
#include "principal.h"

#include "controls/edtext.h"
#include "pages/template/fabricapaginasmotor.h"
#include "pages/template/logic/fabricapaginas.h"
#include "pages/template/pantallaapartado.h"
#include "program/ganchospaginas.h"
#include "store/tipoaccion.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace quelt;
using namespace quelt::medidas;
using namespace Qt::StringLiterals;

// The amounts typed in turn, so that every leaving changes the totals.
const QString kImportes[] = {u"1234,56"_s, u"98765,43"_s};

// The page "Pasivo - Acreedores a corto plazo": 23 boxes, six of them totals
// of the others.
const QString kVentana = u"frm200_ACRE_CORTO"_s;
const QString kClave = u"ACRE_CORTO_200"_s;
constexpr int kCaja = 0;       // an input box of the first total
constexpr int kSiguiente = 1;  // where the Tab key takes the focus
constexpr int kTotal = 4;      // the first total

bool activa(QWidget& ventana) {
  if (ventana.isActiveWindow()) return true;
  ventana.activateWindow();
  return QTest::qWaitForWindowActive(&ventana);
}

// The program with its declaration, its rules and its pages' hooks; the
// page opens as the program's buttons open it (with copies of its records),
// and `enPagina` runs while it waits for the user.
class Programa {
 public:
  Programa() {
    auto entorno = std::make_unique<pruebas::EntornoEstados>(carpeta_.path());
    if (!entorno->booListo()) return;
    entorno_ = entorno.get();
    entornoAnterior_ = instalarEntornoPaginas(std::move(entorno));
    fabricaAnterior_ = instalarFabricaPaginas(std::make_unique<FabricaPaginasMotor>(registroGanchosPrograma()));
  }
  ~Programa() {
    if (fabricaAnterior_) instalarFabricaPaginas(std::move(fabricaAnterior_));
    if (entornoAnterior_) instalarEntornoPaginas(std::move(entornoAnterior_));
  }

  bool abrir(const std::function<void(PantallaApartado&)>& enPagina) {
    if (!entorno_) return false;
    bool vista = false;
    pruebas::PaginasPrueba::cuandoSeMuestre(kVentana, [&](PantallaApartado& pagina) {
      vista = true;
      enPagina(pagina);
      pruebas::PaginasPrueba::pulsar(pagina, u"Cmd"_s, 1);
    });
    entorno_->Ejecutar(kClave, TipoAccion::PanMantenimiento, -1, QString(), QString(), false, nullptr);
    return vista && interaccion_.textos().isEmpty();
  }
  std::string mensajes() const { return interaccion_.textos().join(u'\n').toStdString(); }

 private:
  pruebas::InteraccionGrabadora interaccion_;
  QTemporaryDir carpeta_;
  pruebas::EntornoEstados* entorno_ = nullptr;
  std::unique_ptr<EntornoPaginas> entornoAnterior_;
  std::unique_ptr<FabricaPaginas> fabricaAnterior_;
};

// The page as its user meets it.
class Pagina {
 public:
  explicit Pagina(PantallaApartado& pagina) : pagina_(pagina) {}

  bool teclear(const QString& importe) {
    if (!activa(pagina_)) return false;
    pruebas::PaginasPrueba::teclear(pagina_, kCaja, importe);
    return pruebas::PaginasPrueba::caja(pagina_, kCaja)->booChanged();
  }
  bool salir(bool pintar) {
    pruebas::PaginasPrueba::caja(pagina_, kSiguiente)->setFocus(Qt::TabFocusReason);
    if (pintar) QCoreApplication::processEvents();
    return true;
  }
  QString texto(int caja) const { return pruebas::PaginasPrueba::texto(pagina_, caja); }

 private:
  PantallaApartado& pagina_;
};

// The plain form: the same number of boxes, the work of a repaint and no more.
class Formulario {
 public:
  explicit Formulario(int cajas) {
    auto* columna = new QVBoxLayout(&ventana_);
    for (int i = 0; i < cajas; ++i) {
      auto* caja = new QLineEdit(&ventana_);
      columna->addWidget(caja);
      QObject::connect(caja, &QLineEdit::editingFinished, &ventana_, [this] { repintar(); });
      cajas_.push_back(caja);
    }
    ventana_.show();
  }
  ~Formulario() {
    // The boxes lose the focus as the window goes: nothing to repaint then.
    for (QLineEdit* caja : cajas_) caja->disconnect(&ventana_);
  }

  bool teclear(const QString& importe) {
    if (!activa(ventana_)) return false;
    cajas_[kCaja]->setFocus(Qt::TabFocusReason);
    cajas_[kCaja]->selectAll();
    QTest::keyClicks(cajas_[kCaja], importe);
    return true;
  }
  bool salir(bool pintar) {
    cajas_[kSiguiente]->setFocus(Qt::TabFocusReason);
    if (pintar) QCoreApplication::processEvents();
    return true;
  }

 private:
  void repintar() {
    // As the page does: pending events first, then every box read and the
    // total written.
    QCoreApplication::processEvents();
    double suma = 0;
    for (size_t i = 0; i + 1 < cajas_.size(); ++i) suma += espanol_.toDouble(cajas_[i]->text());
    cajas_.back()->setText(suma == 0 ? QString() : espanol_.toString(suma, 'f', 2));
  }

  QWidget ventana_;
  std::vector<QLineEdit*> cajas_;
  QLocale espanol_{QLocale::Spanish, QLocale::Spain};
};

void BM_TecleoImporte(benchmark::State& estado) {
  Programa programa;
  Formulario formulario(23);
  std::string fallo;
  const bool abierta = programa.abrir([&](PantallaApartado& p) {
    Pagina pagina(p);
    int vez = 0;
    const bool pintar = estado.range(0) != 0;
    medirPareado(estado,
                 {[&] { return pagina.teclear(kImportes[vez % 2]); }, [&] { return pagina.salir(pintar); }},
                 {[&] { return formulario.teclear(kImportes[vez++ % 2]); }, [&] { return formulario.salir(pintar); }},
                 0);
    // The first total shows the last amount typed, as its box does.
    if (pagina.texto(kTotal).isEmpty() || pagina.texto(kTotal) != pagina.texto(kCaja))
      fallo = "el total no muestra el importe tecleado";
  });
  if (!abierta) fallo = "la página no se abre: " + programa.mensajes();
  if (!fallo.empty()) return estado.SkipWithError(fallo.c_str());
  estado.counters.erase("meta");
  estado.counters["meta_ms"] = 0.5;
}

BENCHMARK(BM_TecleoImporte)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return quelt::medidas::ejecutarMedidas<QApplication>(argc, argv);
}
