/*
 * Implements the dialog service with QMessageBox and QFileDialog. Requests in the service's own
 * enums become Qt icons, buttons and filters, and the Qt result is mapped back to a MsgAnswer.
 * Every dialog is parented to the active modal widget or the active window. Default buttons follow
 * the same rule as in the scripted service, so tests and real runs pick the same default.
 */
#include "QtDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        // MsgIcon::Error maps to Qt's Critical icon.
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQtButton(MsgAnswer answer) {
    switch (answer) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    case MsgAnswer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A result matching no button of the set falls back to Cancel, then No, then the set's first
// button. Yes/No gives No; Ok alone gives Ok.
MsgAnswer FromQtButton(int button, MsgButtons buttons) {
    for (MsgAnswer answer :
         {MsgAnswer::Ok, MsgAnswer::Cancel, MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Retry}) {
        // The HasButton check keeps the answer inside the requested set even when the returned
        // button matches another enumerator.
        if (ToQtButton(answer) == button && HasButton(buttons, answer))
            return answer;
    }
    // Closed with Esc or the close box: the cancelling answer of the set.
    if (HasButton(buttons, MsgAnswer::Cancel))
        return MsgAnswer::Cancel;
    if (HasButton(buttons, MsgAnswer::No))
        return MsgAnswer::No;
    return FirstButton(buttons);
}

// The active modal widget comes first, so a box opened from a modal dialog is parented to that
// dialog. The parent is null when no window is active.
QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

} // namespace

MsgAnswer QtDialogService::Message(const MessageRequest& request) {
    QMessageBox box(ToQtIcon(request.icon), request.title, request.text, ToQtButtons(request.buttons),
                    DialogParent());
    // A default outside the set becomes the set's first button: Yes/No with default Ok gets Yes.
    const MsgAnswer def = HasButton(request.buttons, request.defaultButton) ? request.defaultButton
                                                                            : FirstButton(request.buttons);
    box.setDefaultButton(ToQtButton(def));
    return FromQtButton(box.exec(), request.buttons);
}

QString QtDialogService::AskOpenFileName(const FileRequest& request) {
    QString start = request.startFolder;
    // A proposed name is joined to the folder with '/'; with no folder, the name is passed alone.
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : start + QLatin1Char('/') + request.fileName;
    return QFileDialog::getOpenFileName(DialogParent(), request.title, start, ToQtFilter(request.filter));
}

QString QtDialogService::AskSaveFileName(const FileRequest& request) {
    QString start = request.startFolder;
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : start + QLatin1Char('/') + request.fileName;
    return QFileDialog::getSaveFileName(DialogParent(), request.title, start, ToQtFilter(request.filter));
}

QString QtDialogService::ToQtFilter(const QString& pipeFilter) {
    if (!pipeFilter.contains(QLatin1Char('|')))
        return pipeFilter; // already in Qt's form
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Walks description and pattern pairs. A trailing empty piece or an unpaired last piece is
    // dropped: the header's example splits into five pieces, and pairs are read at 0 and 2 only.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // Semicolons become spaces, Qt's separator: "*.txt;*.log" becomes "*.txt *.log".
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        // A description that already holds its patterns in parentheses is used as is. Otherwise
        // "Testi" with "*.txt" becomes "Testi (*.txt)".
        if (description.contains(QLatin1Char('(')))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}
