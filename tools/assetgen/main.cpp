// assetgen: writes the placeholder asset pack the game loads (see PackBuilder.h).
//   assetgen --manifest <dir with the tables> --out <pack dir> [--threads N] [--font FILE]
#include "tools/assetgen/PackBuilder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    assetgen::PackOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--manifest" && hasValue) options.manifestDir = argv[++i];
        else if (arg == "--out" && hasValue) options.outDir = argv[++i];
        else if (arg == "--threads" && hasValue) options.threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (arg == "--font" && hasValue) options.fontPath = argv[++i];
        else {
            std::fprintf(stderr, "assetgen: unknown or incomplete option \"%s\"\n"
                                 "usage: assetgen --manifest DIR --out DIR [--threads N] [--font FILE]\n", arg.c_str());
            return 2;
        }
    }
    if (options.manifestDir.empty() || options.outDir.empty()) {
        std::fprintf(stderr, "usage: assetgen --manifest DIR --out DIR [--threads N] [--font FILE]\n");
        return 2;
    }
    return assetgen::buildPack(options) ? 0 : 1;
}
