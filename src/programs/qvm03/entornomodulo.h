#pragma once

#include "impresoformularios.h"
#include "registromodulo.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quelt {

class clsImpresion;
class DatosImpresion;
class GestorFicheros;
class InteraccionUsuario;
class ServidorAplicaciones;
class TextosModulo;

// What a run of a program of the output roads (the print module, the
// register program) stands on: the definitions database of the program
// folder in the language of the run, the print-data layout and the print
// masters; what the data layer would tell a user goes into the run's log,
// since there is nobody to tell. It reads print-data files and prints forms
// as every such program does.
class EntornoModulo {
 public:
  explicit EntornoModulo(RegistroModulo& registro);
  ~EntornoModulo();

  // Opens the definitions and loads the layout and the masters; idioma "E"
  // Basque, else Spanish. False, with "GRV" in the log, when it cannot.
  bool booPreparar(const QString& idioma);

  ServidorAplicaciones& servidor() { return *servidor_; }
  GestorFicheros& formatoDatos() { return *formatoDatos_; }
  clsImpresion& impresion() { return *impresion_; }
  const TextosModulo& textos() const { return *textos_; }
  RegistroModulo& registro() { return registro_; }

  // A grave event of the log with text `texto` of the print module's group.
  void Grave(int texto, const QStringList& valores = {});
  void Agregar(RegistroModulo::Tipo tipo, int texto, const QStringList& valores = {});

  // Reads a print-data file and checks what the forms and the files cannot
  // do without (the model, a plain tax number, the name, boxes the masters
  // know); false, with "GRV" in the log, when it is unusable.
  bool booLeerDatos(const QString& fichero, DatosImpresion& datos);

  // The sheets of the forms of a declaration: the sections of its model in
  // their order, those with a filled box (or only those asked for, with or
  // without boxes; asking for a sheet the model lacks is noted), each box
  // with its number, its description in the run's language and the value
  // that `valor` gives for it.
  QList<HojaImpreso> colHojas(const DatosImpresion& datos, const QSet<QString>* pedidas,
                              const std::function<QString(int)>& valor);
  // The labels of the copies: the taxpayer's, then the others' (the
  // administration's, the register's).
  QStringList colEjemplares(int interesado, int otros, const QString& etiquetaOtros) const;

  // Prints the sheets: on the printer of that name when there is one, else
  // into the PDF file `pdf` (a program path). The receipt of what was made
  // (texts `textoPdf` or the printer's) is added to `justificantes`; false,
  // with "GRV" in the log, when nothing could be made.
  bool booImprimir(const CabeceraImpreso& cabecera, const QList<HojaImpreso>& hojas, const QStringList& ejemplares,
                   const QString& impresora, const QString& pdf, int textoPdf, QStringList& justificantes);
  // The heading every page of a declaration's forms carries.
  CabeceraImpreso objCabecera(const DatosImpresion& datos, int titulo) const;

  // The declarations folder (DATOS) of the installation's work folder.
  static QString strCarpetaDeclaraciones();
  // A tax number that may name a file: nine capital letters and digits.
  static bool booNifSencillo(const QString& nif);

 private:
  RegistroModulo& registro_;
  std::unique_ptr<InteraccionUsuario> interaccion_;
  std::unique_ptr<InteraccionUsuario> anterior_;
  std::unique_ptr<ServidorAplicaciones> servidor_;
  std::unique_ptr<GestorFicheros> formatoDatos_;
  std::unique_ptr<clsImpresion> impresion_;
  std::unique_ptr<TextosModulo> textos_;
};

}  // namespace quelt
