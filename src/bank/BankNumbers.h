#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QtGlobal>

// Numbers in bank lines, session strings and serialised questions: decimal, optional sign, spaces
// around them allowed; anything else (including values beyond 32 bits) does not convert.
namespace BankNumbers {

// View: QStringView or QByteArrayView.
template <typename View> inline bool ParseInt32(View text, qint32& value) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

} // namespace BankNumbers
