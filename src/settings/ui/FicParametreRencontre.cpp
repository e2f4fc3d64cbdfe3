/*
 * Builds the meeting placement page and writes each tick straight to the settings, with no confirm
 * step. The three placement boxes edit the user preferences, while the two compacting boxes edit
 * bits of OptionsRencontres in the base record. Relire carries the settings to the boxes and the
 * click handlers carry the boxes to the settings. In consultation mode the handlers store nothing
 * and call Relire, so the boxes go back to what is stored.
 */
#include "settings/ui/FicParametreRencontre.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/ui/ElementsPagesPreferences.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

#include <initializer_list>

namespace pagerencontre {

QLabel* ImageVerrou(QWidget* parent, int32_t x, int32_t y)
{
    auto* image = new QLabel(parent);
    image->setPixmap(ImageTransparente("VerrouRouge"));
    image->setGeometry(x, y, 20, 20);
    return image;
}

} // namespace pagerencontre

TFicheParametreRencontre::TFicheParametreRencontre(QWidget* owner) : TQxSkinFrame(owner)
{
    setObjectName(QStringLiteral("FicheParametreRencontre"));
    resize(600, 300);
    LabelTitre = CreerTitrePage(this, "FicParametrePlacementRencontreTitre");
    PanelSeparation = new TVokPanel(this);
    PanelSeparation->SetBevelOuter(TBevelCut::bvNone);
    PanelSeparation->setGeometry(10, 22, 580, 2);

    GroupBoxPlacementRencontre = new TQxSkinGroupBox(this);
    GroupBoxPlacementRencontre->setGeometry(10, 32, 580, 110);
    GroupBoxPlacementRencontre->SetCaption(TexteTraduit("FicParametrePlacementRencontrePlacementManuel"));
    CheckVerrouillage = new TQxSkinCheckBox(GroupBoxPlacementRencontre);
    CheckVerrouillage->setObjectName(QStringLiteral("CheckVerrouillage"));
    CheckDeplacement = new TQxSkinCheckBox(GroupBoxPlacementRencontre);
    CheckDeplacement->setObjectName(QStringLiteral("CheckDeplacement"));
    CheckEtatPositionImpose = new TQxSkinCheckBox(GroupBoxPlacementRencontre);
    CheckEtatPositionImpose->setObjectName(QStringLiteral("CheckEtatPositionImpose"));
    int32_t y = 22;
    // The three rows share one step of 28 pixels: the boxes stand at y 22, 50 and 78, with the
    // lock image two pixels higher to centre it on the text.
    for (TQxSkinCheckBox* c : {CheckVerrouillage, CheckDeplacement, CheckEtatPositionImpose}) {
        pagerencontre::ImageVerrou(GroupBoxPlacementRencontre, 10, y - 2);
        c->move(36, y);
        y += 28;
    }
    CheckVerrouillage->SetCaption(TexteTraduit("FicParametrePlacementRencontreVerrouillage"));
    CheckDeplacement->SetCaption(TexteTraduit("FicParametrePlacementRencontreDeplacement"));
    CheckEtatPositionImpose->SetCaption(TexteTraduit("FicParametrePlacementRencontreVerrouillageSiManuel"));

    GroupBoxCompacter = new TQxSkinGroupBox(this);
    GroupBoxCompacter->setGeometry(10, 150, 580, 80);
    GroupBoxCompacter->SetCaption(TexteTraduit("FicParametrePlacementRencontreChoixMeilleureplace"));
    CheckBoxCompacterPourProfs = new TQxSkinCheckBox(GroupBoxCompacter);
    CheckBoxCompacterPourProfs->setObjectName(QStringLiteral("CheckBoxCompacterPourProfs"));
    CheckBoxCompacterPourProfs->move(10, 22);
    CheckBoxCompacterPourProfs->SetCaption(TexteTraduit("FicCalculRencontresPourProfs"));
    CheckBoxCompacterPourParents = new TQxSkinCheckBox(GroupBoxCompacter);
    CheckBoxCompacterPourParents->setObjectName(QStringLiteral("CheckBoxCompacterPourParents"));
    CheckBoxCompacterPourParents->move(10, 48);
    CheckBoxCompacterPourParents->SetCaption(TexteTraduit("FicCalculRencontresPourParents"));

    // The separator's colour comes from the skin, so it is set in this hook and not at
    // construction; with no skin the panel keeps the colour it has.
    OnPostInitSkinData = [this](TQxbsSkinData* skin) {
        if (skin != nullptr)
            PanelSeparation->SetColor(skin->SkinJeuxCouleurs().Couleurs[4]);
    };

    // The stored state goes into the boxes before the handlers are attached, so building the page
    // writes nothing back.
    Relire();
    CheckVerrouillage->OnClick = [this](QObject*) { CheckVerrouillageClick(); };
    CheckDeplacement->OnClick = [this](QObject*) { CheckDeplacementClick(); };
    CheckEtatPositionImpose->OnClick = [this](QObject*) { CheckEtatPositionImposeClick(); };
    CheckBoxCompacterPourProfs->OnClick = [this](QObject*) { CheckBoxCompacterClick(0); };
    CheckBoxCompacterPourParents->OnClick = [this](QObject*) { CheckBoxCompacterClick(1); };
    // Disabling GroupBoxCompacter also disables the two boxes inside it, since Qt passes the state
    // on to children. The placement boxes are disabled one by one, which leaves their group itself
    // enabled.
    if (::ModeConsultation())
        for (QWidget* c : std::initializer_list<QWidget*>{CheckVerrouillage, CheckDeplacement, CheckEtatPositionImpose,
                                                          GroupBoxCompacter})
            c->setEnabled(false);
}

// The boxes from the settings, no handler fired.
void TFicheParametreRencontre::Relire()
{
    const TPreferencesUtilisateur& p = PreferencesUtilisateur();
    CheckVerrouillage->CocherSansNotification(p.NePasDepositionnerRencontresVerrouillees);
    CheckDeplacement->CocherSansNotification(p.DeplacerRencontresVerrouillees);
    // This box depends on CheckVerrouillage. The mode is tested here too because Relire also runs
    // after construction and would otherwise enable the box again in consultation mode.
    CheckDeplacement->setEnabled(p.NePasDepositionnerRencontresVerrouillees && !::ModeConsultation());
    // Only the value 1 shows as ticked; another stored value shows as unticked and stays as it is
    // until the box is clicked.
    CheckEtatPositionImpose->CocherSansNotification(p.EtatRencontresPoseesALaMain == 1);
    const uint8_t options = InfosBase().OptionsRencontres;
    CheckBoxCompacterPourProfs->CocherSansNotification((options & 1) != 0);
    CheckBoxCompacterPourParents->CocherSansNotification((options & 2) != 0);
}

void TFicheParametreRencontre::CheckVerrouillageClick()
{
    if (::ModeConsultation())
        return Relire();
    TPreferencesUtilisateur& p = PreferencesUtilisateur();
    p.NePasDepositionnerRencontresVerrouillees = CheckVerrouillage->Checked();
    // Without the first option the second is forced to true, in the preferences and on screen, and
    // its box is then disabled. Ticking the first again enables the second but leaves it at true:
    // the earlier choice is not restored.
    if (!p.NePasDepositionnerRencontresVerrouillees) {
        p.DeplacerRencontresVerrouillees = true;
        CheckDeplacement->CocherSansNotification(true);
    }
    CheckDeplacement->setEnabled(p.NePasDepositionnerRencontresVerrouillees);
}

void TFicheParametreRencontre::CheckDeplacementClick()
{
    // The second option can change only while the first is ticked, which keeps the forced true
    // from being undone here.
    if (::ModeConsultation() || !CheckVerrouillage->Checked())
        return Relire();
    PreferencesUtilisateur().DeplacerRencontresVerrouillees = CheckDeplacement->Checked();
}

void TFicheParametreRencontre::CheckEtatPositionImposeClick()
{
    if (::ModeConsultation())
        return Relire();
    // The setting is a state code and not a flag: ticked writes 1, unticked writes 3.
    PreferencesUtilisateur().EtatRencontresPoseesALaMain = CheckEtatPositionImpose->Checked() ? 1 : 3;
}

void TFicheParametreRencontre::CheckBoxCompacterClick(int32_t bit)
{
    if (::ModeConsultation())
        return Relire();
    const TQxSkinCheckBox* box = bit == 0 ? CheckBoxCompacterPourProfs : CheckBoxCompacterPourParents;
    uint8_t& options = InfosBase().OptionsRencontres;
    // The argument is a bit position, so 1 gives the mask 2. With options at 3, unticking the
    // parents gives 3 & ~2 = 1 and the teachers' bit is kept.
    const auto masque = uint8_t(1u << bit);
    options = box->Checked() ? uint8_t(options | masque) : uint8_t(options & ~masque);
    // These options belong to the base, hence the mark; the placement handlers change user
    // preferences and do not set it.
    MarquerBaseModifiee();
}
