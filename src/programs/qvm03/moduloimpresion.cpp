#include "moduloimpresion.h"

#include "datosimpresion.h"
#include "ficherointernet.h"
#include "impresoformularios.h"
#include "textosmodulo.h"

#include "common/interaccionusuario.h"
#include "common/rutas.h"
#include "common/textoansi.h"
#include "output/print_engine/apartadosimpresos.h"
#include "output/print_engine/clsimpresion.h"
#include "output/print_engine/formatoimpresion.h"
#include "shell/logic/aplicacion.h"
#include "shell/logic/clsconfinstalacion.h"
#include "sibling/gestorficheros.h"
#include "sibling/registrodatos.h"
#include "sibling/servidoraplicaciones.h"

#include <QHash>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSet>

using namespace Qt::StringLiterals;

namespace quelt {
namespace {

using Tipo = RegistroModulo::Tipo;

const QString kFormatoDatos = u"MODIMP\\_TAB\\F_ENT_200.TXT"_s;
const QString kFormatoInternet = u"MODIMP\\_TAB\\F_INT_200.TXT"_s;
const QString kFormatoRegistro = u"MODIMP\\_TAB\\F_LOG_200.TXT"_s;
const QStringList kModelos{u"200"_s, u"200A"_s, u"200B"_s, u"201"_s};

QString strEnPrograma(const QString& relativa) { return strComponerRuta(strCarpetaPrograma(), relativa); }

// What the data layer would show the user goes into the log: the module
// has no one to show it to.
class InteraccionRegistro final : public InteraccionUsuario {
 public:
  explicit InteraccionRegistro(RegistroModulo& registro) : registro_(registro) {}
  Respuesta mostrarMensaje(const PeticionMensaje& p) override {
    registro_.Agregar(Tipo::Aviso, TextosModulo::kAvisoDefiniciones, p.titulo + u": "_s + p.texto);
    return p.porDefecto;
  }
  QString elegirFichero(const PeticionFichero&) override { return {}; }
  QString elegirCarpeta(const PeticionCarpeta&) override { return {}; }

 private:
  RegistroModulo& registro_;
};

// The installation's answers are on file; the module never asks.
class SinPreguntas final : public DialogosInstalacion {
 public:
  bool booRed() override { return false; }
  std::optional<QString> strRutaRed() override { return std::nullopt; }
};

bool booNifSencillo(const QString& nif) {
  if (nif.size() != 9) return false;
  for (const QChar c : nif)
    if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
  return true;
}

}  // namespace

ModuloImpresion::ModuloImpresion() = default;
ModuloImpresion::~ModuloImpresion() = default;

void ModuloImpresion::Grave(int texto, const QStringList& valores) {
  const QString t = textos_ ? textos_->strTexto(texto, valores) : QString();
  // Without the definitions there are no texts: the values say what failed.
  registro_.Agregar(Tipo::Grave, texto, t.isEmpty() ? valores.join(u" - "_s) : t);
}

int ModuloImpresion::intEjecutar(const QString& ficheroParametros) {
  QString error;
  if (!ParametrosModulo::booLeer(ficheroParametros, parametros_, error)) return 2;
  if (parametros_.strFicheroErrores.trimmed().isEmpty()) return 2;
  auto anterior = instalarInteraccion(std::make_unique<InteraccionRegistro>(registro_));

  DatosImpresion datos;
  if (booPreparar() && booLeerDatos(datos)) {
    if (!parametros_.strFicheroInternet.trimmed().isEmpty())
      Internet(datos);
    else
      Impresos(datos);
  }

  if (!parametros_.strFicheroSalida.trimmed().isEmpty()) {
    QByteArray bytes;
    for (const QString& j : std::as_const(justificantes_)) bytes += bytesAnsi(j) + "\r\n";
    QSaveFile salida(rutaNativa(parametros_.strFicheroSalida));
    if (!salida.open(QIODevice::WriteOnly) || salida.write(bytes) != bytes.size() || !salida.commit())
      Grave(TextosModulo::kEscritura, {parametros_.strFicheroSalida, salida.errorString()});
  }
  instalarInteraccion(std::move(anterior));
  if (servidor_) servidor_->Terminar();
  return registro_.booEscribir(parametros_.strFicheroErrores, strEnPrograma(kFormatoRegistro), error) ? 0 : 2;
}

bool ModuloImpresion::booPreparar() {
  servidor_ = std::make_unique<ServidorAplicaciones>();
  servidor_->Inicializar();
  ConexionBD& bd = servidor_->objBDLectura();
  const QString definiciones = strEnPrograma(u"QUELTR03.MDB"_s);
  bd.strNombre(u"QVM03"_s);
  bd.strRuta(rutaNativa(definiciones));
  bd.booSoloLectura(true);
  if (!bd.booAbrir(false)) {
    Grave(TextosModulo::kDefiniciones, {definiciones});
    return false;
  }
  servidor_->strIdioma(parametros_.strIdioma.trimmed().toUpper() == u"E" ? u"EUS"_s : u"CAS"_s);
  textos_ = std::make_unique<TextosModulo>(*servidor_, parametros_.strIdioma);

  formatoDatos_ = std::make_unique<GestorFicheros>();
  QString mensaje;
  if (!booCargarFormatoImpresion(*formatoDatos_, strEnPrograma(kFormatoDatos), *servidor_, mensaje)) {
    Grave(TextosModulo::kFormato, {strEnPrograma(kFormatoDatos)});
    return false;
  }
  formatoInternet_ = std::make_unique<GestorFicheros>();
  if (!formatoInternet_->booCargarFormato(strEnPrograma(kFormatoInternet))) {
    Grave(TextosModulo::kFormato, {strEnPrograma(kFormatoInternet)});
    return false;
  }
  impresion_ = std::make_unique<clsImpresion>(*servidor_, *formatoDatos_);
  const bool maestros = impresion_->booInicializar();
  for (const PeticionMensaje& m : impresion_->colMensajes())
    registro_.Agregar(Tipo::Aviso, TextosModulo::kAvisoDefiniciones, m.texto);
  if (!maestros) Grave(TextosModulo::kDefiniciones, {definiciones});
  return maestros;
}

bool ModuloImpresion::booLeerDatos(DatosImpresion& datos) {
  QString error;
  if (!datos.booLeer(parametros_.strFicheroDatos, *formatoDatos_, error)) {
    Grave(TextosModulo::kDatos, {parametros_.strFicheroDatos, error});
    return false;
  }
  for (const DatosImpresion::LineaErronea& l : datos.colErroneas())
    Grave(l.booDesconocida ? TextosModulo::kRegistroDesconocido : TextosModulo::kValorErroneo,
          {QString::number(l.intLinea), l.strTipo});
  // What the forms and the filing file cannot do without.
  const IdentificacionImpresa& id = datos.objIdentificacion();
  auto falta = [&](const QString& campo) {
    const RegistroFormato* a01 = formatoDatos_->objRegistro(u"A01"_s);
    const CampoFormato* c = a01 ? a01->objCampo(campo) : nullptr;
    Grave(TextosModulo::kObligatorio, {c ? c->strDescripcion : campo});
  };
  if (!datos.booIdentificada()) {
    Grave(TextosModulo::kObligatorio, {u"A01"_s});
  } else {
    if (!kModelos.contains(id.strModelo)) falta(u"F1E_MODELO"_s);
    if (!booNifSencillo(id.strNif)) falta(u"F1E_DEC_CIF"_s);
    if (id.strRazonSocial.isEmpty()) falta(u"F1E_RAZON_SOCIAL"_s);
  }
  if (registro_.booGrave()) return false;
  for (const CasillaImpresa& c : datos.colCasillas())
    if (!impresion_->objDatoMaestro_PorPartida(id.strModelo, c.lngPartida))
      Grave(TextosModulo::kCasillaDesconocida, {QString::number(c.lngPartida), id.strModelo});
  return !registro_.booGrave();
}

void ModuloImpresion::Internet(const DatosImpresion& datos) {
  QByteArray bytes;
  QString error;
  if (!FicheroInternet::booComponer(*formatoInternet_, datos.objIdentificacion(), datos.colCasillas(), bytes, error) ||
      !FicheroInternet::booEscribir(parametros_.strFicheroInternet, bytes, error)) {
    Grave(TextosModulo::kEscritura, {parametros_.strFicheroInternet, error});
    return;
  }
  registro_.Agregar(Tipo::Informacion, TextosModulo::kInternet,
                    textos_->strTexto(TextosModulo::kInternet, {QString::number(datos.colCasillas().size())}));
  justificantes_ << textos_->strTexto(TextosModulo::kJustificanteInternet, {rutaNativa(parametros_.strFicheroInternet)});
}

QString ModuloImpresion::strCarpetaDeclaraciones() const {
  SinPreguntas sinPreguntas;
  ClsConfInstalacion instalacion(sinPreguntas);
  instalacion.setStrFicheroINI(strRutaIniPrograma());
  return strComponerRuta(instalacion.strCarpetaTrabajo(), u"DATOS"_s);
}

void ModuloImpresion::Impresos(const DatosImpresion& datos) {
  const IdentificacionImpresa& id = datos.objIdentificacion();
  const bool hojasSueltas = !parametros_.strOpciones.trimmed().isEmpty();
  const QString idioma = textos_->strIdioma();
  const clsImpresion::ClaveModelo clave = clsImpresion::objClaveModelo(id.strModelo);

  // The boxes by section, in the order of the print data.
  QHash<QString, QList<FilaImpreso>> filas;
  QStringList conCasillas;
  for (const CasillaImpresa& c : datos.colCasillas()) {
    const RegistroPtr maestro = impresion_->objDatoMaestro_PorPartida(id.strModelo, c.lngPartida);
    const QString apartado = clsImpresion::strApartadoImpreso(clave, *maestro).trimmed().toUpper();
    if (!conCasillas.contains(apartado)) conCasillas << apartado;
    filas[apartado].append({QString::number(c.lngPartida),
                            maestro->strValor(idioma == u"E" ? u"DES_EUS"_s : u"DES_CAS"_s).trimmed(),
                            c.strValorPantalla()});
  }
  QSet<QString> pedidas;
  for (const QString& h : parametros_.strOpciones.split(u',', Qt::SkipEmptyParts)) pedidas.insert(h.trimmed().toUpper());

  QList<HojaImpreso> hojas;
  QSet<QString> puestas;
  for (const ApartadoImpreso& a : colApartadosImpresos(*servidor_, id.strModelo)) {
    const QString codigo = a.strApartado.toUpper();
    const bool entra = hojasSueltas ? pedidas.contains(codigo) : filas.contains(codigo);
    if (!entra || puestas.contains(codigo)) continue;
    const QString titulo = a.strTitulo(idioma);
    hojas.append({a.strApartado, titulo.isEmpty() ? textos_->strTexto(TextosModulo::kApartado, {a.strApartado}) : titulo,
                  filas.value(codigo)});
    puestas.insert(codigo);
  }
  for (const QString& codigo : std::as_const(pedidas))
    if (!puestas.contains(codigo))
      registro_.Agregar(Tipo::Aviso, TextosModulo::kHojaDesconocida,
                        textos_->strTexto(TextosModulo::kHojaDesconocida, {codigo, id.strModelo}));
  if (!hojasSueltas)
    for (const QString& codigo : std::as_const(conCasillas))
      if (!puestas.contains(codigo))
        hojas.append({codigo, textos_->strTexto(TextosModulo::kApartado, {codigo}), filas.value(codigo)});

  QStringList ejemplares;
  for (int i = 0; i < parametros_.intCopiasInteresado; ++i)
    ejemplares << textos_->strTexto(TextosModulo::kEjemplarInteresado);
  for (int i = 0; i < parametros_.intCopiasAdministracion; ++i)
    ejemplares << textos_->strTexto(TextosModulo::kEjemplarAdministracion);
  if (ejemplares.isEmpty() || hojas.isEmpty()) {
    registro_.Agregar(Tipo::Aviso, TextosModulo::kSinCopias, textos_->strTexto(TextosModulo::kSinCopias));
    return;
  }

  const CabeceraImpreso cabecera{textos_->strTexto(TextosModulo::kTituloImpreso, {id.strModelo}),
                                 textos_->strTexto(TextosModulo::kNif, {id.strNif}),
                                 textos_->strTexto(TextosModulo::kRazonSocial, {id.strRazonSocial}),
                                 textos_->strTexto(TextosModulo::kColumnaCasilla),
                                 textos_->strTexto(TextosModulo::kColumnaDescripcion),
                                 textos_->strTexto(TextosModulo::kColumnaValor),
                                 textos_->strTexto(TextosModulo::kPagina),
                                 textos_->strTexto(TextosModulo::kSinCasillas)};
  const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                           QPageLayout::Millimeter);
  int paginas = 0;

  const QString impresora = parametros_.strImpresora.trimmed();
  const QPrinterInfo info = impresora.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(impresora);
  if (!info.isNull()) {
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageLayout(pagina);
    printer.setDocName(cabecera.strTitulo);
    paginas = intDibujarImpreso(printer, cabecera, hojas, ejemplares);
    if (paginas == 0) {
      Grave(TextosModulo::kImpresora, {impresora});
      return;
    }
    justificantes_ << textos_->strTexto(TextosModulo::kJustificanteImpresora, {impresora});
  } else {
    // No such printer: the forms go into a file beside the declarations.
    const QString pdf = strComponerRuta(strCarpetaDeclaraciones(), id.strNif + u'_' + id.strModelo +
                                                                      (hojasSueltas ? u"_HOJAS"_s : QString()) +
                                                                      u".PDF"_s);
    QSaveFile fichero(rutaNativa(pdf));
    if (fichero.open(QIODevice::WriteOnly)) {
      QPdfWriter escritor(&fichero);
      escritor.setPageLayout(pagina);
      escritor.setResolution(300);
      escritor.setTitle(cabecera.strTitulo);
      escritor.setCreator(u"QVM03"_s);
      paginas = intDibujarImpreso(escritor, cabecera, hojas, ejemplares);
    }
    if (paginas == 0 || !fichero.commit()) {
      Grave(TextosModulo::kEscritura, {pdf, fichero.errorString()});
      return;
    }
    justificantes_ << textos_->strTexto(hojasSueltas ? TextosModulo::kJustificanteHojas : TextosModulo::kJustificantePdf,
                                        {rutaNativa(pdf)});
  }
  registro_.Agregar(Tipo::Informacion, TextosModulo::kImpresion,
                    textos_->strTexto(TextosModulo::kImpresion, {QString::number(paginas)}));
}

}  // namespace quelt
