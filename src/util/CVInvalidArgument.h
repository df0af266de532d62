#pragma once

#include <QString>
#include <stdexcept>

// The utility library's invalid-argument error: a position, length or value outside what a
// routine accepts. Description() is the text the windows show; Detail() says which value it was.
class CVInvalidArgument : public std::invalid_argument {
public:
    explicit CVInvalidArgument(const QString& detail = {})
        : std::invalid_argument(QStringLiteral("Chiamata di routine o argomento non validi").toStdString()),
          m_detail(detail) {}

    QString Description() const { return QString::fromStdString(what()); }
    QString Detail() const { return m_detail; }

private:
    QString m_detail;
};
