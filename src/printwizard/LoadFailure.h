#pragma once

#include <QString>
#include <stdexcept>

// Why the questions to print could not be read from a hand-off file. The wizard ends on it, silently
// but for NotAHandOff, which it shows; the headless build prints Description() and exits with 1.
class LoadFailure : public std::runtime_error {
public:
    enum class Kind {
        HandOffUnreadable, // the hand-off file is missing or cannot be read
        NotAHandOff,       // no session header, or no question listed: the candidate is told
        LineMissing,       // fewer lines than the four it must have
        SettingsLineShort, // the settings line names no bank file
        BankUnreadable,    // the bank file is missing or cannot be read
        WrongTopicCount,   // the bank does not hold the edition's topics
        CodeNotInBank,     // a listed code names no question of the bank
        CodeListedTwice,   // a code appears twice in the list
    };

    LoadFailure(Kind kind, const QString& description)
        : std::runtime_error(description.toStdString()), m_kind(kind) {}

    Kind What() const { return m_kind; }
    QString Description() const { return QString::fromStdString(what()); }

private:
    Kind m_kind;
};
