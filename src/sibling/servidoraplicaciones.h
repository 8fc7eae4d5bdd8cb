#pragma once

#include "common/resultado.h"
#include "sibling/campospersona.h"
#include "sibling/conexionbd.h"
#include "sibling/definicioncolumna.h"
#include "sibling/definicionmenu.h"
#include "sibling/punterosdatos.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace quelt {

class DefinicionRegistro;

// The application server of the data layer: it owns the read-only
// connection of the definitions database (QUELTR03.MDB) and gives out what
// that database defines (records, accesses, screens, lists, menus, value
// lists, messages) in the user-interface language it keeps. Definitions are
// read once and kept.
//
// A definition asked for that the database lacks, or a table that cannot be
// read, is answered with nullptr or with an empty list, and its message
// (titled with the member's name) is kept in the server's list of notices:
// the controller or the window that acted takes them with colTomarAvisos()
// and shows them. The server itself shows nothing.
class ServidorAplicaciones {
 public:
  ServidorAplicaciones();
  ~ServidorAplicaciones();
  ServidorAplicaciones(const ServidorAplicaciones&) = delete;
  ServidorAplicaciones& operator=(const ServidorAplicaciones&) = delete;

  // Prepares the server. The number is kept for callers (start-up passes
  // 500) and changes nothing.
  bool Inicializar(qint32 lngParametro = 500);

  // The connection of the definitions database; the caller sets its path and
  // opens it.
  ConexionBD& objBDLectura() { return bdLectura_; }

  // Reads the record definition `raiz` and every definition it reaches
  // through child records and lists; false when one of them is missing.
  bool CargarDefiniciones(const QString& raiz);
  // What start-up checks of them: the definition `raiz` and its fields can
  // be read, with the notices of CargarDefiniciones when they cannot; the
  // definitions it reaches are read when first asked for (objDefRegistro).
  bool booComprobarDefinicion(const QString& raiz, const QString& tabla = QStringLiteral("DefRegistros"));

  // The record definition of that name (compared without regard to letter
  // case). `modo` is kept for callers and changes nothing; `tabla` names the
  // table of definitions, whose fields are in the table of the same name
  // followed by "_Campos".
  DefRegistroPtr objDefRegistro(const QString& nombre, int modo = 0,
                                const QString& tabla = QStringLiteral("DefRegistros"));
  // The access definition of that name; its keys are in the table of the
  // same name followed by "_Claves".
  DefAccesoPtr objDefAccesoBD(const QString& nombre, const QString& tabla = QStringLiteral("DefAccesoBD"));

  // The items of a menu group, in their order.
  QList<DefinicionMenu> colDefMenus(const QString& grupo, const QString& tabla = QStringLiteral("DefMenus"));

  // A message of group and number (the number as text, "00100" and "100"
  // alike) in a language ("CAS", "EUS"; empty: the current one), from table
  // Mensajes, MENSAJES_VALIDACION or MENSAJESLARGOS; "" when it does not
  // exist.
  QString strMensaje(const QString& grupo, const QString& numero, const QString& idioma = {},
                     const QString& tabla = QStringLiteral("Mensajes"));
  QString strMensaje(const QString& grupo, int numero, const QString& idioma = {},
                     const QString& tabla = QStringLiteral("Mensajes"));

  // The user-interface language, "CAS" or "EUS"; any value other than Basque
  // is taken as Spanish.
  QString strIdioma() const;
  void strIdioma(const QString& idioma);

  // A value list by name, and the list behind an auxiliary picker name
  // ("DPROV"), as table ListasAuxiliares maps it.
  ListaValoresPtr objListaValores(const QString& nombre, const QString& tabla = QStringLiteral("ListasValores"));
  ListaValoresPtr objListaAuxiliar(const QString& nombre);

  // A new screen definition of that key (compared exactly) from its screen
  // table and its bindings table.
  DefPantallaPtr objDefPantalla(const QString& clave, const QString& tabla = QStringLiteral("DefPantallas"),
                                const QString& tablaCampos = QStringLiteral("DefPantallas_DefRegistros"));

  // Whether the screen table has that key (compared exactly); nothing is
  // shown when it has not.
  bool booExistePantalla(const QString& clave, const QString& tabla = QStringLiteral("DefPantallas"));

  // The columns of a list definition, in column order (the caller's column i
  // is element i - 1).
  QList<DefinicionColumna> colDefLista(const QString& clave, const QString& tabla = QStringLiteral("DefListas"));

  // Where the declaration's records keep the persons they name (table
  // DefPersonas), read once; empty when the database has no such table.
  const CamposPersona& objCamposPersona();

  // Forgets every definition and closes the definitions database. Notices
  // not yet taken stay.
  void Terminar();

  // The notices kept since they were last taken, in their order, and no
  // longer kept; a notice equal to one still kept is kept once.
  QList<Resultado> colTomarAvisos();
  // Keeps a notice of the data layer's own, for what is read from the
  // definitions database when first needed (the rule tables).
  void anotarAviso(const Resultado& aviso);
  bool booHayAvisos() const { return !avisos_.isEmpty(); }
  // Called when a notice is kept while none was: the program uses it to show
  // what no caller has taken once the user's action is over.
  void alAvisar(std::function<void()> aviso) { alAvisar_ = std::move(aviso); }

 private:
  using Fila = QHash<QString, QVariant>;  // upper-cased column -> value
  // The rows of a table whose column holds the value (none: every row); a
  // table that cannot be read gives none, keeps its notice and sets *leida
  // to false.
  QList<Fila> leerFilas(const QString& operacion, const QString& tabla, const QString& columnaClave,
                        const QString& valorClave, bool exacto = false, bool* leida = nullptr);
  // The same rows in that order, their values by position.
  FilasBD leerOrdenadas(const QString& operacion, const QString& tabla, const QString& columnaClave,
                        const QString& valorClave, bool exacto = false, bool* leida = nullptr);
  // The rows leerFilas gives for a value of the column (compared without
  // regard to letter case), by position: the first few by leerOrdenadas, then from
  // the whole table read once and grouped, as the first declaration reads
  // hundreds of record definitions from the same two tables.
  FilasBD leerFilasAgrupadas(const QString& operacion, const QString& tabla, const QString& columnaClave,
                             const QString& valorClave, bool* leida = nullptr);
  DefRegistroPtr cargarRegistro(const QString& nombre, const QString& tabla);
  // Keeps a notice: message `numero` of the server's own texts, %1 and %2
  // filled.
  void avisar(const QString& operacion, int numero, const QString& a1 = {}, const QString& a2 = {});

  ConexionBD bdLectura_;
  QHash<QString, DefRegistroPtr> registros_;
  QSet<QString> registrosEnCurso_;
  QSet<QString> comprobados_;  // roots booComprobarDefinicion found readable
  QHash<QString, DefAccesoPtr> accesos_;
  QHash<QString, ListaValoresPtr> listas_;
  // The messages of a table by the key of their group, then their number.
  using TextosGrupo = QHash<qint64, QPair<QString, QString>>;  // number -> texts
  using Mensajes = QHash<QString, TextosGrupo>;
  QHash<QString, Mensajes> mensajes_;  // table -> its messages
  QHash<QString, QPair<Fila, QList<Fila>>> pantallas_;
  // A table read whole, its rows grouped by the folded value of one column,
  // each group in ORDEN order.
  struct Agrupadas {
    FilasBD filas;
    QHash<QString, QList<qsizetype>> grupos;  // folded value -> rows
  };
  QHash<QString, Agrupadas> grupos_;  // "TABLE|COLUMN" -> its rows
  // Readings of a value before its table is read whole and grouped.
  static constexpr int kLecturasSueltas = 16;
  QHash<QString, int> lecturasSueltas_;  // "TABLE|COLUMN" -> readings so far
  std::unique_ptr<CamposPersona> camposPersona_;
  QList<Resultado> avisos_;
  std::function<void()> alAvisar_;
};

}  // namespace quelt
