/*
 * Keeps the spaced-review state of every question indexed by its code, loaded from the review file
 * or replayed from the answer log, then written through an open FileRipasso record by record. Apri
 * must succeed before Registra writes anything; ImpostaRitenzione instead closes the handle,
 * rewrites the whole file and reopens it. The counting methods read only memory, measuring due
 * dates against midnights computed once by MomentiRipasso::Da.
 */
#include "PianoRipasso.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Returned by reference for codes outside the vector, so it has to outlive every call.
const SchedaRipasso SchedaNuova;

qint64 Mezzanotte(const QDate& giorno) {
    return QDateTime(giorno, QTime(0, 0)).toSecsSinceEpoch();
}

// Never-answered questions count only as new. A due date tomorrow afternoon counts in domani and,
// being within seven days of now, in settimana as well; overdue ones fall in oggi.
void Conta(ConteggiRipasso& c, const SchedaRipasso& s, const MomentiRipasso& m) {
    if (s.Nuova()) {
        ++c.nuove;
        return;
    }
    if (s.scadenza < m.mezzanotte)
        ++c.oggi;
    else if (s.scadenza < m.dopodomani)
        ++c.domani;
    if (s.scadenza < m.adesso + 7 * SchedaRipasso::SecondiGiorno)
        ++c.settimana;
}

} // namespace

MomentiRipasso MomentiRipasso::Da(const QDateTime& adesso) {
    // The date is taken in local time so the midnights are the user's, while adesso stays an
    // absolute instant.
    const QDate oggi = adesso.toLocalTime().date();
    return MomentiRipasso{adesso.toSecsSinceEpoch(), Mezzanotte(oggi), Mezzanotte(oggi.addDays(1)),
                          Mezzanotte(oggi.addDays(2))};
}

bool PianoRipasso::Apri(const QString& percorsoFile, const QString& percorsoLog, int numeroQuesiti,
                        double ritenzione, QString* errore) {
    Chiudi();
    m_percorso = percorsoFile;
    m_ritenzione = ritenzione;
    m_ricostruiti = 0;
    // Slot 0 is kept so that codes can index the vector directly.
    m_schede.assign(1, SchedaRipasso{});

    std::optional<FileRipasso::Contenuto> contenuto;
    const QFileInfo info(percorsoFile);
    if (info.exists()) {
        // A file that cannot be read is not replaced by a rebuild: it may be good.
        if (!info.isReadable()) {
            if (errore)
                *errore = QStringLiteral("Impossibile leggere il file ") + percorsoFile;
            return false;
        }
        contenuto = FileRipasso::Leggi(percorsoFile);
        // A file this program does not recognise (a later format, another file under this name) is
        // kept aside, not overwritten by the rebuild.
        if (!contenuto) {
            const QString aParte = percorsoFile + QStringLiteral(".bad");
            // An older .bad copy is removed first, since QFile::rename does not overwrite an
            // existing file.
            QFile::remove(aParte);
            if (!QFile::rename(percorsoFile, aParte)) {
                if (errore)
                    *errore = QStringLiteral("Impossibile mettere da parte il file ") + percorsoFile;
                return false;
            }
        }
    }
    const bool daRifare = !contenuto || !contenuto->danneggiati.empty();
    if (daRifare) {
        // Either every record (no usable file) or only the damaged ones come from the log.
        std::vector<qint32> codici;
        // With a readable file the good records are kept and only the damaged codes are replayed;
        // without one, every answer of the log is replayed onto the empty vector.
        if (contenuto) {
            m_schede = std::move(contenuto->schede);
            codici = contenuto->danneggiati;
        }
        std::vector<RispostaRegistrata> risposte = LogRisposte::Leggi(percorsoLog);
        std::erase_if(risposte, [&](const RispostaRegistrata& r) { return r.codice > numeroQuesiti; });
        Ricostruisci(risposte, codici);
        // The rebuilt state is written out before the file handle is opened for record writes.
        if (!FileRipasso::ScriviTutto(percorsoFile, m_schede, errore))
            return false;
    } else {
        m_schede = std::move(contenuto->schede);
    }
    if (m_schede.empty())
        m_schede.resize(1);
    if (!m_file.Apri(percorsoFile)) {
        if (errore)
            *errore = QStringLiteral("Impossibile aprire il file ") + percorsoFile;
        return false;
    }
    return true;
}

// Replays the log's answers of `codici` (all when empty) on fresh states.
void PianoRipasso::Ricostruisci(const std::vector<RispostaRegistrata>& risposte,
                                const std::vector<qint32>& codici) {
    const bool tutti = codici.empty();
    std::vector<bool> scelto;
    if (!tutti) {
        scelto.assign(m_schede.size(), false);
        for (qint32 codice : codici) {
            scelto[static_cast<size_t>(codice)] = true;
            m_schede[static_cast<size_t>(codice)] = SchedaRipasso{};
        }
    }
    // Answers are replayed in log order; a right one becomes Bene and a wrong one Ancora, so a
    // rebuilt state never carries Difficile.
    for (const RispostaRegistrata& r : risposte) {
        const auto codice = static_cast<size_t>(r.codice);
        if (!tutti && (codice >= scelto.size() || !scelto[codice]))
            continue;
        if (codice >= m_schede.size())
            m_schede.resize(codice + 1);
        SchedaRipasso& s = m_schede[codice];
        s = s.DopoRisposta(r.esatta ? ModelloFSRS::Voto::Bene : ModelloFSRS::Voto::Ancora, r.istante,
                           m_ritenzione);
    }
    m_ricostruiti = tutti ? static_cast<int>(std::count_if(m_schede.begin(), m_schede.end(),
                                                           [](const SchedaRipasso& s) { return !s.Nuova(); }))
                          : static_cast<int>(codici.size());
}

bool PianoRipasso::Registra(qint32 codice, ModelloFSRS::Voto voto, qint64 istante, QString* errore) {
    // Code 0 is the unused slot, so codes start at 1.
    if (codice < 1) {
        if (errore)
            *errore = QStringLiteral("Numero di record non valido");
        return false;
    }
    const auto indice = static_cast<size_t>(codice);
    if (indice >= m_schede.size())
        m_schede.resize(indice + 1);
    m_schede[indice] = m_schede[indice].DopoRisposta(voto, istante, m_ritenzione);
    return m_file.Scrivi(codice, m_schede[indice], errore);
}

const SchedaRipasso& PianoRipasso::Scheda(qint32 codice) const {
    if (codice < 1 || static_cast<size_t>(codice) >= m_schede.size())
        return SchedaNuova;
    return m_schede[static_cast<size_t>(codice)];
}

bool PianoRipasso::ImpostaRitenzione(double ritenzione, QString* errore) {
    if (ritenzione == m_ritenzione)
        return true;
    m_ritenzione = ritenzione;
    for (SchedaRipasso& s : m_schede)
        s = s.Riprogrammata(ritenzione);
    // The handle is closed during the whole rewrite and reopened only when it was open before; a
    // failed reopen returns false even after a successful write.
    const bool aperto = m_file.Aperto();
    m_file.Chiudi();
    const bool scritto = FileRipasso::ScriviTutto(m_percorso, m_schede, errore);
    if (aperto && !m_file.Apri(m_percorso)) {
        if (errore)
            *errore = QStringLiteral("Impossibile riaprire il file ") + m_percorso;
        return false;
    }
    return scritto;
}

std::vector<ConteggiRipasso> PianoRipasso::Conta(const std::vector<int>& gruppoDi, int numeroGruppi,
                                                 const MomentiRipasso& momenti) const {
    std::vector<ConteggiRipasso> conteggi(static_cast<size_t>(std::max(numeroGruppi, 0)));
    const size_t fine = gruppoDi.size();
    // Code 0 is skipped; codes the schedule has never held count as new through SchedaNuova.
    for (size_t codice = 1; codice < fine; ++codice) {
        const int gruppo = gruppoDi[codice];
        if (gruppo < 0 || gruppo >= numeroGruppi)
            continue;
        const SchedaRipasso& s = codice < m_schede.size() ? m_schede[codice] : SchedaNuova;
        ::Conta(conteggi[static_cast<size_t>(gruppo)], s, momenti);
    }
    return conteggi;
}

int PianoRipasso::NuoveDiOggi(const MomentiRipasso& momenti) const {
    return static_cast<int>(std::count_if(m_schede.begin(), m_schede.end(), [&](const SchedaRipasso& s) {
        // A question counts when its first review fell at or after last local midnight.
        return !s.Nuova() && s.primoRipasso >= momenti.inizioOggi;
    }));
}
