#pragma once

#include "sibling/coleccionregistros.h"
#include "sibling/iformesperaactiva.h"
#include "sibling/punterosdatos.h"

#include <QString>

#include <memory>

namespace quelt {

class CalculadoraPantalla;
class DefinicionPantalla;
class FormularioPagina;

// The cycle every section page follows, apart from its widgets: it holds the
// page's records and state and runs loading (state 1, then 4), screen to
// records on leaving a changed box, calculation, repaint, validation on
// acceptance (state 5) and cancelling (state 6). The window reports its
// events here and answers through FormularioPagina.
class CicloPagina {
 public:
  explicit CicloPagina(FormularioPagina& formulario);
  ~CicloPagina();
  CicloPagina(const CicloPagina&) = delete;
  CicloPagina& operator=(const CicloPagina&) = delete;

  // The page key: names the screen definition and the calculator.
  QString strPantalla() const { return pantalla_; }
  void strPantalla(const QString& clave) { pantalla_ = clave; }

  qint32 Estado() const { return estado_; }
  void Estado(qint32 estado) { estado_ = estado; }

  ColeccionRegistros& colRegistros() { return *registros_; }
  // The same collection, for a page that hands its own records to another
  // (a deduction list works on them).
  const std::shared_ptr<ColeccionRegistros>& objColRegistros() const { return registros_; }
  void colRegistros(std::shared_ptr<ColeccionRegistros> registros);
  // Adds the record under the key (empty: its definition name); a key that
  // is taken is refused with the box "Agregar Registro: " and the name.
  bool AgregarRegistro(const RegistroPtr& registro, const QString& clave = {});

  DefinicionPantalla* objDefinicionPantalla() const { return definicion_.get(); }

  // Loading, when the page is shown (error title "Form Load: " and the key):
  // state 1, layout, screen definition, binding, INICIALIZAR_VALORES,
  // Calcular, Mem_Pan, state 4. A failing step does not stop the others.
  void Form_Load();
  // The page's calculator, which may hand back a notice: a message of the
  // page key's group of Mensajes, shown when the page is accepted.
  void Calcular();
  qint16 intAviso() const { return aviso_; }
  // Shows the last calculation's notice, when there is one, titled with the
  // page's title.
  void MostrarAviso();
  void Mem_Pan();
  // Screen to records, recalculation and repaint (the repaint left out when
  // booRepintarAlLeer is false: a list page repaints only when a command
  // says so).
  void PAN_MEM();
  void booRepintarAlLeer(bool repintar) { repintarAlLeer_ = repintar; }
  // A box was left: only a changed box is read.
  void edText_Validate(int indice, bool cambiado);
  // Cmd(0) accepts: screen to records, validation, the calculation's notice,
  // state 5 and the window closes; a failed validation leaves the page open
  // in state 4 and shows no notice. Cmd(1)
  // cancels: state 6 and the window closes, nothing read. False for any
  // other index, or while the page is not waiting for the user.
  bool Cmd_Click(int indice);
  // The window's close box: Cancel, unless the page has already ended.
  void Cerrado();
  bool Validar();

 private:
  // The page's lines that the declaration decides on (LINEAS_APLICABLES),
  // once, at loading.
  void AplicarLineas();
  // The declaration's own records the screen names, after the opener's
  // copies, under their names.
  void AgregarRegistrosDeclaracion();

  FormularioPagina& formulario_;
  QString pantalla_;
  qint32 estado_ = iFormEsperaActiva::kSinCargar;
  std::shared_ptr<ColeccionRegistros> registros_;
  DefPantallaPtr definicion_;
  std::unique_ptr<CalculadoraPantalla> calculadora_;
  qint16 aviso_ = 0;
  bool enOrden_ = false;
  bool repintarAlLeer_ = true;
};

}  // namespace quelt
