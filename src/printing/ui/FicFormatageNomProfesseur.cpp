/*
 * Lets the user choose how a teacher's name is written, through a tree of options backed by one
 * byte of bit flags. Showing the dialog translates the captions and fills the tree from the flags;
 * each mouse release on the tree recomputes the flags from it. ChoisirFormatNomProfesseur gives
 * the dialog a copy and takes it back only on OK, so a cancel leaves the caller's format
 * untouched.
 */
#include "printing/ui/FicFormatageNomProfesseur.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinTreeControl.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"

#include <QtGui/QFont>

#include <array>

namespace fic_formatage_nom_professeur {

// The bit of each entry, by key.
constexpr std::array<uint8_t, 5> BitsEntrees = {FormatNomProfImp::Abreviation, FormatNomProfImp::Nom,
                                                FormatNomProfImp::Prenom, FormatNomProfImp::Initiale,
                                                FormatNomProfImp::Civilite};

} // namespace fic_formatage_nom_professeur

TFicheFormatageNomProfesseur::TFicheFormatageNomProfesseur(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    QWidget* zone = ZoneClient();
    QFont police(QStringLiteral("Tahoma"));
    police.setPointSize(8);
    setFont(police);
    TreeControl = new TQxSkinTreeControl(zone);
    TreeControl->setGeometry(5, 3, 242, 90);
    QFont arbre(QStringLiteral("Arial"));
    arbre.setPointSize(8);
    arbre.setBold(true);
    TreeControl->setFont(arbre);
    TreeControl->OnMouseUp = [this](QMouseEvent*) { TreeControlMouseUp(); };
    BtnFermer = new TQxbsSkinButton(zone);
    BtnFermer->setGeometry(95, 102, 75, 25);
    DonnerRoleDialogue(*BtnFermer, TBoutonDialogue::Fermer);
    BtnValider = new TQxbsSkinButton(zone);
    BtnValider->setGeometry(170, 102, 75, 25);
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::OK);
    SetClientWidth(255);
    SetClientHeight(134);
}

void TFicheFormatageNomProfesseur::showEvent(QShowEvent* e)
{
    SetCaption(TexteTraduit("FicFormatageNomProfesseur_RS_Titre"));
    // Emptied first because the dialog can be shown again. The keys below must keep the order of
    // the enum: the tree finds its captions by that index, and TreeControlMouseUp counts over this
    // list.
    Entrees.clear();
    for (const char* cle : {"FicFormatageNomProfesseur_RS_Abreviation", "FicFormatageNomProfesseur_RS_Nom",
                            "FicFormatageNomProfesseur_RS_Prenom", "FicFormatageNomProfesseur_RS_QueInitiale",
                            "FicFormatageNomProfesseur_RS_Civilite"})
        Entrees.append(TexteTraduit(cle));
    BtnFermer->SetCaption(TexteTraduit("FicFormatageNomProfesseur_RS_Fermer"));
    BtnValider->SetCaption(TexteTraduit("FicFormatageNomProfesseur_RS_Valider"));
    RemplirArbre();
    TQxSkinFormArrondie::showEvent(e);
}

void TFicheFormatageNomProfesseur::RemplirArbre()
{
    TQxSkinTreeControl& t = *TreeControl;
    t.Vider();
    // Abbreviation and name are the two alternatives at the root. Civility and first name hang
    // under the name, and the initial under the first name.
    t.AjouterNoeud(nullptr, 2, false, Entrees.value(EntreeAbreviation), EntreeAbreviation);
    QTreeWidgetItem* nom = t.AjouterNoeud(nullptr, 2, true, Entrees.value(EntreeNom), EntreeNom);
    t.AjouterNoeud(nom, 1, true, Entrees.value(EntreeCivilite), EntreeCivilite);
    QTreeWidgetItem* prenom = t.AjouterNoeud(nom, 1, false, Entrees.value(EntreePrenom), EntreePrenom);
    t.AjouterNoeud(prenom, 1, false, Entrees.value(EntreeInitiale), EntreeInitiale);
    const auto marquer = [&](uintptr_t cle, uint8_t bit, bool radio) {
        const bool coche = (FormatNomProf & bit) != 0;
        // A radio set to unchecked is left as it is.
        if (!radio || coche)
            t.Cocher(cle, coche);
    };
    // Boxes are set in both directions, radios only when chosen: a format of Nom and Civilite
    // checks those two, unchecks first name and initial, and does not touch the abbreviation.
    marquer(EntreeAbreviation, FormatNomProfImp::Abreviation, true);
    marquer(EntreeNom, FormatNomProfImp::Nom, true);
    marquer(EntreePrenom, FormatNomProfImp::Prenom, false);
    marquer(EntreeInitiale, FormatNomProfImp::Initiale, false);
    marquer(EntreeCivilite, FormatNomProfImp::Civilite, false);
    t.SelectionnerNoeud(nom);
}

void TFicheFormatageNomProfesseur::CocherFormat(uintptr_t cle, bool valeur)
{
    using namespace fic_formatage_nom_professeur;
    // The key indexes BitsEntrees, whose order is that of the enum; a larger one would read past
    // its end.
    if (cle >= BitsEntrees.size())
        return;
    if (valeur)
        FormatNomProf = static_cast<uint8_t>(FormatNomProf | BitsEntrees[cle]);
    else
        FormatNomProf = static_cast<uint8_t>(FormatNomProf & ~BitsEntrees[cle]);
}

void TFicheFormatageNomProfesseur::TreeControlMouseUp()
{
    // Every entry is recomputed, not just the clicked one, because a click can change the state of
    // others. A box that is still checked but inactive gets its bit cleared.
    for (uintptr_t cle = 0; cle < static_cast<uintptr_t>(Entrees.size()); ++cle)
        CocherFormat(cle, TreeControl->EstActif(cle) && TreeControl->EstCoche(cle));
}

bool ChoisirFormatNomProfesseur(uint8_t& format, QWidget* owner)
{
    TFicheFormatageNomProfesseur fiche(owner);
    fiche.FormatNomProf = format;
    if (fiche.exec() != ResultatMessage::OK)
        return false;
    format = fiche.FormatNomProf;
    return true;
}
