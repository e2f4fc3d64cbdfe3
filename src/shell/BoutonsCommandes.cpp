/*
 * Builds the row of command buttons at the left of the main window from one table. Each row gives
 * the address of the window's own pointer, so the loop both creates the button and stores it where
 * other code reaches it. The panel must already exist, since it becomes the parent of the buttons,
 * and it is sized last from the rightmost one.
 */
#include "controls/buttons/QxFlatBoutonImage.h"
#include "framework/base/Dictionnaire.h"
#include "shell/EcranPrincipal.h"

// Apart from the main window's unit, which takes the core's event type of open files.
void CreerBoutonsCommandes(TEcranPrincipal& ecran)
{
    // The command buttons: name, left, width, hint key, picture; the base's ones start disabled.
    struct Bouton {
        TQxFlatBoutonImage** Champ;
        const char* Nom;
        int Gauche;
        int Largeur;
        const char* Bulle;
        const char* Image;
        bool Inactif;
    };
    const Bouton boutons[] = {
        {&ecran.OpenBtn, "OpenBtn", 3, 18, "FicMenusMenuHintOuvrir", "SystemeOuvrir", false},
        {&ecran.ReouvreBtn, "ReouvreBtn", 23, 9, "FicMenusReouvreBtn", "SystemeRouvrir", false},
        {&ecran.RechercheBtn, "RechercheBtn", 43, 18, "FicMenusRechercheBtn", "SystemeRechercher", false},
        {&ecran.SaveBtn, "SaveBtn", 68, 18, "FicMenusMenuHintEnregistrer", "SystemeEnregistrer", true},
        {&ecran.PrintBtn, "PrintBtn", 94, 18, "FicMenusMenuHintImprimer", "SystemeImprimer", true},
        {&ecran.BtnCourrier, "BtnCourrier", 118, 18, "FicMenusMenuHintCourrier", "SystemeEnvoiCourrier", true},
        {&ecran.BtnSMS, "BtnSMS", 142, 18, "EcranPriHintSMS", "SystemeEnvoiSMS", true},
    };
    for (const Bouton& b : boutons) {
        auto* bouton = new TQxFlatBoutonImage(ecran.PanelCommandes);
        bouton->setObjectName(b.Nom);
        TQxFlatBoutonImage::ChargerImageBouton(*bouton, b.Image);
        bouton->setGeometry(b.Gauche, 4, b.Largeur, 18);
        bouton->setToolTip(QString::fromStdString(TraduireCle(b.Bulle)));
        bouton->setEnabled(!b.Inactif);
        *b.Champ = bouton;
    }
    // BtnSMS must be created by the loop before this line reads it. With the table's values the
    // width is 142 + 18 + 10 = 170; a button added to its right would need to be the one measured
    // here.
    ecran.PanelCommandes->setGeometry(0, 0, ecran.BtnSMS->x() + ecran.BtnSMS->width() + 10, 25);
}
