/*
 * Reads a page's settings row, then its screen row, and joins both into one list of values from
 * which DatosDetalle is filled by position. A failed read is reported to the user, while a missing
 * table or row quietly gives nothing.
 */
#include "pages/template/logic/lectordatosdetalle.h"

#include "common/interaccionusuario.h"
#include "sibling/conexionbd.h"
#include "sibling/textosprograma.h"


using namespace Qt::StringLiterals;

namespace quelt {

const QString LectorDatosDetalle::kTabla = u"DefPantallas_Detalle"_s;

std::optional<DatosDetalle> LectorDatosDetalle::objDatos(ConexionBD& definiciones, const QString& pantalla) {
  if (!definiciones.booAbierta() || !definiciones.booExisteTabla(kTabla)) return std::nullopt;
  // The page's settings, and its window and records from its screen row.
  FilasBD detalle;
  FilasBD pantallas;
  // The filter both reads share; each one copies it and sets its own table and columns.
  const ConexionBD::Lectura porPantalla{.filtros = {{u"PANTALLA"_s, pantalla}}, .ordenEscritura = false};
  ConexionBD::Lectura lectura = porPantalla;
  lectura.tabla = kTabla;
  // The order matters: the positions passed to texto below count along this list.
  lectura.columnas = {u"REDUCIDA"_s,         u"CAMPO_NIF"_s,        u"CAMPO_FJ"_s,        u"CAMPO_MARCA"_s,
                      u"CAMPO_PROVINCIA"_s,  u"CAMPO_CODIGO"_s,     u"CODIGO_NO_ENCONTRADO"_s,
                      u"AVISO_PORCENTAJE"_s, u"CAMPO_PORCENTAJE"_s, u"MENSAJE_AVISO"_s,
                      u"TITULO_ERROR_SELECCION"_s};
  bool leida = definiciones.booLeerTabla(lectura, detalle);
  // The screen row is read only when there are settings to complete. Its result reuses leida, so a
  // failure of either read ends in the single message below.
  if (leida && !detalle.filas.isEmpty()) {
    lectura = porPantalla;
    lectura.tabla = u"DefPantallas"_s;
    lectura.columnas = {u"FORMULARIO"_s, u"REGISTROS"_s};
    leida = definiciones.booLeerTabla(lectura, pantallas);
  }
  if (!leida) {
    informar(strTextoPrograma(u"PAGINAS"_s, 4), strTextoPrograma(u"PAGINAS"_s, 8).arg(kTabla, definiciones.strUltimoError()));
    return std::nullopt;
  }
  if (detalle.filas.isEmpty()) return std::nullopt;
  // Columns 0 to 10 are the settings, 11 and 12 the screen row's (empty
  // without one).
  QVariantList fila = detalle.filas.first();
  // Two empty values stand in for an absent screen row, leaving the window and row record empty.
  fila += pantallas.filas.isEmpty() ? QVariantList{QVariant(), QVariant()} : pantallas.filas.first();
  auto texto = [&](int c) { return fila.value(c).toString().trimmed(); };
  DatosDetalle d;
  d.strClave = pantalla;
  d.booReducida = texto(0).toUpper() == u"S";
  d.strCampoNif = texto(1);
  d.strCampoFJ = texto(2);
  d.strCampoMarca = texto(3);
  d.strCampoProvincia = texto(4);
  d.strCampoCodigo = texto(5);
  d.strCodigoNoEncontrado = texto(6);
  const QString aviso = texto(7).toUpper();
  // Any other text, an empty one included, means no warning.
  d.aviso = aviso == u"VACIO"   ? DatosDetalle::AvisoPorcentaje::SiVacio
            : aviso == u"CERO" ? DatosDetalle::AvisoPorcentaje::SiCero
                               : DatosDetalle::AvisoPorcentaje::Ninguno;
  d.strCampoPorcentaje = texto(8);
  d.intMensajeAviso = fila.value(9).toInt();
  d.strTituloClickBoton = texto(10);
  d.strVentana = texto(11);
  // Keeps the first name of the list: "A, B" gives "A".
  d.strRegistroFila = texto(12).section(u',', 0, 0).trimmed();
  return d;
}

}  // namespace quelt
