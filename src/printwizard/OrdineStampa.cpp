/*
 * Keeps the printed order of each question's answers in step with the trainer's copy of a test. If
 * that copy lists these very codes and holds a valid order, Prepara replays it through Applica
 * instead of shuffling. Otherwise the answers are snapshotted before the shuffle, and Provenienza
 * matches texts afterwards to record where each printed answer came from.
 */
#include "OrdineStampa.h"

#include "bank/AnsiText.h"
#include "bank/CopiaStampa.h"
#include "bank/cQuesiti.h"

#include <QFileInfo>

namespace OrdineStampa {

namespace {

struct Risposte {
    std::vector<QByteArray> testi; // index 0 = answer 1
    qint32 corretta = 0;
};

Risposte Leggi(const cQuesito& quesito, int risposte) {
    Risposte r;
    for (int k = 1; k <= risposte; ++k)
        r.testi.push_back(quesito.Risposta(k));
    r.corretta = quesito.RispostaCorretta;
    return r;
}

// Codes in print order, each followed by a semicolon: questions 12, 7 and 30 give "12;7;30;". This
// is compared with the copy's fourth line.
QString RigaCodici(const cQuesiti& quesiti) {
    QString riga;
    for (const QuesitoPtr& quesito : quesiti)
        riga += QString::number(quesito->Codice) + QLatin1Char(';');
    return riga;
}

// Printed position t takes original answer gruppo[t-1], read from a snapshot taken before
// SetRisposta overwrites the question. Example: gruppo {3,1,2} with answer 1 right prints 3, 1, 2
// and sets RispostaCorretta to 2.
void Applica(const CopiaStampa::Ordine& ordine, const cQuesiti& quesiti, int risposte) {
    size_t i = 0;
    for (const QuesitoPtr& quesito : quesiti) {
        const Risposte prima = Leggi(*quesito, risposte);
        const auto& gruppo = ordine[i++];
        for (int t = 1; t <= risposte; ++t) {
            const int s = gruppo[static_cast<size_t>(t - 1)];
            quesito->SetRisposta(t, prima.testi[static_cast<size_t>(s - 1)]);
            if (s == prima.corretta)
                quesito->RispostaCorretta = t;
        }
    }
}

// Where each printed answer came from. Equal texts are told apart by which one is the right answer,
// so the right answer always maps to the right answer.
std::vector<int> Provenienza(const Risposte& prima, const cQuesito& dopo, int risposte) {
    std::vector<int> gruppo(static_cast<size_t>(risposte), 0);
    std::vector<bool> usata(static_cast<size_t>(risposte), false);
    // Pass 0 pairs equal texts only when both are right or both wrong; pass 1 fills the rest with
    // any unused equal text. Example: answers A, A, B with 2 right, printed A (right), B, A, gives
    // {2, 3, 1}. A printed text with no match stays 0.
    for (int passo = 0; passo < 2; ++passo) {
        for (int t = 1; t <= risposte; ++t) {
            if (gruppo[static_cast<size_t>(t - 1)] != 0)
                continue;
            for (int s = 1; s <= risposte; ++s) {
                const bool stessoRuolo = (s == prima.corretta) == (t == dopo.RispostaCorretta);
                if (usata[static_cast<size_t>(s - 1)] || (passo == 0 && !stessoRuolo) ||
                    prima.testi[static_cast<size_t>(s - 1)] != dopo.Risposta(t))
                    continue;
                usata[static_cast<size_t>(s - 1)] = true;
                gruppo[static_cast<size_t>(t - 1)] = s;
                break;
            }
        }
    }
    return gruppo;
}

} // namespace

void Prepara(cQuesiti& quesiti, int risposte, bool mescola, const QString& nomeTest) {
    QString percorso;
    QStringList righe;
    if (!nomeTest.isEmpty()) {
        percorso = CopiaStampa::Percorso(nomeTest);
        // Only the copy of this very test: the same questions in the same order.
        if (!QFileInfo::exists(percorso) || !AnsiText::ReadLines(percorso, righe) ||
            righe.size() <= CopiaStampa::IndiceTitolo || righe[3] != RigaCodici(quesiti))
            percorso.clear();
    }
    // With no order line, or one that fails to parse or validate, the code falls through and
    // writes a fresh order.
    if (!percorso.isEmpty() && righe.size() > CopiaStampa::IndiceOrdine) {
        const auto ordine = CopiaStampa::LeggiOrdine(righe[CopiaStampa::IndiceOrdine]);
        if (ordine && CopiaStampa::OrdineValido(*ordine, quesiti.Count(), risposte)) {
            Applica(*ordine, quesiti, risposte);
            return;
        }
    }
    std::vector<Risposte> prima;
    for (const QuesitoPtr& quesito : quesiti)
        prima.push_back(Leggi(*quesito, risposte));
    // Without mescola the order written is the identity.
    if (mescola)
        quesiti.ShuffleAnswers();
    if (percorso.isEmpty())
        return;
    CopiaStampa::Ordine ordine;
    size_t i = 0;
    for (const QuesitoPtr& quesito : quesiti)
        ordine.push_back(Provenienza(prima[i++], *quesito, risposte));
    // The lines before the order line are kept, and the new order line replaces everything from
    // there on.
    righe = righe.mid(0, CopiaStampa::IndiceOrdine);
    righe << CopiaStampa::RigaOrdine(ordine);
    // A failure here costs only the later correction of the paper test; the print goes on.
    AnsiText::WriteLinesAtomic(percorso, righe);
}

} // namespace OrdineStampa
