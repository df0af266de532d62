#pragma once

#include <QString>
#include <QtGlobal>

// The utility library's process-wide helpers: strings, paths, folders, the clipboard and the web.
// The library keeps one current object: creating one makes it current, InitCorvalis makes it
// current again, destroying the current one leaves none. Positions count from 1. UI thread only.
class CVGlobal {
public:
    CVGlobal();
    ~CVGlobal();
    CVGlobal(const CVGlobal&) = delete;
    CVGlobal& operator=(const CVGlobal&) = delete;

    // The process's current object, or nullptr when none exists.
    static CVGlobal* Current();

    void InitCorvalis();

    // The program folder (the executable's folder unless set), "/" and Subdir.
    QString BuildWorkPath(const QString& Subdir) const;
    QString ProgramFolder() const;
    void SetProgramFolder(const QString& folder); // empty = the executable's folder

    // Whether Stringa begins / ends with Con, ignoring letter case (an empty Con always matches).
    static bool CVIniziaCon(const QString& Stringa, const QString& Con);
    static bool CVFinisceCon(const QString& Stringa, const QString& Con);
    // Characters Inizio..Fine, both included; empty when Fine is Inizio - 1, shorter when the text
    // ends first. Inizio < 1 or Fine < Inizio - 1 is CVInvalidArgument.
    static QString CVSubStr(const QString& Stringa, qint32 Inizio, qint32 Fine);
    // The text between the first LeftBound and the next RightBound (an empty bound is the text's
    // start / end); empty when a bound is missing.
    static QString CVDelimitedStr(const QString& Stringa, const QString& LeftBound, const QString& RightBound,
                                  bool CaseSensitive);

    // Library-internal clipboard helpers; without a GUI application they do nothing / return "".
    static void CopiaInClipboard(const QString& text);
    static QString LeggiClipboard();

    // Makes the folder and its parents exist ("/" and "\" both separate); true if it exists at the end.
    static bool FSEnsureFolder(const QString& Path);

    // The characters before the first NUL, trailing blanks removed; no NUL is CVInvalidArgument.
    static QString CVStripNullTerminator(const QString& szInput);

    // Host of "http://host/path" (empty without a path); path of a URL beginning with "/".
    static QString NomeServerDaURL(const QString& URL);
    static QString PathRisorsaDaURL(const QString& URL);

    // The whole body at the URL (http or https), one character per byte (Windows-1252); empty
    // text on any failure. Blocks until the body has been read.
    static QString LeggiURL(const QString& URL);

private:
    QString m_programFolder;
};
