/*
 * Runs the common part of a list print window: the print panel, the optional column chooser, the
 * options frame and the report they feed. The constructor builds the controls, the first show
 * loads the saved options into them, and closing saves them again. A button click goes through
 * CliquerBouton, which prepares the report, obtains the rows from PreparerLignes, makes the pages
 * and launches them; the report then calls back for the columns and for each row. With modes, each
 * mode can have its own option set under a common root.
 */
#include "printing/ui/FicImpListeBase.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/panels/QxbsSkinTabs.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinColon.h"
#include "model/calendar/Periodes.h"
#include "model/records/WinEtablissement.h"
#include "printing/lists/PaginationListe.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/GestionnaireColonnes.h"
#include "printing/ui/QxSkinImprimante.h"
#include "printing/ui/QxSkinListeParametrable.h"
#include "publication/gfx/WinImpressionEmail.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QVBoxLayout>

#include <filesystem>

namespace fic_imp_liste_base {

constexpr int32_t Largeur = 585, Hauteur = 609, HauteurAvecOptions = 614;
constexpr int32_t HauteurCadreOptions = 40;
constexpr int32_t HauteurLignePeriode = 20;

// Strips the spaces at both ends; other white space stays. In "  T1 " the first kept character is
// at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are taken. A text of spaces alone gives an
// empty string, as substr would throw on a start of npos.
std::string SansBlancs(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// The stored kind depends on ModeEntier, and FormShow reads the key by the same rule; the two must
// stay in step, or the saved mode is dropped for the default.
TypeValeurPropriete ValeurMode(const TModesFicheImpListe& modes, int32_t mode)
{
    return modes.ModeEntier ? ValeurEntier(mode) : ValeurBooleen(mode != 0);
}

} // namespace fic_imp_liste_base
namespace fil = fic_imp_liste_base;

TFicheImpListe::TFicheImpListe(const TParametresFicheImpListe& parametres, QWidget* owner)
    : TQxSkinFormImpression(owner), FParametres(parametres), FRapport(std::make_unique<TQRVCLReport>())
{
    setWindowTitle(QStringLiteral("Impression"));
    resize(fil::Largeur, fil::Hauteur);
    TQRVCLReport& r = *FRapport;
    r.PoliceNom = "Arial";
    r.PoliceTaille = 8;
    r.Couleur = true;
    r.LignesFixes = 1;
    r.CoeffHauteurLigne = parametres.CoeffHauteurLigne;
    r.FixerPaysage(parametres.Paysage);
    r.MargeHaut = 10;
    r.MargeBas = parametres.Paysage ? 10 : 20;
    r.MargeGauche = 10;
    r.MargeDroite = parametres.Paysage ? 20 : 10;
    // LireLigne has to leave row n current in the form: the text functions given to ColonneTexte
    // take no argument and read whatever row is current.
    r.OnLire = [this](TQRVCLBande&, uint32_t n) {
        LireLigne(n);
        return true;
    };
    r.OnDefinirColonne = [this](TQRVCLReport& rapport, TQRVCLBande& bande) {
        // The measuring pass: no column.
        if (rapport.PageEnDefinition == 0) {
            bande.ViderColonnes();
            return;
        }
        DefinirColonnes(bande);
    };

    // Under the window's title banner, whose close button closes it.
    FImprimante = new TQxSkinImprimante(ZoneClient());
    FImprimante->setObjectName(QStringLiteral("QRVCLImprimante1"));
    FImprimante->SetEtat(FRapport.get());
    // ChoixColonnes alone gives the chooser without a column manager, which FormShow builds only
    // for a non-zero GenreImpression. A form with neither has a null chooser, so code that uses it
    // tests the pointer.
    if (parametres.GenreImpression != 0 || parametres.ChoixColonnes) {
        FListeParametrable = new TQxSkinListeParametrable(FImprimante->Onglets[1]);
        FListeParametrable->setObjectName(QStringLiteral("QxSkinListeParametrable"));
        FListeParametrable->SetRapportPositionHorsZone(0.8);
        FListeParametrable->SetNombreLignesTitre(1);
        FListeParametrable->SetNombreTris(parametres.NombreTris);
        FListeParametrable->SetHauteurLigneListe(24);
        FImprimante->ListeParametrable = FListeParametrable;
    }
    FImprimante->SetImprimerNoirEtBlanc(false);
    FImprimante->SetMiseEnPageAffichage(true);
    FImprimante->SetMargesAffichage(true);
    FImprimante->SetPoliceAffichage(true);
    FImprimante->SetRessourcesAffichage(parametres.AvecRessources);
    FImprimante->SetContenu_Affichage(parametres.GenreImpression != 0 || parametres.ChoixColonnes);
    FImprimante->SetNumeroPageAffichage(true);
    FImprimante->SetEnteteAffichage(false);
    FImprimante->SetPiedAffichage(false);
    FImprimante->SetOptions_Affichage(false);
    FImprimante->SetBandeauTitreAffichage(false);
    FImprimante->SetRessourceExtraction(true);
    FImprimante->SetTailleFontMin(5);
    FImprimante->SetTailleFontMax(20);
    FImprimante->SetSelectionPortrait(!parametres.Paysage);
    // Gives the form's own header and an empty footer when the panel initialises its parameters.
    // ChargerEnsemble can still replace the title afterwards.
    FImprimante->OnInitialiserLesParametres = [this](QObject*) {
        FImprimante->SetEnteteAffichage(true);
        FImprimante->SetA_TitrePage(TraduireCle(FParametres.CleTitrePage));
        FImprimante->SetPiedAffichage(false);
        FImprimante->SetA_PiedPage(std::string());
    };
    FImprimante->OnClickButton = [this](QObject*, uint32_t bouton) {
        // True means the window is done. Closing it also saves the options, through closeEvent.
        if (CliquerBouton(bouton))
            close();
    };

    FGroupBoxOptions = new TQxSkinGroupBox(ZoneClient());
    FGroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
    FGroupBoxOptions->SetCaption(QStringLiteral(" Option "));
    FGroupBoxOptions->resize(fil::Largeur - 20, fil::HauteurCadreOptions);
    FCheckBoxPeriode = new TQxSkinCheckBox(FGroupBoxOptions);
    FCheckBoxPeriode->setObjectName(QStringLiteral("CheckBoxPeriodeDansLeTitre"));
    FCheckBoxPeriode->SetCaption(QStringLiteral("Ajouter le nom de la période sélectionnée au titre de page"));
    FCheckBoxPeriode->setGeometry(10, 16, fil::Largeur - 50, 17);
    FCheckBoxPeriode->OnClick = [this](QObject*) { FPeriodeDansLeTitre = FCheckBoxPeriode->Checked(); };
    // The block box takes the first line, so the period box moves 20 pixels down, from 16 to 36;
    // FormShow adds the same 20 to the frame when the period box shows.
    if (!parametres.CleUnBlocParPage.empty()) {
        FCheckBoxUnBloc = new TQxSkinCheckBox(FGroupBoxOptions);
        FCheckBoxUnBloc->setObjectName(QStringLiteral("CheckBoxUnBlocParPage"));
        FCheckBoxUnBloc->setGeometry(10, 16, fil::Largeur - 50, 17);
        FCheckBoxUnBloc->OnClick = [this](QObject*) { FUnBlocParPage = FCheckBoxUnBloc->Checked(); };
        FCheckBoxPeriode->move(10, 36);
    }
    FGroupBoxOptions->hide();

    FImprimante->Loaded();
    // The chooser takes its texts (the printed zone's caption and unit) once built, as the panel does.
    if (FListeParametrable != nullptr)
        FListeParametrable->Loaded();
    FImprimante->SetA_NomEtablissement(NomEtablissement(EtablissementParDefaut()));
    Disposer();
}

TFicheImpListe::~TFicheImpListe()
{
    // The chooser is a child widget, destroyed by the base class after this class's members, so it
    // must let go of the manager before the manager is freed.
    if (FListeParametrable != nullptr)
        FListeParametrable->GestionnaireColonnes = nullptr;
    // Freed explicitly ahead of FTransfert and FChoix, on which it was built, whatever the order
    // in which the members are declared.
    FGestionnaire.reset();
}

TProprietes& TFicheImpListe::ProprietesOptions()
{
    // Options handed over by OuvrirFiche come first; without them the form uses its own.
    return OptionsDefinition != nullptr ? *OptionsDefinition : Options();
}

bool TFicheImpListe::AvecPeriodes() const
{
    return NombrePeriodes() > 1;
}

// Sizes the window, then the panel inside it, then the chooser inside the panel's tab. Each step
// measures the result of the one before, so the order matters. Runs once at construction and again
// on the first show, when the options frame may have appeared.
void TFicheImpListe::Disposer()
{
    // isHidden reflects the explicit show or hide and is right even before the window is on
    // screen, when isVisible would still be false.
    const bool options = !FGroupBoxOptions->isHidden();
    QWidget* cadre = options ? FGroupBoxOptions : CadreContenu();
    // A size given by the form wins, plus 20 pixels when both option boxes show. Otherwise the
    // height is 614 with the options frame, or 609 plus the content frame and a gap of 5: a
    // content frame 40 high gives 654.
    if (FParametres.Largeur > 0 && FParametres.Hauteur > 0) {
        const bool ligneperiode = options && FCheckBoxUnBloc != nullptr && !FCheckBoxPeriode->isHidden();
        resize(FParametres.Largeur, FParametres.Hauteur + (ligneperiode ? fil::HauteurLignePeriode : 0));
    }
    else
        resize(fil::Largeur, options ? fil::HauteurAvecOptions
                                     : fil::Hauteur + (cadre != nullptr ? cadre->height() + 5 : 0));
    FImprimante->AjouterCadre(cadre);
    // The panel fills what the window's frame and title banner leave.
    FImprimante->setGeometry(0, 0, ClientWidth(), ClientHeight());
    FImprimante->Disposer();
    if (FListeParametrable == nullptr)
        return;
    // Under the column lists of the columns tab.
    QWidget* onglet = FImprimante->Onglets[1];
    const int32_t haut = 200;
    // The minimums keep the chooser usable on a small tab: a height of 300 leaves 300 - 200 - 4 =
    // 96, which is raised to 120.
    FListeParametrable->setGeometry(6, haut, std::max(0, onglet->width() - 12),
                                    std::max(120, onglet->height() - haut - 4));
    // The chooser's printed zone follows its size; on a tab not opened yet its resize would wait for it to show,
    // and a print made before would take the columns of a zone of the wrong width.
    if (!FListeParametrable->isVisible()) {
        // sendEvent delivers the event before it returns, so an event on the stack is enough and
        // the zone has its width from here on.
        QResizeEvent taille(FListeParametrable->size(), QSize());
        QCoreApplication::sendEvent(FListeParametrable, &taille);
    }
}

void TFicheImpListe::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = extraction = tout = 0;
}

void TFicheImpListe::SansDonneeSiTableVide(const cadre::Table& table, uint32_t reserves, const char* cle)
{
    // A filled Texte makes OuvrirFiche show this message in place of the form, so the call belongs
    // in the building of the form, before the factory returns it.
    if (NombreHorsReserves(table, reserves) == 0)
        Texte = TraduireCle(cle);
}

int32_t TFicheImpListe::NombreHorsReserves(const cadre::Table& table, uint32_t reserves)
{
    // A table without a handle counts as empty. The comparison comes before the subtraction
    // because both numbers are unsigned: 5 records with 2 reserved give 3, while 1 with 2 reserved
    // gives 0 rather than a wrapped value.
    const uint32_t n = cadre::Handle(table) != nullptr ? cadre::Nombre(table) : 0;
    return n > reserves ? int32_t(n - reserves) : 0;
}

uint8_t TFicheImpListe::GroupeTravailTitres() const
{
    // Without a column manager, or before FormShow has created it, the current context stands in
    // for its work group.
    return FGestionnaire ? FGestionnaire->GroupeTravail() : ContexteCourantColonnes();
}

void TFicheImpListe::showEvent(QShowEvent* evenement)
{
    TQxSkinFormImpression::showEvent(evenement);
    FormShow();
}

void TFicheImpListe::FormShow()
{
    // Only the first show loads the options; a later one would overwrite what the user has changed
    // since. The flag also enables ChangerMode and EnregistrerOptions, which do nothing before it
    // is set.
    if (FMontree)
        return;
    FMontree = true;
    const TModesFicheImpListe& modes = FParametres.Modes;
    if (!modes.CleMode.empty()) {
        TProprietes& racine = ProprietesOptions();
        int32_t mode = modes.ModeParDefaut;
        try {
            if (racine.Existe(modes.CleMode))
                mode = modes.ModeEntier ? racine.LireEntier(modes.CleMode, mode)
                                        : int32_t(racine.LireBooleen(modes.CleMode, mode != 0));
        } catch (const EExceptionPropriete&) {
            // A key of another kind: the default mode.
        }
        // With three sets a stored 3 or -1 falls back to the default mode. A boolean mode needs no
        // such test, being 0 or 1, and EnsembleOptions checks the index again.
        if (modes.ModeEntier && (mode < 0 || size_t(mode) >= modes.Ensembles.size()))
            mode = modes.ModeParDefaut;
        FMode = mode;
        // The mode is written at once, so that the set names it even before the window closes.
        racine.Remplacer(modes.CleMode, fil::ValeurMode(modes, FMode));
    }
    TProprietes* proprietes = EnsembleOptions();
    ChargerEnsemble(proprietes);
    if (FCheckBoxUnBloc != nullptr) {
        // The period box only with periods, the frame then one line higher.
        const bool periode = FParametres.AvecPeriode && AvecPeriodes();
        FCheckBoxPeriode->setVisible(periode);
        FGroupBoxOptions->resize(FGroupBoxOptions->width(),
                                 fil::HauteurCadreOptions + (periode ? fil::HauteurLignePeriode : 0));
        FGroupBoxOptions->setVisible(FParametres.AvecOptions);
    } else {
        FGroupBoxOptions->setVisible(FParametres.AvecOptions && AvecPeriodes());
    }
    // Comes after the visibility of the boxes is settled, since the height of the window depends
    // on it.
    Disposer();

    if (!FParametres.CleTitreFenetre.empty())
        SetCaption(TexteTraduit(FParametres.CleTitreFenetre));
    FGroupBoxOptions->SetCaption(QStringLiteral(" ") + TexteTraduit(FParametres.CleCadreOptions) +
                                 QStringLiteral(" "));
    FCheckBoxPeriode->SetCaption(TexteTraduit(FParametres.ClePeriodeDansLeTitre));
    if (FCheckBoxUnBloc != nullptr)
        FCheckBoxUnBloc->SetCaption(TexteTraduit(FParametres.CleUnBlocParPage));
    MontrerEnsemble(proprietes);

    ReglerColonnes();
    if (FParametres.GenreImpression != 0 && FListeParametrable != nullptr && FImprimante->VokSelection != nullptr) {
        FTransfert = std::make_unique<TTransfertColonnesQx>(*FImprimante->VokSelection);
        FChoix = std::make_unique<TChoixColonnesQx>(*FListeParametrable);
        FGestionnaire = std::make_unique<TGestionnaireColonnes>(*FTransfert, FParametres.GenreImpression,
                                                                ContexteCourantColonnes(), *FChoix);
        FGestionnaire->FixerColonnesProposees(FParametres.ColonneProposee);
        // RoutineTitreChoix asks FGestionnaire for its work group, so the member must be assigned
        // before this call.
        FGestionnaire->Initialiser(RoutineTitreChoix());
        FListeParametrable->GestionnaireColonnes = FGestionnaire.get();
    }
}

// Finds where the options are read and saved: the root itself without modes, else the set named
// for the current mode, created when absent. Null means that the mode has no set, its index being
// out of range or its name empty; callers then load defaults and save no set.
TProprietes* TFicheImpListe::EnsembleOptions()
{
    TProprietes& racine = ProprietesOptions();
    const TModesFicheImpListe& modes = FParametres.Modes;
    if (modes.CleMode.empty())
        return &racine;
    if (FMode < 0 || size_t(FMode) >= modes.Ensembles.size() || modes.Ensembles[size_t(FMode)].empty())
        return nullptr;
    const std::string& nom = modes.Ensembles[size_t(FMode)];
    TypeValeurPropriete valeur;
    // A value of another kind under this name is replaced too. It is read again after the
    // replacement, so that the pointer returned comes from the root.
    if (!racine.Chercher(nom, valeur) || valeur.Genre != tvProprietes || valeur.Proprietes == nullptr) {
        racine.Remplacer(nom, ValeurProprietes(new TProprietes));
        racine.Lire(nom, valeur);
    }
    return ProprietesDeValeur(valeur);
}

void TFicheImpListe::ChargerEnsemble(TProprietes* proprietes)
{
    // No set: the panel's defaults and the form's header.
    FImprimante->ChargerOptions(proprietes, false);
    // Placed after ChargerOptions so that this title wins over a saved one at each load.
    if (!FParametres.CleTitrePageOuverture.empty())
        FImprimante->SetA_TitrePage(TraduireCle(FParametres.CleTitrePageOuverture));
    // The two defaults differ: with no set or no key, the period goes into the title, while one
    // block per page stays off.
    FPeriodeDansLeTitre = proprietes == nullptr || proprietes->LireBooleen("PeriodeDansLeTitre", true);
    if (FCheckBoxUnBloc != nullptr)
        FUnBlocParPage = proprietes != nullptr && proprietes->LireBooleen(FParametres.OptionUnBlocParPage, false);
}

void TFicheImpListe::MontrerEnsemble(TProprietes* proprietes)
{
    if (FCheckBoxUnBloc != nullptr) {
        FCheckBoxUnBloc->SetChecked(FUnBlocParPage);
        // Read back from the box, so that the flag holds what the control shows.
        FUnBlocParPage = FCheckBoxUnBloc->Checked();
    }
    if (FParametres.AvecRessources) {
        int32_t selection = 0, extraction = 0, tout = 0;
        CompterRessources(selection, extraction, tout);
        FImprimante->NombreRessourcesSelection(selection, true);
        FImprimante->NombreRessourcesExtraction(extraction, true);
        if (!FParametres.SansChoixTout) {
            FImprimante->NombreRessourcesTout(tout, true);
        } else {
            // A count of 0 would check the choice it disables; options saved with it go to the extraction.
            FImprimante->AutoriserChoixTout(false);
            if (FImprimante->RessourceTout()) {
                FImprimante->SetRessourceTout(false);
                FImprimante->SetRessourceExtraction(true);
            }
        }
    }
    FCheckBoxPeriode->SetChecked(FPeriodeDansLeTitre);
    FPeriodeDansLeTitre = FCheckBoxPeriode->Checked();
    // Without a set the form's own loading still runs, on an empty one, instead of being skipped
    // and leaving the options of the mode just left.
    TProprietes vide;
    ChargerOptionsFiche(proprietes != nullptr ? *proprietes : vide);
    if (FOptionsEmail != nullptr) {
        const TProprietes& lues = proprietes != nullptr ? *proprietes : vide;
        FOptionsEmail->ChargerOptions(lues);
        const auto& charger = CrochetsDeLEmailDesFichesImpression().ChargerCadre;
        if (FCadreEmail != nullptr && charger)
            charger(FCadreEmail, *FOptionsEmail, lues);
    }
}

// The address of `options` is kept and used up to the saving at close, so the object must outlive
// the form's use. Tab 3 selects the panel of other options; another value selects tab 2. The call
// has to come before the first show for the options to be loaded with the rest.
void TFicheImpListe::ActiverEmail(TOptionsEmail& options, int32_t onglet, uint8_t balisesAutres)
{
    FOptionsEmail = &options;
    FImprimante->SetBoutonMailAffichage(true);
    FImprimante->MailOnClickButton = [this](QObject*) { CliquerMail(); };
    TQxSkinPanel* panneau = onglet == 3 ? FImprimante->PanneauAutresOptions : FImprimante->PanneauOptions;
    if (onglet == 3)
        FImprimante->SetOptions2_Affichage(true);
    else
        FImprimante->SetOptions_Affichage(true);
    FImprimante->PageControl->setTabText(onglet == 3 ? 3 : 2, TexteTraduit("FicImpressionEmploi_RS_OngletEMail"));
    FPanelFondEmail = new TQxSkinPanel(panneau);
    FPanelFondEmail->setObjectName(QStringLiteral("PanelFondEmail"));
    FPanelFondEmail->SetBevelOuter(TBevelCut::bvNone);
    auto* disposition = new QVBoxLayout(panneau);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(FPanelFondEmail);
    // Without this hook the tab keeps an empty panel, and loading and saving deal with
    // FOptionsEmail alone.
    if (const auto& creer = CrochetsDeLEmailDesFichesImpression().CreerCadre) {
        FCadreEmail = creer(FPanelFondEmail, balisesAutres);
        auto* dansPanneau = new QVBoxLayout(FPanelFondEmail);
        dansPanneau->setContentsMargins(0, 0, 0, 0);
        dansPanneau->addWidget(FCadreEmail);
    }
}

void TFicheImpListe::CliquerMail()
{
    const auto& demander = CrochetsDeLEmailDesFichesImpression().Demander;
    // The tests run in order: the question is asked only when there are options and a hook, and
    // only an answer of 1 goes on to send, as button 4. The window stays open if the sending
    // returns false.
    if (FOptionsEmail != nullptr && demander && demander(this, *FOptionsEmail) == 1 && CliquerBouton(4))
        close();
}

CrochetsEmailFichesImpression& CrochetsDeLEmailDesFichesImpression()
{
    static CrochetsEmailFichesImpression crochets;
    return crochets;
}

void TFicheImpListe::ChangerMode(int32_t mode)
{
    // Before the window shows, the mode comes from the set.
    if (FParametres.Modes.CleMode.empty() || mode == FMode || !FMontree)
        return;
    // The set being left is saved while FMode still names it. Once FMode changes, EnsembleOptions
    // returns the other set, and saving then would write the old mode's controls over it.
    if (TProprietes* quitte = EnsembleOptions())
        EnregistrerEnsemble(*quitte);
    FMode = mode;
    TProprietes* proprietes = EnsembleOptions();
    ChargerEnsemble(proprietes);
    MontrerEnsemble(proprietes);
}

TRoutineDessinColonne TFicheImpListe::RoutineTitreChoix()
{
    return TitreStandardColonne(FGestionnaire->GroupeTravail(), FParametres.GenreImpression);
}

std::string TFicheImpListe::TitrePageAvecPeriode(const std::string& titre) const
{
    if (!FPeriodeDansLeTitre || !FParametres.AvecOptions || !FParametres.AvecPeriode || !AvecPeriodes())
        return titre;
    const std::string nom =
        EstPeriodeCouranteAnneeComplete() ? TraduireCle("WinPeriodeAnneeComplete") : LibellePeriodeCourante();
    // A title "Liste" with a period named " T1 " becomes "Liste (T1)".
    return titre + " (" + fil::SansBlancs(nom) + ")";
}

// Handles the panel's buttons and tells whether the window should close: 3 closes at once, 4 sends
// by e-mail, 1 and 2 produce the pages, and another number is ignored.
bool TFicheImpListe::CliquerBouton(uint32_t bouton)
{
    if (bouton == 3)
        return true;
    if (bouton == 4)
        return FOptionsEmail != nullptr && EnvoyerPagesParEmail();
    if (bouton != 1 && bouton != 2)
        return false;
    TQRVCLReport& r = *FRapport;
    PreparerRapport();

    // Whatever happens, the title the user typed comes back and the rows go.
    const std::string titre = FImprimante->A_TitrePage();
    // Covers the early returns below as well as exceptions. It is declared after `titre`, which it
    // refers to, so it runs while that string still exists.
    struct TFin {
        TFicheImpListe& f;
        const std::string& titre;
        ~TFin()
        {
            f.FImprimante->SetA_TitrePage(titre);
            f.LibererLignes();
        }
    } fin{*this, titre};
    // When LignesDisposees is set, the page capacity is calculated and checked ahead of
    // PreparerLignes; too small a page ends the click before the rows are made.
    if (FParametres.LignesDisposees) {
        r.CalculerCapacitePageSansControle();
        if (!EspaceSuffisant())
            return false;
    }
    const uint32_t lignes = PreparerLignes();
    if (LignesRefusees())
        return false;
    // The period is in the panel's title only while the pages are made and launched. If `fin` did
    // not put the typed title back, a second print would add the period again: "Liste (T1) (T1)".
    FImprimante->SetA_TitrePage(TitrePageAvecPeriode(titre));
    bool ferme = false;
    if (r.PreparerPages(lignes, !FParametres.LignesDisposees)) {
        // Its scope ends before that of `fin`, so the pages are released before the rows they were
        // made from, also when Lancer throws.
        struct TPages {
            TQRVCLReport& r;
            ~TPages() { r.LibererPages(); }
        } pages{r};
        // Button 1 leaves the window open whatever the result; button 2 closes it only when Lancer
        // returns true.
        ferme = r.Lancer(bouton == 1) && bouton == 2;
    }
    return ferme;
}

void TFicheImpListe::PreparerRapport()
{
    TQRVCLReport& r = *FRapport;
    r.ImprimeNomBaseEnTete = PreferencesUtilisateur().ImprimerNomBase;
    r.NomBase = std::filesystem::path(NomFichierBase(0)).filename().string();
    // Set again at each click, ahead of PreparerImpression, so that whatever that call adjusts
    // starts from the same values each time.
    r.LignesFixes = 1;
    r.CoeffHauteurLigne = FParametres.CoeffHauteurLigne;
    FNoirEtBlanc = FImprimante->ImprimerNoirEtBlanc();
    PreparerImpression();
}

bool TFicheImpListe::EspaceSuffisant()
{
    return CapacitePageSuffisante(FRapport->LignesParPage, FParametres.LignesMinimum);
}

void TFicheImpListe::PrendreNoirEtBlanc()
{
    FNoirEtBlanc = FImprimante->ImprimerNoirEtBlanc();
}

void TFicheImpListe::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    if (FListeParametrable == nullptr)
        return;
    // Columns count from 1. One whose title has no routine is skipped along with its width, so the
    // bande gets fewer columns than the chooser lists.
    const int32_t n = FListeParametrable->NombreColonnesImprimables();
    for (int32_t i = 1; i <= n; ++i) {
        TDessinColonne routine = RoutineColonne(FListeParametrable->TitreColonne(i));
        if (routine)
            bande.AjouterColonne(0, 255, FListeParametrable->LargeurColonne(i), std::move(routine));
    }
}

void TFicheImpListe::changeEvent(QEvent* evenement)
{
    TQxSkinFormImpression::changeEvent(evenement);
    // The event comes both when the window gains and when it loses activation; only the gain
    // matters. A closing requested through FermerFiche is thus carried out when the form becomes
    // active again.
    if (evenement->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFicheImpListe::FormActivate()
{
    if (FRapport->FermerFiche)
        close();
}

void TFicheImpListe::closeEvent(QCloseEvent* evenement)
{
    EnregistrerOptions();
    TQxSkinFormImpression::closeEvent(evenement);
}

void TFicheImpListe::EnregistrerOptions()
{
    // A window that was never shown has loaded nothing, and saving it would replace the stored
    // options with the constructor's settings.
    if (!FMontree)
        return;
    const TModesFicheImpListe& modes = FParametres.Modes;
    if (!modes.CleMode.empty())
        ProprietesOptions().Remplacer(modes.CleMode, fil::ValeurMode(modes, FMode));
    if (TProprietes* proprietes = EnsembleOptions())
        EnregistrerEnsemble(*proprietes);
}

void TFicheImpListe::EnregistrerEnsemble(TProprietes& proprietes)
{
    // The set is emptied and written anew, so a key that is no longer written disappears. With
    // modes this is only the current mode's set, which leaves the mode key and the other sets in
    // the root alone.
    proprietes.Vider();
    FImprimante->EnregistrerOptions(&proprietes);
    // A form without the options frame keeps no period flag.
    if (FParametres.AvecOptions)
        proprietes.Ajouter("PeriodeDansLeTitre", ValeurBooleen(FPeriodeDansLeTitre));
    if (FCheckBoxUnBloc != nullptr)
        proprietes.Ajouter(FParametres.OptionUnBlocParPage, ValeurBooleen(FUnBlocParPage));
    EnregistrerOptionsFiche(proprietes);
    if (FOptionsEmail != nullptr) {
        FOptionsEmail->EnregistrerOptions(proprietes);
        const auto& enregistrer = CrochetsDeLEmailDesFichesImpression().EnregistrerCadre;
        if (FCadreEmail != nullptr && enregistrer)
            enregistrer(FCadreEmail, proprietes);
    }
}

// ---- cells ----

void TFicheImpListe::DessinerTitre(TQRVCLBande& bande, QPainter& canevas, const QRect& rect,
                                   const std::string& nomColonne) const
{
    std::string court, long_;
    if (TDefinitionColonne* t = TableColonnes()) {
        // The search moves the table's current record and the titles are read from there, so both
        // happen under the guard, which then restores the position. A column not found leaves both
        // titles empty.
        XiPositionGuard garde(t);
        if (ChercherDefinitionColonne(GroupeTravailTitres(), FParametres.GenreImpression, nomColonne)) {
            court = TitreCourtColonne(*t);
            long_ = TitreLongColonne(*t);
        }
    }
    // The long title when it fits in bold, else the short one.
    bande.AppliquerPolice(canevas, clBlack, true, false);
    // A copy, because TronquerTexte works on the string it is given; only its answer is used here.
    // The bold font had to be applied first, as it decides the width.
    QString essai = QString::fromStdString(long_);
    const bool coupe = TQRVCLBande::TronquerTexte(essai, canevas, rect, QString());
    bande.DessinerCellule(canevas, rect, QString::fromStdString(coupe ? court : long_),
                          FormatTexteBande::Centre | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule,
                          BorduresBande::Toutes, clSilver, true, false, clBlack, true);
}

void TFicheImpListe::DessinerDonnee(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const std::string& texte,
                                    uint16_t alignement, TColor couleurTexte)
{
    bande.DessinerCellule(canevas, rect, QString::fromStdString(texte),
                          static_cast<uint16_t>(alignement | FormatTexteBande::CentreVertical |
                                                FormatTexteBande::LigneSeule),
                          BorduresBande::Toutes, clWhite, false, false, couleurTexte, true);
}

TDessinColonne TFicheImpListe::ColonneTexte(std::string nomColonne, std::function<std::string()> texte,
                                            uint16_t alignement, std::function<TColor()> couleur) const
{
    // The routine captures `this` and must not outlive the form. The text and colour functions run
    // at drawing time, so they see the row then current; without a colour function the text is
    // black.
    return [this, nomColonne = std::move(nomColonne), texte = std::move(texte), alignement,
            couleur = std::move(couleur)](TQRVCLBande& bande, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                          QRect& rect) {
        if (etat.LigneFixe && ligne == 0)
            DessinerTitre(bande, canevas, rect, nomColonne);
        else if (etat.LigneLue)
            DessinerDonnee(bande, canevas, rect, texte(), alignement, couleur ? couleur() : clBlack);
    };
}
