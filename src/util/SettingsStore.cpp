/*
 * Stores text settings per user in one INI file per application, opening a fresh QSettings on each
 * call. The key is written as "section/key", so the section becomes the INI group. ParseFlag reads
 * "True"/"False" or numeric text as flags.
 */
#include "SettingsStore.h"

#include <QSettings>

namespace {

QString Path(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

QString GetSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    const QVariant value = settings.value(Path(section, key));
    // A key that is present but empty is a valid value and returns empty text, not the default.
    return value.isValid() ? value.toString() : defaultValue;
}

void SaveSetting(const QString& application, const QString& section, const QString& key,
                 const QString& value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    settings.setValue(Path(section, key), value);
    settings.sync();
}

bool ParseFlag(const QString& text, bool* ok) {
    const QString trimmed = text.trimmed();
    *ok = true;
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    if (isNumber)
        return number != 0;
    *ok = false;
    return false;
}
