#pragma once

#include "ArchivioRipasso.h"
#include "PianoRipasso.h"
#include "bank/cDocumento.h"
#include "bank/cQuesiti.h"

#include <QString>
#include <memory>
#include <vector>

// The spaced review over the global test state (ModGlobal.h): its file beside the statistics file,
// its settings, its counts and the assembly of a review session.

// One row of the summary: a topic (or every topic) and its counts. Cancelled questions, which the
// examination does not ask, are left out.
struct RigaRiepilogo {
    QString argomento;
    ConteggiRipasso conteggi;
};
// Row 0 "TUTTI GLI ARGOMENTI", then the bank's topics in order.
std::vector<RigaRiepilogo> Riepilogo(const cDocumento& documento, const PianoRipasso& piano,
                                     const MomentiRipasso& momenti);

// What a review session asks: the due questions of `candidati` (due before midnight, most overdue
// first), then new questions in the collection's order up to what is left of today's `nuoveAlGiorno`.
// Cancelled questions are never chosen.
struct SelezioneRipasso {
    std::vector<QuesitoPtr> dovute;
    std::vector<QuesitoPtr> nuove;
    int Totale() const { return static_cast<int>(dovute.size() + nuove.size()); }
};
SelezioneRipasso SelezionaRipasso(const cQuesiti& candidati, const PianoRipasso& piano,
                                  const MomentiRipasso& momenti, int nuoveAlGiorno);

// The review session as a test: loads the bank and opens its statistics (and schedule) as a test
// does, shuffles the answers unless gNonMescolare, keeps the topic gIndiceArgomento (0 = all),
// and puts the selection into gQuesiti with no answer given. The session is a test of "Casuale"
// order of exactly those questions (gOrdine 0, gNumeroQuesiti = their number), so that a saved
// review resumes whole. Throws as PreparaTest.
void PreparaRipasso();
// PreparaRipasso, then the log line of a started test.
void EseguiRipasso();
