#pragma once

#include "declaration_window/logic/accesospaginas.h"
#include "sibling/punterosdatos.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

class ColeccionRegistros;
class PaginaSeccion;

// Opens the section pages of the open declaration. Each opening makes a new
// page, hands it deep copies of the declaration's records that its screen
// definition names (and, for some openers, records of the caller), shows it,
// waits until the user accepts or cancels, and only on acceptance (state 5)
// copies the page's records back over the declaration's. Openings nest: a
// page may open further pages through the dispatcher while its own opener
// waits; the inner one ends, write-back included, before the outer resumes.
//
// The opener neither calculates nor saves: its dispatcher recalculates the
// whole declaration after every opening.
class boundaryDeclaracion {
 public:
  // Windows of the openers that take no key from the tables.
  static const QString kVentanaDeducciones;
  static const QString kVentanaDeduccionesMNT;
  static const QString kVentanaGananciasPatrimoniales;

  // A section page by its key (action types 1 and 2); the caller's records,
  // when given, follow the copies and are edited in place, never written back.
  void PanMantenimiento(const QString& p_strDefPantalla,
                        const std::shared_ptr<ColeccionRegistros>& p_colRegistros = nullptr);
  // The detail page of one row of the lists its definition names (action
  // type 3): row p_intIndex, or a new row keyed p_strClaveInsercion when it
  // is 0. A row key given with a row is the row's: the row of that key is
  // edited and replaced wherever it stands.
  void PanMantenimientoLista(const QString& p_strDefPantalla, qint16 p_intIndex, const QString& p_strClaveInsercion);
  // The deduction row editor (action type 6), shown modal.
  void PanDeduccionMNT(const QString& p_strDefPantalla, const QString& p_strDeduccion, bool p_booDiferimiento,
                       qint16 p_intIndex, const QString& p_strClaveInsercion);
  // The gains and losses page of a patrimonial company (action type 7).
  void PanPyGPatrimoniales(const QString& p_strDefPantalla);
  // The deduction list page (action type 5), on the caller's collection.
  void PanDeduccion(const QString& p_strDefPantalla, const QString& p_strDeduccion, bool p_booDiferimiento,
                    const std::shared_ptr<ColeccionRegistros>& p_colRegistros);

  // The key tables, read from the definitions at first use.
  AccesosPaginas& objAccesos();

 private:
  class Apertura;

  std::unique_ptr<PaginaSeccion> paginaDeTabla(Apertura& a, AccesosPaginas::Tabla tabla, const QString& clave);
  std::unique_ptr<PaginaSeccion> paginaFija(Apertura& a, const QString& ventana, const QString& clave);
  bool booNombresDefinicion(Apertura& a, const QString& clave, QStringList& nombres);
  void entregarCopias(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres);
  void entregarFilas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres, qint16 indice,
                     const QString& claveInsercion);
  // Whether the page's copies (or rows) hold what the declaration has not.
  bool booCopiasCambiadas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres);
  bool booFilasCambiadas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres, qint16 indice,
                         const QString& claveInsercion);
  void devolverCopias(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres);
  void devolverFilas(Apertura& a, PaginaSeccion& pagina, const QStringList& nombres, qint16 indice,
                     const QString& claveInsercion);
  qint32 mostrarYEsperar(Apertura& a, PaginaSeccion& pagina, bool modal = false);

  AccesosPaginas accesos_;
};

}  // namespace quelt
