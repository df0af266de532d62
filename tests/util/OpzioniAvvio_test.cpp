/*
 * Tests OpzioniAvvio, which reads program arguments and builds help and version texts from a table
 * of options. Prova builds a table with one option that runs without windows and one that runs
 * with them. Analizza sorts each argument list into windows with files, help, version, a table
 * option or an unknown option. Aiuto and Versione are checked word for word.
 */
#include "util/OpzioniAvvio.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Option entries are given as name, argument text, description and whether windows are used. A
// line break in a description becomes a continuation line in the help.
OpzioniAvvio Prova() {
    return OpzioniAvvio(QStringLiteral("Programma"), QStringLiteral("[opzioni] [FILE]"),
                        QStringLiteral("Fa una cosa."),
                        {{"--senza", "FILE [...]", "senza finestre\nseconda riga", false},
                         {"--con", "", "con le finestre", true}});
}

using Tipo = OpzioniAvvio::Tipo;

// Help anywhere, even after a file, makes the result Aiuto with no files. An option that only
// resembles a table name, such as "--senzaa", is unknown. Only the unknown kind carries an error
// text. Finestre() follows the chosen table option's flag, and it is true for a plain file list.
TEST(OpzioniAvvio, ReadsWhatTheCommandLineAsks) {
    const OpzioniAvvio opzioni = Prova();
    const struct {
        QStringList args;
        Tipo tipo;
        const char* opzione; // table option, or nullptr
        QStringList file;
        bool finestre;
    } casi[] = {
        {{}, Tipo::Finestre, nullptr, {}, true},
        {{"sessione.test"}, Tipo::Finestre, nullptr, {"sessione.test"}, true},
        {{"a.test", "b.test"}, Tipo::Finestre, nullptr, {"a.test", "b.test"}, true},
        // Qt's own options are no files; their values are, until QApplication takes them out.
        {{"-style", "fusion"}, Tipo::Finestre, nullptr, {"fusion"}, true},
        {{"-"}, Tipo::Finestre, nullptr, {"-"}, true},
        {{"--help"}, Tipo::Aiuto, nullptr, {}, false},
        {{"x.test", "-h"}, Tipo::Aiuto, nullptr, {}, false},
        {{"--version"}, Tipo::Versione, nullptr, {}, false},
        // A table option wins over help: its own reader prints its own help.
        {{"--senza", "--help"}, Tipo::Opzione, "--senza", {}, false},
        {{"--help", "--con"}, Tipo::Opzione, "--con", {}, true},
        {{"--boh"}, Tipo::Sconosciuta, nullptr, {}, false},
        {{"x.test", "--senzaa"}, Tipo::Sconosciuta, nullptr, {}, false},
    };
    for (const auto& c : casi) {
        const OpzioniAvvio::Richiesta r = opzioni.Analizza(c.args);
        const std::string caso = c.args.join(' ').toStdString();
        EXPECT_EQ(r.tipo, c.tipo) << caso;
        EXPECT_EQ(r.opzione ? r.opzione->nome : QString(), c.opzione ? QString(c.opzione) : QString())
            << caso;
        EXPECT_EQ(r.file, c.file) << caso;
        EXPECT_EQ(r.Finestre(), c.finestre) << caso;
        EXPECT_EQ(r.errore.isEmpty(), c.tipo != Tipo::Sconosciuta) << caso;
    }
    EXPECT_EQ(opzioni.Analizza({"--boh"}).errore, "Opzione sconosciuta: \"--boh\".");
}

// Descriptions start at column 30, continuation lines are indented to that column, and the help
// and version entries always come after the table options.
TEST(OpzioniAvvio, HelpListsEveryOptionAndVersionNamesTheProgram) {
    const OpzioniAvvio opzioni = Prova();
    EXPECT_EQ(opzioni.Aiuto(), "Uso: Programma [opzioni] [FILE]\n"
                               "Fa una cosa.\n"
                               "\n"
                               "Opzioni:\n"
                               "  --senza FILE [...]          senza finestre\n"
                               "                              seconda riga\n"
                               "  --con                       con le finestre\n"
                               "  -h, --help                  mostra questo aiuto ed esce\n"
                               "  --version                   mostra la versione ed esce\n");
    EXPECT_EQ(opzioni.Versione(), "Programma (Provalto) " + VersioneProvalto() + "\n");
    // The version must start with at least a major and a minor number.
    EXPECT_TRUE(VersioneProvalto().contains(QRegularExpression("^\\d+\\.\\d+")));
}

} // namespace
