#pragma once

#include <QString>
#include <stdexcept>

// Run-time errors of the bank model. Callers that "skip a failing step" catch BankError per step;
// what() carries the Italian description that the windows put into their messages.
class BankError : public std::runtime_error {
public:
    explicit BankError(const QString& description) : std::runtime_error(description.toStdString()) {}
    QString Description() const { return QString::fromStdString(what()); }
};

// An index outside its range (an answer letter outside 1 to 5).
class SubscriptOutOfRange : public BankError {
public:
    SubscriptOutOfRange() : BankError(QStringLiteral("Indice non compreso nell'intervallo")) {}
};

// A position or key that a collection does not hold.
class MissingItem : public BankError {
public:
    MissingItem() : BankError(QStringLiteral("Elemento non trovato nell'insieme")) {}
};

// A key that a collection holds already.
class DuplicateKey : public BankError {
public:
    DuplicateKey() : BankError(QStringLiteral("Chiave già associata a un elemento dell'insieme")) {}
};

// A text that should be a number and is not.
class ConversionError : public BankError {
public:
    ConversionError() : BankError(QStringLiteral("Tipo non corrispondente")) {}
};

// A file operation on a file that is not open, or that the system refused.
class BadFile : public BankError {
public:
    BadFile() : BankError(QStringLiteral("Nome o numero di file non valido")) {}
    explicit BadFile(const QString& description) : BankError(description) {}
};

// A record number below 1 in the statistics record file.
class BadRecordNumber : public BankError {
public:
    BadRecordNumber() : BankError(QStringLiteral("Numero di record non valido")) {}
};
