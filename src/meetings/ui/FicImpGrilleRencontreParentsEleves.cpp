/*
 * Offers the print of the meeting plannings in two layouts, a list and a grid, and runs that print
 * on paper or by e-mail. The constructor ties the controls to option fields, which
 * OptionsImpression turns into one snapshot for layout and drawing. A run goes from CliquerBouton
 * through PreparerImpression to DisposerLignes, which builds the rows for a page capacity, and the
 * column set in DefinirColonnes draws the current row. The mailing goes through the same layout in
 * separate passes, steered by FPasseEmail, FSansAdresse and FFiltre, which are put back to their
 * resting values when it ends.
 */
#include "meetings/ui/FicImpGrilleRencontreParentsEleves.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/edits/QxSkinMemo.h"
#include "controls/edits/QxbsSkinBoxCtrls.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Streams.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/ListeSessionsRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"
#include "publication/gfx/EmailImpressionsDomaine.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fic_imp_grille_rencontre_parents_eleves {

// Mode 0 the list, mode 1 the grid (the root key true).
constexpr int32_t ModeListe = 0, ModeGrille = 1;
// Given to the base constructor and again to Agencer, so both must agree on it. The lowest control
// of the content box, the memo, ends at 98 + 46 = 144, just inside this height: a control added
// below it needs a larger value.
constexpr int32_t HauteurContenu = 150;

// A free function because its result feeds the base constructor, before any member of the form
// exists. The names in Ensembles stand in the order of the mode numbers, list then grid.
TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpGrilleRencontreParentsElevesImpressionDuPlanningDesRencontres";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    p.SansChoixTout = true;
    p.LignesDisposees = true;
    p.Largeur = 553;
    // Tall enough for the e-mail tab to show the body of the mail.
    p.Hauteur = 700;
    p.Modes.CleMode = "B_ImprimerEnGrille";
    p.Modes.ModeParDefaut = ModeListe;
    p.Modes.Ensembles = {"ImpEnListe", "ImpEnGrille"};
    return p;
}

// The introduction kept from the memo: its first four lines joined.
std::string QuatrePremieresLignes(const QString& texte)
{
    // Splitting an empty text still gives one empty string, so an empty memo yields an empty
    // introduction. With six lines the loop stops after the fourth; with two, the size is the
    // bound.
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    QString r;
    for (qsizetype i = 0; i < std::min<qsizetype>(lignes.size(), 4); ++i)
        r += lignes[i];
    return r.toStdString();
}

} // namespace fic_imp_grille_rencontre_parents_eleves
namespace figrpe = fic_imp_grille_rencontre_parents_eleves;

TFicheImpGrilleRencontreParentsEleves::TFicheImpGrilleRencontreParentsEleves(QWidget* owner)
    : TFicheImpLignesAvecOptions<TLignePlanningParents>(figrpe::Parametres(), "CadreOptions", figrpe::HauteurContenu,
                                                       owner)
{
    // Eleves() can be asked this early because it reads the panel and the session display, not the
    // controls created below.
    if (Eleves().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");

    TQxSkinGroupBox* choix = FCadre.AjouterEnTete("PanelChoixImpression", 42);
    FChoixListe = new TQxSkinRadioButton(choix);
    FChoixListe->setObjectName(QStringLiteral("RBChoixImpListe"));
    FChoixListe->setGeometry(10, 18, 250, 17);
    FChoixGrille = new TQxSkinRadioButton(choix);
    FChoixGrille->setObjectName(QStringLiteral("RBChoixImpGrille"));
    FChoixGrille->setGeometry(270, 18, 250, 17);
    FChoixListe->OnClick = [this](QObject*) { ChangerMode(figrpe::ModeListe); };
    FChoixGrille->OnClick = [this](QObject*) { ChangerMode(figrpe::ModeGrille); };

    TQxSkinGroupBox* contenu = FCadre.Contenu();
    FCadre.TitreContenu("FicImpGrilleRencontreParentsElevesCorpsPlanning");
    // Each box is registered with its storage key, its default and the field it serves. That is
    // why the load and save methods below name just the hours and the introduction.
    FCaseAdresse = FCadre.Ajouter(contenu, "CheckBoxAdresseDesParents", 10, 18,
                                  "FicImpGrilleRencontreParentsElevesImprimerAdresseDesParents", "B_AdresseDesParents",
                                  true, FAdresse);
    FCaseEnveloppe = FCadre.Ajouter(contenu, "CheckBoxEnveloppeAFenetre", 270, 18,
                                    "FicImpGrilleRencontreParentsElevesPourEnveloppeAFenetre", "B_EnveloppeAFenetre",
                                    true, FEnveloppe);
    FCadre.Ajouter(contenu, "CheckBoxTexteIntroduction", 10, 38, "FicImpGrilleRencontreParentsElevesTexteIntroduction",
                   "B_TexteIntroduction", true, FTexteIntroduction);
    FCaseDesiderata = FCadre.Ajouter(contenu, "CheckBoxDesiderata", 270, 38,
                                     "FicImpGrilleRencontreProfesseurImprimerDesiderata", "B_Desiderata", true,
                                     FDesiderata);
    FCasePrenom = FCadre.Ajouter(contenu, "CheckBoxPrenomProf", 10, 58, "FicImpDesiderataParentsElevesImprimerPrenomProf",
                                 "B_PrenomProf", true, FPrenom);
    FCaseInitiale = FCadre.Ajouter(contenu, "QxSkinCheckBoxInitialePrenomProf", 270, 58,
                                   "FicImpDesiderataParentsElevesQueInitialePrenomProf", "B_InitialePrenomProf", true,
                                   FInitiale);
    FCadre.Ajouter(contenu, "CheckBoxAvecPlanningsVides", 10, 78, "FicImpGrilleRencontreProfesseurImpPlanningsVides",
                   "B_AvecPlanningsVides", true, FVides);
    FMemoIntroduction = new TQxSkinMemo(contenu);
    FMemoIntroduction->setObjectName(QStringLiteral("MemoTexteIntroduction"));
    FMemoIntroduction->setGeometry(10, 98, 500, 46);
    // Keeps FIntroduction in step with what is typed, so a print never has to read the memo.
    // OptionsChargees silences this signal while it fills the memo.
    connect(FMemoIntroduction, &QPlainTextEdit::textChanged, this,
            [this] { FIntroduction = figrpe::QuatrePremieresLignes(FMemoIntroduction->toPlainText()); });
    // The boxes that enable others, and the portrait that allows the envelope.
    for (TQxSkinCheckBox* c : {FCaseAdresse, FCasePrenom}) {
        // The handler already on the box is copied before being replaced, then called first.
        // Overwriting it outright would lose whatever was installed when the box was added.
        auto clic = c->OnClick;
        c->OnClick = [this, clic](QObject* emetteur) {
            if (clic)
                clic(emetteur);
            Activer();
        };
    }

    TQxSkinGroupBox* disposition = FCadre.Disposition();
    FLabelHeures = new QLabel(disposition);
    FLabelHeures->setObjectName(QStringLiteral("LabelNombreHeuresParPage"));
    FLabelHeures->setGeometry(10, 18, 150, 17);
    FComboHeures = new TQxbsSkinComboBox(disposition);
    FComboHeures->setObjectName(QStringLiteral("BoxNombreHeuresParPage"));
    FComboHeures->setGeometry(165, 15, 50, 20);
    for (int32_t h = 1; h <= 24; ++h)
        FComboHeures->addItem(QString::number(h));
    // Index i stands for i + 1 hours: index 4 is 5 hours. An index of -1 means that nothing is
    // selected and leaves the last value in place.
    connect(FComboHeures, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            FHeures = i + 1;
    });
    FCaseOccuper = FCadre.Ajouter(disposition, "CheckBoxOccuperEspace", 270, 18,
                                  "FicImpGrilleRencontreProfesseurOccuperEspace", "B_OccuperEspace", true, FOccuper);

    TQxSkinImprimante* imprimante = Imprimante();
    imprimante->SetTailleFontMin(4);
    imprimante->SetTailleFontMax(12);
    // Pointers to the two handlers, not copies, so the assignment in the loop reaches the panel
    // itself. Changing the orientation has to refresh the envelope box, which depends on portrait.
    for (auto* bouton : {&imprimante->PortraitOnClickButton, &imprimante->PaysageOnClickButton}) {
        auto clic = *bouton;
        *bouton = [this, clic](QObject* emetteur) {
            if (clic)
                clic(emetteur);
            Activer();
        };
    }
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        imprimante->SetDateAffichage(false);
        imprimante->SetEnteteAffichage(false);
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_PiedPage(std::string());
    };
    // The e-mail tab on "Autres Options": the others' texts may name the guardian.
    FOptionsCourriel = std::make_unique<TOptionsEmailRencontre>();
    // The options object belongs to this form and is handed over by reference. It must exist
    // before options are first loaded, since ChargerOptionsFiche dereferences it without a test.
    ActiverEmail(*FOptionsCourriel, 3, 0x08);
}

// Defined here and not in the header, where TOptionsEmailRencontre is only declared: the
// unique_ptr needs the complete type to delete it.
TFicheImpGrilleRencontreParentsEleves::~TFicheImpGrilleRencontreParentsEleves() = default;

// Asked again at each layout, so a print follows the selection or class filter of that moment.
// Without a panel, or when the panel is not set to the selection, the session's list is used.
std::vector<uint32_t> TFicheImpGrilleRencontreParentsEleves::Eleves() const
{
    TQxSkinImprimante* imprimante = Imprimante();
    if (imprimante != nullptr && imprimante->RessourceSelection())
        return SelectionsAffichage().Eleves;
    std::vector<uint32_t> eleves;
    for (const TEleveDeSession& e : ElevesDeSessionRencontre(SessionRencontreCourante(), ClasseFiltreRencontre()))
        eleves.push_back(e.Eleve);
    return eleves;
}

void TFicheImpGrilleRencontreParentsEleves::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = static_cast<int32_t>(SelectionsAffichage().Eleves.size());
    // The same query as in Eleves(), so that the count offered matches the students printed. The
    // total stays 0 because the parameters set SansChoixTout.
    extraction = static_cast<int32_t>(
        ElevesDeSessionRencontre(SessionRencontreCourante(), ClasseFiltreRencontre()).size());
    tout = 0;
}

// One e-mail options object serves both layouts. It is reset before the base class loads the set,
// otherwise a value from the other layout could remain where the set holds none.
void TFicheImpGrilleRencontreParentsEleves::ChargerOptionsFiche(TProprietes& p)
{
    // Each layout's stored e-mail options over the defaults.
    FOptionsCourriel->DefinirDefauts();
    FHeures = p.LireEntier("C_HeuresParPage", 5);
    FIntroduction =
        p.LireChaine("TexteIntroduction", TraduireCle("FicImpGrilleRencontreParentsElevesVeuillezTrouverCiJoint"));
    TFicheImpLignesAvecOptions<TLignePlanningParents>::ChargerOptionsFiche(p);
}

void TFicheImpGrilleRencontreParentsEleves::EnregistrerOptionsFiche(TProprietes& p)
{
    TFicheImpLignesAvecOptions<TLignePlanningParents>::EnregistrerOptionsFiche(p);
    // Until options have been read, the fields still hold their initial values. Writing them would
    // replace the stored set with 5 hours and an empty introduction.
    if (!OptionsLues())
        return;
    p.Ajouter("TexteIntroduction", ValeurChaine(FIntroduction));
    p.Ajouter("C_HeuresParPage", ValeurEntier(FHeures));
}

// Carries the loaded fields to the controls, after a change of layout as well, since each layout
// has its own set. Activer comes last because it reads the boxes' final state.
void TFicheImpGrilleRencontreParentsEleves::OptionsChargees()
{
    const bool grille = EnGrille();
    FChoixListe->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesEnListe"));
    FChoixGrille->SetCaption(TexteTraduit("FicImpGrilleRencontreParentsElevesEnGrille"));
    FChoixListe->CocherSansNotification(!grille);
    FChoixGrille->CocherSansNotification(grille);
    FLabelHeures->setText(TexteTraduit("FicImpPlanningRencontreNombreHeuresParPage"));
    {
        // Blocked so that showing the value does not run the handler that writes FHeures. A stored
        // 5 selects index 4; a stored 0 gives -1, clamped to index 0 and shown as 1, the same
        // figure OptionsImpression uses.
        const QSignalBlocker bloque(FComboHeures);
        FComboHeures->setCurrentIndex(std::clamp(FHeures - 1, 0, 23));
    }
    {
        // Without the block, filling the memo would run the textChanged handler, and merely
        // showing a text of several lines would rewrite FIntroduction with its first four joined.
        const QSignalBlocker bloque(FMemoIntroduction);
        FMemoIntroduction->setPlainText(QString::fromStdString(FIntroduction));
    }
    // The wishes' colours and the layout box belong to the grid.
    if (!grille) {
        // Field and box are cleared together so that they agree. OptionsImpression also masks the
        // wishes outside the grid.
        FDesiderata = false;
        FCaseDesiderata->CocherSansNotification(false);
    }
    FCaseDesiderata->setVisible(grille);
    // The plannings print no page header or footer: their group is not offered.
    Imprimante()->GroupeEntetePied->setVisible(false);
    FCadre.Agencer(grille, figrpe::HauteurContenu);
    Activer();
}

// Changes the enabled state only; ticks and fields keep their values. In landscape FEnveloppe can
// therefore still be true behind a disabled box, which is why PreparerImpression asks
// EnveloppeFenetre() and not the field.
void TFicheImpGrilleRencontreParentsEleves::Activer()
{
    FCaseEnveloppe->setEnabled(FCaseAdresse->Checked() && Imprimante()->SelectionPortrait());
    FCaseInitiale->setEnabled(FCasePrenom->Checked());
}

// Returns a fresh copy at each call. LignesParPage and LignesIntroduction are not set here: they
// depend on the report, and the callers fill them in.
TOptionsDessinPlannings TFicheImpGrilleRencontreParentsEleves::OptionsImpression() const
{
    TOptionsDessinPlannings o;
    TOptionsPlanningsParents& l = o.Lignes;
    l.EnGrille = EnGrille();
    l.Portrait = Imprimante()->SelectionPortrait();
    // FSansAdresse overrides the user's choice during the e-mail pass without touching FAdresse,
    // so the saved option is unaffected.
    l.AdresseDesParents = FAdresse && !FSansAdresse;
    l.EnveloppeAFenetre = FEnveloppe;
    l.TexteIntroduction = FTexteIntroduction;
    l.Desiderata = l.EnGrille && FDesiderata;
    // Keeps the grid at one hour per page or more, even if the stored value is 0 or negative.
    l.HeuresParPage = std::max(FHeures, 1);
    l.AvecPlanningsVides = FVides;
    o.OccuperEspace = FOccuper;
    o.PrenomProf = FPrenom;
    o.InitialePrenomProf = FInitiale;
    o.Gris = FGris;
    o.Introduction = FIntroduction;
    // Drops the time of day: 45000.75 becomes 45000, so the whole run works with a plain date.
    o.Aujourdhui = std::floor(Now());
    return o;
}

bool TFicheImpGrilleRencontreParentsEleves::CliquerBouton(uint32_t bouton)
{
    if (bouton != 1 && bouton != 2 && bouton != 4)
        return TFicheImpLignesAvecOptions<TLignePlanningParents>::CliquerBouton(bouton);
    // The wish levels keep their meaning in black and white: the panel's option off for the run, a grey palette
    // of our own; both given back, refused or not.
    TQxSkinImprimante* imprimante = Imprimante();
    TQRVCLReport& r = Rapport();
    // Its destructor runs after the base call in the return statement has finished, on a refusal
    // or an exception too. The margins are saved here because PreparerImpression may overwrite
    // them during that call: a top margin of 15 becomes 10 for a window envelope, then 15 again.
    struct TRetour {
        TQxSkinImprimante* imprimante;
        TQRVCLReport& r;
        bool noirEtBlanc;
        double haut, droite, bas, gauche;
        ~TRetour()
        {
            if (noirEtBlanc)
                imprimante->SetImprimerNoirEtBlanc(true);
            r.MargeHaut = haut;
            r.MargeDroite = droite;
            r.MargeBas = bas;
            r.MargeGauche = gauche;
        }
    } retour{imprimante, r, imprimante->ImprimerNoirEtBlanc(), r.MargeHaut, r.MargeDroite, r.MargeBas, r.MargeGauche};
    // Taken from the saved value, since the panel's own setting is switched off just after.
    FGris = retour.noirEtBlanc;
    if (FGris)
        imprimante->SetImprimerNoirEtBlanc(false);
    // Cleared at each run, or a refusal from an earlier print would still be reported by
    // LignesRefusees().
    FRefusees = false;
    return TFicheImpLignesAvecOptions<TLignePlanningParents>::CliquerBouton(bouton);
}

void TFicheImpGrilleRencontreParentsEleves::PreparerImpression()
{
    TQRVCLReport& r = Rapport();
    r.ImprimeDate = false;
    r.ImprimeNumeroPage = false;
    r.ImprimeNomBaseEnTete = false;
    // The introduction measured at the page's width gives the rows the letter keeps for it.
    r.TexteMesure = FTexteIntroduction ? FIntroduction : std::string();
    // These margins replace the user's for the current run only; CliquerBouton holds the previous
    // ones and puts them back.
    if (OptionsImpression().Lignes.EnveloppeFenetre()) {
        r.MargeHaut = 10;
        r.MargeDroite = 10;
        r.MargeBas = 20;
        r.MargeGauche = 10;
    }
}

// Lays out the rows for pages of N lines, for the students of Eleves() and the guardians FFiltre
// lets through. Outside a mailing the filter is Tous.
std::vector<TLignePlanningParents> TFicheImpGrilleRencontreParentsEleves::DisposerLignes(uint32_t N)
{
    TOptionsPlanningsParents o = OptionsImpression().Lignes;
    // The introduction rows come from the text measured in the report. A ticked, non-empty
    // introduction gets at least one row even if the measure gives 0; a ticked but empty one gets
    // none.
    o.LignesParPage = N;
    o.LignesIntroduction =
        FTexteIntroduction && !FIntroduction.empty() ? static_cast<uint32_t>(std::max(Rapport().PagesTexteMesure, 1)) : 0;
    TLignesImpressionPlanning lignes;
    // A pass of a mailing that finds nobody to serve is no refusal.
    if (!ConstruireLignesPlanning(lignes, o, Eleves(), FFiltre) && !FPasseEmail) {
        // Set before the message so that LignesRefusees() reports the refusal. During a mailing
        // neither happens: a pass with no guardian simply yields no pages.
        FRefusees = true;
        AfficherMessage(true, TraduireCle("FicImpDesiderataParentsElevesAucunResponsableConvoque"),
                        TraduireCle("WinImpressionImpressionImpossible"), true, 0, BoutonsMessage::OK, 3);
    }
    return lignes;
}

void TFicheImpGrilleRencontreParentsEleves::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    // The column's drawing function holds this snapshot by value, so it does not depend on the
    // controls while pages are drawn.
    const TOptionsDessinPlannings o = [&] {
        TOptionsDessinPlannings d = OptionsImpression();
        d.Lignes.LignesParPage = Rapport().LignesParPage;
        return d;
    }();
    // A single column spans the printable width, and each row is drawn whole inside it. The row
    // and column arguments are ignored because the row's data comes from FCourante.
    AjouterColonnes(bande, {Rapport().LargeurImprimable * 10},
                    [this, o](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t, size_t, const TEtatLigne&) {
                        // A local copy, since a captured value is const inside the lambda. The
                        // lines per page are read again from the report being drawn, as they may
                        // differ from those known when the column was defined.
                        TOptionsDessinPlannings d = o;
                        d.Lignes.LignesParPage = b.Rapport().LignesParPage;
                        d.Lignes.LignesIntroduction = 0;
                        DessinerLignePlanningParents(b, canevas, rect, *FCourante, d);
                    });
}

bool TFicheImpGrilleRencontreParentsEleves::EnvoyerPagesParEmail()
{
    TQRVCLReport& r = Rapport();
    PreparerRapport();
    // Must precede both the test of space and the reading of N, which rest on the capacity
    // computed here.
    r.CalculerCapacitePageSansControle();
    if (!EspaceSuffisant())
        return false;
    const uint32_t N = r.LignesParPage;
    // Brings the form back to its state outside a mailing on every exit below, exceptions
    // included. Being declared before the page guards, it is destroyed after them: pages go first,
    // then the lines they were made from.
    struct TFin {
        TFicheImpGrilleRencontreParentsEleves& f;
        ~TFin()
        {
            f.LibererLignes();
            f.FPasseEmail = false;
            f.FSansAdresse = false;
            f.FFiltre = FiltrePlanningsParents::Tous;
        }
    } fin{*this};
    struct TPages {
        TQRVCLReport& r;
        ~TPages() { r.LibererPages(); }
    };
    FPasseEmail = true;
    // One pass: the filter is stored first because DisposerLignes reads it while the lines are
    // built. N is fixed beforehand, so both passes share the same page capacity.
    const auto construire = [&](FiltrePlanningsParents filtre) {
        FFiltre = filtre;
        uint32_t n = 0;
        ExecuterSousPatience(TraduireCle("FicEtatTraitementEnCours"), [&] { n = ConstruireLignes(N); });
        return n;
    };

    const TOptionsEmailRencontre& options = *FOptionsCourriel;
    bool papier = false;
    // Mode 1 prints on paper for guardians without e-mail, mode 2 for all of them; any other mode
    // goes straight to the mails.
    if (options.Mode == 1 || options.Mode == 2) {
        const uint32_t n =
            construire(options.Mode == 1 ? FiltrePlanningsParents::SansEMail : FiltrePlanningsParents::Tous);
        if (n > 0 && r.PreparerPages(n, false)) {
            TPages pages{r};
            r.Lancer(false);
            papier = true;
        }
        // The paper lines are released before the mail pass builds its own, even if nothing was
        // printed.
        LibererLignes();
    }

    // The mailed plannings carry no address block.
    FSansAdresse = true;
    size_t composes = 0;
    // Built after FSansAdresse is set, because the flag already counts in the layout. The paper
    // pass above kept its addresses.
    const uint32_t n = construire(FiltrePlanningsParents::AvecEMail);
    if (n > 0 && r.PreparerPages(n, false)) {
        TGestionnaireEmailRencontre gestionnaire(options);
        // A page is the guardian's whose planning it holds (each planning starts a page).
        for (uint32_t debut = 0, page = 1; debut < Lignes().size(); debut += N, ++page)
            for (uint32_t i = debut; i < std::min<size_t>(debut + N, Lignes().size()); ++i)
                if (Lignes()[i].Responsable != 0) {
                    gestionnaire.AssocierPage(page, Lignes()[i].Responsable);
                    break;
                }
        composes = EnvoyerPagesDuRapport(r, gestionnaire);
    }
    if (composes == 0) {
        // Reached when no guardian passed the filter, when the pages could not be prepared, or
        // when no mail was composed. The result is then false even if the paper copy was printed.
        AfficherMessage(true, TraduireCle("FicImpressionEmploi_RS_AucunCourrierEnvoye"), std::string(), true, 0,
                        BoutonsMessage::OK, 0);
        return false;
    }
    // The window closes once both the paper copy and the mails are done.
    return papier;
}

// Registers a creator, not a window: each request builds a new form. The text is the key it is
// looked up by, so it must stay the same as the name used by the callers.
void InscrireFicheImpGrilleRencontreParentsEleves()
{
    InscrireFabriqueImpression("TFicheImpGrilleRencontreParentsEleves", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpGrilleRencontreParentsEleves>();
    });
}
