// HTML to text over a Windows-1252 page, as the quiz importer and the command-line tool read it.
#include "FuzzSupport.h"
#include "codepage/Windows1252.h"
#include "util/CVInvalidArgument.h"
#include "util/HTML2Text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray page(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        HTML2Text().Convert(Windows1252::FromAnsi(page));
    } catch (const CVInvalidArgument&) {
    }
    return 0;
}
