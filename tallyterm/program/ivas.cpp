#include "ivas.h"

// Placeholder until the tax-rate detail lands: the key only shows its header.
void PedirIvas() {}
