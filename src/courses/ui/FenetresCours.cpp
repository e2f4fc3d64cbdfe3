/*
 * Connects the course windows to the layers below them: one start-up function registers the
 * windows, then fills hook tables with functions that work on the course context and on the
 * selection of display genre 7. The context's course list is what the commands act on; the genre's
 * selection is what the lists show, and the hooks carry courses between the two. A command that
 * needs a choice calls one chooser function, which dresses the shared selection window, runs it
 * and turns its result into an answer. Until InscrireFenetresCours has run, none of these hooks is
 * set from here.
 */
#include "courses/ui/FenetresCours.h"

#include "coherence/ui/FicCoherenceVariable.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/ListeCours.h"
#include "courses/SelectionCours.h"
#include "courses/ui/CadreDetailCoursExportSOLVANE.h"
#include "courses/ui/CadreEtatCours.h"
#include "courses/ui/CreationBlocManuelleCours.h"
#include "courses/ui/ContexteRessourcesCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "courses/ui/FicCnfrm.h"
#include "courses/ui/FicSsGrp.h"
#include "courses/ui/FicCrsCo.h"
#include "courses/ui/FicCreat.h"
#include "courses/ui/WinGComp.h"
#include "courses/ui/FicVisuCoursComplexe.h"
#include "courses/ui/FicheCoursComplexes.h"
#include "courses/ui/FicPreci.h"
#include "courses/ui/FicheCours.h"
#include "courses/ui/FicAffRechercheSalleLibre.h"
#include "courses/ui/FicAffCoursDeRessource.h"
#include "courses/ui/FicheListeCours.h"
#include "courses/ui/LiensListeCours.h"
#include "courses/ui/WinLibre.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "lists/LignesSelection.h"
#include "lists/ui/FicSelec.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicOptim.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <memory>

namespace fenetres_cours {
namespace {

// Gives a copy, not a view: the callers pass it to RestaurerSelectionCours, in one case together
// with the context itself, so the vector must not change when the context's list does.
std::vector<uint32_t> SelectionDuContexte()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The context holds the courses, as the selection of the lists.
void MettreDansContexte(const std::vector<uint32_t>& cours)
{
    // The context is started afresh, so courses left by an earlier command take no part in the
    // next one.
    ContexteCours& contexte = ContexteCoursCourant();
    InitialiserContexteCours(contexte);
    // The insertion keeps the list sorted and without duplicates whatever the input's order: 9, 4,
    // 9 ends as 4, 9. The resource's course list searches the context by bisection and depends on
    // that order.
    for (uint32_t c : cours)
        AjouterDansListeTrieeSansDoublon(c, contexte.Cours);
}

// A window that has not been created is a null pointer and counts as not visible.
bool Visible(const QWidget* fiche) { return fiche != nullptr && fiche->isVisible(); }

// The texts of a chooser's rows, column by column, and the rows shown in red.
struct TTextesChoix {
    // Indexed by row, then column, both from 0, while the window and the answer number rows from
    // 1. A row may hold fewer texts than there are columns; its missing cells stay blank.
    std::vector<std::vector<QString>> Lignes;
    // May be shorter than Lignes, or empty: a row beyond its end is written in the ordinary pen.
    std::vector<bool> Rouges;
};

// A chooser of the course commands over the shared selection window: plain rows of the request's texts, or
// the window's own modality rows (the record of the row chosen answered). A validation without a row is an
// answer too (row 0): the modality chooser's co-teaching may be all that changed.
bool ChoisirDansLaSelection(const TDemandeChoixCours& demande, TReponseChoixCours& reponse)
{
    // The answer starts blank but for the co-teaching state, which goes back as it came when no
    // box is shown.
    reponse = TReponseChoixCours{};
    reponse.EtatCoEnseignement = demande.EtatCoEnseignement;
    TFicheSelection* fiche = FicheSelectionPourChoixCours();
    if (fiche == nullptr)
        return false;
    TFicheSelection& f = *fiche;
    // Shared by value with the paint and search functions: the columns remain declared on the
    // window after this function returns, so the texts have to live as long as they do.
    auto textes = std::make_shared<TTextesChoix>();
    // Runs parallel to the text rows in the modality case: both grow by one in the same turn of
    // the loop, so the index of a row serves for both.
    std::vector<uint32_t> modalites;
    // The modality chooser's co-teaching box, shown with the selection's state (greyed when mixed) and put
    // back as it was for the window's other uses.
    OptionsTypeSelection& options = TableOptionsSelection()[15];
    // The options belong to a table shared by the window's uses, so the former value is kept to be
    // put back after the run.
    const uint8_t avecAvant = options.AvecCoEnseignement;
    if (demande.Modalites) {
        options.AvecCoEnseignement = demande.AvecCoEnseignement ? 1 : 0;
        // The state is coded 0 unticked, 1 ticked, 2 greyed, the same coding in which the box is
        // read back below.
        options.CoursCoEnseignement = demande.AvecCoEnseignement ? demande.EtatCoEnseignement : 0;
        f.Contexte.CoursContexte = demande.Cours;
        // The type 15 is the entry of the options just changed, so those and the context's courses
        // are set before this call; the loop below walks the list rows after it.
        f.Preparer(15, 4, false, true, false);
        const auto& code = CrochetsDesTextesCours().CodeModalite;
        const auto& libelle = CrochetsDesLignesSelection().LibelleModalite;
        // Rows are numbered from 1 and the walk stops at the first number that cannot be
        // positioned on. The positioning makes the row current, which is why its record is read
        // straight from the table.
        for (int32_t n = 1; PositionnerSurLigneListe(n); ++n) {
            const uint32_t modalite = TableLignesSelection()->Article;
            modalites.push_back(modalite);
            // The modality without a code (a course's "no modality") is named, not left a blank row.
            std::string texteCode = code ? code(modalite) : std::string();
            if (texteCode.empty())
                texteCode = TraduireCle("FicCoursAucune");
            // Either hook may be unset: without the code hook the rows show the "none" text,
            // without the label hook the second column is blank.
            textes->Lignes.push_back({QString::fromStdString(texteCode),
                                      QString::fromStdString(libelle ? libelle(modalite) : std::string())});
        }
    } else {
        f.Preparer(0, 0, false, false, false);
        for (const std::vector<std::string>& ligne : demande.Lignes) {
            std::vector<QString>& l = textes->Lignes.emplace_back();
            for (const std::string& t : ligne)
                l.push_back(QString::fromStdString(t));
        }
        textes->Rouges = demande.LignesRouges;
    }
    f.SetCaption(QString::fromStdString(demande.Titre));
    if (!demande.TexteAnnuler.empty())
        f.BoutonAnnuler->SetCaption(QString::fromStdString(demande.TexteAnnuler));
    // The columns of the window's previous use go first. The new ones follow the order of the
    // request's columns, which is also the order of the texts inside a row.
    f.ListeSelection->SupprimerColonnes();
    for (size_t colonne = 0; colonne < demande.Colonnes.size(); ++colonne)
        f.ListeSelection->AjouterColonne(
            demande.Colonnes[colonne].Titre, demande.Colonnes[colonne].Largeur, nullptr, nullptr,
            [textes, colonne](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
                QPainter* peintre = l->Canvas();
                // The title rows are taken off to get an index from 0: with one fixed row, grid
                // row 3 reads text row 2. A title row gives a negative index and is left alone.
                const int32_t i = ligne - l->FixedRows();
                if (peintre == nullptr || i < 0 || size_t(i) >= textes->Lignes.size() ||
                    colonne >= textes->Lignes[size_t(i)].size())
                    return;
                const bool rouge = size_t(i) < textes->Rouges.size() && textes->Rouges[size_t(i)];
                // The canvas is the list's own, so the pen is put back after the text; otherwise
                // the red would run on into the cells painted next.
                const QPen ancien = peintre->pen();
                if (rouge)
                    peintre->setPen(Qt::red);
                peintre->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                  textes->Lignes[size_t(i)][colonne]);
                peintre->setPen(ancien);
            },
            nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
    // A typed text picks the first row whose first column starts with it (the window's own search for its
    // modality rows).
    TFicheSelection::TRecherche recherche;
    if (!demande.Modalites)
        recherche = [textes](const std::string& texte) {
            const QString t = QString::fromStdString(texte);
            // Gives the row numbered from 1, or -1 when nothing matches. With "1h00", "1h30" and
            // "2h00" in the first column, typing "1H3" gives 2, as case is ignored.
            for (size_t i = 0; i < textes->Lignes.size(); ++i)
                if (!textes->Lignes[i].empty() && textes->Lignes[i][0].startsWith(t, Qt::CaseInsensitive))
                    return int32_t(i) + 1;
            return -1;
        };
    PlacerAuProchainAffichage() = true;
    const TRectangleCellule& r = demande.Rectangle;
    // A request without a cell rectangle opens at the common rectangle of the course choosers.
    const QRect rectangle = r.Vide() ? RectangleDesChoixCours() : QRect(r.X, r.Y, r.Largeur, r.Hauteur);
    const int32_t resultat = f.Executer(rectangle, int32_t(textes->Lignes.size()), {}, recherche);
    if (demande.Modalites) {
        // The box is read before the result is tested, so the answer carries its state after a
        // cancel too; the return value alone tells whether it counts.
        if (demande.AvecCoEnseignement) {
            const TCheckBoxState etat = f.CBCoursCoEnseignement->State();
            reponse.EtatCoEnseignement = etat == TCheckBoxState::cbGrayed ? 2 : etat == TCheckBoxState::cbChecked ? 1 : 0;
        }
        // Put back ahead of the cancel test below, so both ways out leave the shared options as
        // they should be for other uses.
        options.CoursCoEnseignement = 0;
        options.AvecCoEnseignement = avecAvant;
    }
    if (resultat != 1)
        return false;
    if (f.ListeSelection->NombreLignesSelectionnees() > 0) {
        // The selected rows and the row numbers both count from 1: row 3 reads the third modality,
        // at index 2. A number beyond the texts leaves the answer's row unset.
        const int32_t ligne = int32_t(f.ListeSelection->LigneSelectionnee(1));
        if (ligne >= 1 && size_t(ligne) <= textes->Lignes.size()) {
            reponse.Ligne = ligne;
            if (demande.Modalites)
                reponse.Valeur = modalites[size_t(ligne) - 1];
        }
    }
    return true;
}

} // namespace
} // namespace fenetres_cours

using namespace fenetres_cours;

// The lambdas set here capture nothing and look up the context, tables and lists when they are
// called, so they can be installed before a window or a data file is open.
void InscrireFenetresCours()
{
    VOK_UNITE_INSCRITE();
    // The course genre of the shell's per-genre selections: a course is its own element.
    TypeInfosListe& infos = InfosGenre(7);
    infos.ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a, uint32_t& b, uint32_t& c) {
        converti = element;
        a = b = c = 0;
        return true;
    };
    // Start value of the state that the resource's course list hands on when it applies its
    // selected rows.
    AffichageCoursFils() = false;
    InscrireContexteRessourcesCours();
    InscrireWinLibre();
    InscrireFicheListeCours();
    InscrireLiensListeCours();
    InscrireFicheCours();
    InscrireCreationBlocManuelleCours();
    InscrireFicCnfrm();
    InscrireFicSsGrp();
    InscrireFicheAffRechercheSalleLibre();
    InscrireFicheAffCoursRessource();
    InscrireFicheCoursComplexe();
    InscrireFicheCreation();
    InscrireFichePrecisions();
    InscrireCadreDetailCoursExportSOLVANE();
    InscrireWinGComp();
    InscrireFicVisuCoursComplexe();
    InscrireFicheCoursComplexes();

    // The lists take the selection again; the context keeps its courses.
    CrochetsDuDomaineAffichage().RestaurerSelectionCours = [] {
        // A null context is passed here because the context already holds these courses; the grid
        // zoom's hook below passes the context itself.
        RestaurerSelectionCours(SelectionDuContexte(), nullptr);
        if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours; masque)
            masque();
    };

    CrochetsFenetreGrilleZoom& zoom = CrochetsDeFenetreGrilleZoom();
    zoom.SauverSelectionCours = SauverSelectionAffichageCours;
    zoom.RestaurerSelectionCours = RestaurerSelectionAffichageCours;
    zoom.RestreindreSelectionARessource = [](uint8_t genre, uint32_t ressource) {
        ContexteCours& contexte = ContexteCoursCourant();
        // The courses outside the resource's grid leave the context first; the copy taken
        // afterwards therefore holds what remains, and that is what the lists select.
        RetirerCoursHorsGrilleDuContexte(genre, ressource, contexte);
        RestaurerSelectionCours(SelectionDuContexte(), &contexte);
    };

    CrochetsCoursNonPlaces& nonPlaces = CrochetsDesCoursNonPlaces();
    nonPlaces.SelectionAffichageCours = [] {
        const TListeCardinaux& l = InfosGenre(7).Selection;
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    };
    nonPlaces.FixerSelectionAffichageCours = [](const std::vector<uint32_t>& cours) {
        // The genre's selection is rewritten before the rows are shown. An empty vector clears
        // both, since the rows of courses not given are unselected.
        TListeCardinaux& l = InfosGenre(7).Selection;
        InitialiserListeCardinaux(l);
        for (uint32_t c : cours)
            AjouterDansListeTrieeSansDoublon(c, l);
        SelectionnerCoursDansListe(cours);
    };
    nonPlaces.TextePeriodesCours = TextePeriodesCoursCourant;

    CrochetsDeLaFicheCalcul().ViderSelectionCours = ViderSelectionCoursListe;

    CrochetsVariablesCoherence& coherence = CrochetsDesVariablesCoherence();
    coherence.ChangerDureeCours = [](uint32_t cours, uint32_t duree) {
        TCours* h = TableCoursCourante();
        if (!h)
            return;
        // The duration is changed on the current record, so the course has to be read first; the
        // guard then returns the table to where its user had it. A course that cannot be read
        // changes nothing.
        XiPositionGuard garde(h);
        if (XiLireArticle(h, cours))
            AffecterDureeCoursCourant(duree);
    };
    coherence.ChoisirFrequenceCours = [](uint32_t cours) {
        // The frequency command works on the context, so the context is replaced by this one
        // course and its former courses are dropped from it.
        MettreDansContexte({cours});
        ChoisirFrequenceCours();
    };
    coherence.SupprimerCours = [](const std::vector<uint32_t>& cours) {
        MettreDansContexte(cours);
        SupprimerSelectionCours();
    };

    CrochetsDesCommandesGrille().VerifierDureeCours = [](uint32_t cours, uint32_t duree, int32_t decalage) {
        return ConfirmerDepersonnalisationCours(cours, duree, decalage);
    };

    // The count of possible places is read as it stands while a calculation runs.
    CrochetsDesTextesCours().CalculVisible = [] {
        return Visible(FicheCalcul()) || Visible(FicheOptimisation()) || Visible(FicheMultiCalcul());
    };

    CrochetsCommandesCours& commandes = CrochetsDesCommandesCours();
    commandes.Choisir = ChoisirDansLaSelection;
    commandes.ViderSelectionCours = [] {
        TypeInfosListe& cours = InfosGenre(7);
        // The rows are let go first, then both lists are emptied: courses added without a row wait
        // in ASelectionner and would otherwise outlive the clearing.
        SelectionnerCoursDansListe({});
        InitialiserListeCardinaux(cours.Selection);
        InitialiserListeCardinaux(cours.ASelectionner);
    };
    commandes.SelectionnerCours = [](uint32_t cours, bool ligne) {
        TypeInfosListe& infosCours = InfosGenre(7);
        // With a row asked for, the course joins the selection and its row is selected in the
        // list; otherwise it just waits in ASelectionner. A course without a row in the list index
        // (row 0) is kept in the selection alone.
        AjouterDansListeTrieeSansDoublon(cours, ligne ? infosCours.Selection : infosCours.ASelectionner);
        if (ligne)
            if (TQxSkinListe* liste = infosCours.Affichage->Liste())
                if (const uint32_t l = LigneDuCours(cours); l != 0)
                    liste->SelectionnerLigne(l);
    };
}
