/*
 * Lets the controller of a declaration open section pages through the iBoundaryDeclaracion
 * interface while the work is done by a boundaryDeclaracion held inside. Each override passes its
 * arguments on unchanged and adds no checks, so a change of behaviour belongs in the inner object.
 */
#pragma once

#include "declaration_window/logic/boundarydeclaracion.h"
#include "store/iboundarydeclaracion.h"

namespace quelt {

// The program's opener of section pages, as the controller of the open
// declaration calls it.
class PaginasDeclaracion final : public iBoundaryDeclaracion {
 public:
  void PanMantenimiento(const QString& p_strDefPantalla,
                        const std::shared_ptr<ColeccionRegistros>& p_colRegistros) override {
    paginas_.PanMantenimiento(p_strDefPantalla, p_colRegistros);
  }
  void PanMantenimientoLista(const QString& p_strDefPantalla, qint16 p_intIndex,
                             const QString& p_strClaveInsercion) override {
    paginas_.PanMantenimientoLista(p_strDefPantalla, p_intIndex, p_strClaveInsercion);
  }
  void PanDeduccion(const QString& p_strDefPantalla, const QString& p_strDeduccion, bool p_booDiferimiento,
                    const std::shared_ptr<ColeccionRegistros>& p_colRegistros) override {
    paginas_.PanDeduccion(p_strDefPantalla, p_strDeduccion, p_booDiferimiento, p_colRegistros);
  }
  void PanDeduccionMNT(const QString& p_strDefPantalla, const QString& p_strDeduccion, bool p_booDiferimiento,
                       qint16 p_intIndex, const QString& p_strClaveInsercion) override {
    paginas_.PanDeduccionMNT(p_strDefPantalla, p_strDeduccion, p_booDiferimiento, p_intIndex, p_strClaveInsercion);
  }
  void PanPyGPatrimoniales(const QString& p_strDefPantalla) override {
    paginas_.PanPyGPatrimoniales(p_strDefPantalla);
  }

  // Gives direct access to the same object the overrides call, so what is set through it affects
  // the pages opened later. The reference is valid only while this object lives.
  boundaryDeclaracion& objPaginas() { return paginas_; }

 private:
  // Held by value: it is created and destroyed with this object.
  boundaryDeclaracion paginas_;
};

}  // namespace quelt
