#include "pages/template/logic/paginasabiertas.h"

#include "common/esperasencurso.h"
#include "common/interaccionusuario.h"
#include "pages/template/logic/entornopaginas.h"
#include "pages/template/logic/paginaseccion.h"
#include "sibling/servidoraplicaciones.h"

#include <QCoreApplication>
#include <QTimer>

#include <vector>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

// Messages of group "PAGINAS_ABIERTAS".
constexpr int kPreguntaCambios = 1;
constexpr int kCierreAntes = 2;
// Between two looks at the pages and waits that must end first.
constexpr int kPausaMs = 20;

struct Entrada {
  PaginaSeccion* pagina;
  RegistroPtr raiz;
  std::function<bool()> cambios;
};

// One user-interface thread: plain state.
std::vector<Entrada> abiertas;
std::function<void()> pendiente;
quint64 peticion = 0;

QString mensaje(int numero) {
  ServidorAplicaciones* servidor = entornoPaginas().objServidorAplicaciones();
  return servidor ? servidor->strMensaje(u"PAGINAS_ABIERTAS"_s, numero) : QString();
}

// Asks one page to end; false when it stays open.
bool booPedirFin(const Entrada& e) {
  PaginaSeccion& pagina = *e.pagina;
  pagina.LeerPantalla();
  bool aceptar = false;
  if (pagina.booPreguntarAlTerminar() && e.cambios && e.cambios()) {
    switch (preguntar(pagina.strTitulo(), mensaje(kPreguntaCambios), Botones::SiNoCancelar, Respuesta::Si)) {
      case Respuesta::Si: aceptar = true; break;
      case Respuesta::No: break;
      default: return false;
    }
  }
  if (pagina.booTerminar(aceptar)) return true;
  // A page that did not validate has said why; one that cannot be ended
  // from outside is left to the user.
  if (!aceptar) informar(pagina.strTitulo(), mensaje(kCierreAntes), Icono::Exclamacion);
  return false;
}

// The pages still waiting for the user, the innermost first.
bool booPedirFinATodas() {
  for (std::size_t i = abiertas.size(); i-- > 0;) {
    if (i >= abiertas.size()) continue;  // an answer may have let pages go
    const Entrada e = abiertas[i];
    if (e.pagina->Estado() == iFormEsperaActiva::kMostrada && !booPedirFin(e)) return false;
  }
  return true;
}

bool booTodoTerminado() { return abiertas.empty() && intEsperasEnCurso() == 0; }

void seguirCuandoTerminen(quint64 numero) {
  if (numero != peticion || !pendiente) return;
  if (booTodoTerminado()) {
    const std::function<void()> seguir = std::move(pendiente);
    pendiente = nullptr;
    seguir();
    return;
  }
  // A page opened meanwhile is asked too.
  if (!booPedirFinATodas()) {
    pendiente = nullptr;
    return;
  }
  QTimer::singleShot(kPausaMs, QCoreApplication::instance(), [numero] { seguirCuandoTerminen(numero); });
}

}  // namespace

PaginasAbiertas::Abierta::Abierta(PaginaSeccion& pagina, RegistroPtr raiz, std::function<bool()> cambios) {
  abiertas.push_back({&pagina, std::move(raiz), std::move(cambios)});
}

PaginasAbiertas::Abierta::~Abierta() { abiertas.pop_back(); }

int PaginasAbiertas::intNumero() { return static_cast<int>(abiertas.size()); }

bool PaginasAbiertas::booAbiertaPara(const RegistroPtr& raiz) {
  for (const Entrada& e : abiertas)
    if (raiz && e.raiz == raiz) return true;
  return false;
}

bool PaginasAbiertas::booTerminarAntes(std::function<void()> seguir) {
  if (booTodoTerminado()) return true;
  const quint64 numero = ++peticion;
  pendiente = nullptr;
  if (!booPedirFinATodas()) return false;
  // The pages have ended; their openers, further down the stack, finish
  // once this call has returned.
  pendiente = std::move(seguir);
  if (QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [numero] { seguirCuandoTerminen(numero); });
  return false;
}

}  // namespace quelt
