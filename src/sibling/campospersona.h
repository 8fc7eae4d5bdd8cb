#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

namespace quelt {

class ConexionBD;

// Where each record of the declaration keeps the data of the persons or
// entities it names (table DefPersonas of the definitions database, one row
// per record, person and datum): an administrator keeps the name in NOMBRE,
// a holding its number in CIF and its name in SOC_PAR, a partner its
// non-resident mark as the text "X" or "R". The data (NIF, NOMBRE, PROVINCIA,
// COD_PRO, FJ, NO_RESIDENTE, ...) are the fields of the declaration's list of
// persons; NIF is the number that tells persons apart.
class CamposPersona {
 public:
  struct Campo {
    QString registro;  // record definition
    int persona = 1;   // which person of the record (a record may name several)
    QString dato;      // the person's datum
    QString campo;     // the record's field that holds it
    // A text field that holds a mark: the text of a ticked mark and of a
    // clear one; both empty for any other field.
    QString si;
    QString no;
  };

  static const QString kTabla;
  static const QString kNumero;

  // Reads the table; a definitions database without it names no persons.
  // False (with the reason) when the table is there but cannot be read.
  bool booCargar(ConexionBD& definiciones, QString& error);
  void Agregar(const Campo& campo);

  // The persons a record names, in their order, each as its fields; the
  // record's name is compared without regard to letter case.
  QList<QList<Campo>> colPersonas(const QString& registro) const;

 private:
  // Each record's rows by person, under the record's key (claveTexto): a
  // whole declaration asks for every record it holds.
  QHash<QString, QMap<int, QList<Campo>>> porRegistro_;
};

}  // namespace quelt
