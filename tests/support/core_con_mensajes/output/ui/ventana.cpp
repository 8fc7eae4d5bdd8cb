// A window may show it.
void pulsar() { mostrar(resultado); }
