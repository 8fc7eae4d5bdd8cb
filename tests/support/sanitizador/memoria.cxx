// Reads one element past the end of a heap array, which AddressSanitizer
// reports. The index comes from the arguments so that nothing folds it away.
#include <cstdio>

int main(int argc, char**) {
  int* datos = new int[4]{};
  const int valor = datos[argc + 3];  // argc is 1: element 4 of 4
  delete[] datos;
  std::printf("%d\n", valor);
  return 0;
}
