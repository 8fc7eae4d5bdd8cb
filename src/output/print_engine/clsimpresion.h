#pragma once

#include "output/print_engine/iimpresion.h"
#include "output/print_engine/mensajesimpresion.h"
#include "sibling/consultabd.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace quelt {

class GestorFicheros;
class ServidorAplicaciones;
class clsImpresion02;

// The print engine: it knows every box of the official forms through the
// four print masters of the definitions database, and writes the print-data
// file of a declaration. The masters are loaded once: by booInicializar, or
// else by the first operation that needs them (start-up only checks them,
// booComprobar).
//
// - APARTADOS_PDF: the printable sections of each form and declaration
//   type (sets "200_N", "200_B", "200_A", "201_N");
// - PARTIDAS_MAESTRO: the counter each printed box number of a declaration
//   type stands for;
// - LST_MAESTRO: per model ("200N", "200B", "200A", "201") the record, field
//   and type of each box, by section and box number;
// - TRADUCCION_REGISTROS: the declaration's name of a record or list that
//   the masters or the print data name otherwise.
//
// Keys compare without regard to letter case. A repeated counter or box
// number, a repeated translation or a section of an unknown type fails the
// load. When the first operation's load fails, that operation and every
// later one that needs the masters fails with the load's messages. Each
// public operation keeps what the user is to be told (colMensajes) until
// the next one; the caller shows it.
class clsImpresion final : public iImpresion {
 public:
  // The layout engine holds the print-data layout (loaded at start-up
  // before the masters); both outlive the engine.
  clsImpresion(ServidorAplicaciones& servidor, GestorFicheros& formato);
  ~clsImpresion() override;

  // Loads the masters now; its caller decides what a failed load means
  // (the operations then work on what was loaded).
  bool booInicializar() override;
  // Start-up's check: each master table only found readable; a fault in
  // its rows fails the first use.
  bool booComprobar() override;

  // p_strModelo is the model code ("200", "200A", "200B", "201").
  RegistroPtr objDatoMaestro_PorPartida(const QString& p_strModelo, qint32 p_lngPartida) override;
  // p_strModelo is the master key ("200N", "200A", "200B", "201").
  RegistroPtr objDatoMaestro_PorContador(const QString& p_strModelo, qint32 p_lngContador) override;
  // Whether a section may be printed for a form ("200", "201") and a
  // declaration type ("N", "A", "B").
  bool booApartadoGenerable(const QString& forma, const QString& tipo, const QString& apartado);

  bool booGenerarFicheroImpresion(bool p_booGenerarJE, const QString& p_strFichero, const RegistroPtr& p_Dec,
                                  bool p_booDomicialicion) override;
  bool booLanzarModuloImpresion(const QString& p_strEXE, const QString& p_strPARAMS, const QString& p_strFicError,
                                bool& p_booImpresionCorrecta) override;
  // Starts a program with its arguments (never a command line) and, when
  // asked, waits for it within the time limit; an empty program starts
  // nothing and is no failure.
  bool booLanzarProceso(const QString& p_strPrograma, const QStringList& p_argumentos, bool p_booEsperar);
  const QList<PeticionMensaje>& colMensajes() const override { return mensajes_.colMensajes(); }

  // How long a sibling program may run before it is stopped (milliseconds):
  // generous, since printing may be slow, but never for ever.
  static constexpr qint64 kLimiteEsperaMs = 30 * 60 * 1000;
  qint64 lngLimiteEspera() const { return limiteEspera_; }
  void lngLimiteEspera(qint64 ms) { limiteEspera_ = ms; }

  // Once the masters are loaded: the box rows of a master key in section
  // and box order (nullptr when it was not loaded), and the name a record or
  // list of the masters or the print data has in the declaration.
  ListaPtr objMaestro(const QString& clave) const { return maestros_.value(clave.trimmed().toUpper()); }
  QString strTraduccion(const QString& nombre) const;
  // Set while a print-data file is written when an amount did not fit.
  bool booOverFlow() const { return booOverFlow_; }

  // Form, declaration type and master key of a model code.
  struct ClaveModelo {
    QString forma, tipo, maestro;
  };
  static ClaveModelo objClaveModelo(const QString& modelo);
  // The section in which a box master row is printed for a model: its own,
  // but for the box that the forms of credit and insurance institutions
  // place elsewhere.
  static QString strApartadoImpreso(const ClaveModelo& modelo, const RegistroDatos& fila);

 private:
  RegistroPtr objMaestroContador(const QString& p_strModelo, qint32 p_lngContador);
  bool booGenerable(const QString& forma, const QString& tipo, const QString& apartado);
  bool booCargarLista(ListaPtr& lista, const QString& registro, const ConsultaBD& consulta, const QString& titulo);
  // Whether a master table could be read into records of that definition.
  bool booListaLegible(const QString& registro, const std::optional<ConsultaBD>& consulta);
  // The queries of the masters (none without their access definition).
  std::optional<ConsultaBD> objConsultaApartados();
  std::optional<ConsultaBD> objConsultaPartidas();
  std::optional<ConsultaBD> objConsultaMaestro(const QString& clave);
  std::optional<ConsultaBD> objConsultaTraducciones();
  bool booCargarApartados();
  bool booCargarPartidas();
  bool booAgregarMaestro(const QString& clave);
  bool booCargarTraducciones();
  bool booCargarMaestros();
  // Whether the masters are there for an operation, loaded at its first
  // call; a failed load's messages join those of every operation after it.
  bool booMaestros();
  bool booGenerarRegistrosA03(const RegistroPtr& p_Dec, clsImpresion02& constructor);
  QString strGenerarA03(const RegistroPtr& p_Dec, const RegistroDatos& maestro, clsImpresion02& constructor);
  bool booGenerarRegistros(const RegistroPtr& p_Dec, bool p_booDomicialicion, clsImpresion02& constructor);

  ServidorAplicaciones& servidor_;
  GestorFicheros& formato_;
  ListaPtr lstApartados_;
  QHash<QString, QHash<QString, qint16>> colApartadosModelo_;  // "200_N" -> section key -> row
  ListaPtr lstPartidas_;
  QHash<QString, qint16> colPartidasContador_;  // counter -> row
  QHash<QString, qint16> colPartidasNumero_;    // type key + "_" + box number -> row
  QHash<QString, ListaPtr> maestros_;           // master key -> its box rows
  QHash<QString, QHash<QString, qint16>> colIndicesMaestros_;  // master key -> counter -> row
  QHash<QString, QString> colTraducciones_;     // upper-cased name -> declaration's name
  enum class Carga { Pendiente, Hecha, Fallida };
  Carga carga_ = Carga::Pendiente;
  QList<PeticionMensaje> fallosCarga_;  // what a failed first-use load said
  bool booOverFlow_ = false;
  qint64 limiteEspera_ = kLimiteEsperaMs;
  MensajesImpresion mensajes_;
};

}  // namespace quelt
