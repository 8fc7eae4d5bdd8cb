/*
 * Checks how the model behind the network folder dialog treats a typed path: it is tidied,
 * completed and created on disk, or refused with a message. Each row of one table goes through a
 * new model, and the kept path, the message and the real folder are compared.
 */
#include "entornoinstalacion.h"
#include "interacciongrabadora.h"

#include "common/rutas.h"
#include "shell/logic/modelorutabd.h"

#include <QFile>
#include <QFileInfo>

using namespace quelt;
using namespace quelt::pruebas;

namespace {

using CarpetaDeRed = EntornoInstalacion;

TEST_F(CarpetaDeRed, AceptarCompruebaYCreaLaCarpeta) {
  const QString r = raiz();
  // A plain file where the last case needs a folder, so creating "UnFichero\Dentro" must fail.
  escribir(r + QStringLiteral("\\UnFichero"), "no es una carpeta");
  struct Caso {
    QString texto;
    bool aceptado;
    QString ruta;     // the folder kept (and made)
    QString mensaje;  // "title|text" shown, if any
  };
  // Native separators, a trailing slash and, in its case, outer blanks: the kept path must come
  // out as the root plus "\Nativa\Dos".
  const QString nativaConBarras = rutaNativa(r) + QStringLiteral("/Nativa/Dos/");
  const Caso casos[] = {
      {QString(), false, QString(), QStringLiteral("|Debe especificar la ruta.")},
      {QStringLiteral("   "), false, QString(), QStringLiteral("|Debe especificar la ruta.")},
      {r + QStringLiteral("\\Nueva\\Con\\Niveles\\"), true, r + QStringLiteral("\\Nueva\\Con\\Niveles"), QString()},
      {QStringLiteral("  ") + nativaConBarras + QStringLiteral("  "), true, r + QStringLiteral("\\Nativa\\Dos"), QString()},
      {u'\\' + r + QStringLiteral("\\Servidor\\Recurso"), true, u'\\' + r + QStringLiteral("\\Servidor\\Recurso"), QString()},
      {QStringLiteral("Datos\\Compartidos"), true, programa() + QStringLiteral("\\Datos\\Compartidos"), QString()},
      {r + QStringLiteral("\\UnFichero\\Dentro"), false, QString(),
       QStringLiteral("Buscar Base de Datos|No se ha podido crear la carpeta ") + r + QStringLiteral("\\UnFichero\\Dentro")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    // Made anew for each case, so the messages compared below belong to this path alone.
    pruebas::InteraccionGrabadora grabadora;
    ModeloRutaBD modelo;
    EXPECT_EQ(modelo.booAceptar(c.texto), c.aceptado);
    EXPECT_EQ(modelo.booAceptado(), c.aceptado);
    QStringList mensajes;
    for (const auto& m : grabadora.mensajes()) mensajes << m.titulo + u'|' + m.texto;
    EXPECT_EQ(mensajes, c.mensaje.isEmpty() ? QStringList() : QStringList{c.mensaje});
    if (!c.aceptado) continue;
    EXPECT_EQ(modelo.strRuta(), c.ruta);
    EXPECT_TRUE(QFileInfo(rutaNativa(c.ruta)).isDir());
    // Cancelling after a successful accept must withdraw it, so booAceptado() goes back to false.
    modelo.Cancelar();
    EXPECT_FALSE(modelo.booAceptado());
  }
}

}  // namespace
