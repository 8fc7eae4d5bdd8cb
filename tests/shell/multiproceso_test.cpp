#include "entornored.h"
#include "procesored.h"
#include "rutas.h"

#include "common/rutas.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

using namespace quelt;
using namespace quelt::pruebas;
using namespace Qt::StringLiterals;

namespace {

const QString kPuesto1 = QStringLiteral("Usuario_0001.TXT");
const QString kPuesto2 = QStringLiteral("Usuario_0002.TXT");

class VariosProgramas : public EntornoRed {
 protected:
  std::unique_ptr<ProcesoRed> lanzar() {
    auto p = std::make_unique<ProcesoRed>(nativa(programa()));
    EXPECT_TRUE(p->iniciado());
    return p;
  }
  // A program run registered in the work folder (its slot name is returned
  // through puesto) and connected to the lock database.
  std::unique_ptr<ProcesoRed> arrancar(QString* puesto = nullptr) {
    auto p = lanzar();
    const QString alta = p->orden(QStringLiteral("INICIALIZAR\t") + usuarios());
    EXPECT_TRUE(alta.startsWith(QStringLiteral("1\t"))) << alta.toStdString();
    if (puesto) *puesto = alta.mid(2);
    EXPECT_EQ(p->orden(QStringLiteral("BD\t") + baseBloqueos()), u"1");
    EXPECT_EQ(p->orden(QStringLiteral("COMPARTIDO")), u"1");
    return p;
  }
  static QString bloquear(ProcesoRed& p, const QString& objeto, const QString& valor) {
    return p.orden(QStringLiteral("BLOQUEAR\t") + objeto + u'\t' + valor);
  }
  static QString desbloquear(ProcesoRed& p, const QString& objeto, const QString& valor) {
    return p.orden(QStringLiteral("DESBLOQUEAR\t") + objeto + u'\t' + valor);
  }
};

TEST_F(VariosProgramas, CadaProgramaTomaSuPuestoYElLibreSeReutiliza) {
  // Several programs register at the same moment.
  std::vector<std::unique_ptr<ProcesoRed>> programas;
  for (int i = 0; i < 4; ++i) programas.push_back(lanzar());
  for (auto& p : programas) p->enviar(QStringLiteral("INICIALIZAR\t") + usuarios());
  QStringList puestosTomados;
  int conPuesto1 = -1;
  for (int i = 0; i < 4; ++i) {
    const QString r = programas[i]->respuesta();
    puestosTomados << r;
    if (r == u"1\t"_s + kPuesto1) conPuesto1 = i;
  }
  puestosTomados.sort();
  EXPECT_EQ(puestosTomados, (QStringList{u"1\t"_s + kPuesto1, u"1\t"_s + kPuesto2, QStringLiteral("1\tUsuario_0003.TXT"),
                                         QStringLiteral("1\tUsuario_0004.TXT")}));
  ASSERT_GE(conPuesto1, 0);

  // The one that ends normally gives its slot back; the next program takes it.
  EXPECT_TRUE(programas[conPuesto1]->terminar());
  EXPECT_FALSE(puestos().contains(kPuesto1));
  QString puesto;
  auto nuevo = arrancar(&puesto);
  EXPECT_EQ(puesto, kPuesto1);
}

TEST_F(VariosProgramas, UnBloqueoTomadoPorUnoSeNiegaAlOtro) {
  auto uno = arrancar();
  auto otro = arrancar();
  EXPECT_EQ(bloquear(*uno, QStringLiteral("declaracion"), QStringLiteral("2003abcd.s03")), u"1\t");
  // Refused, naming the holder; and the other cannot release it either.
  EXPECT_EQ(bloquear(*otro, QStringLiteral("DECLARACION"), QStringLiteral("2003ABCD.S03")), u"0\t"_s + kPuesto1);
  EXPECT_EQ(desbloquear(*otro, QStringLiteral("DECLARACION"), QStringLiteral("2003ABCD.S03")), u"1");
  EXPECT_EQ(filas(), QStringList{u"DECLARACION|2003ABCD.S03|"_s + kPuesto1});
  // A lock with no value is stored with "-".
  EXPECT_EQ(bloquear(*otro, QStringLiteral("DECLARACION"), QString()), u"1\t"_s + kPuesto1);
  EXPECT_EQ(filas(), (QStringList{u"DECLARACION|-|"_s + kPuesto2, u"DECLARACION|2003ABCD.S03|"_s + kPuesto1}));

  EXPECT_EQ(desbloquear(*uno, QStringLiteral("DECLARACION"), QStringLiteral("2003abcd.s03")), u"1");
  // A lock granted at once leaves the last holder's name as it was.
  EXPECT_EQ(bloquear(*otro, QStringLiteral("DECLARACION"), QStringLiteral("2003abcd.s03")), u"1\t"_s + kPuesto1);
  EXPECT_EQ(bloquear(*uno, QStringLiteral("DECLARACION"), QString()), u"0\t"_s + kPuesto2);
}

TEST_F(VariosProgramas, UnProgramaMuertoDejaLibresSuPuestoYSusBloqueos) {
  auto muerto = arrancar();
  auto vivo = arrancar();
  for (const char* valor : {"1", "2", ""})
    ASSERT_EQ(bloquear(*muerto, QStringLiteral("DECL"), QString::fromUtf8(valor)), u"1\t");
  EXPECT_EQ(bloquear(*vivo, QStringLiteral("DECL"), QStringLiteral("1")), u"0\t"_s + kPuesto1);

  muerto->matar();  // SIGKILL: no chance to clean up
  ASSERT_EQ(filas().size(), 3);
  EXPECT_TRUE(puestos().contains(kPuesto1));

  // The next conflict finds the holder dead and purges all of its locks.
  EXPECT_EQ(bloquear(*vivo, QStringLiteral("DECL"), QStringLiteral("1")), u"1\t");
  EXPECT_EQ(filas(), QStringList{u"DECL|1|"_s + kPuesto2});
  // Its slot is free for the next program.
  QString puesto;
  auto siguiente = arrancar(&puesto);
  EXPECT_EQ(puesto, kPuesto1);
  EXPECT_EQ(bloquear(*siguiente, QStringLiteral("DECL"), QStringLiteral("1")), u"0\t"_s + kPuesto2);
}

TEST_F(VariosProgramas, UnNuevoUsuarioEnElPuestoDeUnMuertoNoHeredaSusBloqueos) {
  auto muerto = arrancar();
  ASSERT_EQ(bloquear(*muerto, QStringLiteral("DECL"), QStringLiteral("1")), u"1\t");
  muerto->matar();
  QString puesto;
  auto siguiente = arrancar(&puesto);
  ASSERT_EQ(puesto, kPuesto1);
  EXPECT_TRUE(filas().isEmpty());
}

TEST_F(VariosProgramas, DeVariosQuePidenElMismoBloqueoALaVezSoloUnoLoObtiene) {
  std::vector<std::unique_ptr<ProcesoRed>> programas;
  for (int i = 0; i < 5; ++i) programas.push_back(arrancar());
  for (int ronda = 0; ronda < 3; ++ronda) {
    SCOPED_TRACE(ronda);
    const QString valor = QString::number(ronda);
    for (auto& p : programas) p->enviar(QStringLiteral("BLOQUEAR\tDECL\t") + valor);
    int concedidos = 0;
    for (auto& p : programas)
      if (p->respuesta().startsWith(u'1')) ++concedidos;
    EXPECT_EQ(concedidos, 1);
  }
  EXPECT_EQ(filas().size(), 3);
}

TEST_F(VariosProgramas, ElAccesoExclusivoSeNiegaMientrasOtroProgramaEstaConectado) {
  auto uno = arrancar();
  auto otro = arrancar();
  EXPECT_EQ(otro->orden(QStringLiteral("EXCLUSIVO")), u"0");
  EXPECT_EQ(otro->orden(QStringLiteral("CONECTADO")), u"1");

  uno->matar();  // a dead program holds nothing
  EXPECT_EQ(otro->orden(QStringLiteral("EXCLUSIVO")), u"1");
  auto tercero = lanzar();
  ASSERT_TRUE(tercero->orden(QStringLiteral("INICIALIZAR\t") + usuarios()).startsWith(u'1'));
  tercero->orden(QStringLiteral("BD\t") + baseBloqueos());
  EXPECT_EQ(tercero->orden(QStringLiteral("COMPARTIDO")), u"0");
  EXPECT_EQ(otro->orden(QStringLiteral("COMPARTIDO")), u"1");
  EXPECT_EQ(tercero->orden(QStringLiteral("COMPARTIDO")), u"1");
  EXPECT_TRUE(tercero->mensajes().isEmpty());
}

// Two workstations whose programs run as different system users of the
// group that shares the work folder: what one makes there, the other can use.
TEST_F(VariosProgramas, DosUsuariosDelSistemaCompartenLaCarpetaDeTrabajo) {
  if (::geteuid() != 0) GTEST_SKIP() << "only a test run as root can start programs as other system users";
  // Another system user must be able to reach the helper program: a build
  // inside a folder only its owner may enter (a private temporary folder,
  // say) cannot run it as anybody else.
  for (QString carpeta = carpetaPruebas(); !carpeta.isEmpty() && carpeta != u"/"_s;
       carpeta = QFileInfo(carpeta).absolutePath()) {
    if (!(QFileInfo(carpeta).permissions() & QFileDevice::ExeOther))
      GTEST_SKIP() << "other system users cannot enter " << carpeta.toStdString();
  }
  // Two users without a home of their own, in the group "nogroup".
  const ProcesoRed::Identidad primero{65534, 65534};
  const ProcesoRed::Identidad segundo{65533, 65534};
  // The shared folder as its administrator leaves it: the group may write
  // in it and hands its group on; the lock database is the group's too.
  const QString raiz = QFileInfo(nativa(trabajo())).absolutePath();
  for (const QString& carpeta : {QFileInfo(raiz).absolutePath(), raiz, nativa(programa())})
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 0755), 0);
  const QByteArray compartida = QFile::encodeName(nativa(trabajo()));
  ASSERT_EQ(::chown(compartida.constData(), 0, primero.grupo), 0);
  ASSERT_EQ(::chmod(compartida.constData(), 02775), 0);
  const QByteArray base = QFile::encodeName(nativa(baseBloqueos()));
  ASSERT_EQ(::chown(base.constData(), 0, primero.grupo), 0);
  ASSERT_EQ(::chmod(base.constData(), 0664), 0);

  std::vector<std::unique_ptr<ProcesoRed>> programas;
  for (const auto* como : {&primero, &segundo}) {
    programas.push_back(std::make_unique<ProcesoRed>(nativa(programa()), como));
    ProcesoRed& p = *programas.back();
    ASSERT_TRUE(p.iniciado());
    const QString alta = p.orden(QStringLiteral("INICIALIZAR\t") + usuarios());
    EXPECT_TRUE(alta.startsWith(u"1\t"_s)) << alta.toStdString() << " " << p.mensajes().join(u'\n').toStdString();
    EXPECT_EQ(p.orden(QStringLiteral("BD\t") + baseBloqueos()), u"1");
    EXPECT_EQ(p.orden(QStringLiteral("COMPARTIDO")), u"1") << p.mensajes().join(u'\n').toStdString();
  }
  EXPECT_EQ(puestos(), (QStringList{kPuesto1, kPuesto2}));
  // Each sees the other's locks.
  EXPECT_EQ(bloquear(*programas[0], u"DECLARACION"_s, u"2003AAAA.S03"_s), u"1\t");
  EXPECT_EQ(bloquear(*programas[1], u"DECLARACION"_s, u"2003AAAA.S03"_s), u"0\t"_s + kPuesto1);
  EXPECT_TRUE(bloquear(*programas[1], u"DECLARACION"_s, u"2003BBBB.S03"_s).startsWith(u"1\t"_s));
  // Everything made in the folder is the group's, whoever made it.
  for (const QString& hecho : {usuarios(), strComponerRuta(usuarios(), kPuesto1), strComponerRuta(usuarios(), kPuesto2),
                               baseBloqueos() + u".lck"_s}) {
    struct stat estado {};
    ASSERT_EQ(::stat(QFile::encodeName(nativa(hecho)).constData(), &estado), 0) << hecho.toStdString();
    EXPECT_EQ(estado.st_gid, primero.grupo) << hecho.toStdString();
    EXPECT_TRUE((estado.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP)) << hecho.toStdString();
  }
  for (auto& p : programas) EXPECT_TRUE(p->terminar());
}

}  // namespace
