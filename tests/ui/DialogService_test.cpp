/*
 * Tests the dialog layer that the program's message boxes and file pickers go through.
 * SetDialogService installs a ScriptedDialogService in place of the current service and returns
 * the previous one. The scripted service answers from queues that stand in for the user and
 * records every request for inspection. The real QtDialogService is checked for its filter
 * conversion and, through a zero-delay timer that runs inside the modal loop, for the message box
 * it actually shows.
 */
#include "ui/DialogService.h"
#include "ui/QtDialogService.h"
#include "ui/ScriptedDialogService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ScriptedDialogService, AnswersFromQueueThenDefaultAndRecordsEverything) {
    auto scripted = std::make_shared<ScriptedDialogService>();
    // Kept so it can be put back at the end; otherwise later tests would still talk to the
    // scripted service.
    auto previous = SetDialogService(scripted);
    scripted->QueueAnswer(MsgAnswer::Yes);

    EXPECT_EQ(ShowMessage("Domanda?", "Attenzione!", MsgIcon::Warning, MsgButtons::YesNo, MsgAnswer::No),
              MsgAnswer::Yes);
    // Queue empty: the default button answers.
    EXPECT_EQ(ShowMessage("Ancora?", "Attenzione!", MsgIcon::Warning, MsgButtons::YesNo, MsgAnswer::No),
              MsgAnswer::No);
    // A default that is not in the set falls back to the first button.
    EXPECT_EQ(ShowMessage("Errore", "Provalto", MsgIcon::Error, MsgButtons::Ok, MsgAnswer::No),
              MsgAnswer::Ok);

    // Every message is recorded, whether it was answered from the queue or by the default.
    ASSERT_EQ(scripted->Messages().size(), 3u);
    const MessageRequest& first = scripted->Messages()[0];
    EXPECT_EQ(first.text, "Domanda?");
    EXPECT_EQ(first.title, "Attenzione!");
    EXPECT_EQ(first.icon, MsgIcon::Warning);
    EXPECT_EQ(first.buttons, MsgButtons::YesNo);
    EXPECT_EQ(first.defaultButton, MsgAnswer::No);
    EXPECT_EQ(scripted->MessageTexts(), QStringList({"Domanda?", "Ancora?", "Errore"}));

    scripted->QueueFileName("/tmp/a.test");
    // With no file name queued, both open and save calls return an empty string, as a cancelled
    // dialog would.
    FileRequest request{"Apri", "Test (*.test)|*.test|", "/tmp", ""};
    EXPECT_EQ(Dialogs().AskOpenFileName(request), "/tmp/a.test");
    EXPECT_EQ(Dialogs().AskOpenFileName(request), ""); // nothing queued: cancelled
    EXPECT_EQ(Dialogs().AskSaveFileName(request), "");
    ASSERT_EQ(scripted->OpenRequests().size(), 2u);
    EXPECT_EQ(scripted->OpenRequests()[0].title, "Apri");
    EXPECT_EQ(scripted->SaveRequests().size(), 1u);

    SetDialogService(previous);
    // After the restore, the global service is no longer the scripted one.
    EXPECT_NE(&Dialogs(), scripted.get());
}

TEST(QtDialogService, FilterConversion) {
    // The cases show the rule. Filters come as description|pattern pairs joined into ";;". A
    // description that already carries parentheses is kept as it is. A bare one gets its patterns
    // appended, with ';' turned into spaces. A trailing '|' adds nothing.
    EXPECT_EQ(QtDialogService::ToQtFilter("Test in sospeso (*.test)|*.test|"), "Test in sospeso (*.test)");
    EXPECT_EQ(QtDialogService::ToQtFilter("Testi|*.txt;*.doc|Tutti i file (*.*)|*.*"),
              "Testi (*.txt *.doc);;Tutti i file (*.*)");
    EXPECT_EQ(QtDialogService::ToQtFilter(""), "");
}

// The real box shows the requested texts and default button, and reports the button pressed.
TEST(QtDialogService, MessageBoxShowsRequestAndReturnsPressedButton) {
    QtDialogService service;
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool defaultIsNo = false;
    // Fires only once Message has entered the box's modal loop, so activeModalWidget is the box.
    // Clicking Yes ends that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        box->button(QMessageBox::Yes)->click();
    });
    MessageRequest request{"Vuoi davvero?", "Attenzione!", MsgIcon::Warning, MsgButtons::YesNo,
                           MsgAnswer::No};
    EXPECT_EQ(service.Message(request), MsgAnswer::Yes);
    EXPECT_EQ(seenText, "Vuoi davvero?");
    EXPECT_EQ(seenTitle, "Attenzione!");
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
    EXPECT_TRUE(defaultIsNo);
}
