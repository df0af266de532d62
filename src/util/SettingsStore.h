#pragma once

#include <QString>

// The per-user settings store, addressed by application, section and key, with text values
// (an INI file per application in the user's configuration folder).
QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value);

// "True"/"False" in any letter case, or a whole number (0 = false); anything else is not a flag.
bool ParseFlag(const QString& text, bool* ok);
inline QString FlagText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
