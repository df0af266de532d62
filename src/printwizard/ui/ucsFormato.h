#pragma once

#include "PaginaWizard.h"

#include <array>

class AnteprimaFormato;
class QLabel;

// Step 3: the layout of the document, chosen by clicking either picture or its caption. Next waits
// for the first choice; a long rows-layout build asks for confirmation first.
class ucsFormato : public PaginaWizard {
    Q_OBJECT
public:
    // From this many questions a rows-layout build asks first.
    static constexpr int SogliaAvviso = 500;

    explicit ucsFormato(QWidget* parent);

    QString AHeader() const override;
    QString ADescription() const override;
    void Initialize() override;
    void Enter() override;
    bool Validate() override;

    // What a click on picture or caption `index` (0 rows, 1 columns) does.
    void SelezionaFormato(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 2> m_lbHeaderFormato{};
    std::array<AnteprimaFormato*, 2> m_picFormat{};
};
