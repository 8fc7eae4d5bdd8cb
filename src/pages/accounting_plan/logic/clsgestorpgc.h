#pragma once

#include "common/resultado.h"
#include "sibling/gestorficheros.h"
#include "sibling/punterosdatos.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

class EntornoPGC;

// The accounting-plan import engine: reads a balance file (layout
// _TAB/F_ENT_PGC.TXT) into companies and account lines, has the converter
// _PGC/KX03 turn a company's accounts into boxes of the declaration's model,
// and sets the converted amounts on the open declaration's records, each
// where the print engine's box master says its box lives.
//
// Nothing that cannot be placed is dropped silently: the accounts the
// converter placed nowhere (the company's list PARTIDAS_NO), the converted
// boxes the model does not have and the boxes whose record the declaration
// lacks are gathered as notices (colAvisos) for the caller to report. The
// engine's messages of failure go through the user-interaction service.
class clsGestorPGC {
 public:
  explicit clsGestorPGC(EntornoPGC& entorno);

  // Loads the import layout; false (and its message) when it cannot.
  bool booInicializar();
  // Reads a file: every company into p_colEmpresas, the account lines of
  // p_objEmpresa (all of them when its NIF is empty) into its PARTIDAS_PGC,
  // every "A03" line as a converted box into p_colPartidasSOC; each may be
  // null. Lines are appended to what the lists hold.
  bool booCargarDatos(const QString& p_strFichero, const ListaPtr& p_colEmpresas, const RegistroPtr& p_objEmpresa,
                      const ListaPtr& p_colPartidasSOC);
  // A conversion of the company's accounts; with no company, a run of the
  // converter's configuration. The company gets new PARTIDAS_SOC and
  // PARTIDAS_NO lists only when the converter produced its file.
  bool booConvertirPGC_SOC(const RegistroPtr& p_objEmpresa);
  // Sets the amount of every converted box of the list on the declaration.
  bool booImportar(const ListaPtr& p_Partidas);
  void Configurar();

  // The notices of the last conversion or import: what could not be placed.
  const QStringList& colAvisos() const { return avisos_; }

  // A new empty list of records of that definition, and a new company
  // with its three empty lists.
  ListaPtr objNuevaLista(const QString& definicion) const;
  RegistroPtr objNuevaEmpresa() const;

 private:
  void CargarEmpresa(const QString& linea, const ListaPtr& empresas);
  void CargarPartida(const QString& linea, const ListaPtr& lista, bool conCasilla);
  static void BorrarFicherosTemporales(QStringList& rutas);
  QString strMensaje(int numero) const;
  QString strModelo() const;
  RegistroPtr objNuevo(const QString& definicion) const;
  // The account lines of the given type of a file, as new rows of a list.
  bool booLeerLineas(const QString& fichero, const QString& tipo, const ListaPtr& lista);

  EntornoPGC& entorno_;
  GestorFicheros formato_;
  QStringList avisos_;
};

}  // namespace quelt
