/*
 * Rebuilds a printed test from the session copy the trainer saved. Carica wraps Leggi: a Rifiuto
 * becomes its own message, a thrown std::exception becomes an "unexpected error" message, and on
 * failure the questions and document are dropped. Leggi checks the header and the bank named in
 * the settings line, loads the bank, and looks up each question code of the fourth line. It then
 * rearranges every question's answers into the order printed on paper. That order comes from the
 * copy's order line, or is the bank's own A, B, C when the settings say the answers were not
 * shuffled.
 */
#include "TestStampato.h"

#include "ModGlobal.h"
#include "ModSessione.h"
#include "bank/AnsiText.h"
#include "bank/AppPaths.h"
#include "bank/BankErrors.h"
#include "bank/CopiaStampa.h"
#include "bank/Edizione.h"

#include <QFileInfo>
#include <cstring>

namespace {

// What the print wizard prints of every question.
constexpr int RisposteStampate = 3;

// Marks a copy whose contents do not fit the bank or the print, as opposed to the refusals that
// carry a ready message.
class CopiaNonValida : public BankError {
public:
    explicit CopiaNonValida(const QString& descrizione) : BankError(descrizione) {}
};

// Not a std::exception: Carica shows its Avviso as it stands, with no "unexpected error" prefix.
struct Rifiuto {
    Avviso avviso;
};

// The copy must name the current bank file. The base bank file is accepted only when the edition
// names no second-language data file.
bool BancaAccettata(const QString& nomeFile) {
    if (nomeFile == gFileDati)
        return true;
    return std::strlen(Edizione::FileDatiSecondaLingua) == 0 && nomeFile == gFileDatiBase;
}

// The order printed: the wizard's line, or the bank's order when the answers were not shuffled.
CopiaStampa::Ordine OrdineStampato(const QStringList& righe, const QStringList& impostazioni, int quesiti) {
    // With an order line present, it must parse and be valid for this many questions with
    // RisposteStampate answers each. Otherwise the copy is refused.
    if (righe.size() > CopiaStampa::IndiceOrdine) {
        const auto ordine = CopiaStampa::LeggiOrdine(righe[CopiaStampa::IndiceOrdine]);
        // Every group must name exactly the printed answers: a damaged line never lets a letter the
        // paper did not show reach the statistics.
        if (!ordine || !CopiaStampa::OrdineValido(*ordine, quesiti, RisposteStampate))
            throw CopiaNonValida(QStringLiteral("l'ordine delle risposte stampate è danneggiato"));
        return *ordine;
    }
    // Without the order line, the copy is accepted only if settings field 5 reads True (any case,
    // spaces trimmed). Otherwise the printed order cannot be known.
    const bool nonMescolate =
        impostazioni.size() > 5 &&
        impostazioni[5].trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    if (!nonMescolate)
        throw CopiaNonValida(
            QStringLiteral("il test non risulta stampato (manca l'ordine delle risposte stampate)"));
    // Each question gets the bank order {1, 2, 3}. For example, 40 questions give 40 copies of it.
    std::vector<int> banca;
    for (int k = 1; k <= RisposteStampate; ++k)
        banca.push_back(k);
    return CopiaStampa::Ordine(static_cast<size_t>(quesiti), banca);
}

// Slot t receives bank answer gruppo[t-1]. For example, group {3, 1, 2} with correct answer 1 puts
// bank answer 3 in A, 1 in B and 2 in C. RispostaCorretta becomes 2 (B), and D and E are emptied.
void DisponiComeStampato(cQuesito& quesito, const std::vector<int>& gruppo) {
    const qint32 corretta = quesito.RispostaCorretta;
    std::vector<QByteArray> testi;
    // All five texts are copied first, because SetRisposta overwrites the very slots being read.
    for (int k = 1; k <= 5; ++k)
        testi.push_back(quesito.Risposta(k));
    quesito.RispostaCorretta = 0; // a right answer that was not printed cannot be ticked
    for (int t = 1; t <= 5; ++t) {
        // Slots past the group read as 0 and are cleared.
        const int s = t <= static_cast<int>(gruppo.size()) ? gruppo[static_cast<size_t>(t - 1)] : 0;
        if (s < 1 || s > 5) {
            quesito.SetRisposta(t, QByteArray());
            continue;
        }
        quesito.SetRisposta(t, testi[static_cast<size_t>(s - 1)]);
        if (s == corretta)
            quesito.RispostaCorretta = t;
    }
    // The rebuilt question starts with no answer given.
    quesito.RispostaData = 0;
}

} // namespace

// avviso is written only on failure, and it must not be null then.
bool TestStampato::Carica(const QString& percorso, Avviso* avviso) {
    try {
        Leggi(percorso);
        return true;
    } catch (const Rifiuto& rifiuto) {
        *avviso = rifiuto.avviso;
    } catch (const std::exception& e) {
        *avviso = Avviso{QStringLiteral("Errore inaspettato nel caricamento della sessione: ") +
                             QString::fromUtf8(e.what()) + QLatin1Char('.'),
                         TitoloProgramma, Avviso::Icona::Errore};
    }
    // The test is dropped on failure, so Count() is 0 and no half-loaded test remains.
    m_quesiti.reset();
    m_documento.reset();
    return false;
}

void TestStampato::Leggi(const QString& percorso) {
    QStringList righe;
    if (!QFileInfo::exists(percorso))
        throw BadFile(QStringLiteral("Impossibile trovare il file"));
    if (!AnsiText::ReadLines(percorso, righe))
        throw BadFile(QStringLiteral("Impossibile aprire il file"));
    // The first line must be the session header, or the file is refused as not a session.
    if (righe.isEmpty() || righe[0] != IntestazioneSessione)
        throw Rifiuto{
            Avviso{QStringLiteral("Il file selezionato non è una sessione creata con questo programma!"),
                   TitoloAttenzione, Avviso::Icona::Errore}};
    // A session needs at least six lines. A shorter one is a damaged copy.
    if (righe.size() < 6)
        throw CopiaNonValida(QStringLiteral("Input oltre la fine del file"));
    // Fields of the settings line are split on '|'. Field 2 is the bank file the session was made
    // with.
    const QStringList impostazioni = righe[1].split(QLatin1Char('|'));
    if (impostazioni.size() < 3 || !BancaAccettata(impostazioni[2]))
        throw Rifiuto{
            Avviso{QStringLiteral("Il file selezionato non è relativo alla lingua straniera selezionata."),
                   TitoloAttenzione, Avviso::Icona::Avviso}};

    m_documento = std::make_shared<cDocumento>();
    // The bank is loaded from gFileDati even when the session named gFileDatiBase. BancaAccettata
    // allows that only when the edition has no second-language file.
    m_documento->LoadFromText(AppPaths::BankFile(gFileDati));
    m_quesiti = std::make_shared<cQuesiti>();
    // The fourth line lists question codes separated by ';', with empty pieces skipped. A code
    // that is not an integer, or is absent from the bank, aborts the load.
    for (const QString& elemento : righe[3].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 codice = elemento.trimmed().toInt(&ok);
        const QuesitoPtr quesito = ok ? m_documento->Quesiti()->ItemByCodice(codice) : nullptr;
        if (!quesito)
            throw CopiaNonValida(QStringLiteral("il quesito \"%1\" non è nell'archivio").arg(elemento));
        m_quesiti->AddObject(quesito); // a code listed twice fails here
    }
    // OrdineValido checks the order line against the number of questions found here.
    const CopiaStampa::Ordine ordine = OrdineStampato(righe, impostazioni, m_quesiti->Count());
    m_risposte = 0;
    size_t i = 0;
    for (const QuesitoPtr& quesito : *m_quesiti) {
        // Risposte() reports the longest group. With groups {1, 2, 3}, it is 3.
        m_risposte = std::max(m_risposte, static_cast<int>(ordine[i].size()));
        DisponiComeStampato(*quesito, ordine[i++]);
    }
    // The name comes from the title line when the copy has one and it yields a name. Otherwise it
    // is the file's base name.
    m_nome = righe.size() > CopiaStampa::IndiceTitolo
                 ? CopiaStampa::NomeDaTitolo(righe[CopiaStampa::IndiceTitolo])
                 : QString();
    if (m_nome.isEmpty())
        m_nome = QFileInfo(percorso).completeBaseName();
}
