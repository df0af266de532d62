/*
 * Holds a loaded bank and its review schedule, and answers the review window's questions from
 * them. Carica reads both stored settings, then the bank, then opens a schedule sized to the
 * bank's question count. Righe and Sessione return empty results until both the bank and the
 * schedule are present. The two setters clamp and save at once, and only the retention is also
 * passed to an open schedule.
 */
#include "QuadroRipasso.h"

#include "ModGlobal.h"
#include "bank/AppPaths.h"

#include <algorithm>

bool QuadroRipasso::Carica(QString* errore) {
    m_ritenzione = RitenzioneImpostata();
    m_nuove = NuoveAlGiornoImpostate();
    try {
        auto documento = std::make_shared<cDocumento>();
        // A throw skips the assignment below, so a failed load leaves any earlier bank in
        // m_documento.
        documento->LoadFromText(AppPaths::BankFile(gFileDati));
        m_documento = documento;
    } catch (const std::exception& e) {
        if (errore)
            *errore = QString::fromUtf8(e.what());
        return false;
    }
    // A null schedule makes Carica report failure and keeps Righe and Sessione empty.
    m_piano = ApriPianoRipasso(m_documento->Quesiti()->Count(), errore);
    return m_piano != nullptr;
}

std::vector<RigaRiepilogo> QuadroRipasso::Righe(const MomentiRipasso& momenti) const {
    if (!m_documento || !m_piano)
        return {};
    return Riepilogo(*m_documento, *m_piano, momenti);
}

SelezioneRipasso QuadroRipasso::Sessione(int indiceArgomento, const MomentiRipasso& momenti) const {
    if (!m_documento || !m_piano)
        return {};
    QuesitiPtr candidati = m_documento->Quesiti();
    // Index 0 keeps the whole bank; any other index filters only when SafeItem yields a topic.
    if (const ArgomentoPtr argomento = m_documento->Argomenti().SafeItem(indiceArgomento);
        indiceArgomento > 0 && argomento)
        candidati = candidati->FilterByArgomento(argomento);
    return SelezionaRipasso(*candidati, *m_piano, momenti, m_nuove);
}

bool QuadroRipasso::ImpostaRitenzione(int percento, QString* errore) {
    m_ritenzione = std::clamp(percento, RitenzioneMinima, RitenzioneMassima);
    SalvaRitenzione(m_ritenzione);
    // The percent becomes a fraction, so 85 is passed as 0.85. With no schedule loaded the value
    // is only saved, and the call succeeds.
    return !m_piano || m_piano->ImpostaRitenzione(m_ritenzione / 100.0, errore);
}

void QuadroRipasso::ImpostaNuoveAlGiorno(int numero) {
    m_nuove = std::clamp(numero, 0, NuoveMassime);
    SalvaNuoveAlGiorno(m_nuove);
}
