#include "declarations/logic/actualizaciondeclaracion.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/declaracionenuso.h"
#include "sibling/conexionbd.h"
#include "sibling/textosprograma.h"

#include <QFile>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

const QString kSalto = u"\r\n"_s;
const QString kTituloComprobar = u"Comprobar BD"_s;
QString tituloActualizar() { return strTextoPrograma(u"DECLARACIONES"_s, 1); }

bool booRenombrar(const QString& de, const QString& a) {
  // rename() replaces the target in one step: the name always holds a whole file.
  return std::rename(QFile::encodeName(rutaNativa(de)).constData(),
                     QFile::encodeName(rutaNativa(a)).constData()) == 0;
}

void avisoRenombrar(const QString& de, const QString& a) {
  informar(tituloActualizar(), strTextoPrograma(u"DECLARACIONES"_s, 2) + kSalto + de + kSalto + a);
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
    informar(kTituloComprobar, strTextoPrograma(u"DECLARACIONES"_s, 3) + kSalto +
                                   ruta + (titular.isEmpty() ? QString() : kSalto + titular));
    return false;
  }
  // A save cut short by a kill is rolled back before the file is read.
  ConexionBD::RecuperarGuardadoInterrumpido(nativa);

  const RevisionFichero revision = revisarFichero(nativa, versionActual);
  switch (revision.estado) {
    case EstadoFichero::NoBaseDatos:
    case EstadoFichero::NoDeclaracion:
      informar(kTituloComprobar, strTextoPrograma(u"DECLARACIONES"_s, 4) + kSalto + ruta);
      return false;
    case EstadoFichero::VersionPosterior:
      informar(tituloActualizar(),
               strTextoPrograma(u"DECLARACIONES"_s, 5)
                       .arg(revision.version) +
                   kSalto + strTextoPrograma(u"DECLARACIONES"_s, 6));
      return false;
    case EstadoFichero::Declaracion:
      break;
  }
  if (revision.version == versionActual) return true;

  informar(tituloActualizar(), strTextoPrograma(u"DECLARACIONES"_s, 7) +
                                  kSalto + strTextoPrograma(u"DECLARACIONES"_s, 8));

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
                              ? strTextoPrograma(u"DECLARACIONES"_s, 9)
                              : strTextoPrograma(u"DECLARACIONES"_s, 10).arg(tablaFallida);
    informar(tituloActualizar(), causa + kSalto + strTextoPrograma(u"DECLARACIONES"_s, 11));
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
