/*
 * Stores the scoring rules in the settings store as numeric text, and parses typed numbers and
 * formats scores. Carica starts from the struct's defaults and overrides each point field that
 * reads as a number. Salva writes all four fields, writing an absent pass mark as empty text,
 * which Carica reads back as no pass mark. Imposta runs Errore first and only then parses, so a
 * field changes only when validation passes.
 */
#include "RegolePunteggio.h"

#include "util/SettingsStore.h"

#include <QLocale>
#include <cmath>

namespace {

const QString Applicazione = QStringLiteral("ProvAlto");
const QString Sezione = QStringLiteral("KAP44");

QString TestoSalvato(double valore) {
    // Ten significant digits in the C format, so one third is stored as "0.3333333333".
    return QString::number(valore, 'g', 10);
}

double Letto(const QString& chiave, double predefinito) {
    const auto valore = RegolePunteggio::LeggiNumero(GetSetting(Applicazione, Sezione, chiave));
    return valore ? *valore : predefinito;
}

} // namespace

double RegolePunteggio::Punteggio(int esatte, int errate, int nonDate) const {
    return esatte * PuntiEsatta + errate * PuntiErrata + nonDate * PuntiNonData;
}

RegolePunteggio RegolePunteggio::Carica() {
    RegolePunteggio regole;
    regole.PuntiEsatta = Letto(QStringLiteral("PuntiEsatta"), regole.PuntiEsatta);
    regole.PuntiErrata = Letto(QStringLiteral("PuntiErrata"), regole.PuntiErrata);
    regole.PuntiNonData = Letto(QStringLiteral("PuntiNonData"), regole.PuntiNonData);
    // Unlike the point fields, an empty or unreadable pass mark becomes "none" rather than falling
    // back to a default.
    regole.SogliaSuperamento =
        LeggiNumero(GetSetting(Applicazione, Sezione, QStringLiteral("SogliaSuperamento")));
    return regole;
}

void RegolePunteggio::Salva() const {
    SaveSetting(Applicazione, Sezione, QStringLiteral("PuntiEsatta"), TestoSalvato(PuntiEsatta));
    SaveSetting(Applicazione, Sezione, QStringLiteral("PuntiErrata"), TestoSalvato(PuntiErrata));
    SaveSetting(Applicazione, Sezione, QStringLiteral("PuntiNonData"), TestoSalvato(PuntiNonData));
    SaveSetting(Applicazione, Sezione, QStringLiteral("SogliaSuperamento"),
                SogliaSuperamento ? TestoSalvato(*SogliaSuperamento) : QString());
}

std::optional<double> RegolePunteggio::LeggiNumero(const QString& testo) {
    QString t = testo.trimmed();
    // The comma becomes a point before parsing in the C locale, so "0,33" and "0.33" both read as
    // 0.33. Text such as "1.000,5" becomes "1.000.5" and fails to parse.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double valore = QLocale::c().toDouble(t, &ok);
    // Infinite and NaN results are refused as well.
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

QString RegolePunteggio::FormaPunto(double valore) {
    // The value is rounded to hundredths first: 23.666 gives "23.67". 21.0 gives "21.00", and the
    // trimming below turns it into "21".
    const double arrotondato = std::round(valore * 100.0) / 100.0;
    // A tiny negative value such as -0.001 rounds to -0.0, which is replaced by 0.0 so the text is
    // "0" and not "-0".
    QString testo = QString::number(arrotondato == 0.0 ? 0.0 : arrotondato, 'f', 2);
    while (testo.endsWith(QLatin1Char('0')))
        testo.chop(1);
    if (testo.endsWith(QLatin1Char('.')))
        testo.chop(1);
    return testo;
}

QString RegolePunteggio::FormaItaliana(double valore) {
    return FormaPunto(valore).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString RegolePunteggio::Errore(Campo campo, const QString& testo, int numeroQuesiti) const {
    if (campo == Campo::SogliaSuperamento && testo.trimmed().isEmpty())
        return QString(); // no pass mark
    const auto valore = LeggiNumero(testo);
    if (!valore)
        return QStringLiteral("Scrivere un numero, per esempio 0,33.");
    if (campo == Campo::PuntiEsatta && *valore < 0)
        return QStringLiteral("I punti di una risposta esatta non possono essere negativi.");
    // With 30 questions at 1 point each the maximum is 30, so a pass mark of 31 is refused. Only
    // PuntiEsatta is checked for sign, so wrong and blank answers may carry negative points.
    if (campo == Campo::SogliaSuperamento && *valore > Massimo(numeroQuesiti))
        return QStringLiteral("La soglia supera il punteggio massimo del test (%1).")
            .arg(FormaItaliana(Massimo(numeroQuesiti)));
    return QString();
}

bool RegolePunteggio::Imposta(Campo campo, const QString& testo, int numeroQuesiti) {
    if (!Errore(campo, testo, numeroQuesiti).isEmpty())
        return false;
    // Errore has already shown the text parses, except for an empty pass mark. In that case valore
    // is nullopt, and assigning it clears the pass mark.
    const auto valore = LeggiNumero(testo);
    switch (campo) {
    case Campo::PuntiEsatta:
        PuntiEsatta = *valore;
        break;
    case Campo::PuntiErrata:
        PuntiErrata = *valore;
        break;
    case Campo::PuntiNonData:
        PuntiNonData = *valore;
        break;
    case Campo::SogliaSuperamento:
        SogliaSuperamento = valore;
        break;
    }
    return true;
}
