#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace quelt {

// Every message box, question and file or folder dialog of the program goes
// through this service, so that tests can record what would be shown and
// script the answers instead of waiting for a person.

enum class Icono { Ninguno, Informacion, Exclamacion, Pregunta, Critico };

enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, ReintentarCancelar, AnularReintentarOmitir };

enum class Respuesta { Aceptar, Cancelar, Si, No, Reintentar, Anular, Omitir };

struct PeticionMensaje {
  QString titulo;  // empty: the application's own title
  QString texto;
  Icono icono = Icono::Ninguno;
  Botones botones = Botones::Aceptar;
  Respuesta porDefecto = Respuesta::Aceptar;
};

enum class TipoDialogoFichero { Abrir, Guardar };

struct PeticionFichero {
  TipoDialogoFichero tipo = TipoDialogoFichero::Abrir;
  QString titulo;
  QString carpetaInicial;
  QString nombreInicial;
  QStringList filtros;  // "Descripción (*.ext)"
};

struct PeticionCarpeta {
  QString titulo;
  QString carpetaInicial;
};

// A one-line input box.
struct PeticionTexto {
  QString titulo;
  QString texto;  // the prompt
  QString valorInicial;
};

class InteraccionUsuario {
 public:
  virtual ~InteraccionUsuario() = default;

  virtual Respuesta mostrarMensaje(const PeticionMensaje& peticion) = 0;
  // Returns the chosen path, or an empty text when the user cancels.
  virtual QString elegirFichero(const PeticionFichero& peticion) = 0;
  virtual QString elegirCarpeta(const PeticionCarpeta& peticion) = 0;
  // Returns the text typed, or an empty text when the user cancels.
  virtual QString pedirTexto(const PeticionTexto& peticion) { return {}; }
  // The system beep: a key a box refuses. Silent unless a service sounds it.
  virtual void pitar() {}
};

// The service in force. Without one installed, a silent service answers
// every question with its default (and writes the text to the log).
InteraccionUsuario& interaccion();

// Installs a service and returns the one it replaces.
std::unique_ptr<InteraccionUsuario> instalarInteraccion(std::unique_ptr<InteraccionUsuario> servicio);

// The title used when a message asks for the application's own title.
QString tituloAplicacion();
void establecerTituloAplicacion(const QString& titulo);

class Resultado;

// Shorthands for the common cases.
// The message of an operation that failed, under its title; nothing for one
// that was done. Answers whether it was done.
bool mostrar(const Resultado& resultado, Icono icono = Icono::Informacion);
// Each failure of a list, in its order.
void mostrar(const QList<Resultado>& resultados, Icono icono = Icono::Informacion);
// The system beep, through the service in force.
void pitar();
void informar(const QString& titulo, const QString& texto, Icono icono = Icono::Informacion);
Respuesta preguntar(const QString& titulo, const QString& texto,
                    Botones botones = Botones::SiNo, Respuesta porDefecto = Respuesta::Si,
                    Icono icono = Icono::Pregunta);

}  // namespace quelt
