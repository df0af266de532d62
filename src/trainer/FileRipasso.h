#pragma once

#include "SchedaRipasso.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The spaced-review file of a bank, one per user beside the statistics file. A 16-byte header
// ("PVRIPAS1", the record length as a 32-bit little-endian integer, 4 zero bytes) and one 56-byte
// record per question, record n (from 1) at offset 16 + (n - 1) * 56, little-endian:
//   0 first answer, 8 latest answer, 16 due (64-bit seconds since 1970 UTC),
//   24 stability, 32 difficulty (IEEE doubles), 40 answers, 44 lapses, 48 the record's own number
//   (32-bit), 52 CRC-32 of bytes 0..51.
// A record of 56 zero bytes, or one beyond the end of the file, is a question never answered.
// Answers are written through one record at a time; the whole file is only ever replaced by writing
// it beside and renaming it over.
class FileRipasso {
public:
    static constexpr int LunghezzaIntestazione = 16;
    static constexpr int LunghezzaRecord = 56;

    struct Contenuto {
        std::vector<SchedaRipasso> schede; // by Codice; index 0 unused
        std::vector<qint32> danneggiati;   // codes whose record cannot be trusted
    };

    // Reads the whole file. nullopt when it cannot be read or is not a spaced-review file.
    static std::optional<Contenuto> Leggi(const QString& percorso);
    // Writes the whole file beside `percorso` and renames it over it.
    static bool ScriviTutto(const QString& percorso, const std::vector<SchedaRipasso>& schede,
                            QString* errore = nullptr);

    // The 56 bytes of record `codice`, and back (nullopt = damaged).
    static QByteArray Codifica(qint32 codice, const SchedaRipasso& scheda);
    static std::optional<SchedaRipasso> Decodifica(qint32 codice, const char* dati);

    // The handle that writes answers through.
    bool Apri(const QString& percorso);
    void Chiudi() { m_file.reset(); }
    bool Aperto() const { return m_file != nullptr; }
    bool Scrivi(qint32 codice, const SchedaRipasso& scheda, QString* errore = nullptr);

private:
    std::unique_ptr<QFile> m_file;
};
