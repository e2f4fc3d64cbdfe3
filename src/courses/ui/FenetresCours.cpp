#include "courses/ui/FenetresCours.h"

#include "coherence/ui/FicCoherenceVariable.h"
#include "controls/QxSkinListe.h"
#include "controls/WinAffichage.h"
#include "courses/CrochetsCommandesCours.h"
#include "courses/DureeFrequenceCours.h"
#include "courses/EtatsSuppressionCours.h"
#include "courses/ListeCours.h"
#include "courses/SelectionCours.h"
#include "courses/ui/CadreEtatCours.h"
#include "courses/ui/CustomFicheListeCours.h"
#include "courses/ui/FicheListeCours.h"
#include "datafile/Xi.h"
#include "framework/base/Crochets.h"
#include "grid/CommandesGrille.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/TextesCours.h"
#include "model/courses/WinRubri.h"
#include "model/records/Cours.h"
#include "placement/ui/FicCalcu.h"
#include "placement/ui/FicCrsNP.h"
#include "placement/ui/FicMCalc.h"
#include "placement/ui/FicOptim.h"

#include <QtWidgets/QWidget>

namespace fenetres_cours {
namespace {

std::vector<uint32_t> SelectionDuContexte()
{
    const TListeCardinaux& l = ContexteCoursCourant().Cours;
    return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
}

// The context holds the courses, as the selection of the lists.
void MettreDansContexte(const std::vector<uint32_t>& cours)
{
    ContexteCours& contexte = ContexteCoursCourant();
    InitialiserContexteCours(contexte);
    for (uint32_t c : cours)
        AjouterDansListeTrieeSansDoublon(c, contexte.Cours);
}

bool Visible(const QWidget* fiche) { return fiche != nullptr && fiche->isVisible(); }

} // namespace
} // namespace fenetres_cours

using namespace fenetres_cours;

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
    AffichageCoursFils() = false;
    InscrireCadreEtatCours();
    InscrireFicheListeCours();

    // The lists take the selection again; the context keeps its courses.
    CrochetsDuDomaineAffichage().RestaurerSelectionCours = [] {
        RestaurerSelectionCours(SelectionDuContexte(), nullptr);
        if (const auto& masque = CrochetsDesCommandesCours().AfficherMasqueCours; masque)
            masque();
    };

    CrochetsFenetreGrilleZoom& zoom = CrochetsDeFenetreGrilleZoom();
    zoom.SauverSelectionCours = SauverSelectionAffichageCours;
    zoom.RestaurerSelectionCours = RestaurerSelectionAffichageCours;
    zoom.RestreindreSelectionARessource = [](uint8_t genre, uint32_t ressource) {
        ContexteCours& contexte = ContexteCoursCourant();
        RetirerCoursHorsGrilleDuContexte(genre, ressource, contexte);
        RestaurerSelectionCours(SelectionDuContexte(), &contexte);
    };

    CrochetsCoursNonPlaces& nonPlaces = CrochetsDesCoursNonPlaces();
    nonPlaces.SelectionAffichageCours = [] {
        const TListeCardinaux& l = InfosGenre(7).Selection;
        return std::vector<uint32_t>(l.Elements, l.Elements + l.Nombre);
    };
    nonPlaces.FixerSelectionAffichageCours = [](const std::vector<uint32_t>& cours) {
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
        XiPositionGuard garde(h);
        if (XiLireArticle(h, cours))
            AffecterDureeCoursCourant(duree);
    };
    coherence.ChoisirFrequenceCours = [](uint32_t cours) {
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
    commandes.ViderSelectionCours = [] {
        TypeInfosListe& cours = InfosGenre(7);
        SelectionnerCoursDansListe({});
        InitialiserListeCardinaux(cours.Selection);
        InitialiserListeCardinaux(cours.ASelectionner);
    };
    commandes.SelectionnerCours = [](uint32_t cours, bool ligne) {
        TypeInfosListe& infosCours = InfosGenre(7);
        AjouterDansListeTrieeSansDoublon(cours, ligne ? infosCours.Selection : infosCours.ASelectionner);
        if (ligne)
            if (TQxSkinListe* liste = infosCours.Affichage->Liste())
                if (const uint32_t l = LigneDuCours(cours); l != 0)
                    liste->SelectionnerLigne(l);
    };
}
