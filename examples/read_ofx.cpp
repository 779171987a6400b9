// Prints the statements in an OFX reply that lies in a file.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "report.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_ofx FILE\n");
        return EXIT_FAILURE;
    }

    std::ifstream file(argv[1], std::ios::binary);
    FxBuffer text(0, 0);
    char block[4096];
    // The last block is usually short, and read() then reports failure, so the loop goes by
    // gcount(): 5,000 bytes come as 4,096, then 904, then 0.
    while (file.read(block, sizeof block), file.gcount() > 0) {
        if (text.WriteLarge(block, file.gcount()) != FXBUFFER_OK) break;
    }
    // A file that could not be opened also ends here: nothing is read, and eof is never set.
    if (!file.eof()) {
        std::fprintf(stderr, "read_ofx: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return ReportReply(text) ? EXIT_SUCCESS : EXIT_FAILURE;
}
