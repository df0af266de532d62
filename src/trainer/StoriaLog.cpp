/*
 * Parses the test log into the answer and result records the progress charts use. Leggi splits the
 * bytes into lines and hands each to Lettore, which dispatches on the "DOM:" or "RIS:" prefix.
 * Lettore splits each line into '|' fields and parses numbers strictly. LettoreDate parses the
 * date and time and caches the last date seen, since answer lines of one day repeat it. Any line
 * that fails a check adds to righeIgnorate instead of stopping the read.
 */
#include "StoriaLog.h"

#include "bank/AnsiText.h"

#include <QDate>
#include <charconv>
#include <cmath>

namespace {

// Also fixes the separator offsets checked below: '/' at 2 and 5, ' ' at 10, ':' at 13 and 16.
constexpr qsizetype LunghezzaDataOra = 19; // "dd/MM/yyyy HH:mm:ss"

// Succeeds only if the whole field is a number, with no sign tricks, spaces or trailing text. For
// a double, from_chars expects a '.' whatever the locale.
template <typename T> bool Numero(QByteArrayView campo, T& valore) {
    if (campo.isEmpty())
        return false;
    const char* fine = campo.data() + campo.size();
    const auto [dove, errore] = std::from_chars(campo.data(), fine, valore);
    return errore == std::errc() && dove == fine;
}

bool Cifre(QByteArrayView testo, qsizetype da, qsizetype quante, int& valore) {
    return Numero(testo.sliced(da, quante), valore);
}

// Splits "a|b|c" into at most `massimo` + 1 fields (one more than wanted tells a longer line).
qsizetype Campi(QByteArrayView riga, QByteArrayView* campi, qsizetype massimo) {
    qsizetype n = 0;
    qsizetype inizio = 0;
    // Up to massimo + 1 fields are stored, so the array passed must have that many slots: four for
    // a limit of three.
    while (n <= massimo) {
        const qsizetype barra = riga.indexOf('|', inizio);
        if (barra < 0) {
            // The last field runs to the end of the line, and an empty tail after a final '|'
            // still counts as a field.
            campi[n++] = riga.sliced(inizio);
            break;
        }
        campi[n++] = riga.sliced(inizio, barra - inizio);
        inizio = barra + 1;
    }
    return n;
}

// Date and time in the log's form; answer lines of one day share their date, so the last one read
// is kept.
class LettoreDate {
public:
    bool Giorno(QByteArrayView testo, qint32& giorno) {
        // The time is checked before the cache lookup, so a cached date never lets a bad time
        // through.
        if (testo.size() != LunghezzaDataOra || !OraValida(testo))
            return false;
        const QByteArrayView data = testo.first(10);
        // Cache hit: the same day as the previous line reuses its Julian day without parsing
        // again.
        if (m_valida && data == QByteArrayView(m_data)) {
            giorno = m_giorno;
            return true;
        }
        int g = 0, m = 0, a = 0;
        if (testo[2] != '/' || testo[5] != '/' || !Cifre(testo, 0, 2, g) || !Cifre(testo, 3, 2, m) ||
            !Cifre(testo, 6, 4, a))
            return false;
        // QDate rejects impossible dates such as 31/02, so they never reach the cache.
        const QDate date(a, m, g);
        if (!date.isValid())
            return false;
        m_data = data.toByteArray();
        m_giorno = static_cast<qint32>(date.toJulianDay());
        m_valida = true;
        giorno = m_giorno;
        return true;
    }

    bool Momento(QByteArrayView testo, QDateTime& quando) {
        qint32 giorno = 0;
        if (!Giorno(testo, giorno))
            return false;
        int h = 0, m = 0, s = 0;
        // OraValida already parsed these digits inside Giorno, so the results need no checking
        // here.
        Cifre(testo, 11, 2, h);
        Cifre(testo, 14, 2, m);
        Cifre(testo, 17, 2, s);
        quando = QDateTime(QDate::fromJulianDay(giorno), QTime(h, m, s));
        return true;
    }

private:
    static bool OraValida(QByteArrayView testo) {
        int h = 0, m = 0, s = 0;
        return testo[10] == ' ' && testo[13] == ':' && testo[16] == ':' && Cifre(testo, 11, 2, h) &&
               Cifre(testo, 14, 2, m) && Cifre(testo, 17, 2, s) && h < 24 && m < 60 && s < 60;
    }

    QByteArray m_data;
    qint32 m_giorno = 0;
    bool m_valida = false;
};

class Lettore {
public:
    explicit Lettore(StoriaLog& storia) : m_storia(storia) {}

    void Riga(QByteArrayView riga) {
        bool letta = false;
        if (riga.startsWith("DOM:"))
            letta = Risposta(riga.sliced(4));
        else if (riga.startsWith("RIS:"))
            letta = Risultato(riga.sliced(4));
        if (!letta)
            ++m_storia.righeIgnorate;
    }

private:
    // "dd/MM/yyyy HH:mm:ss|Codice|1 or 0". A started test's line has ten fields and is not one.
    bool Risposta(QByteArrayView resto) {
        QByteArrayView campi[4];
        // Exactly three fields with a single '0' or '1' last. A ten-field line makes Campi return
        // four and is rejected.
        if (Campi(resto, campi, 3) != 3 || campi[2].size() != 1 || (campi[2][0] != '0' && campi[2][0] != '1'))
            return false;
        RispostaLog risposta;
        // Codes start at 1, so zero or negative codes reject the line.
        if (!Numero(campi[1], risposta.codice) || risposta.codice < 1 ||
            !m_date.Giorno(campi[0], risposta.giorno))
            return false;
        risposta.esatta = campi[2][0] == '1';
        m_storia.risposte.push_back(risposta);
        return true;
    }

    // "dd/MM/yyyy HH:mm:ss|right|wrong|not answered|score" with a decimal point.
    bool Risultato(QByteArrayView resto) {
        QByteArrayView campi[6];
        // Exactly five fields; more or fewer mark a different or damaged line.
        if (Campi(resto, campi, 5) != 5)
            return false;
        RisultatoLog risultato;
        if (!Numero(campi[1], risultato.esatte) || !Numero(campi[2], risultato.errate) ||
            !Numero(campi[3], risultato.nonDate) || !Numero(campi[4], risultato.punteggio))
            return false;
        // Negative counts and infinite or NaN scores are refused, so the charts never plot them.
        if (risultato.esatte < 0 || risultato.errate < 0 || risultato.nonDate < 0 ||
            !std::isfinite(risultato.punteggio) || !m_date.Momento(campi[0], risultato.quando))
            return false;
        m_storia.risultati.push_back(risultato);
        return true;
    }

    StoriaLog& m_storia;
    LettoreDate m_date;
};

} // namespace

StoriaLog StoriaLog::Leggi(const QByteArray& contenuto) {
    StoriaLog storia;
    Lettore lettore(storia);
    // SplitLines is expected to handle both CR LF and LF endings, as the header promises.
    for (const QByteArrayView riga : AnsiText::SplitLines(contenuto))
        lettore.Riga(riga);
    return storia;
}

StoriaLog StoriaLog::Carica(const QString& percorso) {
    QByteArray contenuto;
    // A file that cannot be read gives an empty history with no lines counted as ignored.
    if (!AnsiText::ReadBytes(percorso, contenuto))
        return {};
    return Leggi(contenuto);
}
