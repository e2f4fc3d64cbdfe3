/*
 * Lists the meetings of the current session under a session chooser, with a tab for the unplaced
 * meetings below. Rows live in a shared content that RemplirLignes fills and sorts; the list
 * itself receives a row count, so InitialiserLignes has to follow each refill. The selection is
 * kept as meetings in SelectionRencontres, not as row positions, which lets it survive a refill or
 * a new sort. A selection made in the list goes the other way, from the rows to that shared
 * selection and on to the other displays. The end of the code supplies the choice dialogs and
 * installs them as hooks for the meeting treatments.
 */
#include "meetings/ui/FicheListeRencontre.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "datafile/CadreTables.h"
#include "framework/base/Patience.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/FicheListeGenre.h"
#include "framework/base/AfficherMessage.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/SelectionRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/FicChoixSessionRencontre.h"
#include "meetings/ui/FicSelecPrioriteRencontre.h"
#include "meetings/ui/FicheAffichageListeRencontre.h"
#include "meetings/ui/FicheGrilleRencontre.h"
#include "meetings/ui/FicheRencontreNonPlaces.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QFont>
#include <QtGui/QPainter>

#include <QtCore/QRect>

#include <algorithm>
#include <functional>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fiche_liste_rencontre {

namespace C = ColonneRencontre;
namespace G = GenreAffichageRencontres;

// The list kind of the meetings list's column definitions.
constexpr uint8_t GenreColonnesListeRencontres = 22;

// Held outside the window so that the chosen sort outlives it; InscrireFicheListeRencontre sets it
// back to the teacher's name.
std::string ColonneTri = "ColNomProfesseur";
// The unplaced meetings' tab unfolded, kept from one integration to the next.
bool Deploye = true;

// The order is tied to that of Largeurs below: an entry added, removed or moved here needs the
// same change there.
constexpr std::array<TColonneListeRencontre, 11> Colonnes{{
    {"ColDebutRencontre", 80, "", "FicListeRencontreHeure", nullptr, C::Debut},
    {"ColDureeRencontre", 80, "", "FicListeRencontreDuree", nullptr, C::Duree},
    {"ColEtatRencontre", 80, "", "FicListeRencontreEtat", nullptr, C::Etat},
    {"ColPrioriteRencontre", 60, "FicListeRencontreHintPriorite", "FicListeRencontrePriorite", nullptr, C::Priorite},
    {"ColNomProfesseur", 120, "", "FicListeRencontreProfesseur", "FicListeRencontreNom", C::NomProfesseur},
    {"ColVoeuProfesseur", 60, "FicListeRencontreHintDesProf", "FicListeRencontreProfesseur", "FicListeRencontreDes",
     C::VoeuProfesseur},
    {"ColNomEleve", 60, "", "FicListeRencontreEleve", nullptr, C::NomEleve},
    {"ColResponsable", 80, "", "FicListeRencontreResponsables", "FicListeRencontreNom", C::Responsable},
    {"ColVoeuEleve", 60, "FicListeRencontreHintDesResp", "FicListeRencontreResponsables", "FicListeRencontreDes",
     C::VoeuEleve},
    {"ColMatiereRencontre", 80, "", "FicListeRencontreMatiere", nullptr, C::Matiere},
    {"ColSalleRencontre", 80, "", "FicListeRencontreSalle", nullptr, C::Salle},
}};
// The default widths of each column by the ten font sizes.
constexpr std::array<uint32_t, 10> LargeursNoms{75, 85, 85, 155, 190, 225, 260, 260, 260, 260};
constexpr std::array<uint32_t, 10> LargeursImages{17, 22, 31, 35, 41, 47, 53, 53, 53, 53};
// Row n holds the widths of entry n of Colonnes: the sixth, LargeursImages, belongs to
// ColVoeuProfesseur, and the last to ColSalleRencontre.
constexpr std::array<std::array<uint32_t, 10>, 11> Largeurs{{
    {30, 40, 50, 60, 70, 80, 90, 90, 90, 90},
    {38, 43, 43, 43, 43, 43, 43, 43, 43, 43},
    LargeursImages,
    LargeursImages,
    LargeursNoms,
    LargeursImages,
    LargeursNoms,
    LargeursNoms,
    LargeursImages,
    LargeursNoms,
    {40, 50, 60, 80, 95, 110, 125, 125, 125, 125},
}};

} // namespace fiche_liste_rencontre
namespace flr = fiche_liste_rencontre;

// Gives access to the variable itself. A write through it changes the next sort made by
// RemplirLignes, but neither reorders the present rows nor moves the list's sort mark, which
// Remplir sets.
std::string& ColonneTriRencontres() { return flr::ColonneTri; }

TFicheListeRencontre::TFicheListeRencontre(QWidget* parent) : TCustomFicheListeRencontres(GenreFicheRencontres(), parent)
{
    ConstruirePanneaux({"FicheListeRencontre", "PanelListeRencontre", "PanelListeRencontresListe", "ListeRencontres",
                        "PanelTitreRencontre"});
    FTitre = TraduireCle("FicListeRencontreTitreCourt");
    FTitreLong = TraduireCle("FicListeRencontreTitreLong");
    // The chooser's panel and the tab are both created in FPanelFenetre, so ConstruirePanneaux has
    // to come first. The tab is given Disposer to call, as its height decides what is left for the
    // list.
    FPanelChoixSession = CreerPanelChoixSession(FPanelFenetre);
    FNonPlacees = std::make_unique<TOngletRencontresNonPlacees>(FPanelFenetre, flr::Deploye, [this] { Disposer(); });

    TVokStringList& l = *FListe->Liste();
    l.LibelleCreationCourt = TraduireCle("FicListeRencontreNouveauCourt");
    l.LibelleCreationLong = TraduireCle("FicListeRencontreNouveauLong");
    l.SetDefaultRowHeight(19);
    FListe->SurAccederAuPremier = [this](QObject*, TListCoord cellule) {
        FLigneCourante = cellule.Y - FListe->Liste()->FixedRows() + 1;
        return false;
    };
    // Advancing can share the handler because the line is computed from the cell received, not by
    // adding one to the previous line.
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    // The saved line is unsigned, hence the floor at 0: a cell in the top heading row gives 0 - 2
    // + 1 = -1, which would otherwise become a huge number.
    FListe->SurSauverPointeurs = [this](QObject*) { FLigneSauvee = uint32_t(std::max(FLigneCourante, 0)); };
    FListe->SurRestaurerPointeurs = [this](QObject*) { FLigneCourante = int32_t(FLigneSauvee); };
    FListe->SurSelection = [this](QObject*) {
        // The selection is handled before the layout because it tells the unplaced meetings' tab
        // how many rows are selected, and Disposer then asks that tab how much height it leaves.
        ListeRencontresSurSelection();
        Disposer();
    };
    FListe->SurTrierColonnes = [this](QObject*, TypeTrisChanges) { ListeRencontresSurTrierColonnes(); };
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    // Deletion obeys the same rule as modification: both are refused in consultation.
    FListe->SurRequeteSuppression = FListe->SurRequeteModification;
    FListe->SurSuppression = [](QObject*) { SupprimerRencontresSelectionnees(); };
    FListe->SurAccederInfoFantome = [](QObject*, int32_t, int32_t) {
        return TexteFantomeRencontres(SelectionRencontres());
    };
    FListe->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom, int32_t&) {
        nom = FListe->NomColonneVisible(int32_t(colonne));
        return HintCelluleRencontre(nom, ligne);
    };
    FPanelFenetre->hide();
}

TFicheListeRencontre::~TFicheListeRencontre()
{
    // Qt destroys child widgets with their parent, so the tab and the session chooser are
    // withdrawn while this window's panels still exist.
    FNonPlacees->Retirer();
    RetirerChoixSession();
}

void TFicheListeRencontre::RetirerChoixSession() { RetirerChoixSessionDe(FPanelChoixSession); }

void TFicheListeRencontre::Remplir()
{
    const bool visible = CacherListe(*FListe);
    TVokStringList& l = *FListe->Liste();
    l.SetVokOptions(cadre::ModeConsultation() ? AvecMultiSelec : AvecMultiSelec | AvecSuppression | AvecModification);
    // Two heading rows are fixed, so at least three rows are needed for one to remain for data.
    l.SetRowCount(std::max(l.RowCount(), 3));
    l.SetFixedRows(2);
    DeclarerColonnesListeRencontre(*FListe, flr::Colonnes, [](uint8_t colonne) {
        return colonne == ColonneRencontre::Duree || colonne == ColonneRencontre::Priorite ||
               colonne == ColonneRencontre::Matiere;
    });
    RedefinirTaillesColonnes(*FListe, flr::GenreColonnesListeRencontres,
                             std::vector<std::array<uint32_t, 10>>(flr::Largeurs.begin(), flr::Largeurs.end()));
    // One sort level, set to the remembered column, so that the list's mark agrees with the order
    // that RemplirLignes gives the rows.
    FListe->SetNombreTris(1);
    FListe->AffecterColonneDeTri(1, flr::ColonneTri);
    FListe->setVisible(visible);
}

void TFicheListeRencontre::RemplirLignes()
{
    // The fill runs under a wait message; the sort comes after it because it orders the content
    // just filled. The list is not told: the callers give it the new number of rows.
    ExecuterSousPatience(TraduireCle("FicListeRencontreTraitementEnCours"), [] { RemplirContenuListeRencontres(); });
    TrierContenuListeRencontres(flr::ColonneTri, GenreCourant());
}

void TFicheListeRencontre::Integrer(QWidget* hote, uint16_t drapeaux)
{
    // Two independent bits of drapeaux are read here: 0x10 brings the unplaced meetings' tab and
    // 0x04 the chooser on two lines. A value of 0x14 gives both, 0 neither.
    FNonPlacees->Integrer((drapeaux & 0x10u) != 0);
    FPanelFenetre->hide();
    FDeuxLignesChoix = (drapeaux & 0x04u) != 0;
    PlacerChoixSessionDans(FPanelChoixSession, FDeuxLignesChoix);
    Remplir();
    RemplirLignes();
    MontrerDans(hote, Titre(drapeaux));
    FListe->InitialiserLignes(int32_t(NombreLignesRencontres()), 2, 0);
    // The rows to select are worked out from the shared selection of meetings, so a choice made in
    // another display shows up as soon as this list appears.
    TListeCardinauxTemporaire choisies;
    RencontresSelectionnees(choisies.L, SelectionRencontres());
    EcrireSelection(choisies.L);
    AfficherExtraction();
    // The unplaced meetings are refreshed last, and just when this integration has asked for their
    // tab.
    if (FNonPlacees->Avec())
        RafraichirRencontresNonPlacees();
}

void TFicheListeRencontre::DimensionnerColonnes(const TypeTailleAffichage& tailles, TRectangleAffichage& rectangle)
{
    AppliquerTaillesColonnes(*FListe, flr::GenreColonnesListeRencontres, rectangle, tailles, nullptr);
    // The sizes are floored at 0 so that crossed bounds give an empty panel, not a negative one;
    // Disposer then shares out the new area.
    FPanelFenetre->setGeometry(rectangle.Gauche, rectangle.Haut, std::max(0, rectangle.Droite - rectangle.Gauche),
                               std::max(0, rectangle.Bas - rectangle.Haut));
    Disposer();
}

void TFicheListeRencontre::Disposer()
{
    const int32_t largeur = FPanelFenetre->width(), hauteur = FPanelFenetre->height();
    int32_t haut = 0;
    // The title takes up room here just when it is shown and still belongs to this window; placed
    // in another parent, it must not push the list down. A title whose hint is 18 high gets the
    // minimum of 22, and what follows starts at 27.
    if (!FPanelTitre->isHidden() && FPanelTitre->parentWidget() == FPanelFenetre) {
        FPanelTitre->setGeometry(0, 0, largeur, std::max(FPanelTitre->sizeHint().height(), 22));
        haut = FPanelTitre->height() + 5;
    }
    FPanelChoixSession->setGeometry(0, haut, largeur, FPanelChoixSession->height());
    haut += FPanelChoixSession->height();
    // The list's panel takes what remains: with a title ending at 27 and a chooser 30 high, it
    // starts at 57. In a window too short for them its height is 0.
    FPanelListe->setGeometry(0, haut, largeur, std::max(0, hauteur - haut));
    const int32_t b = FPanelListe->LargeurBordureTotale();
    // The tab places itself and returns the height left to the list. The list is then inset by the
    // border on both sides: a width of 400 with a border of 2 leaves 396.
    const int32_t liste = FNonPlacees->Disposer(haut, FPanelListe->height(), largeur, b);
    FListe->setGeometry(b, b, std::max(0, largeur - 2 * b), std::max(0, liste - 2 * b));
}

void TFicheListeRencontre::AfficherExtraction()
{
    MontrerCompteurs(*FListe);
    // Rows listed over meetings in the session: 40 rows out of 55 meetings read "40 / 55".
    FListe->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2")
                                               .arg(NombreLignesRencontres())
                                               .arg(NombreRencontresDeLaSession(SessionRencontreCourante())));
}

void TFicheListeRencontre::Actualiser(bool avecSelection)
{
    Disposer();
    RemplirLignes();
    TListeCardinauxTemporaire choisies;
    // Taken from the shared meetings and not from the rows, since after the refill a row number
    // may stand for another meeting.
    RencontresSelectionnees(choisies.L, SelectionRencontres());
    FListe->InitialiserLignes(int32_t(NombreLignesRencontres()), 2, 0);
    EcrireSelection(choisies.L);
    FAReconstruire = false;
    // With avecSelection the restored selection is handled as if the user had made it, which also
    // refreshes the other displays; without it they are left alone.
    if (avecSelection)
        ListeRencontresSurSelection();
    AfficherExtraction();
}

void TFicheListeRencontre::ListeRencontresSurSelection()
{
    TypeInfosListe& infos = InfosGenre(G::Rencontres);
    LireSelection(infos.Selection);
    // During an update ASelectionner holds what waits to be selected, so it is not overwritten
    // with the rows' present state.
    if (!ModeActualisation)
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    // A copy, so that the meetings handed on do not change if the calls below modify the shared
    // list. An empty selection gives an empty vector.
    const std::vector<uint32_t> rencontres(infos.Selection.Elements, infos.Selection.Elements + infos.Selection.Nombre);
    SelectionnerRencontresDansAffichages(rencontres, &SelectionRencontres());
    // Has to follow the call above, which passes the chosen meetings to the shared selection whose
    // first one is read here; with no row selected there is no first meeting to look up.
    if (!rencontres.empty())
        AccesRencontre::Chercher(SelectionRencontres().Rencontres().front());
    FNonPlacees->MontrerMultiSelection(FListe->NombreLignesSelectionnees());
    // The grid's window may not exist, or may exist without its grid; both are tested before the
    // repaint is asked for.
    if (TFicheGrilleRencontre* grille = FicheGrilleRencontre(); grille != nullptr && grille->Grille() != nullptr)
        grille->Grille()->update();
    ActualiserAffichages(false, true, true, 0);
}

void TFicheListeRencontre::ListeRencontresSurTrierColonnes()
{
    // Sort level 1 is the single level declared in Remplir. The name is cut at 30 characters, more
    // than the longest column name in Colonnes, so those names are kept whole.
    flr::ColonneTri = FListe->ColonneDeTri(1).substr(0, 30);
    // The refresh fills and sorts the rows once.
    Actualiser(true);
}

void TFicheListeRencontre::Vider()
{
    // The content is shared, so it is freed just when the meetings are the current kind; under
    // another kind nothing at all is released.
    if (GenreCourant() != flr::G::Rencontres)
        return;
    LibererContenuListeRencontres();
    FNonPlacees->Retirer();
    RetirerChoixSession();
    Reprendre();
}

namespace fiche_liste_rencontre {

// The list shown of the meetings: the display's, else the meetings tab's.
TQxSkinListe* ListeRencontresMontree()
{
    // The separate display comes first, provided it exists and is marked as shown; otherwise the
    // tab's list is used when the meetings are the current kind. The cast yields null if that
    // kind's window is of another class.
    if (TFicheAffichageListeRencontre* a = FicheAffichageListeRencontre(); a != nullptr && AffichagesRencontres().Liste)
        return a->ListeRencontres;
    if (GenreCourant() == G::Rencontres)
        if (auto* f = dynamic_cast<TFicheListeRencontre*>(InfosGenre(G::Rencontres).Affichage.get()))
            return f->Liste();
    // Neither list is there; the caller has to test for this.
    return nullptr;
}

// The teachers the selected students meet in the session, in the order of their names.
ChoixProfesseursRencontre ChoisirProfesseurs(std::vector<uint32_t>& professeurs)
{
    professeurs.clear();
    const uint32_t session = SessionRencontreCourante();
    std::vector<uint32_t> offerts;
    // A teacher met by several of the selected students is offered once: students with teachers 4,
    // 9 and 9, 2 give 4, 9, 2.
    for (uint32_t eleve : SelectionsAffichage().Eleves)
        for (uint32_t p : ProfesseursDeEleveDansSession(eleve, session))
            if (std::find(offerts.begin(), offerts.end(), p) == offerts.end())
                offerts.push_back(p);
    // Having nobody to offer is reported apart from a cancellation, and no dialog opens.
    if (offerts.empty())
        return ChoixProfesseursRencontre::AucuneLigne;
    std::vector<std::string> noms;
    for (uint32_t p : offerts)
        noms.push_back(NomCompletProfesseur(p, 2));
    std::vector<size_t> ordre(offerts.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    // The names are compared byte by byte, so capitals come before small letters and accented
    // letters after plain ones. Teachers with the same name keep the order in which they were
    // found.
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return noms[a] < noms[b]; });
    std::vector<std::string> lignes;
    for (size_t i : ordre)
        lignes.push_back(noms[i]);
    std::vector<int32_t> choisies;
    if (ChoisirTextesDansLaSelection(TraduireCle("WinAffRencontreProfesseurs"), TraduireCle("WinAffRencontreFermer"),
                                     lignes, 120, QRect(), choisies) != 1)
        return ChoixProfesseursRencontre::Annule;
    for (int32_t c : choisies)
        if (c >= 0 && size_t(c) < ordre.size())
            professeurs.push_back(offerts[ordre[size_t(c)]]);
    // Confirming without any line chosen counts as a cancellation.
    return professeurs.empty() ? ChoixProfesseursRencontre::Annule : ChoixProfesseursRencontre::Valide;
}

// The guardians of a student met apart who take part: 1 the first, 2 the second, 3 both; 0 cancelled or none.
uint8_t ChoisirResponsables(uint32_t eleve)
{
    TDescriptionMessageCases d;
    d.Boutons = BoutonsMessage::OK | BoutonsMessage::Annuler;
    d.CaseRequise = true;
    d.Cases = {{QString::fromStdString(CiviliteEtNomResponsable(Responsable1Eleve(eleve))), nullptr, false},
               {QString::fromStdString(CiviliteEtNomResponsable(Responsable2Eleve(eleve))), nullptr, false}};
    if (AfficherMessageCases(QString::fromStdString(TraduireCle("WinAffRencontreChoisirResponsableSurCreation")),
                             QString(), d) != ResultatModal(QxBOK))
        return 0;
    // Each tick is one bit: the first guardian alone gives 1, the second alone 2, both 1 | 2 = 3.
    // No tick gives 0, the same answer as a cancelled message.
    return uint8_t((d.Cases[0].Cochee ? 1 : 0) | (d.Cases[1].Cochee ? 2 : 0));
}

} // namespace fiche_liste_rencontre

void InscrireFicheListeRencontre(std::function<bool()>& listeAffichee, std::function<bool()>& ligneSelectionnee)
{
    VOK_UNITE_INSCRITE();
    // The sort column and the unfolded state live longer than the windows, so registering puts
    // their starting values back.
    flr::ColonneTri = "ColNomProfesseur";
    flr::Deploye = true;
    FermerRencontresNonPlacees();
    InscrireClasseAffichage("TFicheListeRencontre", [] { return std::make_unique<TFicheListeRencontre>(); });
    InscrireClasseAffichage("TFicheAffichageListeRencontre",
                            [] { return std::make_unique<TFicheAffichageListeRencontre>(); });
    // The state is looked up when the function is called, so the answer follows a display opened
    // or closed after registration.
    listeAffichee = [] { return AffichagesRencontres().Liste && FicheAffichageListeRencontre() != nullptr; };
    ligneSelectionnee = [] {
        const TFicheAffichageListeRencontre* a = FicheAffichageListeRencontre();
        return a != nullptr && AffichagesRencontres().Liste && a->ListeRencontres->NombreLignesSelectionnees() > 0;
    };
    CrochetsDialoguesRencontres& d = CrochetsDesDialoguesRencontres();
    d.ChoisirVoeux = ChoisirVoeuxRencontres;
    d.ChoisirProfesseurs = flr::ChoisirProfesseurs;
    d.ChoisirResponsables = flr::ChoisirResponsables;
    d.SelectionnerLignesListe = [] {
        TQxSkinListe* liste = flr::ListeRencontresMontree();
        if (liste == nullptr)
            return;
        // Cleared first so that the selection ends up as exactly the listed meetings. Lines are
        // counted from 1 up to and including the number of rows; an empty list is simply left with
        // nothing selected.
        liste->ViderSelection();
        for (uint32_t ligne = 1; ligne <= NombreLignesRencontres(); ++ligne)
            liste->SelectionnerLigne(ligne);
        liste->Liste()->viewport()->update();
    };
    // Lets the grid's code refresh the unplaced meetings through a hook, without calling this
    // list.
    CrochetsDeLaGrilleRencontre().RafraichirRencontresNonPlacees = RafraichirRencontresNonPlacees;
}
