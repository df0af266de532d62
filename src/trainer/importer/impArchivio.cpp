/*
 * Parses a converted archive text as a small state machine. m_stato is StatoNessuno before the
 * first question, StatoDomanda while a question's text is read, and 1 to 5 while answer A to E is
 * read. Leggi feeds each space-normalized line to Riga, which skips page headers and contest-code
 * lines, waits for the start line, then tries an answer prefix before a question number. The rest
 * of the line is appended to the text the state selects. A question enters the document when it
 * opens, taking its correct answer from the grid, and its texts are stored when the next question
 * opens or reading ends.
 */
#include "impArchivio.h"

#include "bank/AnsiText.h"
#include "bank/Edizione.h"
#include "bank/cDocumento.h"
#include "impErrore.h"
#include "impFileTesto.h"
#include "impGriglia.h"
#include "util/ModFunzioni.h"

namespace {
const QString RigaInizio = QStringLiteral("competente.");
const QString CodiceConcorso = QStringLiteral("CODICE CONCORSO: ");
} // namespace

impArchivio::impArchivio(cDocumento& documento, ArgomentoPtr argomento, const impGriglia& griglia)
    : m_documento(documento), m_argomento(std::move(argomento)), m_griglia(griglia) {}

void impArchivio::Leggi(impFileTesto& file) {
    m_file = &file;
    QString riga;
    while (file.LeggiRiga(riga)) {
        Riga(NormalizzaSpazi(riga));
    }
    // An archive with no start line, or no question after it, is malformed.
    if (!m_iniziato || QuesitiLetti() == 0) {
        Malformato(QStringLiteral("nessun quesito trovato dopo la riga \"%1\"").arg(RigaInizio));
    }
    // The last question must have reached its last answer letter. With 3 answers, m_stato must be
    // 3.
    if (m_stato != m_documento.NumRisposte()) {
        Malformato(QStringLiteral("l'ultimo quesito non ha tutte le risposte"));
    }
    // No later number line closes the last question, so it is stored here.
    ChiudiQuesito();
    m_file = nullptr;
}

void impArchivio::Riga(const QString& riga) {
    if (RigaDaSaltare(riga)) {
        return;
    }
    if (riga == RigaInizio) {
        m_iniziato = true;
        return;
    }
    // Lines before the start line are ignored.
    if (!m_iniziato) {
        return;
    }
    QString testo = riga;
    if (!ApriRisposta(riga, testo)) {
        ApriQuesito(riga, testo);
    }
    if (!testo.isEmpty()) {
        Accoda(testo);
    }
}

bool impArchivio::RigaDaSaltare(const QString& riga) const {
    return riga.isEmpty() || riga == QLatin1String(Edizione::IntestazionePaginaEnte) ||
           riga.startsWith(CodiceConcorso, Qt::CaseInsensitive);
}

bool impArchivio::ApriRisposta(const QString& riga, QString& testo) {
    const int risposte = m_documento.NumRisposte();
    for (int lettera = 1; lettera <= 5 && lettera <= risposte; ++lettera) {
        const QString prefisso = QString(QChar(u'A' + lettera - 1)) + QStringLiteral(") ");
        if (!riga.startsWith(prefisso, Qt::CaseSensitive)) {
            continue;
        }
        // "A) " requires a read question text; each later letter requires the one before it. So
        // "B) " straight after a question's text throws.
        const int richiesto = lettera == 1 ? StatoDomanda : lettera - 1;
        if (m_stato != richiesto) {
            Malformato(QStringLiteral("risposta \"%1\" fuori sequenza").arg(prefisso.trimmed()));
        }
        m_stato = lettera;
        // The text after the first space is kept: "A) Roma" gives "Roma".
        testo = riga.mid(riga.indexOf(QLatin1Char(' ')) + 1).trimmed();
        return true;
    }
    return false;
}

bool impArchivio::ApriQuesito(const QString& riga, QString& testo) {
    // The expected number is zero-padded to four digits: question 7 expects "0007. ".
    const QString numero = QStringLiteral("%1. ").arg(m_numeroAtteso, 4, 10, QLatin1Char('0'));
    if (!riga.startsWith(numero, Qt::CaseInsensitive)) {
        return false;
    }
    // A question may open only as the first one, or after all answers of the previous one.
    if (m_stato != m_documento.NumRisposte() && m_stato != StatoNessuno) {
        Malformato(QStringLiteral("il quesito %1 inizia prima di tutte le risposte del precedente")
                       .arg(m_numeroAtteso));
    }
    // m_numeroQuesito counts from 1, so this throws when question MaxQuesiti + 1 opens.
    if (m_numeroQuesito > impGriglia::MaxQuesiti) {
        Malformato(QStringLiteral("l'archivio contiene più di %1 quesiti").arg(impGriglia::MaxQuesiti));
    }
    // A grid answer of 0 means the grid has no answer for that question.
    if (m_griglia.Risposta(m_numeroQuesito) == 0) {
        Malformato(QStringLiteral("il quesito %1 non ha una risposta nella griglia \"%2\"")
                       .arg(m_numeroQuesito)
                       .arg(m_griglia.Path()));
    }
    // The previous question is stored before m_quesito is replaced.
    ChiudiQuesito();
    auto quesiti = m_documento.Quesiti();
    // Codes continue from the document's count, so topics read into one document never reuse a
    // code.
    m_quesito = quesiti->Add(quesiti->Count() + 1);
    m_quesito->SetArgomento(m_argomento);
    m_quesito->IDGazzetta = m_numeroQuesito;
    m_quesito->RispostaCorretta = m_griglia.Risposta(m_numeroQuesito);
    m_quesito->Difficolta = 0;
    ++m_numeroAtteso;
    ++m_numeroQuesito;
    m_stato = StatoDomanda;
    // The text after the first '.' is kept: "0007. Chi" gives "Chi".
    testo = riga.mid(riga.indexOf(QLatin1Char('.')) + 1).trimmed();
    return true;
}

void impArchivio::Accoda(const QString& testo) {
    QString* destinazione = nullptr;
    if (m_stato == StatoDomanda) {
        destinazione = &m_domanda;
    } else if (m_stato >= 1 && m_stato <= 5) {
        destinazione = &m_risposte[m_stato - 1];
    } else {
        Malformato(QStringLiteral("testo prima del primo quesito"));
    }
    // ToAnsi writes '?' for each character Windows-1252 lacks, so the extra '?' count is the
    // number replaced. For example, text with one real '?' and one missing character gives 2 - 1 =
    // 1.
    const auto sostituiti = AnsiText::ToAnsi(testo).count('?') - testo.count(QLatin1Char('?'));
    if (sostituiti > 0) {
        if (m_sostituiti == 0) {
            m_rigaPrimoSostituito = m_file ? m_file->NumeroRiga() : 0;
        }
        m_sostituiti += static_cast<int>(sostituiti);
    }
    // Both pieces are trimmed already; appending in place keeps a long text linear to build.
    if (!destinazione->isEmpty()) {
        destinazione->append(QLatin1Char(' '));
    }
    destinazione->append(testo);
}

// The texts of a question are joined in Unicode and stored once it is complete.
void impArchivio::ChiudiQuesito() {
    if (!m_quesito) {
        return;
    }
    // Conversion happens once the whole text is joined.
    m_quesito->SetDescrizione(AnsiText::ToAnsi(m_domanda));
    for (int lettera = 1; lettera <= 5; ++lettera) {
        m_quesito->SetRisposta(lettera, AnsiText::ToAnsi(m_risposte[lettera - 1]));
        m_risposte[lettera - 1].clear();
    }
    m_domanda.clear();
    m_quesito.reset();
}

void impArchivio::Malformato(const QString& motivo) const {
    throw impErrore(m_file ? m_file->Path() : QString(), m_file ? m_file->NumeroRiga() : 0, motivo);
}
