#pragma once

#include <QString>

// The trainer's shortcuts over the utility library's string helpers.

bool IniziaCon(const QString& Stringa, const QString& Con);  // CVGlobal::CVIniziaCon
bool FinisceCon(const QString& Stringa, const QString& Con); // CVGlobal::CVFinisceCon
QString TestoDelimitato(const QString& Stringa, const QString& LeftBound, const QString& RightBound,
                        bool CaseSensitive); // CVGlobal::CVDelimitedStr
// Every tab becomes one blank, then leading and trailing blanks go.
QString NormalizzaSpazi(const QString& testo);
// Whether the text begins with the prefix, letter case counting.
bool IniziaConEsatto(const QString& testo, const QString& prefisso);
