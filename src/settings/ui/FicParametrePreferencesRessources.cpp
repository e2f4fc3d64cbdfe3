/*
 * Edits how class parts are named and shown, the default duration kept in QuotiteParDefaut, the
 * naming of groups and the display of the discipline. Values live in two stores, InfosBase and
 * PreferencesUtilisateur; a change to the first also marks the base as modified. The constructor
 * fills the controls from both stores, then attaches the handlers, which write each change at
 * once. FMiseEnPlace tells handlers that the page itself is moving a control. In consultation mode
 * nothing is written, and a changed box or combo box goes back to its stored value.
 */
#include "settings/ui/FicParametrePreferencesRessources.h"

#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/edits/SaisieDuree.h"
#include "controls/base/VclPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/OuvertureBase.h"
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "model/records/WinEtablissement.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/ui/FicParametresPrincipale.h"
#include "settings/ui/ElementsPagesPreferences.h"

#include <QtWidgets/QLabel>

#include <initializer_list>

namespace pageressources {

// Upper bound of the duration entry, in hours. Durations are passed as fractions of a day, hence
// the division by 24 at the point of use: 99 / 24 = 4.125 days.
constexpr double HeuresMaxQuotite = 99;

// Raised while the page sets its controls, so that their handlers do nothing.
struct GardeMiseEnPlace {
    // Tied to a scope, so an early return lowers the flags too. The global flag gets its previous
    // value back, while the page's own flag is simply set to false: when guards nest, the end of
    // the inner one already lowers it. The flag is held by reference and must outlive the guard.
    explicit GardeMiseEnPlace(bool& propre) : Propre(propre), Avant(InitialisationParametresEnCours)
    {
        Propre = true;
        InitialisationParametresEnCours = true;
    }
    ~GardeMiseEnPlace()
    {
        Propre = false;
        InitialisationParametresEnCours = Avant;
    }
    bool& Propre;
    bool Avant;
};

// Turns a double click into a call of SurDoubleClic. An empty callback is skipped, since calling
// an empty std::function throws. The event is not passed on to the base class.
class TPanelDoubleClic : public TVokPanel {
public:
    using TVokPanel::TVokPanel;
    std::function<void()> SurDoubleClic;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        if (SurDoubleClic)
            SurDoubleClic();
    }
};

} // namespace pageressources

using namespace pageressources;

// Swaps the last character for the x shown in the combo box: the stored "_#" gives "_x". That
// character is dropped without being checked, and an empty model gives "x", as chop does nothing
// on an empty string.
QString TFicheParametrePreferencesRessources::ItemDeModele(const std::string& modele)
{
    QString texte = QString::fromStdString(modele);
    texte.chop(1);
    return texte + QLatin1Char('x');
}

// Inverse of ItemDeModele: "_x" goes back to "_#". The two must change together, or a stored model
// would no longer match its entry in the combo box.
std::string TFicheParametrePreferencesRessources::ModeleDItem(const QString& item)
{
    QString texte = item;
    texte.chop(1);
    return (texte + QLatin1Char('#')).toStdString();
}

TFicheParametrePreferencesRessources::TFicheParametrePreferencesRessources(QWidget* owner) : TQxSkinFrame(owner)
{
    // Keeps the global flag raised until the constructor returns, over the creation of the
    // controls as well as their filling.
    GardeMiseEnPlace garde(FMiseEnPlace);
    setObjectName(QStringLiteral("FicheParametrePreferencesRessources"));
    resize(744, 470);
    LabelTitre = CreerTitrePage(this, "FicParametrePreferencesRessourcesTitre");
    const auto boite = [](QWidget* parent, const char* nom, const QString& texte, int32_t x, int32_t y) {
        auto* c = new TQxSkinCheckBox(parent);
        c->setObjectName(QString::fromLatin1(nom));
        c->move(x, y);
        c->SetCaption(texte);
        return c;
    };
    GroupBox4 = new TQxSkinGroupBox(this);
    GroupBox4->setGeometry(10, 30, 724, 130);
    GroupBox4->SetCaption(TexteTraduit("FicEtatClassesParties"));
    LabelRessourcesGeneration = new QLabel(TexteTraduit("FicEtatTitreGeneration"), GroupBox4);
    LabelRessourcesGeneration->move(10, 22);
    LabelRessourcesGeneration->adjustSize();
    CheckNomPartieClasse = boite(GroupBox4, "CheckNomPartieClasse",
                                 TexteTraduit("FicParametrePreferencesRessourcesNomClasse"), 10, 44);
    // Placed from the width of the box before it, because translated captions vary in length. The
    // caption therefore has to be set before the next x is computed, as the helper does.
    CheckNomPartieMat = boite(GroupBox4, "CheckNomPartieMat", TexteTraduit("FicParametrePreferencesRessourcesCodeMatiere"),
                              CheckNomPartieClasse->x() + CheckNomPartieClasse->width(), 44);
    ComboNomPartieSuffixe = new TQxbsSkinComboBox(GroupBox4);
    ComboNomPartieSuffixe->setObjectName(QStringLiteral("ComboNomPartieSuffixe"));
    ComboNomPartieSuffixe->setGeometry(CheckNomPartieMat->x() + CheckNomPartieMat->width() - 1, 42, 80, 20);
    // Entries must end in x, the form ItemDeModele gives, because the stored model is looked up by
    // its text. The first two depend on the translation; the third is fixed.
    ComboNomPartieSuffixe->addItem(TexteTraduit("FicParametrePreferencesRessourcesPrefixeP") + QLatin1Char('x'));
    ComboNomPartieSuffixe->addItem(TexteTraduit("FicParametrePreferencesRessourcesPrefixeG") + QLatin1Char('x'));
    ComboNomPartieSuffixe->addItem(QStringLiteral("_x"));
    LabelRessourcesAfficherNom = new QLabel(TexteTraduit("FicEtatTitreAfficherNom"), GroupBox4);
    LabelRessourcesAfficherNom->move(10, 76);
    LabelRessourcesAfficherNom->adjustSize();
    CheckBoxNomParties = boite(GroupBox4, "CheckBoxNomParties", TexteTraduit("FicEtatTitreNomPartieComplet"), 10, 98);
    CheckBoxNomPartiesPartiel =
        boite(GroupBox4, "CheckBoxNomPartiesPartiel", TexteTraduit("FicEtatTitreNomPartiePartiel"), 300, 98);

    GroupBox5 = new TQxSkinGroupBox(this);
    GroupBox5->setGeometry(10, 168, 724, 50);
    GroupBox5->SetCaption(TexteTraduit("FicEtatProfesseurs"));
    LabelApport = new QLabel(TexteTraduit("FicEtat_"), GroupBox5);
    LabelApport->move(10, 24);
    LabelApport->adjustSize();
    auto* quotite = new TPanelDoubleClic(GroupBox5);
    PanelSaisieQuotite = quotite;
    PanelSaisieQuotite->setObjectName(QStringLiteral("PanelSaisieQuotite"));
    PanelSaisieQuotite->setGeometry(LabelApport->x() + LabelApport->width() + 8, 20, 70, 20);
    PanelSaisieQuotite->SetBevelOuter(TBevelCut::bvLowered);
    quotite->SurDoubleClic = [this] { PanelSaisieQuotiteDblClick(); };

    // Any option other than 2 gives the second name. It is inserted as it stands between two
    // translated pieces of the caption.
    const std::string logiciel = OptionPremierEtablissement() == 2 ? "STS" : "GEP";
    CheckOptionNommerGroupesVok =
        boite(this, "CheckOptionNommerGroupesVok",
              TexteTraduit("WinEtatRenommerGroupesVok") + QLatin1Char(' ') + QString::fromStdString(logiciel) +
                  QLatin1Char(' ') + TexteTraduit("WinEtatCorrespondant"),
              20, 228);
    GroupBoxInfosTitre = new TQxSkinGroupBox(this);
    GroupBoxInfosTitre->setGeometry(10, 256, 724, 50);
    GroupBoxInfosTitre->SetCaption(TexteTraduit("FicEtatInfosTitre"));
    CheckBoxDiscipline = boite(GroupBoxInfosTitre, "CheckBoxDiscipline", TexteTraduit("FicEtatAfficherDiscipline"), 10, 22);

    const TypeInfosBase& infos = InfosBase();
    CheckNomPartieClasse->CocherSansNotification(infos.NommageAutoPartiesClasse);
    CheckNomPartieMat->CocherSansNotification(infos.NommageAutoPartiesMatiere);
    // setCurrentIndex emits currentIndexChanged when the entry changes, so the signal is connected
    // only after this fill.
    ComboNomPartieSuffixe->setCurrentIndex(ComboNomPartieSuffixe->IndiceTexte(ItemDeModele(infos.NommageParties[0])));
    CheckOptionNommerGroupesVok->CocherSansNotification(PreferencesUtilisateur().NommerGroupesCommeGEP);
    CheckBoxDiscipline->CocherSansNotification(infos.AfficherDiscipline);
    AfficherQuotite();
    // Takes a guard of its own, which leaves FMiseEnPlace false on return; a fill that relies on
    // that flag belongs before this call.
    RafraichirNomParties();

    CheckNomPartieClasse->OnClick = [this](QObject*) { CheckNomPartieClick(); };
    CheckNomPartieMat->OnClick = [this](QObject*) { CheckNomPartieClick(); };
    connect(ComboNomPartieSuffixe, &QComboBox::currentIndexChanged, this, [this] { ComboNomPartieSuffixeChange(); });
    CheckBoxNomParties->OnClick = [this](QObject*) { CheckBoxNomPartiesClick(1); };
    CheckBoxNomPartiesPartiel->OnClick = [this](QObject*) { CheckBoxNomPartiesClick(2); };
    CheckOptionNommerGroupesVok->OnClick = [this](QObject*) { CheckOptionNommerGroupesVokClick(); };
    CheckBoxDiscipline->OnClick = [this](QObject*) { CheckBoxDisciplineClick(); };

    if (::ModeConsultation()) {
        for (QWidget* c : std::initializer_list<QWidget*>{CheckNomPartieClasse, CheckNomPartieMat, ComboNomPartieSuffixe,
                                                          CheckOptionNommerGroupesVok, CheckBoxNomParties,
                                                          CheckBoxNomPartiesPartiel, CheckBoxDiscipline})
            c->setEnabled(false);
        // The duration panel is not in the list above: its whole group is hidden instead of being
        // disabled.
        GroupBox5->hide();
    }
}

// AffichageNomParties is 1 for the full name, 2 for the partial one and 0 for neither, so at most
// one box is ticked.
void TFicheParametrePreferencesRessources::RafraichirNomParties()
{
    GardeMiseEnPlace garde(FMiseEnPlace);
    const uint8_t affichage = PreferencesUtilisateur().AffichageNomParties;
    CheckBoxNomParties->CocherSansNotification(affichage == 1);
    CheckBoxNomPartiesPartiel->CocherSansNotification(affichage == 2);
}

// Reads the value back from the base, so a caller has to store it before calling this.
void TFicheParametrePreferencesRessources::AfficherQuotite()
{
    PanelSaisieQuotite->SetCaption(QString::fromStdString(TOutilDuree::DureeEnChaine(AffecterDuree(InfosBase().QuotiteParDefaut))));
}

// Serves both boxes and writes both values whichever was clicked; the box left alone still shows
// its stored value, which therefore does not change.
void TFicheParametrePreferencesRessources::CheckNomPartieClick()
{
    if (FMiseEnPlace)
        return;
    TypeInfosBase& infos = InfosBase();
    if (::ModeConsultation()) {
        CheckNomPartieClasse->CocherSansNotification(infos.NommageAutoPartiesClasse);
        CheckNomPartieMat->CocherSansNotification(infos.NommageAutoPartiesMatiere);
        return;
    }
    infos.NommageAutoPartiesClasse = CheckNomPartieClasse->Checked();
    infos.NommageAutoPartiesMatiere = CheckNomPartieMat->Checked();
    MarquerBaseModifiee();
}

void TFicheParametrePreferencesRessources::ComboNomPartieSuffixeChange()
{
    // Qt gives index -1 when no entry is selected, and there is then no text to turn into a model.
    if (FMiseEnPlace || ComboNomPartieSuffixe->currentIndex() < 0)
        return;
    std::string& modele = InfosBase().NommageParties[0];
    if (::ModeConsultation()) {
        // Putting the old entry back emits currentIndexChanged again; the guard makes that nested
        // call return at once.
        GardeMiseEnPlace garde(FMiseEnPlace);
        ComboNomPartieSuffixe->setCurrentIndex(ComboNomPartieSuffixe->IndiceTexte(ItemDeModele(modele)));
        return;
    }
    const std::string nouveau = ModeleDItem(ComboNomPartieSuffixe->currentText());
    // Choosing the entry already stored must not mark the base as modified.
    if (nouveau == modele)
        return;
    modele = nouveau;
    MarquerBaseModifiee();
}

// With 1 stored, ticking the partial box (tag 2) stores 2, and the refresh clears the full one.
// Unticking the partial box then stores 0. Unticking a box whose tag is not the stored value
// leaves that value alone.
void TFicheParametrePreferencesRessources::CheckBoxNomPartiesClick(int32_t tag)
{
    if (FMiseEnPlace)
        return;
    if (::ModeConsultation())
        return RafraichirNomParties();
    const TQxSkinCheckBox* boite = tag == 1 ? CheckBoxNomParties : CheckBoxNomPartiesPartiel;
    uint8_t& affichage = PreferencesUtilisateur().AffichageNomParties;
    if (boite->Checked())
        affichage = uint8_t(tag);
    else if (affichage == tag)
        affichage = 0;
    RafraichirNomParties();
    MarquerBaseModifiee();
}

void TFicheParametrePreferencesRessources::PanelSaisieQuotiteDblClick()
{
    if (::ModeConsultation())
        return;
    // Escape ends the entry, not the window.
    TFicheParametresPrincipale* fenetre = nullptr;
    // Walks up to the first enclosing parameters window. Outside one, fermer stays null and the
    // entry runs without touching a button.
    for (QWidget* w = parentWidget(); w != nullptr && fenetre == nullptr; w = w->parentWidget())
        fenetre = qobject_cast<TFicheParametresPrincipale*>(w);
    TQxbsSkinButton* fermer = fenetre != nullptr ? fenetre->BtnFermer : nullptr;
    // The previous setting is remembered, not assumed to be true, and is put back below whether
    // the entry is accepted or abandoned.
    const bool annulation = fermer != nullptr && fermer->Cancel();
    if (fermer != nullptr)
        fermer->SetCancel(false);
    TypeDuree duree = AffecterDuree(InfosBase().QuotiteParDefaut);
    const bool centiemes = !SaisieDureesEnMinutes();
    // The panel's geometry is relative to its parent, hence the parent passed with it. duree holds
    // the current value on the way in, and it is stored only when the call returns true.
    if (SaisirDureeJours(PanelSaisieQuotite->parentWidget(), PanelSaisieQuotite->geometry(), true, centiemes, 0,
                         AffecterDuree(0), AffecterDuree(HeuresMaxQuotite / 24), duree))
        FixerQuotite(DureeEnReel(duree));
    if (fermer != nullptr) {
        fermer->setFocus();
        fermer->SetCancel(annulation);
    }
}

// Marks the base even when the duration is unchanged. The range of 0 to 99 hours is given to the
// entry and not tested here, so any other caller must keep to it.
void TFicheParametrePreferencesRessources::FixerQuotite(double duree)
{
    if (::ModeConsultation())
        return;
    InfosBase().QuotiteParDefaut = duree;
    AfficherQuotite();
    MarquerBaseModifiee();
}

// Written to the user preferences without marking the base, unlike the choice of how part names
// are shown.
void TFicheParametrePreferencesRessources::CheckOptionNommerGroupesVokClick()
{
    if (::ModeConsultation()) {
        CheckOptionNommerGroupesVok->CocherSansNotification(PreferencesUtilisateur().NommerGroupesCommeGEP);
        return;
    }
    PreferencesUtilisateur().NommerGroupesCommeGEP = CheckOptionNommerGroupesVok->Checked();
}

// The silent restore in consultation mode keeps the correction from calling this handler again.
void TFicheParametrePreferencesRessources::CheckBoxDisciplineClick()
{
    if (FMiseEnPlace)
        return;
    if (::ModeConsultation()) {
        CheckBoxDiscipline->CocherSansNotification(InfosBase().AfficherDiscipline);
        return;
    }
    InfosBase().AfficherDiscipline = CheckBoxDiscipline->Checked();
    // Kept with the base: marked so that closing offers to save it.
    MarquerBaseModifiee();
}
