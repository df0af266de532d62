#pragma once

#include "ModRipasso.h"

#include <QString>
#include <vector>

// What the "Ripasso a intervalli" window shows and changes, without the window: the bank of
// gFileDati with its schedule, the counts per topic, the size of today's session for a topic, and
// the two settings of the review.
class QuadroRipasso {
public:
    // Loads the bank and opens its schedule; false with a description in *errore.
    bool Carica(QString* errore = nullptr);

    std::vector<RigaRiepilogo> Righe(const MomentiRipasso& momenti) const;
    // Today's session for topic `indiceArgomento` (0 = all): as many due and new questions as
    // "Inizia il ripasso" will ask.
    SelezioneRipasso Sessione(int indiceArgomento, const MomentiRipasso& momenti) const;

    int Ritenzione() const { return m_ritenzione; }
    // Saves the target retention (kept within 70..97) and moves every due date to it.
    bool ImpostaRitenzione(int percento, QString* errore = nullptr);
    int NuoveAlGiorno() const { return m_nuove; }
    void ImpostaNuoveAlGiorno(int numero);

private:
    DocumentoPtr m_documento;
    PianoRipassoPtr m_piano;
    int m_ritenzione = RitenzionePredefinita;
    int m_nuove = NuovePredefinite;
};
