#pragma once

#include <QDateTime>
#include <QString>

// Built-in document properties and the display options kept with the document.
struct DocProperties {
    QString subject;
    QString author;
    QString comments;
    QString application;
    QDateTime created; // invalid = not written
    bool showSpellingErrors = true;
    bool showGrammaticalErrors = true;
};
