/*
 * Encodes and decodes the fixed-size records of the spaced-review file, each guarded by a CRC-32
 * and by its own record number. Leggi and ScriviTutto work on the whole file through AnsiText, and
 * ScriviTutto replaces it in one step. Apri keeps an unbuffered handle through which Scrivi
 * overwrites single records in place. Codifica and Decodifica hold the byte layout, and both treat
 * an all-zero record as a question never answered.
 */
#include "FileRipasso.h"

#include "bank/AnsiText.h"

#include <QtEndian>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr char Firma[8] = {'P', 'V', 'R', 'I', 'P', 'A', 'S', '1'};
constexpr int LunghezzaDati = FileRipasso::LunghezzaRecord - 4; // what the CRC covers

// CRC-32 (the polynomial of zip and PNG), eight bytes a step: reading 100,000 records checks 5 MB.
using TabelleCrc = std::array<std::array<quint32, 256>, 8>;

// Table 0 holds the byte-at-a-time CRC of each byte value. Each further table extends the previous
// one by one more byte, which lets Crc32 fold eight bytes in one step.
TabelleCrc CreaTabelleCrc() {
    TabelleCrc t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    for (size_t s = 1; s < t.size(); ++s)
        for (quint32 i = 0; i < 256; ++i)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFFu];
    return t;
}

quint32 Crc32(const char* dati, int lunghezza) {
    // The tables are built once, on the first call.
    static const TabelleCrc t = CreaTabelleCrc();
    quint32 crc = 0xFFFFFFFFu;
    int i = 0;
    for (; i + 8 <= lunghezza; i += 8) {
        // The running CRC is folded into the first four bytes only; the second four enter the
        // tables unchanged.
        const quint32 a = qFromLittleEndian<quint32>(dati + i) ^ crc;
        const quint32 b = qFromLittleEndian<quint32>(dati + i + 4);
        crc = t[7][a & 0xFFu] ^ t[6][(a >> 8) & 0xFFu] ^ t[5][(a >> 16) & 0xFFu] ^ t[4][a >> 24] ^
              t[3][b & 0xFFu] ^ t[2][(b >> 8) & 0xFFu] ^ t[1][(b >> 16) & 0xFFu] ^ t[0][b >> 24];
    }
    // Leftover bytes go one at a time. The 52 covered bytes take six eight-byte steps and then
    // four single steps.
    for (; i < lunghezza; ++i)
        crc = t[0][(crc ^ static_cast<quint8>(dati[i])) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray Intestazione() {
    QByteArray byte(FileRipasso::LunghezzaIntestazione, '\0');
    std::memcpy(byte.data(), Firma, sizeof Firma);
    // The record length is stored at offset 8, so Leggi rejects a file laid out with another
    // length.
    qToLittleEndian<qint32>(FileRipasso::LunghezzaRecord, byte.data() + 8);
    return byte;
}

// Record 1 starts at 16 and record 3 at 16 + 2 * 56 = 128.
qint64 Posizione(qint32 codice) {
    return FileRipasso::LunghezzaIntestazione +
           static_cast<qint64>(codice - 1) * FileRipasso::LunghezzaRecord;
}

void MettiReale(char* dove, double valore) {
    // bit_cast stores the double's exact bits, so PrendiReale gets back the same value.
    qToLittleEndian<quint64>(std::bit_cast<quint64>(valore), dove);
}

double PrendiReale(const char* da) {
    return std::bit_cast<double>(qFromLittleEndian<quint64>(da));
}

bool TuttoZero(const char* dati) {
    for (int i = 0; i < FileRipasso::LunghezzaRecord; ++i)
        if (dati[i] != 0)
            return false;
    return true;
}

// What no answer can produce: a record that passed its CRC but holds nonsense is not trusted either.
bool Plausibile(const SchedaRipasso& s) {
    return s.ripetizioni > 0 && s.errori >= 0 && s.errori < s.ripetizioni && std::isfinite(s.stabilita) &&
           s.stabilita > 0 && std::isfinite(s.difficolta) && s.difficolta >= 1 && s.difficolta <= 10 &&
           s.primoRipasso <= s.ultimoRipasso && s.ultimoRipasso < s.scadenza;
}

} // namespace

QByteArray FileRipasso::Codifica(qint32 codice, const SchedaRipasso& s) {
    QByteArray byte(LunghezzaRecord, '\0');
    // A new scheda encodes as 56 zero bytes with no CRC, which Decodifica reads back as new.
    if (s.Nuova())
        return byte;
    char* d = byte.data();
    qToLittleEndian<qint64>(s.primoRipasso, d);
    qToLittleEndian<qint64>(s.ultimoRipasso, d + 8);
    qToLittleEndian<qint64>(s.scadenza, d + 16);
    MettiReale(d + 24, s.stabilita);
    MettiReale(d + 32, s.difficolta);
    qToLittleEndian<qint32>(s.ripetizioni, d + 40);
    qToLittleEndian<qint32>(s.errori, d + 44);
    qToLittleEndian<qint32>(codice, d + 48);
    qToLittleEndian<quint32>(Crc32(d, LunghezzaDati), d + LunghezzaDati);
    return byte;
}

std::optional<SchedaRipasso> FileRipasso::Decodifica(qint32 codice, const char* d) {
    // This is tested before the CRC, since an all-zero record carries none.
    if (TuttoZero(d))
        return SchedaRipasso{};
    // The stored number rejects a record that is valid in itself but sits at another position.
    if (qFromLittleEndian<quint32>(d + LunghezzaDati) != Crc32(d, LunghezzaDati) ||
        qFromLittleEndian<qint32>(d + 48) != codice)
        return std::nullopt;
    SchedaRipasso s;
    s.primoRipasso = qFromLittleEndian<qint64>(d);
    s.ultimoRipasso = qFromLittleEndian<qint64>(d + 8);
    s.scadenza = qFromLittleEndian<qint64>(d + 16);
    s.stabilita = PrendiReale(d + 24);
    s.difficolta = PrendiReale(d + 32);
    s.ripetizioni = qFromLittleEndian<qint32>(d + 40);
    s.errori = qFromLittleEndian<qint32>(d + 44);
    if (!Plausibile(s))
        return std::nullopt;
    return s;
}

std::optional<FileRipasso::Contenuto> FileRipasso::Leggi(const QString& percorso) {
    QByteArray byte;
    if (!AnsiText::ReadBytes(percorso, byte))
        return std::nullopt;
    if (byte.size() < LunghezzaIntestazione || std::memcmp(byte.constData(), Firma, sizeof Firma) != 0 ||
        qFromLittleEndian<qint32>(byte.constData() + 8) != LunghezzaRecord)
        return std::nullopt;

    Contenuto contenuto;
    const qint64 dati = byte.size() - LunghezzaIntestazione;
    // The count is rounded up, so a trailing partial record is listed as damaged. For example, 16
    // + 56 + 20 bytes give 2 records, and record 2 would end at 128, past 92.
    const qint64 numero = (dati + LunghezzaRecord - 1) / LunghezzaRecord;
    // Damaged records keep a default scheda in their slot.
    contenuto.schede.resize(static_cast<size_t>(numero) + 1);
    for (qint32 codice = 1; codice <= numero; ++codice) {
        const qint64 inizio = Posizione(codice);
        if (inizio + LunghezzaRecord > byte.size()) {
            contenuto.danneggiati.push_back(codice); // cut short
            continue;
        }
        if (const auto scheda = Decodifica(codice, byte.constData() + inizio))
            contenuto.schede[static_cast<size_t>(codice)] = *scheda;
        else
            contenuto.danneggiati.push_back(codice);
    }
    return contenuto;
}

bool FileRipasso::ScriviTutto(const QString& percorso, const std::vector<SchedaRipasso>& schede,
                              QString* errore) {
    // Trailing new questions need no record: beyond the end reads as new.
    size_t ultimo = schede.empty() ? 0 : schede.size() - 1;
    // If schede has size 5 and entries 3 and 4 are new, ultimo is 2 and only records 1 and 2 are
    // written. If every entry is new, only the header is written.
    while (ultimo > 0 && schede[ultimo].Nuova())
        --ultimo;
    QByteArray byte = Intestazione();
    byte.reserve(LunghezzaIntestazione + static_cast<qsizetype>(ultimo) * LunghezzaRecord);
    for (size_t codice = 1; codice <= ultimo; ++codice)
        byte.append(Codifica(static_cast<qint32>(codice), schede[codice]));
    return AnsiText::WriteBytesAtomic(percorso, byte, errore);
}

bool FileRipasso::Apri(const QString& percorso) {
    // Any earlier handle is dropped first, so a failed open leaves Aperto false.
    Chiudi();
    // Unbuffered: each answer reaches the file before the next question shows.
    auto file = std::make_unique<QFile>(percorso);
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    m_file = std::move(file);
    return true;
}

bool FileRipasso::Scrivi(qint32 codice, const SchedaRipasso& scheda, QString* errore) {
    if (!m_file || codice < 1) {
        if (errore)
            *errore = QStringLiteral("Numero di record non valido");
        return false;
    }
    const qint64 inizio = Posizione(codice);
    const QByteArray byte = Codifica(codice, scheda);
    // Records skipped over when the file grows must read as new questions.
    const bool scritto = (m_file->size() >= inizio || m_file->resize(inizio)) && m_file->seek(inizio) &&
                         m_file->write(byte) == byte.size();
    if (!scritto && errore)
        *errore = m_file->errorString();
    return scritto;
}
