#pragma once

// The classes invited to the current meeting session, with their principal teachers, hosted under the session list:
// its creation row (and the menu's "Ajouter une classe") adds classes chosen in the selection window, deleting a row
// takes its class out of the session; either brings the meetings of the class's students up to date.

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

#include "controls/skin/QxSkinPanel.h"

#include <cstdint>
#include <vector>

class TQxSkinListe;
class TQxSkinPanelTitre;

class TFicheAffListeClasseSessionRencontre : public QWidget {
public:
    explicit TFicheAffListeClasseSessionRencontre(QWidget* parent = nullptr);

    TQxSkinPanel* PanelFenetreClasseRencontre = nullptr;
    TQxSkinPanelTitre* PanelTitre = nullptr;
    TQxSkinListe* ListeClasseSession = nullptr;

    // The panel still exists (its host may have gone with it).
    bool PanelPresent() const { return !FPanel.isNull(); }
    // The classes of the rows, in the order of their names.
    const std::vector<uint32_t>& Classes() const { return FClasses; }
    // The rows built again from the classes of the current session, none selected.
    void ReconstruireLignes();
    // The first selected row's class taken out of the session, on the user's Yes.
    void ListeClasseSessionSurSuppression();
    // The title and the list inside the hosted panel.
    void Disposer();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void DeclarerColonnes();
    uint32_t ClasseDeLigne(int32_t ligne) const;

    QPointer<TQxSkinPanel> FPanel;
    std::vector<uint32_t> FClasses;
    int32_t FLigneCourante = 0;
    int32_t FLigneSauvee = 0;
};

// The panel made and hosted in `parent` (once); taken back and freed.
void AfficherClassesSession(QWidget* parent);
void FermerClassesSession();
// The window while it exists, else null.
TFicheAffListeClasseSessionRencontre* FicheClassesSession();
// While it exists: rebuilt and shown when the current genre has a selection (titled with the session's name), else
// hidden.
void ActualiserClassesSession();
// The classes chosen in the selection window (beside the rectangle) attached to the current session, their students'
// meetings brought up to date under one wait window, the list rebuilt; false when none was chosen.
bool AjouterClassesSession(const QRect& rectangle = {});
