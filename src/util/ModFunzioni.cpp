/*
 * Gives the trainer short names for CVGlobal's string helpers and adds two local ones: blank
 * normalisation and a case-sensitive prefix test.
 */
#include "ModFunzioni.h"

#include "CVGlobal.h"

bool IniziaCon(const QString& Stringa, const QString& Con) {
    return CVGlobal::CVIniziaCon(Stringa, Con);
}

bool FinisceCon(const QString& Stringa, const QString& Con) {
    return CVGlobal::CVFinisceCon(Stringa, Con);
}

QString TestoDelimitato(const QString& Stringa, const QString& LeftBound, const QString& RightBound,
                        bool CaseSensitive) {
    return CVGlobal::CVDelimitedStr(Stringa, LeftBound, RightBound, CaseSensitive);
}

QString NormalizzaSpazi(const QString& testo) {
    QString result = testo;
    // Tabs become blanks before trimming, so leading and trailing tabs are trimmed too. For
    // example, "\t a \n" becomes "  a \n" and then "a \n", because the line feed is kept.
    result.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Only blanks are trimmed; other white space stays.
    qsizetype start = 0;
    qsizetype end = result.size();
    while (start < end && result.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && result.at(end - 1) == QLatin1Char(' '))
        --end;
    return result.mid(start, end - start);
}

bool IniziaConEsatto(const QString& testo, const QString& prefisso) {
    return testo.startsWith(prefisso, Qt::CaseSensitive);
}
