/*
 * Tests the HTML-to-text command-line tool by running it in memory, with a byte buffer as standard
 * input and two strings for its output and error streams. The tool reads either a named file or
 * standard input ("-" or no argument) as Windows-1252 HTML. The tests check its exit status, where
 * the text goes, and the messages for bad options, extra files, unreadable files and characters
 * outside the code page.
 */
#include "util/HTML2TextCommand.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The input is copied because QBuffer needs a modifiable byte array. Both streams are flushed
// before returning, so the captured strings hold everything the tool wrote.
Outcome RunTool(const QStringList& arguments, const QByteArray& input = QByteArray()) {
    QByteArray inputCopy = input;
    QBuffer in(&inputCopy);
    in.open(QIODevice::ReadOnly);
    Outcome outcome;
    QTextStream out(&outcome.out);
    QTextStream err(&outcome.err);
    outcome.status = HTML2TextCommand().Run(arguments, in, out, err);
    out.flush();
    err.flush();
    return outcome;
}

QString WriteFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath("page.html");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The page is in Windows-1252 bytes. The expected output shows them decoded and the BR turned into
// CR LF.
TEST(HTML2TextCommandTest, ConvertsAWindows1252FileOrTheInput) {
    QTemporaryDir dir;
    const QByteArray page = "<html><body>Perch\xe9 <b>s\xec</b><br>fine</body></html>";
    const Outcome fromFile = RunTool({WriteFile(dir, page)});
    EXPECT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out, QString::fromUtf8("Perché sì\r\nfine"));
    EXPECT_TRUE(fromFile.err.isEmpty());

    EXPECT_EQ(RunTool({}, page).out, fromFile.out);
    EXPECT_EQ(RunTool({"-"}, page).out, fromFile.out);
}

TEST(HTML2TextCommandTest, HelpGoesToOutputWithStatusZero) {
    const Outcome help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Uso: provalto-html2text [FILE]"));
    EXPECT_EQ(RunTool({"-h"}).status, 0);
}

// Every failure gives status 1, writes nothing to the output, and writes an error that starts with
// the tool's name.
TEST(HTML2TextCommandTest, BadUsageAndBadInputFailWithAMessage) {
    QTemporaryDir dir;
    const struct {
        QStringList arguments;
        QByteArray input;
        QString message;
    } cases[] = {
        {{"--bogus"}, "", "opzione sconosciuta --bogus"},
        {{"a.html", "b.html"}, "", "al massimo un FILE"},
        {{dir.filePath("missing.html")}, "", "impossibile leggere " + dir.filePath("missing.html")},
        {{},
         "<body>&#12354;</body>",
         QString::fromUtf8("input standard: &#12354; non è un carattere della tabella codici")},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunTool(c.arguments, c.input);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_TRUE(outcome.err.startsWith("provalto-html2text: " + c.message)) << outcome.err.toStdString();
    }
    // After "--", the next argument is taken as a file name, not an option.
    EXPECT_EQ(RunTool({"--", "--bogus"}).status, 1); // a file named --bogus that does not exist
}

} // namespace
