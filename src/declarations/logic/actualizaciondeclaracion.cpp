#include "declarations/logic/actualizaciondeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/declaracionenuso.h"
#include "sibling/conexionbd.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSalto = u"\r\n"_s;
const QString kTituloComprobar = u"Comprobar BD"_s;
const QString kTituloActualizar = u"Actualizar Declaración"_s;

bool booRenombrar(const QString& de, const QString& a) {
  // rename() replaces the target in one step: the name always holds a whole file.
  return std::rename(QFile::encodeName(rutaNativa(de)).constData(),
                     QFile::encodeName(rutaNativa(a)).constData()) == 0;
}

void avisoRenombrar(const QString& de, const QString& a) {
  informar(kTituloActualizar, u"Error al renombrar: "_s + kSalto + de + kSalto + a);
}

}  // namespace

bool booComprobarVersion(const QString& carpetaDatos, const QString& fichero,
                         const QString& plantilla, int versionActual) {
  const QString ruta = strComponerRuta(carpetaDatos, fichero);
  const QString nativa = rutaNativa(ruta);

  // Held to the end, so no one opens the declaration while it is rebuilt.
  BloqueoDeclaracion bloqueo;
  if (!bloqueo.booBloquear(nativa)) {
    // Open in another program: the user is told who has it, when known.
    const QString titular = strTitularDeclaracion(nativa);
    informar(kTituloComprobar, u"No se puede acceder de forma exclusiva al archivo de la declaración: "_s + kSalto +
                                   ruta + (titular.isEmpty() ? QString() : kSalto + titular));
    return false;
  }
  // A save cut short by a kill is rolled back before the file is read.
  ConexionBD::RecuperarGuardadoInterrumpido(nativa);

  const RevisionFichero revision = revisarFichero(nativa, versionActual);
  switch (revision.estado) {
    case EstadoFichero::NoBaseDatos:
    case EstadoFichero::NoDeclaracion:
      informar(kTituloComprobar, u"El archivo no es una declaración o está dañado: "_s + kSalto + ruta);
      return false;
    case EstadoFichero::VersionPosterior:
      informar(kTituloActualizar,
               u"Esta declaración fue confeccionada con una versión posterior del programa (versión %1)."_s
                       .arg(revision.version) +
                   kSalto + u"No se puede abrir con esta versión; el archivo no se ha modificado."_s);
      return false;
    case EstadoFichero::Declaracion:
      break;
  }
  if (revision.version == versionActual) return true;

  informar(kTituloActualizar, u"Esta declaración fue confeccionada con una versión anterior del programa."_s +
                                  kSalto + u"A continuación se procederá a su actualización"_s);

  const QString tmp = strCambiarExtension(ruta, u"TMP"_s);
  const QString bak = strCambiarExtension(ruta, u"BAK"_s);
  auto descartar = [&] {
    if (booExisteFichero(tmp)) booBorrarFichero(tmp);
    return false;
  };

  if (!mostrar(booCopiarFichero(plantilla, tmp))) return descartar();
  QString tablaFallida;
  if (!booTraspasarDatos(nativa, rutaNativa(tmp), rutaNativa(plantilla), tablaFallida)) {
    const QString causa = tablaFallida.isEmpty()
                              ? u"No se pudo traspasar los datos de la declaración."_s
                              : u"No se pudo traspasar los datos de la tabla '"_s + tablaFallida + u"'."_s;
    informar(kTituloActualizar, causa + kSalto + u"La declaración no se ha modificado."_s);
    return descartar();
  }
  // The old file is kept whole under the BAK name before the new one takes
  // the declaration's name, so at every moment one of them holds the data.
  if (!mostrar(booCopiarFichero(ruta, bak))) return descartar();
  if (!booRenombrar(tmp, ruta)) {
    avisoRenombrar(tmp, ruta);
    return descartar();
  }
  return true;
}

}  // namespace quelt
