#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a Qt core application, a scratch folder that also stands in for
// the program folder, and a way to hand the fuzzer's bytes to a parser that reads a file.
namespace FuzzSupport {

// Once per process: the application object and the scratch program folder.
void Inizializza();

// Full path of `name` in the scratch folder.
QString Percorso(const QString& name);

// Writes the bytes as the file `name` of the scratch folder and returns its path.
QString ScriviFile(const QString& name, const uint8_t* data, size_t size);
QString ScriviFile(const QString& name, const QByteArray& bytes);

// The bundled bank prepared as the data file "kap44b.dat" in the scratch folder.
void PreparaBancaEdizione();

} // namespace FuzzSupport
