#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include <clocale>

// Every test program runs headless, with a fixed locale, inside a
// QApplication so that both core and window tests can use Qt's event loop.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pruebas"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
