// The entry of the benchmark programs without windows.

#include "principal.h"

#include <QCoreApplication>

int main(int argc, char** argv) { return quelt::medidas::ejecutarMedidas<QCoreApplication>(argc, argv); }
