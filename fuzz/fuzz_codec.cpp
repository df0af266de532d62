// The codec's decoding half, and what holds between it and the encoder: a valid encoded text
// decodes to bytes that encode back to the same symbols.
#include "FuzzSupport.h"
#include "bank/ModEncoding.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Inizializza();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray encoded(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString decoded = ModEncoding::DecodeText(encoded);
    if (ModEncoding::IsEncodedText(encoded)) {
        QByteArray symbols = encoded.toUpper();
        symbols.replace("-", "");
        if (ModEncoding::EncodeText(decoded, false) != symbols)
            std::abort();
    }
    ModEncoding::DecodeBankLine(QString::fromLatin1(encoded));
    return 0;
}
