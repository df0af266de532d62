// provalto-bank check and decode over any file.
#include "FuzzSupport.h"
#include "bank/BankTool.h"

#include <QTextStream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    return 0;
}

// Each input becomes banca.dat and goes through both check (with --topics 0) and decode into
// banca.txt. The outputs and results are discarded, so only crashes and sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = FuzzSupport::ScriviFile(QStringLiteral("banca.dat"), data, size);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    BankTool tool;
    tool.Run({QStringLiteral("check"), QStringLiteral("--topics"), QStringLiteral("0"), path}, outStream,
             errStream);
    tool.Run({QStringLiteral("decode"), path, FuzzSupport::Percorso(QStringLiteral("banca.txt"))}, outStream,
             errStream);
    return 0;
}
