/*
 * Builds the spaced-review summary and review sessions from a bank and its PianoRipasso schedule.
 * Riepilogo maps each question code to a topic group and lets the schedule count each group.
 * SelezionaRipasso splits the candidates into due questions and new ones. PreparaRipasso loads the
 * bank as PreparaTest does, runs SelezionaRipasso over a shuffled copy of the candidates and
 * stores the result in the global state as a plain random-order test. EseguiRipasso then writes
 * its log line.
 */
#include "ModRipasso.h"

#include "DataOra.h"
#include "ModAssemblaggio.h"
#include "ModGlobal.h"
#include "bank/AppPaths.h"

#include <algorithm>

namespace {

bool Annullato(const cQuesito& quesito) {
    // Difficulty 9 marks a cancelled question, which is neither counted nor chosen.
    return quesito.Difficolta == 9;
}

} // namespace

std::vector<RigaRiepilogo> Riepilogo(const cDocumento& documento, const PianoRipasso& piano,
                                     const MomentiRipasso& momenti) {
    // Group 0 is the whole bank; topic k is group k. Each question is counted in its topic, and the
    // whole bank is the sum of the topics (every question has a topic).
    const int argomenti = documento.Argomenti().Count();
    std::vector<int> gruppoDi;
    for (const QuesitoPtr& quesito : *documento.Quesiti()) {
        // gruppoDi is indexed by question code, and a negative code falls on slot 0. Unused slots
        // and cancelled questions stay -1.
        const auto codice = static_cast<size_t>(std::max(quesito->Codice, 0));
        if (codice >= gruppoDi.size())
            gruppoDi.resize(codice + 1, -1);
        const auto argomento = quesito->Argomento();
        if (!Annullato(*quesito))
            gruppoDi[codice] = argomento ? argomento->Codice : 0;
    }
    // There are argomenti + 1 groups, so conteggi[k] exists for every k from 0 to argomenti.
    const std::vector<ConteggiRipasso> conteggi = piano.Conta(gruppoDi, argomenti + 1, momenti);
    std::vector<RigaRiepilogo> righe(1);
    ConteggiRipasso tutti;
    // The total also adds group 0, which gets no row of its own; with 3 topics the result has 4
    // rows.
    for (int k = 0; k <= argomenti; ++k) {
        const ConteggiRipasso& c = conteggi[static_cast<size_t>(k)];
        tutti.oggi += c.oggi;
        tutti.domani += c.domani;
        tutti.settimana += c.settimana;
        tutti.nuove += c.nuove;
        if (k > 0)
            righe.push_back({documento.Argomenti().Item(k)->Descrizione, c});
    }
    righe.front() = {TuttiGliArgomenti, tutti};
    return righe;
}

SelezioneRipasso SelezionaRipasso(const cQuesiti& candidati, const PianoRipasso& piano,
                                  const MomentiRipasso& momenti, int nuoveAlGiorno) {
    SelezioneRipasso selezione;
    // Today's quota minus what the schedule already introduced today, never below 0: with 20 a day
    // and 15 already introduced, at most 5 new questions.
    int restanti = std::max(nuoveAlGiorno - piano.NuoveDiOggi(momenti), 0);
    for (const QuesitoPtr& quesito : candidati) {
        if (Annullato(*quesito))
            continue;
        const SchedaRipasso& scheda = piano.Scheda(quesito->Codice);
        if (!scheda.Nuova()) {
            // A scheduled question is chosen only when its deadline falls before
            // momenti.mezzanotte; other scheduled questions are skipped.
            if (scheda.scadenza < momenti.mezzanotte)
                selezione.dovute.push_back(quesito);
        } else if (restanti > 0) {
            selezione.nuove.push_back(quesito);
            --restanti;
        }
    }
    // Earliest deadline first, so the most overdue come first; stable_sort keeps the shuffled
    // order among equal deadlines.
    std::stable_sort(selezione.dovute.begin(), selezione.dovute.end(),
                     [&](const QuesitoPtr& a, const QuesitoPtr& b) {
                         return piano.Scheda(a->Codice).scadenza < piano.Scheda(b->Codice).scadenza;
                     });
    return selezione;
}

void PreparaRipasso() {
    gDocumento = std::make_shared<cDocumento>();
    gDocumento->LoadFromText(AppPaths::BankFile(gFileDati));
    // The result is ignored; the gRipasso test below covers a schedule that could not be opened.
    ApriStatistiche();
    if (!gNonMescolare)
        gDocumento->Quesiti()->ShuffleAnswers();

    QuesitiPtr candidati = gDocumento->Quesiti();
    if (gIndiceArgomento > 0)
        candidati = candidati->FilterByArgomento(gDocumento->Argomenti().Item(gIndiceArgomento));
    // New questions come in random order; the due ones keep their own order.
    QString errore;
    const QuesitiPtr mescolati = candidati->GetRandomized(nullptr, &errore);
    if (!errore.isEmpty())
        throw std::runtime_error(errore.toStdString());

    auto quesiti = std::make_shared<cQuesiti>();
    if (gRipasso) {
        const SelezioneRipasso selezione =
            SelezionaRipasso(*mescolati, *gRipasso, MomentiRipasso::Da(Adesso()), NuoveAlGiornoImpostate());
        // All due questions come first, then the new ones.
        for (const auto* gruppo : {&selezione.dovute, &selezione.nuove})
            for (const QuesitoPtr& quesito : *gruppo)
                quesiti->AddObject(quesito);
    }
    gQuesiti = quesiti;
    gOrdine = 0;
    gNumeroQuesiti = gQuesiti->Count();
    for (const QuesitoPtr& quesito : *gQuesiti)
        quesito->RispostaData = 0;
}

void EseguiRipasso() {
    PreparaRipasso();
    ScriviLog(RigaLogTest());
}
