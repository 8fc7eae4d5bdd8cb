#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quelt {

class iVentanaPrincipal;

// The most recently saved declarations, most recent first, shown as the
// entries 2 to 7 of the declaration menu. Read from section "Declaraciones"
// of the program INI when created, written back (six entries at most) when
// released, unless the INI already holds them as they are.
class clsGestorUltimasDec {
 public:
  static constexpr int kEntradasMenu = 6;

  // The program INI and the work folder (declarations lie in its DATOS).
  clsGestorUltimasDec(QString strFicheroIni, QString strCarpetaTrabajo);
  ~clsGestorUltimasDec();

  clsGestorUltimasDec(const clsGestorUltimasDec&) = delete;
  clsGestorUltimasDec& operator=(const clsGestorUltimasDec&) = delete;

  // Drops entries whose file is gone, then fills the menu items.
  void CargarMenu(iVentanaPrincipal& p_Form);
  // Puts the declaration first (a file already listed moves there).
  void RegistrarDeclaracion(const QString& p_strFichero, const QString& p_strDescripcion);
  // Entry numbers from 1; both texts empty when there is no such entry.
  void ObtenerDatos(qint16 p_intEntrada, QString& p_strFichero, QString& p_strDescripcion) const;
  QString strObtenerDeclaracion(qint16 p_intEntrada) const;
  void EliminarEntrada(qint16 p_intEntrada);

  int lngNumEntradas() const { return static_cast<int>(entradas_.size()); }

 private:
  struct Entrada {
    QString FICHERO;
    QString DESCRIPCION;
  };

  using ValoresIni = QList<QPair<QString, QString>>;  // key -> value, in their order

  void Cargar();
  void Guardar();
  ValoresIni valoresIni() const;
  static void NombresClaveIni(int i, QString& strClaveFichero, QString& strClaveDescripcion);
  void ComprobarDeclaraciones();
  void AgregarEntrada(const QString& strFichero, const QString& strDescripcion, bool booDelante);

  QString strFicheroIni_;
  QString strCarpetaTrabajo_;
  QList<Entrada> entradas_;
  ValoresIni leidos_;  // the section as it was read
};

}  // namespace quelt
