#pragma once

// The small panel at the top of the meeting displays that chooses the current session and the class filter: two
// combo boxes whose items a delegate draws (the session's name and day, the class's name), laid out on one row or
// two. A choice changes the core's current session or filter (meetings/ListeSessionsRencontre.h) and refreshes the
// displays once, the lists only when the panel was not placed over the meetings tab's planning or table by room;
// then the workgroups follow. Escape in a combo gives the focus back to the main window's current display.

#include <QtWidgets/QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class TQxbsSkinComboBox;
class TQxSkinPanel;

class TFIcheChoixSessionRencontre : public QWidget {
    Q_OBJECT

public:
    explicit TFIcheChoixSessionRencontre(bool deuxLignes, QWidget* parent = nullptr);

    QWidget* PanelChoixSession = nullptr;
    QLabel* LabelSession = nullptr;
    QLabel* LabelClasse = nullptr;
    TQxbsSkinComboBox* ComboSession = nullptr;
    TQxbsSkinComboBox* ComboClasse = nullptr;

    // The sessions in the order of their names, the current one shown; the classes of the current session, the
    // filter shown (item 0: every class).
    void RemplirSessions();
    void RemplirClasses();
    // The labels and combos placed for the panel's size.
    void Disposer();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void SessionChoisie(int item);
    void ClasseChoisie(int item);
    void Actualiser() const;

    std::vector<uint32_t> FSessions, FClasses;
    bool FDeuxLignes = false;
    bool FRemplissage = false;
    // Whether a choice refreshes the lists, fixed when the panel is made.
    bool FActualiserListes = true;
};

// The panel put into the display's panel (two rows when asked), and taken back out when the display leaves.
void PlacerChoixSessionRencontre(QWidget* panneau, bool deuxLignes);
void RetirerChoixSessionRencontre();
// The panel placed, null when none.
TFIcheChoixSessionRencontre* ChoixSessionRencontre();
// A list window's flat panel that holds the choice (`PanelChoixSession`), one row high.
TQxSkinPanel* CreerPanelChoixSession(QWidget* parent);
// The choice put into that panel (its height for one or two rows) unless it stands there already; taken back
// only when it stands there, since another display may have placed its own since.
void PlacerChoixSessionDans(QWidget* panneau, bool deuxLignes);
void RetirerChoixSessionDe(QWidget* panneau);
