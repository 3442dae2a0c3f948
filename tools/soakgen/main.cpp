// `soakgen EVENTS SEED`: prints a seeded random `tobble` script for a soak run.
#include "tools/soakgen/SoakScript.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soakgen EVENTS SEED\n");
        return 2;
    }
    char* end = nullptr;
    const long events = std::strtol(argv[1], &end, 10);
    // `end` stops at the first character that is not part of the number, so "12x" is refused. An
    // overflowing value comes back as the limit of long, which the range check catches before the
    // cast to int.
    if (*end || events < 1 || events > 10000000) {
        std::fprintf(stderr, "soakgen: EVENTS must be a whole number from 1 to 10000000\n");
        return 2;
    }
    const unsigned long seed = std::strtoul(argv[2], &end, 10);
    if (*end) {
        std::fprintf(stderr, "soakgen: SEED must be a whole number\n");
        return 2;
    }
    // The script ends its own lines, so fputs adds nothing.
    std::fputs(makeSoakScript(int(events), uint32_t(seed)).c_str(), stdout);
    return 0;
}
