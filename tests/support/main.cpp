#include "common/idiomaactual.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <clocale>

namespace {

// The program's language is one setting for the whole process. Each test
// starts in the program's own language, as it does when it runs alone: one
// that switches to Basque and does not switch back (or fails first) leaves
// the texts of the tests after it in Basque when a test program runs them
// all in one process.
class IdiomaDeCadaPrueba final : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { quelt::establecerIdiomaActual(QStringLiteral("CAS")); }
};

}  // namespace

// Every test program runs headless, with a fixed locale, inside a
// QApplication so that both core and window tests can use Qt's event loop.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pruebas"));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new IdiomaDeCadaPrueba);
  return RUN_ALL_TESTS();
}
