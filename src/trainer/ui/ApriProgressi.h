#pragma once

class QWidget;

// Opens the progress window ("Progressi") over `parent` and waits until it is closed.
void ApriProgressi(QWidget* parent = nullptr);
