#pragma once

#include "controls/base/VclPanel.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QScrollBar;
class TQxCustomCBRB;

// One option of the message panel: its text, what a click on it does, whether it starts checked.
struct TypeTexteEventCheckedPourCheckBox {
    QString Texte;
    TNotifyEventQt Evenement;
    bool Coche = false;
};
struct TypeTexteEventPourBouton {
    QString Texte;
    TNotifyEventQt Evenement;
};

// Builds, without ever being shown, the panel that a caller hands to the central message box in place of a
// plain text: a bold title, a message, and up to ten check-box or radio-button options (or four push
// buttons), with a scroll bar over the text when it is too long. Freeing the form frees the panel.
class TFichePanelVOKMessage : public QWidget {
    Q_OBJECT

public:
    static constexpr int32_t NombreMaxCases = 10;
    static constexpr int32_t NombreMaxBoutons = 4;
    using TOptionsCases = std::array<TypeTexteEventCheckedPourCheckBox, NombreMaxCases>;
    using TOptionsBoutons = std::array<TypeTexteEventPourBouton, NombreMaxBoutons>;

    TFichePanelVOKMessage();

    // `enBas` puts the options flush at the container's bottom instead of right under the text; `radio`
    // makes radio buttons instead of check boxes; the first `nombre` options are used.
    TVokPanel* CreerPanelVOKMessageAvecCheckBox(const QString& titre, const QString& message, int32_t largeur,
                                                int32_t hauteurMin, int32_t hauteurMax, bool enBas, bool radio,
                                                int32_t nombre, const TOptionsCases& options);
    TVokPanel* CreerPanelVOKMessageAvecBouton(const QString& titre, const QString& message, int32_t largeur,
                                              int32_t hauteurMin, int32_t hauteurMax, int32_t nombre,
                                              const TOptionsBoutons& options);

    // Among the children of the control's parent, the first carrying the tag; null when none. Options
    // carry 1, 2, 3… in order, their labels 0.
    static QWidget* RetournerCheckBox(QWidget* controle, int32_t tag);
    static int32_t Tag(const QObject* controle);

    TVokPanel* ConteneurPanel() const { return FConteneurPanel; }
    TVokPanel* PanelTexteEtScrollBar() const { return FPanelTexteEtScrollBar; }
    TVokPanel* PanelTexte() const { return FPanelTexte; }
    TVokPanel* PanelCheckBoxEtRadioBouton() const { return FPanelCheckBoxEtRadioBouton; }
    QScrollBar* ScrollBarPanel() const { return FScrollBarPanel; }
    QLabel* Titre() const { return FTitre; }
    QLabel* TexteMessage() const { return FTexteMessage; }
    // The check boxes of the options, 1 to 10; null for radio buttons and unused options.
    TQxCustomCBRB* CheckBox(int32_t numero) const;

private:
    void CreerPartieTexte(const QString& titre, const QString& message, int32_t largeur);
    void DimensionnerConteneur(int32_t h, int32_t hauteurMin, int32_t hauteurMax);
    void ViderOptions();

    TVokPanel* FConteneurPanel = nullptr;
    TVokPanel* FPanelTexteEtScrollBar = nullptr;
    QScrollBar* FScrollBarPanel = nullptr;
    TVokPanel* FPanelTexte = nullptr;
    QLabel* FTitre = nullptr;
    QLabel* FTexteMessage = nullptr;
    TVokPanel* FPanelCheckBoxEtRadioBouton = nullptr;
    std::array<TQxCustomCBRB*, NombreMaxCases> FCheckBoxes{};
};
