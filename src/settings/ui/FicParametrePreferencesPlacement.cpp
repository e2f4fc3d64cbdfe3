/*
 * Lets the user choose how manual placement treats locked and hand-placed courses, or hosts a
 * placement preferences panel supplied by a hook. The constructor picks the mode and builds that
 * mode's controls alone, so the other mode's pointers stay null. In manual mode the boxes are
 * filled from the user preferences before their handlers are attached; from then on a click writes
 * its preference at once, with no confirmation step. In consultation mode the handlers write
 * nothing and show the stored values again.
 */
#include "settings/ui/FicParametrePreferencesPlacement.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/ui/CrochetsFenetresParametres.h"
#include "settings/ui/GroupesParametres.h"
#include "settings/ui/ElementsPagesPreferences.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <initializer_list>

namespace pageplacement {

// The image spans x 10 to 30, left of check boxes that start at x 36. Callers pass a y two pixels
// above that of the box, such as 20 for the box at 22. The parent owns the label.
void ImageVerrou(QWidget* parent, const char* objet, const char* nom, int32_t x, int32_t y)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(objet));
    image->setPixmap(ImageTransparente(nom));
    image->setGeometry(x, y, 20, 20);
}

} // namespace pageplacement

TFicheParametrePreferencesPlacement::TFicheParametrePreferencesPlacement(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FicheParametrePreferencesPlacement"));
    resize(744, 470);
    const TGroupesParametres* groupes = GroupesParametres();
    // With no groups, no such tab, or another tab current, the page falls back to manual mode. The
    // test runs only at construction, so a later change of tab does not rebuild an existing page.
    const TOngletParametre* automatique = groupes != nullptr ? groupes->OngletParametre("PLAC", "PLACCOURSAUTO") : nullptr;
    Automatique = automatique != nullptr && automatique->EstCourant();
    LabelTitre = CreerTitrePage(this, Automatique ? "FicParametrePreferencesPlacementAutoTitre"
                                                  : "FicParametrePreferencesPlacementManuelTitre");
    PanelSeparation = new TVokPanel(this);
    PanelSeparation->SetBevelOuter(TBevelCut::bvNone);
    PanelSeparation->setGeometry(10, 22, 724, 2);
    LabelDelaiReactualisation = new QLabel(this);
    LabelDelaiReactualisation->setText(TexteTraduit("FicEtatDelaiReactualisation"));
    LabelDelaiReactualisation->hide();
    // The test panel is not part of the product.
    PanelTestNonUrgence = new TVokPanel(this);
    PanelTestNonUrgence->hide();
    if (Automatique)
        CreerAutomatique();
    else
        CreerManuel();
    // The separator takes its colour from the skin, so it is set in this callback and not at
    // creation. A null skin leaves the colour as it was.
    OnPostInitSkinData = [this](TQxbsSkinData* skin) {
        if (skin != nullptr)
            PanelSeparation->SetColor(skin->SkinJeuxCouleurs().Couleurs[4]);
    };
}

// Sized from width() and height(), so it must run after the resize in the constructor: 744 by 470
// gives a panel of 744 by 440 under the title.
void TFicheParametrePreferencesPlacement::CreerAutomatique()
{
    PanelPlacementCoursAuto = new TVokPanel(this);
    PanelPlacementCoursAuto->SetBevelOuter(TBevelCut::bvNone);
    PanelPlacementCoursAuto->setGeometry(0, 30, width(), height() - 30);
    GroupBoxChoixMeilleurePlace = new TQxSkinGroupBox(PanelPlacementCoursAuto);
    GroupBoxChoixMeilleurePlace->setObjectName(QStringLiteral("GroupBoxChoixMeilleurePlace"));
    GroupBoxChoixMeilleurePlace->SetCaption(TexteEncadre("FicParametrePreferencesPlacementChoixMeilleurePlace"));
    const auto& incorporer = CrochetsDesFenetresParametres().IncorporerPreferencesPlacement;
    // The hook may be empty or may return null; in both cases the group keeps a fixed 500 by 100
    // frame. Otherwise it takes the panel's width, and its height plus the 25 pixels left above it
    // for the caption: a panel 300 high gives a group 325 high.
    PanelPreferences = incorporer ? incorporer(GroupBoxChoixMeilleurePlace) : nullptr;
    if (PanelPreferences != nullptr) {
        PanelPreferences->move(0, 25);
        GroupBoxChoixMeilleurePlace->setGeometry(10, 0, PanelPreferences->width(), PanelPreferences->height() + 25);
    } else {
        GroupBoxChoixMeilleurePlace->setGeometry(10, 0, 500, 100);
    }
}

void TFicheParametrePreferencesPlacement::CreerManuel()
{
    PanelPlacementCoursManuel = new TVokPanel(this);
    PanelPlacementCoursManuel->SetBevelOuter(TBevelCut::bvNone);
    PanelPlacementCoursManuel->setGeometry(0, 30, width(), height() - 30);
    GroupBox7 = new TQxSkinGroupBox(PanelPlacementCoursManuel);
    GroupBox7->setGeometry(10, 0, 600, 150);
    GroupBox7->SetCaption(TexteEncadre("FicParametrePreferencesPlacementVok"));
    const auto boite = [](QWidget* parent, const char* nom, const char* cle, int32_t y) {
        auto* c = new TQxSkinCheckBox(parent);
        c->setObjectName(QString::fromLatin1(nom));
        c->move(36, y);
        c->SetCaption(TexteTraduit(cle));
        return c;
    };
    CheckVerrouillage = boite(GroupBox7, "CheckVerrouillage", "WinEtatPasDeposerCrsVerrouilles", 22);
    CheckDeplacement = boite(GroupBox7, "CheckDeplacement", "WinEtatDeplacerCoursVerrouilles", 50);
    CheckEtatPositionImpose = boite(GroupBox7, "CheckEtatPositionImpose", "WinEtatImposerCoursPlaces", 88);
    CheckEtatPositionTjsPose = boite(GroupBox7, "CheckEtatPositionTjsPose", "WinEtatTjsPoseCoursPlaces", 116);
    pageplacement::ImageVerrou(GroupBox7, "ImageVerrouillageTjsPose", "VerrouVert", 10, 20);
    pageplacement::ImageVerrou(GroupBox7, "ImageDeplacementAutorise", "VerrouRouge", 10, 48);
    pageplacement::ImageVerrou(GroupBox7, "ImageEtatPositionImpose", "VerrouRouge", 10, 86);
    pageplacement::ImageVerrou(GroupBox7, "ImageEtatPositionTjsPose", "VerrouVert", 10, 114);
    GroupBoxVokActualise = new TQxSkinGroupBox(PanelPlacementCoursManuel);
    GroupBoxVokActualise->setGeometry(10, 160, 600, 56);
    GroupBoxVokActualise->SetCaption(TexteEncadre("FicParametrePreferencesPlacementVokActualise"));
    CheckNePasAnnulerCoursGenant =
        boite(GroupBoxVokActualise, "CheckNePasAnnulerCoursGenant", "FicParametrePlacementAnuulerGenant", 22);
    // No lock image goes with this box, so it moves back from the helper's x of 36 to the left
    // margin.
    CheckNePasAnnulerCoursGenant->move(10, 22);

    // Must come after the five boxes are created, since it uses them all, and before the handlers
    // are attached.
    RelireManuel();
    CheckVerrouillage->OnClick = [this](QObject*) { CheckVerrouillageClick(); };
    CheckDeplacement->OnClick = [this](QObject*) { CheckDeplacementClick(); };
    CheckEtatPositionImpose->OnClick = [this](QObject*) { CheckEtatPositionClick(1); };
    CheckEtatPositionTjsPose->OnClick = [this](QObject*) { CheckEtatPositionClick(2); };
    CheckNePasAnnulerCoursGenant->OnClick = [this](QObject*) { CheckNePasAnnulerCoursGenantClick(); };
    if (::ModeConsultation())
        for (QWidget* c : std::initializer_list<QWidget*>{CheckVerrouillage, CheckDeplacement, CheckEtatPositionImpose,
                                                          CheckEtatPositionTjsPose, CheckNePasAnnulerCoursGenant})
            c->setEnabled(false);
}

// The boxes from the preferences, no handler fired.
void TFicheParametrePreferencesPlacement::RelireManuel()
{
    const TPreferencesUtilisateur& p = PreferencesUtilisateur();
    CheckVerrouillage->CocherSansNotification(p.NePasDepositionnerCoursVerrouilles);
    CheckDeplacement->CocherSansNotification(p.DeplacerCoursVerrouilles);
    // Open only while the first preference is on. Consultation mode is tested here too, because
    // the handlers call this method to undo a click and would otherwise enable the box again.
    CheckDeplacement->setEnabled(p.NePasDepositionnerCoursVerrouilles && !::ModeConsultation());
    // One preference drives both boxes: 1 ticks the first, 2 the second, and another value such as
    // 3 leaves both clear.
    CheckEtatPositionImpose->CocherSansNotification(p.EtatCoursPosesALaMain == 1);
    CheckEtatPositionTjsPose->CocherSansNotification(p.EtatCoursPosesALaMain == 2);
    CheckNePasAnnulerCoursGenant->CocherSansNotification(p.NePasAnnulerCoursGenants);
}

// Clearing this box forces DeplacerCoursVerrouilles to true, then ticks and disables the second
// box so that it shows what is stored. Ticking it again only reopens the second box: an earlier
// false is not brought back.
void TFicheParametrePreferencesPlacement::CheckVerrouillageClick()
{
    if (::ModeConsultation())
        return RelireManuel();
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    p.NePasDepositionnerCoursVerrouilles = CheckVerrouillage->Checked();
    if (!p.NePasDepositionnerCoursVerrouilles) {
        p.DeplacerCoursVerrouilles = true;
        CheckDeplacement->CocherSansNotification(true);
    }
    CheckDeplacement->setEnabled(p.NePasDepositionnerCoursVerrouilles);
}

void TFicheParametrePreferencesPlacement::CheckDeplacementClick()
{
    // This preference may change only while the first box is ticked; otherwise the stored state is
    // shown again, which undoes the click.
    if (::ModeConsultation() || !CheckVerrouillage->Checked())
        return RelireManuel();
    PreferencesUtilisateur().DeplacerCoursVerrouilles = CheckDeplacement->Checked();
}

// The two boxes exclude each other but may both be clear. With the first one ticked (1), ticking
// the second clears the first and stores 2; unticking the second then leaves neither and stores 3.
void TFicheParametrePreferencesPlacement::CheckEtatPositionClick(int32_t tag)
{
    if (::ModeConsultation())
        return RelireManuel();
    TQxSkinCheckBox* clique = tag == 1 ? CheckEtatPositionImpose : CheckEtatPositionTjsPose;
    TQxSkinCheckBox* autre = tag == 1 ? CheckEtatPositionTjsPose : CheckEtatPositionImpose;
    // Silent, so that the other box's handler does not run in the middle of this one. It must
    // precede the computation below, which tests the first box first and would still give 1 after
    // a click on the second.
    if (clique->Checked())
        autre->CocherSansNotification(false);
    PreferencesUtilisateur().EtatCoursPosesALaMain =
        CheckEtatPositionImpose->Checked() ? 1 : CheckEtatPositionTjsPose->Checked() ? 2 : 3;
}

// No other box on the page depends on this one, so its state is copied as it stands.
void TFicheParametrePreferencesPlacement::CheckNePasAnnulerCoursGenantClick()
{
    if (::ModeConsultation())
        return RelireManuel();
    PreferencesUtilisateur().NePasAnnulerCoursGenants = CheckNePasAnnulerCoursGenant->Checked();
}
