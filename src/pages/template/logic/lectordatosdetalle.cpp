#include "pages/template/logic/lectordatosdetalle.h"

#include "common/interaccionusuario.h"
#include "sibling/conexionbd.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace quelt {

const QString LectorDatosDetalle::kTabla = u"DefPantallas_Detalle"_s;

std::optional<DatosDetalle> LectorDatosDetalle::objDatos(ConexionBD& definiciones, const QString& pantalla) {
  if (!definiciones.booAbierta() || !definiciones.booExisteTabla(kTabla)) return std::nullopt;
  QSqlQuery q(definiciones.objBaseDatos());
  q.setForwardOnly(true);
  q.prepare(u"SELECT d.REDUCIDA, d.CAMPO_NIF, d.CAMPO_FJ, d.CAMPO_MARCA, d.CAMPO_PROVINCIA, d.CAMPO_CODIGO, "
            "d.CODIGO_NO_ENCONTRADO, d.AVISO_PORCENTAJE, d.CAMPO_PORCENTAJE, d.MENSAJE_AVISO, "
            "d.TITULO_ERROR_SELECCION, p.FORMULARIO, p.REGISTROS "
            "FROM DefPantallas_Detalle d LEFT JOIN DefPantallas p ON p.PANTALLA = d.PANTALLA WHERE d.PANTALLA = ?"_s);
  q.addBindValue(pantalla);
  if (!q.exec()) {
    informar(u"Diseño de página"_s, u"No se puede leer la tabla '%1'.\n%2"_s.arg(kTabla, q.lastError().text()));
    return std::nullopt;
  }
  if (!q.next()) return std::nullopt;
  auto texto = [&](int c) { return q.value(c).toString().trimmed(); };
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
  d.aviso = aviso == u"VACIO"   ? DatosDetalle::AvisoPorcentaje::SiVacio
            : aviso == u"CERO" ? DatosDetalle::AvisoPorcentaje::SiCero
                               : DatosDetalle::AvisoPorcentaje::Ninguno;
  d.strCampoPorcentaje = texto(8);
  d.intMensajeAviso = q.value(9).toInt();
  d.strTituloClickBoton = texto(10);
  d.strVentana = texto(11);
  d.strRegistroFila = texto(12).section(u',', 0, 0).trimmed();
  return d;
}

}  // namespace quelt
