#pragma once

#include <QString>
#include <QtGlobal>

// The time limit of a test counting down one second per tick. Hours and minutes are added up into
// seconds, so parts beyond their usual range still give a sensible clock (90 minutes show as
// 01:30:00, 1 hour and -30 minutes as 00:30:00); a total below zero leaves nothing on the clock,
// which then runs out at the first tick. 0 hours and 0 minutes is no limit at all.
class ContoAllaRovescia {
public:
    void Imposta(qint32 ore, qint32 minuti);
    // A limit was set (the clock is shown and counts down).
    bool Attivo() const { return m_attivo; }

    // One second less. True when this tick finds the time up: the clock shows 00:00:00 from then on
    // and further ticks change nothing (but report the time up again).
    bool Tick();
    bool Scaduto() const { return m_attivo && m_secondi == 0; }

    qint64 OreRimaste() const { return m_secondi / 3600; }
    qint32 MinutiRimasti() const { return static_cast<qint32>(m_secondi / 60 % 60); }
    qint32 SecondiRimasti() const { return static_cast<qint32>(m_secondi % 60); }
    // Hours, minutes and seconds left, each of at least two digits: "01:05:09".
    QString Testo() const;

private:
    qint64 m_secondi = 0;
    bool m_attivo = false;
};
