#pragma once

#include "interacciongrabadora.h"

#include "sibling/gestorficheros.h"
#include "sibling/punterosdatos.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quelt {
class ServidorAplicaciones;
class clsImpresion;
}  // namespace quelt

namespace quelt::pruebas {

// The print engine as start-up leaves it: the application server on the
// generated definitions database (a copy of it, changed first by the SQL
// statements given, when a test needs masters of its own), the print-data
// layout the build installs, and the four masters loaded (or, as the running
// program leaves them, only checked, to be loaded at their first use). A
// declaration made
// empty from the record definitions is at hand, with helpers to fill it and
// to write and read back its print-data file.
class EntornoImpresion {
 public:
  enum class Carga {
    Cargados,     // booInicializar
    Comprobados,  // booComprobar, as start-up leaves the engine
  };
  explicit EntornoImpresion(const QStringList& sql = {}, Carga carga = Carga::Cargados);
  ~EntornoImpresion();

  // Whether the masters loaded, or passed the check (the messages are in
  // interaccion()).
  bool booCargado() const { return cargado_; }
  clsImpresion& impresion() { return *impresion_; }
  ServidorAplicaciones& servidor() { return *servidor_; }
  GestorFicheros& formato() { return formato_; }
  InteraccionGrabadora& interaccion() { return interaccion_; }

  // A new empty declaration of a model ("200", "200A", "200B", "201").
  RegistroPtr nuevaDeclaracion(const QString& modelo);
  // A field of a record of the declaration, in database form.
  static void poner(const RegistroPtr& raiz, const QString& registro, const QString& campo, const QString& valor);
  // A new row at the end of a list of the declaration.
  static RegistroPtr nuevaFila(const RegistroPtr& raiz, const QString& lista);

  // Writes the print-data file of the declaration (with the bank account)
  // into the test's folder.
  bool booGenerar(const RegistroPtr& raiz);
  // The look-ups and the section test of the engine. Like every call here,
  // they then show the engine's messages through the recording service, as
  // the program's callers do.
  RegistroPtr porPartida(const QString& modelo, qint32 partida);
  RegistroPtr porContador(const QString& maestro, qint32 contador);
  bool generable(const QString& forma, const QString& tipo, const QString& apartado);
  QString strFichero() const;
  QByteArray bytes() const;
  // The lines of the file (Windows-1252, CR LF), and those of one type.
  QStringList lineas() const;
  QStringList lineas(const QString& tipo) const;
  // A field of a line, trimmed.
  QString campo(const QString& linea, const QString& campo) const;

 private:
  void mostrar();

  InteraccionGrabadora interaccion_;
  QTemporaryDir carpeta_;
  std::unique_ptr<ServidorAplicaciones> servidor_;
  GestorFicheros formato_;
  std::unique_ptr<clsImpresion> impresion_;
  bool cargado_ = false;
};

// The test's own record of messages is kept per test.
class PruebaImpresion : public ::testing::Test {
 protected:
  EntornoImpresion& entorno() { return *entorno_; }
  void SetUp() override {
    entorno_ = std::make_unique<EntornoImpresion>();
    ASSERT_TRUE(entorno_->booCargado()) << entorno_->interaccion().textos().join(u'\n').toStdString();
  }
  std::unique_ptr<EntornoImpresion> entorno_;
};

}  // namespace quelt::pruebas
