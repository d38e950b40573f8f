// Prints the console's model registry, one "region<TAB>name" line per model, in the order of
// the table. The build turns it into the model list of tallyterm's manual page and into the
// names its bash completion offers after -m, so the names are written down once, in the
// registry.
#include <cstdio>

#include "modelos.h"

int main() {
    for (const MODELO* m = Modelos; m->Region != nullptr; ++m) {
        std::printf("%s\t%s\n", m->Region, m->strModel);
    }
    return 0;
}
