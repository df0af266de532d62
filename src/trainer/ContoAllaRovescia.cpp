/*
 * Imposta turns hours and minutes into a count of seconds, Tick lowers it by one, and Testo shows
 * what is left.
 */
#include "ContoAllaRovescia.h"

void ContoAllaRovescia::Imposta(qint32 ore, qint32 minuti) {
    // The active flag follows the inputs, not the total. Imposta(1, -60) gives an active clock
    // that is already at zero.
    m_attivo = ore != 0 || minuti != 0;
    const qint64 totale = static_cast<qint64>(ore) * 3600 + static_cast<qint64>(minuti) * 60;
    m_secondi = m_attivo && totale > 0 ? totale : 0;
}

bool ContoAllaRovescia::Tick() {
    if (!m_attivo)
        return false;
    if (m_secondi > 0)
        --m_secondi;
    return m_secondi == 0;
}

QString ContoAllaRovescia::Testo() const {
    const auto dueCifre = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return dueCifre(OreRimaste()) + QLatin1Char(':') + dueCifre(MinutiRimasti()) + QLatin1Char(':') +
           dueCifre(SecondiRimasti());
}
