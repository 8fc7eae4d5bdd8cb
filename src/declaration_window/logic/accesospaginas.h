#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace quelt {

class ConexionBD;

// The two tables that turn a screen key into the window that shows it: the
// section pages of PanMantenimiento and the detail pages of one list row of
// PanMantenimientoLista (table AccesosPaginas of the definitions database,
// one row per key: CLAVE, VENTANA, OPERACION, and MODAL "S" for a window
// that is a dialog, shown modal). Keys are compared exactly: letter case and
// blanks count.
class AccesosPaginas {
 public:
  enum class Tabla { Apartado, Lista };

  static const QString kTabla;
  static QString strOperacion(Tabla tabla);

  // Reads the table; false (after a message titled "Accesos de páginas")
  // when it cannot be read or its rows have faults. The rows read stay.
  bool booCargar(ConexionBD& definiciones);
  bool booCargada() const { return cargada_; }

  // Adds a key (for the reader and for tests); false when the row is
  // refused (see colErrores).
  bool booAgregar(Tabla tabla, const QString& clave, const QString& ventana, bool modal = false);

  // The window of a key; empty when the table does not hold the key.
  QString strVentana(Tabla tabla, const QString& clave) const;
  // Whether the key's window is a dialog, shown modal.
  bool booModal(Tabla tabla, const QString& clave) const;
  QStringList colClaves(Tabla tabla) const;

  // The faults of the rows given so far: empty keys or windows, a key twice,
  // a key in both tables, a window named by two keys of one table, an
  // unknown operation.
  const QStringList& colErrores() const { return errores_; }

 private:
  struct Entrada {
    QString clave;
    QString ventana;
    bool modal = false;
  };
  QList<Entrada>& entradas(Tabla tabla) { return tabla == Tabla::Apartado ? apartados_ : listas_; }
  const QList<Entrada>& entradas(Tabla tabla) const { return tabla == Tabla::Apartado ? apartados_ : listas_; }

  QList<Entrada> apartados_;
  QList<Entrada> listas_;
  QStringList errores_;
  bool cargada_ = false;
};

}  // namespace quelt
