#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace quelt {

// The texts of a folder of sources as the generator reads them (files
// "*.tsv" in the order of their names): comments, a header naming the
// columns GRUPO, NUMERO, TEXTO_CAS and TEXTO_EUS, then the rows, a backslash
// and a character written for a character that a cell cannot hold; a Basque
// text "=" is the Spanish one, and a later row of the same group and number
// takes the place of an earlier one. The files are read once, their rows
// only filed by the key of their group; a group's texts are made the first
// time one of them is asked for (a start-up asks for a few groups of many).
class FuentesTextos {
 public:
  explicit FuentesTextos(const QString& carpeta);
  FuentesTextos(const FuentesTextos&) = delete;
  FuentesTextos& operator=(const FuentesTextos&) = delete;

  // The text of group (compared trimmed, without regard to letter case) and
  // number in a language ("CAS", "EUS"; empty: the current one); "" when
  // there is none.
  QString strTexto(const QString& grupo, int numero, const QString& idioma = {});

 private:
  enum Columna { kGrupo, kNumero, kCas, kEus, kColumnas };
  using Posiciones = std::array<qsizetype, kColumnas>;  // of each column in its file; -1: none
  using Celdas = std::array<QStringView, kColumnas>;
  struct Linea {
    QStringView texto;
    qsizetype fuente;  // index into posiciones_
  };
  using Grupo = QHash<int, QPair<QString, QString>>;

  // The cells of a row at its file's positions, as views, up to the last
  // of the first `columnas` columns; a row too short for a column leaves it
  // null.
  static Celdas cortar(QStringView linea, const Posiciones& posiciones, int columnas = kColumnas);
  void leerFuente(const QString& ruta);
  Grupo hacerGrupo(const QString& clave) const;

  QStringList contenidos_;               // the sources' texts, which the lines view
  QList<Posiciones> posiciones_;         // of each source with a header
  QHash<QString, QList<Linea>> lineas_;  // group key -> its rows, in the sources' order
  QHash<QString, Grupo> grupos_;         // group key -> its texts, once asked for
  QMutex mutex_;                         // the texts are made as they are asked for
};

}  // namespace quelt
